#include "core/status/Coverage.h"

#include <QCoreApplication>

namespace quelta {

std::optional<int> coveragePercent(int signal)
{
    constexpr int kStrongest = 31;
    if (signal < 0 || signal > kStrongest)
        return std::nullopt;
    return signal * 100 / (kStrongest + 1);
}

QString coverageText(std::optional<int> percent)
{
    return percent ? QString::number(*percent) + QStringLiteral(" %")
                   : QCoreApplication::translate("Coverage", "desconocida");
}

} // namespace quelta
