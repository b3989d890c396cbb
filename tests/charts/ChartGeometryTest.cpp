// Geometry of the nuclide chart and the periodic table: plain functions, no
// painting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ChartFixtures.h"
#include "charts/NuclideChart.h"
#include "charts/PeriodicTable.h"
#include "support/Fixtures.h"

namespace halvora {
namespace {

TEST(ChartGrid, PlacesNuclidesByScrollPositions) {
  struct Case {
    QSize client;
    ChartScroll scroll;
    int a, z;
    int col, row;
  };
  // 575 x 470 gives 10 columns and 8 rows (bottom row 7).
  const Case cases[] = {
      {{575, 470}, {0, 110}, 3, 1, 3, 7},      // initial position: H-3 third column, bottom row
      {{575, 470}, {0, 110}, 1, 8, 1, 0},      // top row is Z = RowCount
      {{575, 470}, {0, 0}, 250, 111, 250, 7},  // s = 0: bottom row is Z = 111
      {{575, 470}, {20, 100}, 21, 11, 1, 7},   // b = 20: first column is A = 21
      {{575, 470}, {20, 100}, 30, 18, 10, 0}, {{1000, 700}, {5, 109}, 7, 2, 2, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.z));
    const ChartGrid grid = MakeChartGrid(c.client, c.scroll);
    EXPECT_EQ(grid.ColumnOfMass(c.a), c.col);
    EXPECT_EQ(grid.RowOfZ(c.z), c.row);
    EXPECT_EQ(grid.MassOfColumn(c.col), c.a);
    EXPECT_EQ(grid.ZOfRow(c.row), c.z);
  }
  const ChartGrid initial = MakeChartGrid({575, 470}, {});
  EXPECT_EQ(initial.colCount, 10);
  EXPECT_EQ(initial.rowCount, 8);
  EXPECT_TRUE(initial.InView(10, 7));
  EXPECT_FALSE(initial.InView(0, 7));  // column 0 is the label margin
  EXPECT_FALSE(initial.InView(11, 0));
  EXPECT_FALSE(initial.InView(1, 8));
  EXPECT_FALSE(initial.InView(1, -1));
}

TEST(ChartGrid, CountsWholeCellsAfterTheMargin) {
  for (int w = 70; w <= 119; ++w) EXPECT_EQ(ChartColCount(w), 0) << w;
  EXPECT_EQ(ChartColCount(120), 1);
  EXPECT_EQ(ChartColCount(1920), 37);
  EXPECT_EQ(ChartColCount(10), 0);  // narrower than the margin: nothing, not a negative count
  EXPECT_EQ(ChartRowCount(119), 0);
  EXPECT_EQ(ChartRowCount(120), 1);
  EXPECT_EQ(ChartRowCount(1080), 20);
}

TEST(ChartGrid, CellSquareCoversTheGridCell) {
  // Column i's grid lines are x = 50i - 10 and 50i + 40; row i's y = 50i + 40 and 50i + 90.
  EXPECT_EQ(ChartCellRect(3, 7), QRect(QPoint(140, 390), QPoint(190, 440)));
  EXPECT_EQ(ChartCellRect(1, 0), QRect(QPoint(40, 40), QPoint(90, 90)));
}

TEST(ChartDrag, MovesOneStepPerWholeFiftyPixels) {
  const QPoint from(200, 300);
  struct Case {
    ChartScroll start;
    QPoint to;
    ChartScroll expected;
  };
  const Case cases[] = {
      {{0, 50}, {200, 240}, {0, 51}},     // 60 pixels up: one row lower Z
      {{0, 110}, {200, 240}, {0, 110}},   // at the bottom already
      {{0, 50}, {200, 270}, {0, 50}},     // 30 pixels: nothing
      {{0, 50}, {200, 330}, {0, 50}},     // 30 pixels down: nothing (towards zero)
      {{0, 50}, {200, 360}, {0, 49}},     // 60 pixels down
      {{10, 50}, {80, 300}, {12, 50}},    // 120 pixels left: two masses up
      {{0, 50}, {260, 300}, {0, 50}},     // 60 right at mass 0: clamped
      {{270, 3}, {-100, 500}, {275, 0}},  // clamped at both upper and lower ends
  };
  for (const Case& c : cases) {
    const ChartScroll got = DragScroll(c.start, from, c.to, 275);
    EXPECT_EQ(got.bot, c.expected.bot) << c.to.x() << "," << c.to.y();
    EXPECT_EQ(got.side, c.expected.side) << c.to.x() << "," << c.to.y();
  }
}

TEST(ChartNames, MassNumberOfGroundStatesOnly) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"H-3", 3},       {"U-238", 238},  {"Tm-169", 169},       {"Be- 10", 10}, {"Am-242m", {}},
      {"Ir-192m2", {}}, {"Co-60m1", {}}, {"Xx-abc", {}},        {"C-12x", {}},  {"He-", {}},
      {"Tc", {}},       {"", {}},        {"O-99999999999", {}},
  };
  for (const auto& [name, mass] : cases) EXPECT_EQ(ChartMassNumber(name), mass) << name;
}

TEST(ChartColours, LaterRulesOverrideEarlierOnes) {
  const QColor lightBlue(136, 139, 255), cyan(0, 255, 255), yellow(255, 255, 0), lime(0, 255, 0), orange(255, 193, 132),
      pink(255, 183, 255), silver(192, 192, 192);
  const std::pair<const char*, QColor> cases[] = {
      {"stable", lightBlue}, {"?", cyan},     {"2.5 ms", yellow}, {"4.2 us", yellow}, {"12 s", yellow},
      {"12.3 m", lime},      {"5 h", orange}, {"10 d", pink},     {"12.3 y", silver}, {"?5 y", silver},
      {"5 h ", lightBlue},   {"", lightBlue}, {"5 Y", lightBlue},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(HalfLifeColour(text), colour) << '"' << text << '"';
}

TEST(ChartScrollRange, ReachesTheHeaviestNuclide) {
  testing::Fixture fixture;
  fixture.AddNuclide("U-238", 92, "4.468E+9 y");
  fixture.AddNuclide("Rg-272", 111, "3.8 ms");
  EXPECT_EQ(ChartMassScrollMax(fixture.Build()), 275);
  fixture.AddNuclide("Rg-290", 111, "?");
  fixture.AddNuclide("Rg-300m", 111, "?");  // metastable names do not count
  EXPECT_EQ(ChartMassScrollMax(fixture.Build()), 289);
}

TEST(PeriodicGrid, HoverDividesTowardsZero) {
  const std::pair<QPoint, PeriodicCell> cases[] = {
      {{0, 0}, {0, 1}},   {{3, 14}, {0, 1}},     {{4, 15}, {0, 1}},      {{38, 49}, {0, 1}},
      {{39, 50}, {1, 2}}, {{633, 329}, {17, 9}}, {{634, 331}, {18, 10}}, {{109, 190}, {3, 6}},
  };
  for (const auto& [point, cell] : cases) EXPECT_EQ(PeriodicCellAt(point), cell) << point.x() << "," << point.y();
  EXPECT_TRUE(IsPeriodicCell({17, 9}));
  EXPECT_FALSE(IsPeriodicCell({18, 9}));
  EXPECT_FALSE(IsPeriodicCell({0, 0}));
  EXPECT_FALSE(IsPeriodicCell({0, 10}));
}

TEST(PeriodicGrid, FindsTheElementClaimingACell) {
  testing::Fixture fixture;
  testing::SetPeriodicLayout(fixture);
  {
    const NuclearData data = fixture.Build();
    EXPECT_EQ(ElementAtCell(data, {0, 1}), 1);
    EXPECT_EQ(ElementAtCell(data, {17, 1}), 2);
    EXPECT_EQ(ElementAtCell(data, {2, 7}), 89);
    EXPECT_EQ(ElementAtCell(data, {17, 9}), 103);
    EXPECT_EQ(ElementAtCell(data, {5, 1}), 0);   // between H and He
    EXPECT_EQ(ElementAtCell(data, {11, 7}), 0);  // after Rg
  }
  // Two elements in one cell: the lower atomic number wins. A cell outside
  // the grid is never found, even when a record names it.
  fixture.elements[4].TableColumn = 0;  // boron onto hydrogen's cell
  fixture.elements[4].TableRow = 1;
  fixture.elements[6].TableColumn = 18;  // nitrogen outside the grid
  fixture.elements[6].TableRow = 2;
  fixture.elements[7].TableColumn = 200;  // oxygen far outside
  fixture.elements[7].TableRow = 0;
  const NuclearData data = fixture.Build();
  EXPECT_EQ(ElementAtCell(data, {0, 1}), 1);
  EXPECT_EQ(ElementAtCell(data, {18, 2}), 0);
  EXPECT_EQ(ElementAtCell(data, {200, 0}), 0);
  EXPECT_EQ(ElementAtCell(data, {14, 2}), 0);  // nitrogen's usual cell is empty now
}

}  // namespace
}  // namespace halvora
