#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quelta {

// The value of a reply line "+CODE:value": after its first colon, up to its first CR.
QString replyValue(const QString &line);

// Hexadecimal text to its value: 0 for an empty text or one with any non-hexadecimal character.
int Hextoint(QStringView text);

// The panel list shown, where it decides what a code several panels share stands for: while the
// Aguilera page is shown, codes 9500 and 9750 belong to other panels; while the ID3000 page is,
// 9700 to 9709 are its event rows 256 to 265, not entries 9700 to 9709.
enum class SharedCodes { Plain, Aguilera, ID3000 };

// The entry number under which the configuration model holds a received four-character code, or
// nothing when the line must be ignored.
std::optional<int> numeroEntrada(QStringView code, SharedCodes shared);

} // namespace quelta
