// The two drawings of a series, read back from images at computed places, and
// the --render mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTextStream>
#include <map>
#include <string>
#include <utility>

#include "SeriesTestSupport.h"
#include "series/SeriesDraw.h"
#include "series/SeriesModes.h"
#include "support/ModeRun.h"

using namespace halvora;
using namespace series_test;

namespace {

const QSize kClient(575, 470);

SeriesViewState ChartState(const ChartSeries& s, int horz, int vert) {
  SeriesViewState state;
  state.root = *SeriesRootOf(s.data, s.u238);
  state.view = SeriesViewKind::Chart;
  state.horzPos = horz;
  state.vertPos = vert;
  return state;
}

int CharHeight14() {
  QImage probe(1, 1, QImage::Format_RGB32);
  SetSeriesResolution(probe);
  QPainter p(&probe);
  p.setFont(SeriesFont(14));
  return p.fontMetrics().height();
}

// The text as TextOutOpaque puts it on white, for comparing a region.
QImage Reference(QSize size, int points, const QColor& colour, int x, int y, const QString& text,
                 bool rightAt = false) {
  QImage image(size, QImage::Format_RGB32);
  SetSeriesResolution(image);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setBackground(Qt::white);
  p.setFont(SeriesFont(points));
  p.setPen(colour);
  if (rightAt) x -= p.fontMetrics().horizontalAdvance(text);
  TextOutOpaque(p, x, y, text);
  return image;
}

bool SameRegion(const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) == b.copy(r); }

}  // namespace

TEST(SeriesChart, InitialPositionPutsTheRootInTheSecondRow) {
  const ChartSeries s = MakeChartSeries();
  const SeriesViewState state = ChartState(s, 0, 3);
  const QImage image = SeriesPicture(kClient, s.data, state);
  ASSERT_EQ(image.size(), kClient);

  // Row labels: the top row (y = 60) reads RootZ + 1, the second RootZ; each
  // ends at x = 35.
  // (Left of x = 20 the rotated axis title may pass.)
  const QRect topLabel(20, 60, 20, 16);
  EXPECT_TRUE(SameRegion(image, Reference(kClient, 10, series_colours::kNavy, 35, 60, "93", true), topLabel));
  const QRect secondLabel(20, 110, 20, 16);
  EXPECT_TRUE(SameRegion(image, Reference(kClient, 10, series_colours::kNavy, 35, 110, "92", true), secondLabel));
  // Column labels: the second column (x = 107) reads RootA.
  EXPECT_TRUE(SameRegion(image, Reference(kClient, 10, series_colours::kNavy, 107, 25, "238"), QRect(100, 25, 35, 14)));

  // The root's place: X = 115, Y = 100 (second row, which spans 90..140).
  EXPECT_EQ(ChartPlace(state.root, 238, 92, 0, 3), QPoint(115, 100));
  const int ch = CharHeight14();
  EXPECT_GT(CountPixels(image, QRect(105, 100, 20, ch), IsNavyish), 10);       // "U"
  EXPECT_GT(CountPixels(image, QRect(85, 100 + ch, 60, 12), IsGreenish), 10);  // its half-life
  // Its beta-minus daughter is drawn in the top row (Y = 50), its alpha
  // daughter two rows down and two columns right (X = 215, Y = 200).
  EXPECT_GT(CountPixels(image, QRect(100, 50, 30, ch), IsNavyish), 10);
  EXPECT_GT(CountPixels(image, QRect(200, 200, 30, ch), IsNavyish), 10);
  // The alpha arrow in red, from (px + 22, py + 36) to (X - 15, Y - 1).
  EXPECT_TRUE(IsRed(image.pixel(137, 136)));
  EXPECT_TRUE(IsRed(image.pixel(200, 199)));
  // Nothing in the third row below the root (Z - 1 has no member).
  EXPECT_EQ(CountPixels(image, QRect(95, 150, 40, ch), IsNavyish), 0);
}

TEST(SeriesChart, MembersInTheLabelMarginAreNotDrawnButTheirDescendantsAre) {
  const ChartSeries s = MakeChartSeries();
  const SeriesViewState state = ChartState(s, 2, 3);
  EXPECT_EQ(ChartPlace(state.root, 238, 92, 2, 3).x(), 15);   // root at X <= 40
  EXPECT_EQ(ChartPlace(state.root, 234, 90, 2, 3).x(), 115);  // Th-234
  EXPECT_FALSE(ChartMemberShown({40, 100}));
  EXPECT_TRUE(ChartMemberShown({41, 1}));
  EXPECT_FALSE(ChartMemberShown({100, 0}));

  const QImage image = SeriesPicture(kClient, s.data, state);
  // No half-life anywhere in the margin: the root and Np-238 are left out.
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 41, kClient.height()), IsGreenish), 0);
  const int ch = CharHeight14();
  EXPECT_GT(CountPixels(image, QRect(100, 200, 30, ch), IsNavyish), 10);       // Th-234
  EXPECT_GT(CountPixels(image, QRect(85, 200 + ch, 60, 12), IsGreenish), 10);  // its half-life
  // Its beta-minus daughter Pa-234 one row up.
  EXPECT_GT(CountPixels(image, QRect(100, 150, 30, ch), IsNavyish), 10);
}

TEST(SeriesChart, GridAndScrollGeometry) {
  EXPECT_EQ(SeriesChartGridFor({575, 470}).colCount, 10);
  EXPECT_EQ(SeriesChartGridFor({575, 470}).rowCount, 8);
  EXPECT_EQ(SeriesChartGridFor({60, 60}).rowCount, 0);  // towards zero, never negative

  const SeriesRoot u{1, 92, 238};
  const SeriesScroll chart = SeriesScrollRanges(SeriesViewKind::Chart, {575, 470}, u);
  EXPECT_EQ(chart.horzMax, (238 - 10 + 3) / 2);
  EXPECT_EQ(chart.vertMax, 92 - 8 + 2);
  EXPECT_EQ(InitialVertPos(SeriesViewKind::Chart, chart), 3);
  const SeriesScroll chain = SeriesScrollRanges(SeriesViewKind::Chain, {575, 470}, u);
  EXPECT_EQ(chain.horzMax, 250);
  EXPECT_EQ(chain.vertMax, 500);
  EXPECT_EQ(InitialVertPos(SeriesViewKind::Chain, chain), 0);

  // A light root: RootZ - RowCount + 2 < 0 gives the range 0..0, and the
  // start position is reduced to it.
  const SeriesScroll light = SeriesScrollRanges(SeriesViewKind::Chart, {575, 470}, SeriesRoot{1, 3, 8});
  EXPECT_EQ(light.vertMax, 0);
  EXPECT_EQ(light.horzMax, 0);
  EXPECT_EQ(InitialVertPos(SeriesViewKind::Chart, light), 0);
  EXPECT_EQ(InitialVertPos(SeriesViewKind::Chart, SeriesScroll{0, 2}), 2);

  // Drag steps: 120 pixels left is two chart columns, 49 is none.
  EXPECT_EQ(DragPosition(0, 300, 180, kChartDragUnit), 2);
  EXPECT_EQ(DragPosition(0, 300, 251, kChartDragUnit), 0);
  EXPECT_EQ(DragPosition(5, 100, 220, kChartDragUnit), 3);  // right: towards zero
  EXPECT_EQ(DragPosition(5, 100, 149, kChartDragUnit), 5);
}

TEST(SeriesChain, ArrowsConnectorsAndColumns) {
  // R -> D1, R -> D2, R -> D3: each later record opens a row; the second's
  // connector starts below R's name (y = 40), the third's at the top of the
  // row before it (y = 70), continuing the line.
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int r = f.AddNuclide("Bi-212", 83, "60.55 m");
  const int d1 = f.AddNuclide("Po-212", 84, "0.3 us");
  const int d2 = f.AddNuclide("Tl-208", 81, "3.053 m");
  const int d3 = f.AddNuclide("Pb-212", 82, "10.6 h");
  f.AddBranch(r, d1, "60", "b-");
  f.AddBranch(r, d2, "30", "a");
  f.AddBranch(r, d3, "10", "x");
  const NuclearData data = f.Build();
  SeriesViewState state;
  state.root = *SeriesRootOf(data, r);
  SeriesDrawResult drawn;
  const QImage image = SeriesPicture(kClient, data, state, &drawn);
  const int cw = drawn.charWidth;
  ASSERT_GE(cw, 10);
  EXPECT_LE(cw, 13);

  const int x0 = 12 * cw;  // depth 1
  for (int row : {0, 1, 2}) {
    const int y = 70 * row + 20;
    SCOPED_TRACE(row);
    EXPECT_TRUE(IsRed(image.pixel(x0 + 6, y)));                                           // arrow head
    EXPECT_TRUE(IsRed(image.pixel(x0 - 3 * cw + 2, y)));                                  // its shaft
    EXPECT_GT(CountPixels(image, QRect(x0 + 20, 70 * row + 10, 60, 20), IsNavyish), 10);  // name
    EXPECT_GT(CountPixels(image, QRect(x0 + 15 + 5 * cw, 70 * row + 30, 40, 12), IsGreenish), 5);
  }
  const int cx = 4 * cw;
  EXPECT_EQ(image.pixel(cx, 36), qRgb(255, 255, 255));  // above the second record's start
  EXPECT_TRUE(IsRed(image.pixel(cx, 60)));
  EXPECT_TRUE(IsRed(image.pixel(cx, 95)));  // the third record's line from y = 70
  EXPECT_TRUE(IsRed(image.pixel(cx, 150)));
  EXPECT_TRUE(IsRed(image.pixel(10 * cw - 2, 160)));
  EXPECT_EQ(image.pixel(cx, 175), qRgb(255, 255, 255));  // nothing below the last row's line
  // Labels in fuchsia at (9 CharWidth, 70 r + 5), white (opaque) behind them.
  auto fuchsia = [](QRgb p) { return qRed(p) == qBlue(p) && qRed(p) > qGreen(p) + 40; };
  for (int row : {0, 1, 2}) EXPECT_GT(CountPixels(image, QRect(9 * cw, 70 * row + 5, 40, 12), fuchsia), 5) << row;

  // Scrolled by one CharWidth each way, everything moves by cw.
  state.horzPos = 1;
  state.vertPos = 1;
  const QImage moved = SeriesPicture(kClient, data, state);
  EXPECT_EQ(moved.copy(cw, cw, 300, 200), image.copy(2 * cw, 2 * cw, 300, 200));
}

TEST(SeriesChain, OpaqueTextCoversLinesBeneathIt) {
  QImage image(200, 60, QImage::Format_RGB32);
  SetSeriesResolution(image);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setBackground(Qt::white);
  p.setPen(QPen(Qt::red, 3));
  p.drawLine(0, 10, 199, 10);
  p.setFont(SeriesFont(16));
  p.setPen(series_colours::kNavy);
  TextOutOpaque(p, 20, 0, QStringLiteral("U-238"));
  const int w = p.fontMetrics().horizontalAdvance(QStringLiteral("U-238"));
  p.end();
  EXPECT_EQ(CountPixels(image, QRect(20, 9, w, 3), IsRed), 0);
  EXPECT_TRUE(IsRed(image.pixel(10, 10)));
  EXPECT_TRUE(IsRed(image.pixel(20 + w + 2, 10)));
}

namespace {

// A root with `rows` branches, each to its own stable daughter: the first
// stays on row 0, every later one opens the next row.
NuclearData Fan(int rows) {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int root = f.AddNuclide("Bi-212", 83, "60.55 m");
  for (int i = 0; i < rows; ++i) {
    const int d = f.AddNuclide("Po-" + std::to_string(300 + i), 84, "1 s");
    f.AddBranch(root, d, "2.5", "b-");
  }
  return f.Build();
}

// Alpha and beta-plus decays in a lattice: nuclide (i, j) has had i alpha
// and j beta-plus decays, A = 240 - 4i and Z = 90 - 2i - j, and decays both
// ways while i + j < levels. A nuclide is reached along every route, so a
// walk of 2^(levels + 1) - 1 members visits levels (levels + 1) / 2 + levels
// + 1 places.
NuclearData Lattice(int levels) {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  std::map<std::pair<int, int>, int> index;
  for (int k = 0; k <= levels; ++k)
    for (int i = 0; i <= k; ++i) {
      const int j = k - i;
      index[{i, j}] = f.AddNuclide("Q-" + std::to_string(240 - 4 * i), 90 - 2 * i - j, "1 d");
    }
  for (int k = 0; k < levels; ++k)
    for (int i = 0; i <= k; ++i) {
      const int j = k - i;
      f.AddBranch(index[{i, j}], index[{i + 1, j}], "50", "a");
      f.AddBranch(index[{i, j}], index[{i, j + 1}], "50", "b+");
    }
  return f.Build();
}

}  // namespace

TEST(SeriesChain, MembersOutsideTheViewAreNotDrawn) {
  const NuclearData data = Fan(40);
  SeriesViewState state;
  state.root = *SeriesRootOf(data, 1);
  state.threshold = kFilterOffThreshold;
  ASSERT_EQ(ChainWalk(data, 1, state.threshold).members.size(), 41u);

  // 150 pixels high: rows 0 to 2 (tops at 0, 70, 140), and row 3, whose
  // connector comes down from the top of row 2.
  const QSize small(300, 150);
  SeriesDrawResult drawn;
  const QImage image = SeriesPicture(small, data, state, &drawn);
  EXPECT_EQ(drawn.membersDrawn, 1 + 4);

  // Scrolled down by about 20 or 35 rows (and right by 3 CharWidth): the few
  // members that reach into the view are drawn, and the picture is the same
  // as that part of a picture large enough to hold everything.
  const int cw = drawn.charWidth;
  for (auto [horz, vert] : {std::pair{0, 0}, std::pair{3, 70 * 20 / cw}, std::pair{0, 70 * 35 / cw}}) {
    SCOPED_TRACE(vert);
    state.horzPos = horz;
    state.vertPos = vert;
    SeriesDrawResult part;
    const QImage view = SeriesPicture(small, data, state, &part);
    EXPECT_LE(part.membersDrawn, 6);
    EXPECT_GE(part.membersDrawn, 3);
    const QImage whole = SeriesPicture({1200, 3200}, data, state);
    EXPECT_EQ(view, whole.copy(QRect(QPoint(0, 0), small)));
  }
}

TEST(SeriesChart, EachDrawingOnceAndNothingOutsideTheView) {
  constexpr int kLevels = 8;
  const NuclearData data = Lattice(kLevels);
  SeriesViewState state;
  state.root = *SeriesRootOf(data, 1);
  state.view = SeriesViewKind::Chart;
  state.threshold = kFilterOffThreshold;
  ASSERT_EQ(ChartWalk(data, state.root, state.threshold).members.size(), (2u << kLevels) - 1);

  // Large enough for all: the root, and each place once per parent (two
  // arrows into every place of both a parent above and one to the left).
  SeriesDrawResult drawn;
  const QImage whole = SeriesPicture({1200, 1300}, data, state, &drawn);
  EXPECT_EQ(drawn.membersDrawn, 1 + 2 * kLevels * (kLevels + 1) / 2);

  // A small view draws fewer, and the same pixels within its grid.
  for (auto [horz, vert] : {std::pair{0, 0}, std::pair{2, 4}, std::pair{5, 9}}) {
    SCOPED_TRACE(vert);
    state.horzPos = horz;
    state.vertPos = vert;
    const QSize small(300, 300);
    SeriesDrawResult part;
    const QImage view = SeriesPicture(small, data, state, &part);
    EXPECT_LT(part.membersDrawn, drawn.membersDrawn);
    EXPECT_GT(part.membersDrawn, 0);
    const SeriesChartGrid grid = SeriesChartGridFor(small);
    const QRect inGrid(0, 0, 50 * grid.colCount + 41, 50 * grid.rowCount + 42);
    EXPECT_EQ(view.copy(inGrid), SeriesPicture({1200, 1300}, data, state).copy(inGrid));
  }
}

TEST(RenderSeries, SavesEitherViewAtTheAskedSize) {
  const ChartSeries s = MakeChartSeries();
  halvora::testing::TempDir dir;
  const QString chain = QString::fromStdString((dir.path() / "chain.png").string());
  halvora::testing::ModeRun run = halvora::testing::RunModeOn(s.data, false, {"series", "U-238", "chain", chain});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(chain).size(), QSize(575, 470));

  const QString chart = QString::fromStdString((dir.path() / "chart.png").string());
  run = halvora::testing::RunModeOn(s.data, false, {"series", "U-238", "chart", chart, "400x300"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage saved(chart);
  ASSERT_EQ(saved.size(), QSize(400, 300));
  // Drawn with the chart's start position (vertical 3): as SeriesPicture.
  SeriesViewState state = ChartState(s, 0, 3);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            SeriesPicture({400, 300}, s.data, state).convertToFormat(QImage::Format_RGB32));
}

TEST(RenderSeries, ReportsBadArgumentsAndUnknownNames) {
  const ChartSeries s = MakeChartSeries();
  halvora::testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "x.png").string());
  struct Case {
    QStringList args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"U-238", "chain"}, 2, "usage:"},
      {{"U-238", "graph", file}, 2, "graph"},
      {{"U-238", "chart", file, "0x10"}, 2, "0x10"},
      {{"U-238", "chart", file, "wide"}, 2, "wide"},
      {{"U-999", "chart", file}, 2, "U-999"},
      {{"u-238", "chart", file, "10X10"}, 0, ""},
      {{"U-238", "chart", QString::fromStdString((dir.path() / "no" / "x.png").string())}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    const halvora::testing::ModeRun run = halvora::testing::RunModeOn(s.data, false, QStringList{"series"} + c.args);
    EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    EXPECT_EQ(QFile::exists(file), c.status == 0) << c.args.join(' ').toStdString();
    QFile::remove(file);
  }
}
