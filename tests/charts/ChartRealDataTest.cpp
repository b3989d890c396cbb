// The charts against the record files built from the evaluated data.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "charts/NuclideChart.h"
#include "charts/PeriodicTable.h"
#include "data/NuclideQueries.h"
#include "support/RealData.h"

namespace halvora {
namespace {

// Each element's stored table position must be a valid cell. No two elements may share it, since
// the set insert returns false for a second element at the same column and row. The cell's pixel
// centre must also map back to the same Z through PeriodicCellAt and ElementAtCell, so drawing and
// hit-testing agree.
TEST(ChartsOnRealData, EveryElementHasItsOwnCellInTheGrid) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *testing::RealData();
  std::set<std::pair<int, int>> taken;
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    const PeriodicCell cell{e.TableColumn, e.TableRow};
    EXPECT_TRUE(IsPeriodicCell(cell)) << "Z = " << z;
    EXPECT_TRUE(taken.insert({cell.column, cell.row}).second) << "Z = " << z << " shares its cell";
    EXPECT_EQ(ElementAtCell(data, PeriodicCellAt(PeriodicCellRect(cell).center())), z);
  }
}

TEST(ChartsOnRealData, EveryGroundStateCanBeScrolledIntoView) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *testing::RealData();
  const int massMax = ChartMassScrollMax(data);
  int charted = 0;
  for (const NuclideRecord& n : data.Nuclides()) {
    const auto a = ChartMassNumber(n.Name);
    if (!a) {
      EXPECT_TRUE(IsMetastableName(n.Name)) << n.Name << " is neither charted nor metastable";
      continue;
    }
    ++charted;
    // A one-column, one-row view at the last scroll positions still reaches it.
    EXPECT_LE(*a, massMax + 1) << n.Name;
    EXPECT_GE(n.AtomicNumber, 1) << n.Name;
    EXPECT_LE(n.AtomicNumber, kChartZScrollMax + 1) << n.Name;
  }
  // The lower bound keeps the test from passing when the loaded data holds so few nuclides that
  // the loop checks almost nothing.
  EXPECT_GT(charted, 3000);
}

}  // namespace
}  // namespace halvora
