// The XY graph drawn into images (pixels at computed places), the control's
// mouse zoom, restore and legend drag, and printing.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "plot/PlotPainter.h"
#include "plot/PlotWidget.h"

using namespace halvora;

namespace {

// Pure, distinct colours, so one pixel comparison tells which element painted a pixel. kPoint is
// only ever compared against and never assigned, so the point-shape test expects series 1 to draw
// its symbols in this green without being told to.
const QColor kLine(0, 0, 255);
const QColor kAxes(255, 0, 0);
const QColor kCross(255, 0, 255);
const QColor kPoint(0, 128, 0);

// A 400 x 300 graph with fixed ranges, red axes and a magenta cross.
void FixedRanges(PlotModel& g, double xmin, double xmax, double ymin, double ymax) {
  // The changes sit between SetPlotting(false) and SetPlotting(true), as in the control fixture
  // below. The step is a fifth of the span: for -5..5 it is 2, and the drawing test expects ticks
  // at multiples of 2 and none at 1.
  g.SetPlotting(false);
  PlotAppearance a = g.Appearance();
  a.axesColor = kAxes;
  a.crossColor = kCross;
  g.SetAppearance(a);
  g.XAxis().SetMin(xmin);
  g.XAxis().SetMax(xmax);
  g.XAxis().SetStepSize((xmax - xmin) / 5);
  g.YAxis().SetMin(ymin);
  g.YAxis().SetMax(ymax);
  g.YAxis().SetStepSize((ymax - ymin) / 5);
  g.SetPlotting(true);
}

// Point symbols are turned off, so every kLine pixel comes from the connecting line. The series is
// returned so a test can change it further.
PlotSeries& Line(PlotModel& g, std::initializer_list<std::pair<double, double>> pts) {
  PlotSeries& s = g.Series(1);
  s.SetLineColor(kLine);
  s.SetDrawPoints(false);
  for (auto [x, y] : pts) s.AddPoint(x, y);
  return s;
}

// The white fill and the RGB32 format mean every non-white pixel was painted by DrawXYGraph, and
// colours compare exactly. The default size matches the QSize(400, 300) that tests pass to
// DrawnPlotFrame.
QImage Draw(PlotModel& g, QSize size = QSize(400, 300)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DrawXYGraph(p, size, g);
  return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// A null area means the whole image. The area is then clipped to the image, so a rectangle such as
// QRect(f.Right() + 1, 0, 400, 300) counts only pixels that exist.
int Count(const QImage& image, const QColor& c, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == c;
  return n;
}

// Text pixels: dark grey to black.
int CountDark(const QImage& image, QRect area) {
  // All three channels must be below 110. Pure red, blue, magenta, silver and kPoint (green 128)
  // never count, but anti-aliased text does.
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() < 110 && c.green() < 110 && c.blue() < 110;
    }
  return n;
}

// First and last row below `from` with text pixels in the columns left..right.
std::pair<int, int> TextRows(const QImage& image, int from, int left, int right) {
  // Both values stay -1 when no row below `from` has dark pixels, which is why the font test
  // asserts that the first row is positive. The row span gives the height of the text.
  int first = -1, last = -1;
  for (int y = from; y < image.height(); ++y)
    if (CountDark(image, QRect(left, y, right - left + 1, 1)) > 0) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

}  // namespace

// The line runs from corner (-5, -50) to corner (5, 50), so it satisfies y = 10x and crosses the
// middle of the plot area and the cross at (0, 0).
TEST(Drawing, AxesGridCurveAndCrossStandWhereTheTransformsSay) {
  PlotModel g;
  FixedRanges(g, -5, 5, -50, 50);
  Line(g, {{-5, -50}, {5, 50}});
  const QImage img = Draw(g);
  const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
  // X axis line along the bottom of the plot area, Y axis line on its left.
  EXPECT_EQ(At(img, ValueToPixel(f, g.XAxis(), 3), f.Bottom()), kAxes);
  EXPECT_EQ(At(img, f.Left(), ValueToPixel(f, g.YAxis(), 30)), kAxes);
  // Ticks below the X axis, labels below them (dark text pixels).
  EXPECT_EQ(At(img, ValueToPixel(f, g.XAxis(), 2), f.Bottom() + 3), kAxes);  // ticks at multiples of 2
  EXPECT_NE(At(img, ValueToPixel(f, g.XAxis(), 1), f.Bottom() + 3), kAxes);
  EXPECT_GT(CountDark(img, QRect(f.Left(), f.Bottom() + 5, f.Right() - f.Left(), 15)), 10);
  // The curve through the middle of the plot area (a line pixel within one of the point).
  const QPoint mid(ValueToPixel(f, g.XAxis(), 2.5), ValueToPixel(f, g.YAxis(), 25));
  EXPECT_GT(Count(img, kLine, QRect(mid - QPoint(1, 1), QSize(3, 3))), 0);
  EXPECT_EQ(Count(img, kLine, QRect(mid + QPoint(0, 10), QSize(3, 3))), 0);
  // Silver dotted gridlines at the ticks inside the plot area.
  const int gx = ValueToPixel(f, g.XAxis(), -2);
  // -2 is a tick value. The line is dotted, so only some pixels of the column are silver, and more
  // than 40 is enough to show a gridline.
  EXPECT_GT(Count(img, QColor(192, 192, 192), QRect(gx, f.Top(), 1, f.Bottom() - f.Top())), 40);
  // The cross at (0, 0): 4 pixels each way, no further (the curve passes there too).
  const int px = ValueToPixel(f, g.XAxis(), 0), py = ValueToPixel(f, g.YAxis(), 0);
  EXPECT_EQ(At(img, px - 4, py), kCross);
  EXPECT_EQ(At(img, px + 4, py), kCross);
  EXPECT_EQ(At(img, px, py - 4), kCross);
  EXPECT_NE(At(img, px + 5, py), kCross);
  EXPECT_NE(At(img, px, py + 5), kCross);
}

// (0,0) to (2,1000) leaves through the top edge. (3,50) to (1e12,50) is a horizontal line ending
// about 1e11 spans past the right edge. The test expects no pixels above the plot area, some in
// its top 3 rows, and the line at y = 50 running right up to f.Right() and no further.
TEST(Drawing, SeriesLinesAreClippedToThePlotAreaAndFarPointsKeepTheirSide) {
  PlotModel g;
  FixedRanges(g, 0, 10, 0, 100);
  g.YAxis().SetGridlines(false);
  g.XAxis().SetGridlines(false);
  // Up through the top edge, then far off to the right at y = 50.
  Line(g, {{0, 0}, {2, 1000}, {3, 50}, {1e12, 50}});
  const QImage img = Draw(g);
  const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
  EXPECT_EQ(Count(img, kLine, QRect(0, 0, 400, f.Top())), 0);
  EXPECT_GT(Count(img, kLine, QRect(f.Left(), f.Top(), f.Right() - f.Left(), 3)), 0);
  const int y50 = ValueToPixel(f, g.YAxis(), 50);
  EXPECT_EQ(At(img, f.Right() - 1, y50), kLine);
  EXPECT_EQ(At(img, f.Right(), y50), kLine);  // the last column belongs to the plot area
  EXPECT_EQ(Count(img, kLine, QRect(f.Right() + 1, 0, 400, 300)), 0);
}

// The line first yields more than 100 blue pixels, so the later count of 0 really shows the curve
// vanished. Setting min equal to max makes the Y axis invalid.
TEST(Drawing, AnInvalidAxisShowsNoCurveNoCrossAndNoTicks) {
  PlotModel g;
  FixedRanges(g, -5, 5, -50, 50);
  Line(g, {{-5, -50}, {5, 50}});
  const int before = Count(Draw(g), kLine);
  EXPECT_GT(before, 100);
  g.YAxis().SetMin(0);
  g.YAxis().SetMax(0);
  EXPECT_FALSE(g.YAxis().Valid());
  const QImage img = Draw(g);
  EXPECT_EQ(Count(img, kLine), 0);
  EXPECT_EQ(Count(img, kCross), 0);
  // The invalid axis also yields an empty tick list, while the X axis is still drawn.
  EXPECT_TRUE(AxisTicks(g, g.YAxis()).ticks.empty());
  // The X axis still has its line and ticks, on the bottom edge.
  const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
  EXPECT_EQ(At(img, ValueToPixel(f, g.XAxis(), 2), f.Bottom() + 3), kAxes);
}

// Each shape 0..3 is checked by offsets from the point's pixel that must or must not be kPoint.
// Gridlines and the line are off, so nothing else can paint near (5, 50).
TEST(Drawing, PointShapesSurroundThePointPixel) {
  struct Case {
    int shape;
    std::vector<QPoint> inside, outside;  // offsets from the point's pixel, half size 2
  } cases[] = {
      {0, {{0, 0}, {2, 2}, {-2, -2}, {2, -2}}, {{3, 0}, {0, 3}}},
      {1, {{0, 0}, {2, 0}, {0, -2}}, {{2, 2}, {3, 0}}},
      {2, {{0, 0}, {0, -2}, {2, 0}, {-2, 0}}, {{2, 2}, {-2, -2}, {0, 3}}},
      {3, {{0, 0}, {2, 0}, {0, 2}, {-2, 0}}, {{1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    // A fresh model for each case, so symbols from an earlier shape cannot leave pixels behind.
    PlotModel g;
    FixedRanges(g, 0, 10, 0, 100);
    g.XAxis().SetGridlines(false);
    g.YAxis().SetGridlines(false);
    PlotSeries& s = g.Series(1);
    s.SetDrawLine(false);
    s.SetPointShape(c.shape);
    s.AddPoint(5, 50);
    const QImage img = Draw(g);
    const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
    const QPoint at(ValueToPixel(f, g.XAxis(), 5), ValueToPixel(f, g.YAxis(), 50));
    for (QPoint d : c.inside)
      EXPECT_EQ(At(img, at.x() + d.x(), at.y() + d.y()), kPoint) << c.shape << " " << d.x() << "," << d.y();
    for (QPoint d : c.outside)
      EXPECT_NE(At(img, at.x() + d.x(), at.y() + d.y()), kPoint) << c.shape << " " << d.x() << "," << d.y();
  }
}

// The legend rectangle is 120 x 24 at (50, 40), so its last inner pixel is (50 + 120 - 1, 40 + 24
// - 1) = (169, 63). Column 171 lies outside it. The first draw shows that visible = true alone
// paints nothing.
TEST(Drawing, LegendShowsOnlyWhenASeriesIsMarkedForIt) {
  PlotModel g;
  FixedRanges(g, 0, 10, 0, 100);
  Line(g, {{0, 0}, {10, 100}});
  PlotLegend l = g.Legend();
  l.visible = true;
  l.color = QColor(255, 255, 0);
  l.left = 50;
  l.top = 40;
  l.width = 120;
  l.height = 24;
  g.SetLegend(l);
  EXPECT_EQ(Count(Draw(g), l.color), 0);
  g.Series(1).SetShowInLegend(true);
  const QImage img = Draw(g);
  EXPECT_EQ(At(img, 51, 41), l.color);
  EXPECT_EQ(At(img, 169, 63), l.color);
  EXPECT_NE(At(img, 171, 41), l.color);
  // The symbol area at left holds blue pixels of series 1, and the name to its right holds dark
  // text pixels.
  EXPECT_GT(Count(img, kLine, QRect(50, 40, 30, 24)), 5);  // the line symbol
  EXPECT_GT(CountDark(img, QRect(80, 40, 90, 24)), 10);    // the name
}

// A 0.2 step over 0..10 gives 50 intervals and so 51 tick columns, the first on f.Left() and the
// last on f.Right(). The tick row f.Bottom() + 2 is scanned for red pixels.
TEST(Drawing, DenseTicksKeepEveryTickButThinTheirLabels) {
  PlotModel g;
  FixedRanges(g, 0, 10, 0, 100);
  g.XAxis().SetStepSize(0.2);  // 50 intervals, each about 7 pixels
  PlotAppearance a = g.Appearance();
  a.crossAtZero = false;  // it would cover the first tick
  g.SetAppearance(a);
  const QImage img = Draw(g);
  const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
  std::vector<int> at;
  for (int x = 0; x < img.width(); ++x)
    if (At(img, x, f.Bottom() + 2) == kAxes) at.push_back(x);
  ASSERT_EQ(at.size(), 51u);
  EXPECT_EQ(at.front(), f.Left());
  EXPECT_EQ(at.back(), f.Right());
  // Labels at whole numbers only: nothing dark under the tick of 0.2.
  const int x02 = ValueToPixel(f, g.XAxis(), 0.4);
  // The narrow box under a tick that is not a whole number must hold no text, while the wider box
  // under 1 must hold a label.
  EXPECT_EQ(CountDark(img, QRect(x02 - 1, f.Bottom() + 7, 3, 8)), 0);
  const int x1 = ValueToPixel(f, g.XAxis(), 1);
  EXPECT_GT(CountDark(img, QRect(x1 - 6, f.Bottom() + 5, 13, 12)), 5);
}

// --- the control --------------------------------------------------------------

namespace {

// The data is (i, i²) for i = 0..10 with both axes autosizing. Plotting is paused while the points
// are added. The window must be exposed before the QTest mouse events reach it.
struct ShownGraph {
  PlotWidget graph;
  ShownGraph() {
    graph.resize(400, 300);
    PlotModel& g = graph.State();
    g.SetPlotting(false);
    PlotSeries& s = g.Series(1);
    for (int i = 0; i <= 10; ++i) s.AddPoint(i, i * i);
    graph.XAxis().SetAutoSizing(true);
    graph.YAxis().SetAutoSizing(true);
    g.SetPlotting(true);
    graph.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&graph));
  }
  // Press, then two moves (the midpoint and the end), then release, so the control sees motion
  // between press and release.
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&graph, button, {}, from);
    QTest::mouseMove(&graph, (from + to) / 2);
    QTest::mouseMove(&graph, to);
    QTest::mouseRelease(&graph, button, {}, to);
  }
  // Six values (X min, X max, Y min, Y max, second Y min, second Y max), compared exactly.
  struct Ranges {
    double v[6];
    bool operator==(const Ranges& o) const { return std::equal(v, v + 6, o.v); }
  };
  Ranges Now() {
    PlotModel& g = graph.State();
    return {{g.XAxis().Min(), g.XAxis().Max(), g.YAxis().Min(), g.YAxis().Max(), g.YAxis_Second().Min(),
             g.YAxis_Second().Max()}};
  }
};

}  // namespace

// A drag 3 pixels wide is ignored: ranges, autosizing and zoom state are unchanged.
TEST(Mouse, ATinyDragDoesNothingAndEndsTheZoomSequence) {
  ShownGraph s;
  const auto before = s.Now();
  s.Drag(QPoint(100, 100), QPoint(103, 180));  // 3 pixels wide
  EXPECT_TRUE(s.Now() == before);
  EXPECT_FALSE(s.graph.Zoom().active);
  EXPECT_TRUE(s.graph.XAxis().AutoSizing());

  s.Drag(QPoint(100, 100), QPoint(200, 150));
  // A real drag starts a zoom sequence, and Zoom().min[0] keeps the X minimum from before the
  // sequence.
  EXPECT_TRUE(s.graph.Zoom().active);
  EXPECT_DOUBLE_EQ(s.graph.Zoom().min[0], before.v[0]);
  // A tiny drag during a sequence ends it. The next sequence records the zoomed ranges: min[0] is
  // X min and max[1] matches v[3], the Y max.
  s.Drag(QPoint(100, 100), QPoint(102, 102));
  EXPECT_FALSE(s.graph.Zoom().active);
  const auto zoomed = s.Now();
  s.Drag(QPoint(120, 100), QPoint(200, 150));  // a new sequence remembers the zoomed ranges
  EXPECT_DOUBLE_EQ(s.graph.Zoom().min[0], zoomed.v[0]);
  EXPECT_DOUBLE_EQ(s.graph.Zoom().max[1], zoomed.v[3]);
}

TEST(Mouse, ZoomSetsTheRectanglesValuesAndRightClickReturnsToTheData) {
  ShownGraph s;
  const auto autoRanges = s.Now();
  const PlotFrame f = DrawnPlotFrame(s.graph.State(), s.graph.size());
  // The expected values come from the same pixel mapping. Row 220 is lower on screen than row 80,
  // so it gives the Y minimum.
  const double x0 = PixelToValue(f, s.graph.XAxis(), 100), x1 = PixelToValue(f, s.graph.XAxis(), 300);
  const double y0 = PixelToValue(f, s.graph.YAxis(), 220), y1 = PixelToValue(f, s.graph.YAxis(), 80);
  // The drag runs from (300, 80) to (100, 220), yet the minimum still comes from the smaller
  // column and the larger row, so corner order does not matter. Zooming turns autosizing off.
  s.Drag(QPoint(300, 80), QPoint(100, 220));  // drawn from the lower right
  EXPECT_DOUBLE_EQ(s.graph.XAxis().Min(), x0);
  EXPECT_DOUBLE_EQ(s.graph.XAxis().Max(), x1);
  EXPECT_DOUBLE_EQ(s.graph.YAxis().Min(), y0);
  EXPECT_DOUBLE_EQ(s.graph.YAxis().Max(), y1);
  EXPECT_FALSE(s.graph.XAxis().AutoSizing());
  EXPECT_FALSE(s.graph.YAxis().AutoSizing());

  // A right click anywhere restores the four autosized values and turns autosizing back on for all
  // three axes, the second Y axis included.
  QTest::mouseClick(&s.graph, Qt::RightButton, {}, QPoint(50, 50));
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s.Now().v[i], autoRanges.v[i]) << i;
  EXPECT_TRUE(s.graph.XAxis().AutoSizing());
  EXPECT_TRUE(s.graph.YAxis().AutoSizing());
  EXPECT_TRUE(s.graph.YAxis_Second().AutoSizing());
}

TEST(Mouse, ANarrowZoomGetsThePermilleOfTheFirstRange) {
  ShownGraph s;
  const double spanX = s.graph.XAxis().Max() - s.graph.XAxis().Min();
  const double spanY = s.graph.YAxis().Max() - s.graph.YAxis().Min();
  // The first 10-pixel drag narrows each range to about 1/30. The second 5-pixel drag inside it
  // takes roughly 1/60 of that, about 0.05% of the first span.
  s.Drag(QPoint(100, 100), QPoint(110, 110));  // about 1/30 of each range
  s.Drag(QPoint(150, 150), QPoint(155, 155));  // well below 0.1% of the first ranges
  const double lowX = s.graph.XAxis().Min();
  // The result is widened to exactly 0.001 of the span from before the sequence, within a relative
  // error of 1e-12.
  EXPECT_NEAR(s.graph.XAxis().Max() - lowX, 0.001 * spanX, 1e-12 * spanX);
  EXPECT_NEAR(s.graph.YAxis().Max() - s.graph.YAxis().Min(), 0.001 * spanY, 1e-12 * spanY);
  // Widened from the lower end: the left edge of the rectangle stays.
  EXPECT_GT(lowX, 0);
  EXPECT_TRUE(s.graph.XAxis().Valid() && s.graph.YAxis().Valid());
}

// The legend corner is at (60, 40), and the press at (64, 42) falls near it. After the drag, left
// and top equal the release point (200, 150) rather than that point shifted by the 4, 2 grab
// offset, and neither ranges nor zoom change.
TEST(Mouse, TheLegendIsDraggedByItsCorner) {
  ShownGraph s;
  PlotLegend l = s.graph.State().Legend();
  l.visible = true;
  l.left = 60;
  l.top = 40;
  s.graph.State().SetLegend(l);
  const auto before = s.Now();
  s.Drag(QPoint(64, 42), QPoint(200, 150));
  EXPECT_EQ(s.graph.State().Legend().left, 200);
  EXPECT_EQ(s.graph.State().Legend().top, 150);
  EXPECT_TRUE(s.Now() == before);
  EXPECT_FALSE(s.graph.Zoom().active);
  // Away from the corner the same drag zooms.
  s.Drag(QPoint(120, 100), QPoint(300, 200));
  EXPECT_EQ(s.graph.State().Legend().left, 200);
  EXPECT_TRUE(s.graph.Zoom().active);
}

// --- printing --------------------------------------------------------------------

TEST(Printing, APdfPrintLeavesTheScreenSettingsAsTheyWere) {
  // The margin, title and caption font are changed before the snapshot, so the restore checks
  // compare values that differ from the defaults. Print must return true and write a PDF over 1000
  // bytes. Afterwards the settings, ranges, Busy and the screen Picture must all equal what they
  // were before.
  ShownGraph s;
  PlotModel& g = s.graph.State();
  PlotDimensions d = g.Dimensions();
  d.leftMargin = 60;
  g.SetDimensions(d);
  PlotAppearance a = g.Appearance();
  a.graphTitle = QStringLiteral("Printed");
  a.captionFont.setPixelSize(18);
  g.SetAppearance(a);
  const PlotDimensions dims = g.Dimensions();
  const PlotAppearance app = g.Appearance();
  const PlotLegend legend = g.Legend();
  const auto ranges = s.Now();
  const QImage screen = s.graph.Picture();

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("graph.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  ASSERT_TRUE(s.graph.Print(printer));
  EXPECT_GT(QFileInfo(file).size(), 1000);

  EXPECT_EQ(g.Dimensions(), dims);
  EXPECT_EQ(g.Appearance(), app);
  EXPECT_EQ(g.Legend(), legend);
  EXPECT_TRUE(s.Now() == ranges);
  EXPECT_FALSE(s.graph.Busy());
  EXPECT_EQ(s.graph.Picture(), screen);
}

// 384 dpi is 4 x 96. The scale is 0.9 x 1000 / 400 = 2.25, and the origin (50, 300) is 5% of the
// width and 20% of the height.
TEST(Printing, ThePageShowsTheGraphScaledAtItsOffsets) {
  PlotModel g;
  FixedRanges(g, 0, 10, 0, 100);
  Line(g, {{0, 0}, {10, 100}});
  // A 1000 x 1500 "page" at 4 times the screen resolution.
  QImage page(1000, 1500, QImage::Format_RGB32);
  page.setDotsPerMeterX(int(384 / 0.0254));
  page.setDotsPerMeterY(int(384 / 0.0254));
  page.fill(Qt::white);
  QPainter p(&page);
  PrintXYGraph(p, page.size(), QSize(400, 300), 96, g);
  p.end();
  // Scale 0.9 x 1000 / 400 = 2.25; origin 5% and 20% of the page.
  const double sc = 2.25;
  const QPoint origin(50, 300);
  // The 40 screen pixels taken as the left and bottom margin become 90 on the page. So left = 50 +
  // 90 = 140, and bottom = 300 + 675 - 90 = 885.
  const int left = origin.x() + int(std::lround(40 * sc));
  const int bottom = origin.y() + int(std::lround(300 * sc)) - int(std::lround(40 * sc));
  EXPECT_EQ(At(page, left + 100, bottom), kAxes);
  EXPECT_EQ(At(page, left, bottom - 100), kAxes);
  // Nothing red may appear above row 300, so the whole graph is shifted down by the offset.
  EXPECT_EQ(Count(page, kAxes, QRect(0, 0, 1000, origin.y())), 0);  // nothing above the offset
  EXPECT_GT(Count(page, kLine), 500);
}

// The page is 600 dpi and the screen 96, but the graph scale is 2.25, so the title's height in
// rows should grow by about 2.25. The accepted ratio is 1.9 to 2.6.
TEST(Printing, FontsGrowWithThePrintScale) {
  // Without labels, the only text below the X axis is its title.
  PlotModel g;
  FixedRanges(g, 0, 10, 0, 100);
  PlotAppearance a = g.Appearance();
  a.showGraphLabels = false;
  a.captionFont = QFont(QStringLiteral("Arial"));
  a.captionFont.setPointSize(12);
  g.SetAppearance(a);
  g.XAxis().SetTitle(QStringLiteral("Time (days)"));
  const QImage screen = Draw(g);
  const PlotFrame f = DrawnPlotFrame(g, QSize(400, 300));
  // Every column is scanned below the axis. Tick marks and the axis line are red and do not count
  // as dark.
  const auto [s0, s1] = TextRows(screen, f.Bottom() + 1, 0, 399);

  QImage page(1000, 1500, QImage::Format_RGB32);
  page.setDotsPerMeterX(int(std::lround(600 / 0.0254)));
  page.setDotsPerMeterY(int(std::lround(600 / 0.0254)));
  page.fill(Qt::white);
  QPainter p(&page);
  PrintXYGraph(p, page.size(), QSize(400, 300), 96, g);
  p.end();
  // The same bottom edge as in the page-offset test: 300 + 675 - 90 = 885.
  const int bottom = 300 + int(std::lround(300 * 2.25)) - int(std::lround(40 * 2.25));
  const auto [p0, p1] = TextRows(page, bottom + 1, 0, 999);
  ASSERT_GT(s0, 0);
  ASSERT_GT(p0, 0);
  const double ratio = double(p1 - p0 + 1) / (s1 - s0 + 1);
  EXPECT_GT(ratio, 1.9);
  EXPECT_LT(ratio, 2.6);
}
