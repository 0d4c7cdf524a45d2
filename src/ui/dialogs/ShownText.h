#pragma once

#include <QString>

namespace quelta::ui {

// The program's texts break their lines with CR LF, some with a lone CR; Qt breaks lines at LF only.
// Every dialog, tooltip and label shows a text through this.
inline QString shownText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace quelta::ui
