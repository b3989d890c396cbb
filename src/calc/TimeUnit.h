#pragma once
// The units of a decay time or a half-life, in the order of the calculator's
// unit list and its five time fields.
#include <optional>

namespace halvora {

enum class TimeUnit { Years, Days, Hours, Minutes, Seconds };
inline constexpr int kTimeUnitCount = 5;

// The unit at a position of the unit list (0 years .. 4 seconds); none outside it.
inline std::optional<TimeUnit> TimeUnitAt(int index) {
  if (index < 0 || index >= kTimeUnitCount) return std::nullopt;
  return static_cast<TimeUnit>(index);
}
// The position of a unit in the unit list.
inline int IndexOf(TimeUnit unit) { return static_cast<int>(unit); }

}  // namespace halvora
