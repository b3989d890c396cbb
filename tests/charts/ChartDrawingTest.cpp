// The chart and periodic-table drawings, read back pixel by pixel, and the
// two --render modes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include "ChartFixtures.h"
#include "charts/NuclideChart.h"
#include "charts/PeriodicTable.h"
#include "platform/Canvas.h"
#include "support/Fixtures.h"
#include "support/ModeRun.h"
#include "support/RealData.h"

namespace halvora {
namespace {

// Expected fill colours, compared by exact equality with single pixels. In the fixture these are
// H-1 (stable) light blue, H-2 ("?") cyan, H-3 (2.5 ms) yellow, He-4 (12.3 y) silver and He-5 (5
// h) orange.
const QColor kLightBlue(136, 139, 255), kCyan(0, 255, 255), kYellow(255, 255, 0), kSilver(192, 192, 192),
    kOrange(255, 193, 132);

// A pixel in the top band of a cell, above the symbol: pure cell colour.
QColor CellColour(const QImage& picture, int col, int row) {
  // The sample is taken at the horizontal centre, 5 pixels below the top edge, so it misses both
  // the black outline on the grid line and the text.
  const QRect cell = ChartCellRect(col, row);
  return picture.pixelColor(cell.center().x(), cell.top() + 5);
}

// Nine nuclides, three of which the chart must skip: a non-numeric mass, a metastable state over a
// ground state, and a metastable state with no ground state.
class ChartDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddNuclide("Xx-abc", 1, "5 h");  // a mass that is not a number: skipped
    fixture.AddNuclide("H-1", 1, "stable");
    fixture.AddNuclide("H-2", 1, "?");
    fixture.AddNuclide("H-3", 1, "2.5 ms");
    fixture.AddNuclide("He-4", 2, "12.3 y");
    fixture.AddNuclide("He-5", 2, "5 h");
    fixture.AddNuclide("He-5m", 2, "12.3 y");   // drawn over He-5 were it not skipped
    fixture.AddNuclide("Li-6m1", 3, "12.3 y");  // a metastable state alone: no cell
    fixture.AddNuclide("U-238", 92, "4.468E+9 y");
    data = fixture.Build();
  }
  testing::Fixture fixture;
  NuclearData data;
};

// With the default scroll the column is the mass number and the bottom row holds Z = 1, with Z
// rising one row per step upward, so He-4 is in column 4, one row above H-1.
TEST_F(ChartDrawing, ColoursEachGroundStateCellByItsHalfLife) {
  const QSize size(575, 470);
  const QImage picture = NuclideChartPicture(data, size, ChartScroll{});
  ASSERT_EQ(picture.size(), size);
  // rowCount - 1 is the index of the bottom row: 8 rows at 575 x 470, so 7.
  const int bottom = MakeChartGrid(size, {}).rowCount - 1;
  EXPECT_EQ(CellColour(picture, 1, bottom), kLightBlue);
  EXPECT_EQ(CellColour(picture, 2, bottom), kCyan);
  EXPECT_EQ(CellColour(picture, 3, bottom), kYellow);
  EXPECT_EQ(CellColour(picture, 4, bottom - 1), kSilver);
  EXPECT_EQ(CellColour(picture, 5, bottom - 1), kOrange);            // He-5m left out
  EXPECT_EQ(CellColour(picture, 6, bottom - 2), QColor(Qt::white));  // Li-6m1 left out
  EXPECT_EQ(CellColour(picture, 1, bottom - 1), QColor(Qt::white));  // nothing at He-1

  // The cell square is outlined in black on the grid lines.
  const QRect cell = ChartCellRect(3, bottom);
  EXPECT_EQ(picture.pixelColor(cell.left(), cell.top() + 5), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(cell.right(), cell.top() + 5), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(cell.center().x(), cell.bottom()), QColor(Qt::black));
  // One pixel past the right edge is already inside the next column's cell (H-4). The fixture has
  // no H-4, so the pixel stays white: the outline is only the shared grid line.
  EXPECT_EQ(picture.pixelColor(cell.right() + 1, cell.top() + 5), QColor(Qt::white));  // empty H-4
  // Symbol and half-life are written in the cell.
  int navy = 0, green = 0;
  // Only pixels strictly inside the outline are scanned. The colour ranges count anti-aliased
  // shades of the two text colours, so the thresholds show only that both texts were drawn.
  for (int y = cell.top() + 1; y < cell.bottom(); ++y)
    for (int x = cell.left() + 1; x < cell.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.blue() > 60 && c.red() < 100 && c.green() < 100) ++navy;
      if (c.green() < 180 && c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++green;
    }
  EXPECT_GT(navy, 20);
  EXPECT_GT(green, 5);
}

TEST_F(ChartDrawing, FollowsTheScrollPositions) {
  const QSize size(700, 600);
  // Positions are taken from the grid built for the same client and scroll, not from fixed
  // numbers. A first column of mass 2 moves every cell one column left.
  const ChartGrid grid = MakeChartGrid(size, {1, 110});
  const QImage picture = NuclideChartPicture(data, size, grid.scroll);
  EXPECT_EQ(CellColour(picture, 2, grid.RowOfZ(1)), kYellow);  // H-3 one column further left
  EXPECT_EQ(CellColour(picture, 3, grid.RowOfZ(2)), kSilver);

  // U-238 in view far up and right; everything in the bottom rows is gone.
  const ChartGrid far = MakeChartGrid(size, {230, 20});
  const QImage heavy = NuclideChartPicture(data, size, far.scroll);
  // Guards the next check, which would otherwise sample a cell outside the drawn area.
  ASSERT_TRUE(far.InView(far.ColumnOfMass(238), far.RowOfZ(92)));
  EXPECT_EQ(CellColour(heavy, far.ColumnOfMass(238), far.RowOfZ(92)), kSilver);
}

// One cache is reused for three scrolls, two of them a single step apart. Each cached drawing must
// equal a fresh one, pixel for pixel.
TEST_F(ChartDrawing, KeptTextsDrawTheSameAsFreshOnes) {
  const QSize size(700, 600);
  ChartTextCache texts;
  for (const ChartScroll scroll : {ChartScroll{0, 110}, ChartScroll{1, 109}, ChartScroll{230, 20}}) {
    QImage kept = NewScreenPicture(size);
    QPainter canvas(&kept);
    DrawNuclideChart(canvas, size, data, scroll, &texts);
    // The painter is ended before the image is compared, so all painting on it is complete.
    canvas.end();
    EXPECT_EQ(kept, NuclideChartPicture(data, size, scroll)) << scroll.bot << "," << scroll.side;
  }
}

TEST(ChartDrawingOnRealData, InitialViewShowsHydrogenInTheBottomRow) {
  REQUIRE_REAL_DATA();
  const QSize size(575, 470);
  const QImage picture = NuclideChartPicture(*testing::RealData(), size, ChartScroll{});
  const int bottom = MakeChartGrid(size, {}).rowCount - 1;
  EXPECT_EQ(CellColour(picture, 1, bottom), kLightBlue);      // H-1 stable
  EXPECT_EQ(CellColour(picture, 3, bottom), kSilver);         // H-3, 12.32 y
  EXPECT_EQ(CellColour(picture, 4, bottom - 1), kLightBlue);  // He-4
}

// At width 119 no whole cell fits after the margin. Only the right grid line of column 0, at x =
// 40, is drawn.
TEST_F(ChartDrawing, NarrowAreaHasOnlyTitlesAndMargin) {
  const QImage picture = NuclideChartPicture(data, QSize(119, 300), ChartScroll{});
  // The single grid line of column 0 and nothing to the right of it.
  EXPECT_EQ(picture.pixelColor(40, 100), kSilver);
  for (int x = 41; x < 119; ++x) ASSERT_EQ(picture.pixelColor(x, 100), QColor(Qt::white)) << x;
}

// ---------------------------------------------------------------------------

class PeriodicDrawing : public ::testing::Test {
 protected:
  void SetUp() override { testing::SetPeriodicLayout(fixture); }
  // Pixels of exactly the colour inside the symbol area of element z's cell
  // (below the atomic number).
  int SymbolPixels(const QImage& picture, int z, const QColor& colour) const {
    // Element records are indexed from 0, so Z = z sits at z - 1.
    const auto& e = fixture.elements[std::size_t(z - 1)];
    return SymbolPixels(picture, PeriodicCell{e.TableColumn, e.TableRow}, colour);
  }
  static int SymbolPixels(const QImage& picture, PeriodicCell at, const QColor& colour) {
    const QRect cell = PeriodicCellRect(at);
    int count = 0;
    // Starting 14 pixels below the top skips the atomic number, and the strict bounds skip the
    // outline. Only exact colour matches count, so anti-aliased edges are ignored.
    for (int y = cell.top() + 14; y < cell.bottom(); ++y)
      for (int x = cell.left() + 1; x < cell.right(); ++x)
        if (picture.pixelColor(x, y) == colour) ++count;
    return count;
  }
  testing::Fixture fixture;
};

// With the layout's states, Ne and H are gases (green), Na is solid (black), Hg is liquid (olive)
// and Tc is synthetic (red). Each symbol must show its own colour and none of the other three.
TEST_F(PeriodicDrawing, ColoursSymbolsByState) {
  const QImage picture = PeriodicTablePicture(fixture.Build());
  ASSERT_EQ(picture.size(), QSize(640, 332));
  const QColor green(0, 128, 0), black(0, 0, 0), olive(128, 128, 0), red(255, 0, 0);
  struct Case {
    int z;
    QColor colour;
  };
  for (const Case& c : {Case{10, green}, Case{1, green}, Case{11, black}, Case{80, olive}, Case{43, red}}) {
    EXPECT_GT(SymbolPixels(picture, c.z, c.colour), 5) << "Z = " << c.z;
    for (const QColor& other : {green, black, olive, red}) {
      if (other == c.colour) continue;
      EXPECT_EQ(SymbolPixels(picture, c.z, other), 0) << "Z = " << c.z;
    }
  }
}

TEST_F(PeriodicDrawing, UnknownStateKeepsThePreviousColour) {
  fixture.elements[10].State = 'X';  // sodium after neon (gas)
  const QImage picture = PeriodicTablePicture(fixture.Build());
  EXPECT_GT(SymbolPixels(picture, 11, QColor(0, 128, 0)), 5);
  EXPECT_EQ(SymbolPixels(picture, 11, QColor(0, 0, 0)), 0);
}

// Fixed pixel probes, so any change to cell size or table offsets moves these points.
TEST_F(PeriodicDrawing, DrawsGridAndBoundaryLines) {
  const QImage picture = PeriodicTablePicture(fixture.Build());
  const QColor navy(0, 0, 128);
  EXPECT_EQ(picture.pixelColor(20, 15), navy);                 // top of hydrogen
  EXPECT_EQ(picture.pixelColor(4, 100), navy);                 // left edge of the periods
  EXPECT_EQ(picture.pixelColor(300, 330), navy);               // bottom of the actinides
  EXPECT_EQ(picture.pixelColor(300, 85), QColor(Qt::white));   // no cells between Be and B
  EXPECT_EQ(picture.pixelColor(109, 220), QColor(Qt::black));  // thick line after La
  EXPECT_EQ(picture.pixelColor(144, 300), QColor(Qt::black));  // thick line before the actinides
  EXPECT_EQ(picture.pixelColor(440, 85), QColor(Qt::black));   // metal / non-metal step
  EXPECT_EQ(picture.pixelColor(140, 295), QColor(Qt::black));  // arrow head
}

TEST_F(PeriodicDrawing, CellOutsideTheGridIsLeftOut) {
  const QImage usual = PeriodicTablePicture(fixture.Build());
  // Lithium's usual cell must go blank, beryllium's must be unchanged, and nothing may appear at
  // the top-left corner.
  fixture.elements[2].TableColumn = 200;  // lithium far off
  fixture.elements[2].TableRow = 0;
  const QImage moved = PeriodicTablePicture(fixture.Build());
  const PeriodicCell lithium{0, 2};
  EXPECT_GT(SymbolPixels(usual, lithium, QColor(0, 0, 0)), 5);
  EXPECT_EQ(SymbolPixels(moved, lithium, QColor(0, 0, 0)), 0);
  EXPECT_EQ(SymbolPixels(moved, PeriodicCell{1, 2}, QColor(0, 0, 0)),
            SymbolPixels(usual, PeriodicCell{1, 2}, QColor(0, 0, 0)));
  EXPECT_EQ(moved.pixelColor(0, 0), QColor(Qt::white));
}

// ---------------------------------------------------------------------------

struct RenderRun {
  int status;
  QString err;
};

// --render WHAT ARGS on the tables in memory.
RenderRun RunMode(const NuclearData& data, const char* what, const QStringList& args) {
  // The mode name comes first, then its arguments, as they would follow --render on the command
  // line.
  const testing::ModeRun run = testing::RunModeOn(data, false, QStringList{what} + args);
  return {run.status, run.err};
}

TEST(RenderModes, ChartSavesThePictureOfTheGivenView) {
  testing::Fixture fixture;
  fixture.AddNuclide("H-3", 1, "12.3 y");
  fixture.AddNuclide("C-14", 6, "5700 y");
  const NuclearData data = fixture.Build();
  testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "chart.png").string());
  const char* const chart = "chart";

  // Only the file is given, so the default 575 x 470 size and the default scroll are used.
  RenderRun run = RunMode(data, chart, {file});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Both sides are in RGB32, so the comparison is on pixels rather than on the format the PNG was
  // loaded in.
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32),
            NuclideChartPicture(data, QSize(575, 470), ChartScroll{}));

  const QImage expected = NuclideChartPicture(data, QSize(800, 600), ChartScroll{2, 105});
  // Size and scroll are accepted in either order, as a separate or "=" value, and with an
  // upper-case X.
  for (const QStringList& args :
       {QStringList{file, "800x600", "--scroll", "2,105"}, QStringList{file, "800x600", "--scroll=2,105"},
        QStringList{file, "--scroll=2,105", "800X600"}}) {
    // Removing the file first stops a picture left by an earlier run from passing.
    QFile::remove(file);
    run = RunMode(data, chart, args);
    ASSERT_EQ(run.status, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), expected) << args.join(' ').toStdString();
  }

  // Each case is a usage error (status 2): no file, a malformed, zero or repeated size, --scroll
  // without a value or with the wrong separator, scroll values out of range, a repeated --scroll,
  // or an unknown option.
  const QStringList bad[] = {
      {},
      {file, "800by600"},
      {file, "0x600"},
      {file, "800x600", "900x700"},
      {file, "--scroll"},
      {file, "--scroll", "2;105"},
      {file, "--scroll=276,105"},
      {file, "--scroll=2,111"},
      {file, "--scroll=1,1", "--scroll=2,2"},
      {file, "--zoom"},
  };
  for (const QStringList& args : bad) {
    run = RunMode(data, chart, args);
    EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("usage: halvora --render chart")) << run.err.toStdString();
  }

  // A directory that does not exist is a write failure, not a usage error: status 1, with the path
  // in the message.
  run = RunMode(data, chart, {QString::fromStdString((dir.path() / "missing" / "chart.png").string())});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("missing/chart.png")) << run.err.toStdString();
}

TEST(RenderModes, PeriodicTableSavesThePicture) {
  testing::Fixture fixture;
  testing::SetPeriodicLayout(fixture);
  const NuclearData data = fixture.Build();
  testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "table.png").string());
  const char* const table = "periodic-table";

  RenderRun run = RunMode(data, table, {file});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), PeriodicTablePicture(data));

  // Exactly one file argument is accepted; none, two, or an unknown option give the usage error.
  for (const QStringList& args : {QStringList{}, QStringList{file, file}, QStringList{"--big"}}) {
    run = RunMode(data, table, args);
    EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("usage: halvora --render periodic-table FILE.png")) << run.err.toStdString();
  }
  run = RunMode(data, table, {QString::fromStdString((dir.path() / "missing" / "table.png").string())});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("missing/table.png")) << run.err.toStdString();
}

}  // namespace
}  // namespace halvora
