#pragma once
// The named colours of the program's pages and drawings (the classic
// sixteen-colour names), defined once.
#include <QColor>

namespace halvora::palette {

inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kMaroon{128, 0, 0};
inline constexpr QColor kGreen{0, 128, 0};
inline constexpr QColor kOlive{128, 128, 0};
inline constexpr QColor kNavy{0, 0, 128};
inline constexpr QColor kPurple{128, 0, 128};
inline constexpr QColor kSilver{192, 192, 192};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kFuchsia{255, 0, 255};

}  // namespace halvora::palette
