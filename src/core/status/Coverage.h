#pragma once

#include <QString>

#include <optional>

namespace quelta {

// The GSM coverage a modem reports: its signal, 0 to 31, as a share of 32. The modem says 99 when
// it does not know the signal; that, and any other figure, is no coverage to show.
std::optional<int> coveragePercent(int signal);
// "n %", or "desconocida" when the coverage is not known.
QString coverageText(std::optional<int> percent);

} // namespace quelta
