/*
 * Fills a test fixture's element records with the periodic-table cell and physical state each
 * element usually has, so chart tests can draw or query a complete table. SetPeriodicLayout runs Z
 * = 1..kElementCount through UsualCell for the column and row and UsualState for the state letter.
 */
#include "ChartFixtures.h"

#include <utility>

namespace halvora::testing {

namespace {

std::pair<int, int> UsualCell(int z) {
  if (z == 1) return {0, 1};
  if (z == 2) return {17, 1};
  if (z <= 18) {  // periods 2 and 3
    const int row = z <= 10 ? 2 : 3;
    // k counts from Li or Na; the first two stay in columns 0 and 1, and the other six move to
    // columns 12..17, e.g. C (Z = 6): k = 3, column 13.
    const int k = z - (row == 2 ? 3 : 11);  // 0..7 within the period
    return {k < 2 ? k : k + 10, row};
  }
  if (z <= 54) {  // periods 4 and 5
    const int row = z <= 36 ? 4 : 5;
    return {z - (row == 4 ? 19 : 37), row};
  }
  const int row = z <= 86 ? 6 : 7;
  const int first = row == 6 ? 55 : 87;
  const int k = z - first;
  if (k <= 2) return {k, row};           // Cs Ba La, Fr Ra Ac
  // E.g. Ce (Z = 58): k = 3, column 4, row 8; Hf (Z = 72): k = 17, column 3, row 6.
  if (k <= 16) return {k + 1, row + 2};  // Ce..Lu, Th..Lr in rows 8 and 9
  return {k - 14, row};                  // Hf.., Rf..
}

char UsualState(int z) {
  switch (z) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
    case 17:
    case 18:
    case 36:
    case 54:
    case 86:
      return 'G';
    case 35:
    case 80:
      return 'L';
    case 43:
    case 61:
      return 'C';
    default:
      // Every element not listed above is solid below Z = 93 and synthetic from Z = 93 on.
      return z >= 93 ? 'C' : 'S';
  }
}

}  // namespace

void SetPeriodicLayout(Fixture& fixture) {
  for (int z = 1; z <= kElementCount; ++z) {
    ElementRecord& element = fixture.elements[std::size_t(z - 1)];
    const auto [column, row] = UsualCell(z);
    element.TableColumn = static_cast<std::uint8_t>(column);
    element.TableRow = static_cast<std::uint8_t>(row);
    element.State = UsualState(z);
  }
}

}  // namespace halvora::testing
