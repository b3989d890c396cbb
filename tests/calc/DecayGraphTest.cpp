// The decay graph: building the curve and axes, the settings dialog's rules,
// the graph window and its menu, and the PNG of the command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cmath>

#include "calc/DecayGraph.h"
#include "calc/DecayGraphWindow.h"
#include "calc/GraphSettingsDialog.h"
#include "platform/Messages.h"
#include "plot/PlotPainter.h"
#include "plot/PlotWidget.h"

using namespace halvora;

namespace {

// The curve line, point marks, axes and grid are found in a drawn picture by these exact colors.
// The first two are checked as the series' colors, so they must stay equal to what the build sets.
const QColor kCurve(0, 0, 255);
const QColor kPoints(0, 128, 0);
const QColor kAxes(255, 0, 0);
const QColor kGrid(192, 192, 192);

// Builds a request with a fixed caption. The decay time and half-life are always given in days;
// the unit only chooses how the time axis is labelled and scaled, as the time-unit test shows.
DecayGraphRequest Request(double a0, double days, double halfLifeDays, TimeUnit unit = TimeUnit::Days) {
  DecayGraphRequest r;
  r.initialActivity = a0;
  r.decayDays = days;
  r.halfLifeDays = halfLifeDays;
  r.timeUnit = unit;
  r.caption = QStringLiteral("Decay of Cobalt : Co-60");
  return r;
}

// Sets up the plot control first and only then builds the decay curve into it. Every test here
// reads the decay curve as series 1 of the model.
struct Built {
  PlotModel g;
  explicit Built(const DecayGraphRequest& r, const DecayGraphOptions& o = {}) {
    SetupDecayGraphControl(g);
    BuildDecayGraph(g, r, o);
  }
  const PlotSeries& Curve() { return g.Series(1); }
  QImage Picture() {
    // An RGB32 image filled with white leaves every undrawn pixel white. The exact-color counts
    // below then see only what DrawXYGraph painted.
    QImage image(DecayGraphClientSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawXYGraph(p, image.size(), g);
    return image;
  }
};

// Takes the labels from AxisTicks, the ticks as drawn. The drawn step can differ from the axis's
// stored step when the stored one gives too many intervals.
QStringList Labels(const PlotModel& g, const PlotAxis& axis) {
  QStringList out;
  for (const PlotTick& t : AxisTicks(g, axis).ticks) out << t.label;
  return out;
}

// A null rectangle, the default, means the whole image. The loops run from top() to bottom() and
// left() to right() inclusive, which is exactly the pixels of a QRect.
int Count(const QImage& image, const QColor& c, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == c;
  return n;
}

// Rows with text (dark) pixels in the columns 0..width-1.
int DarkRowSpan(const QImage& image, int width) {
  // A row counts once its first pixel with all three channels below 110 is found; the break then
  // moves to the next row. Blank rows between the first and last dark row are included, so dark
  // rows 40 and 90 give 51. With no dark row the result is 0.
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < width; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 110 && c.green() < 110 && c.blue() < 110) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

TEST(DecayGraph, BuildsOneHundredAndOnePointsAndFixedAxes) {
  // The x step is 20/100 = 0.2 days, so point 50 lies at one half-life (1000 × 2^-1 = 500) and
  // point 100 at two (1000 × 2^-2 = 250).
  Built b(Request(1000, 20, 10));  // two half-lives
  const auto& pts = b.Curve().Points();
  ASSERT_EQ(pts.size(), 101u);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[0].y, 1000);
  EXPECT_NEAR(pts[50].x, 10, 1e-12);
  EXPECT_NEAR(pts[50].y, 500, 1e-9);
  EXPECT_NEAR(pts[100].x, 20, 1e-12);
  EXPECT_NEAR(pts[100].y, 250, 1e-9);
  for (size_t i = 1; i < pts.size(); ++i) EXPECT_LT(pts[i - 1].x, pts[i].x);

  const PlotSeries& s = b.Curve();
  EXPECT_EQ(s.PointShape(), 2);
  EXPECT_EQ(s.LineColor(), kCurve);
  EXPECT_EQ(s.PointColor(), kPoints);
  EXPECT_TRUE(s.Filled());
  EXPECT_EQ(s.PointSize(), 4);

  const PlotAxis& y = b.g.YAxis();
  EXPECT_EQ(y.Max(), 1000);
  EXPECT_EQ(y.Min(), 0);
  // The activity axis gets its own stored step from A0, while the time axis keeps whatever step
  // the control already had.
  EXPECT_EQ(y.StepSize(), 10);
  EXPECT_FALSE(y.AutoSizing());
  EXPECT_FALSE(y.AutoStepping());
  EXPECT_EQ(y.Title().toStdString(), "Activity (Bq)");
  const PlotAxis& x = b.g.XAxis();
  EXPECT_EQ(x.Max(), 20);
  EXPECT_EQ(x.Min(), 0);
  EXPECT_EQ(x.StepSize(), 0.2);  // never set by the build
  EXPECT_FALSE(x.AutoSizing());
  EXPECT_TRUE(x.AutoStepping());
  EXPECT_EQ(b.g.Appearance().graphTitle.toStdString(), "Decay of Cobalt : Co-60");
  EXPECT_TRUE(b.g.Plotting());
}

TEST(DecayGraph, TheTimeUnitSetsTitleAndScaleButNotTheActivities) {
  struct Case {
    TimeUnit unit;
    const char* title;
    double xmax;
  } cases[] = {
      {TimeUnit::Years, "Decay Time (Years)", 2},      {TimeUnit::Days, "Decay Time (Days)", 730.5},
      {TimeUnit::Hours, "Decay Time (Hours)", 17532},  {TimeUnit::Minutes, "Decay Time (min)", 1051920},
      {TimeUnit::Seconds, "Decay Time (s)", 63115200},
  };
  for (const Case& c : cases) {
    // 730.5 days is 2 years, 17532 hours (× 24), 1051920 minutes (× 60) and 63115200 seconds (×
    // 60). The half-life of 365.25 days is half the span in every unit, so points 50 and 100 stay
    // at 500 and 250.
    Built b(Request(1000, 730.5, 365.25, c.unit));  // two half-lives over two years
    EXPECT_EQ(b.g.XAxis().Title().toStdString(), c.title);
    EXPECT_NEAR(b.g.XAxis().Max(), c.xmax, 1e-9 * c.xmax) << IndexOf(c.unit);
    // The 101 points divide the axis into 100 equal steps, so point 1 lies at a hundredth of the
    // maximum.
    EXPECT_NEAR(b.Curve().Points()[1].x, c.xmax * 0.01, 1e-9 * c.xmax) << IndexOf(c.unit);
    EXPECT_NEAR(b.Curve().Points()[100].y, 250, 1e-9) << IndexOf(c.unit);
    EXPECT_NEAR(b.Curve().Points()[50].y, 500, 1e-9) << IndexOf(c.unit);
  }
}

TEST(DecayGraph, ActivityAxisStepComesFromA0) {
  struct Case {
    double a0;
    double storedStep;
    const char* labels;
  } cases[] = {
      // 100 intervals of 10 are too many: drawn with about 100.
      {1000, 10, "0 100 200 300 400 500 600 700 800 900 1000"},
      {10, 1, "0 1 2 3 4 5 6 7 8 9 10"},
      {1, 0.1, "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0"},
  };
  for (const Case& c : cases) {
    // The stored steps are 10, 1 and 0.1, while each drawn axis shows ten intervals up to A0.
    // Labels take one decimal when the step is 0.1.
    Built b(Request(c.a0, 20, 10));
    EXPECT_DOUBLE_EQ(b.g.YAxis().StepSize(), c.storedStep) << c.a0;
    EXPECT_EQ(Labels(b.g, b.g.YAxis()).join(QLatin1Char(' ')).toStdString(), c.labels);
  }
}

TEST(DecayGraph, TimeAxisDrawsTheStoredStepUnlessItGivesTooManyIntervals) {
  // The time axis runs 0 to 2 years; the stored step 0.2 gives only ten intervals, so it is drawn
  // as it is, with one decimal. The half-life plays no part in the axis.
  Built years(Request(1000, 730.5, 5000, TimeUnit::Years));
  const PlotAxisTicks t = AxisTicks(years.g, years.g.XAxis());
  EXPECT_DOUBLE_EQ(t.step, 0.2);
  EXPECT_EQ(t.decimals, 1);
  EXPECT_EQ(Labels(years.g, years.g.XAxis()).join(QLatin1Char(' ')).toStdString(),
            "0.0 0.2 0.4 0.6 0.8 1.0 1.2 1.4 1.6 1.8 2.0");

  // On 0 to 100 days the same stored 0.2 would give 500 intervals, so the drawn step becomes 10
  // and the labels need no decimals.
  Built days(Request(1000, 100, 30, TimeUnit::Days));
  const PlotAxisTicks d = AxisTicks(days.g, days.g.XAxis());
  EXPECT_NEAR(d.step, 10, 1e-6);
  EXPECT_EQ(d.decimals, 0);
  EXPECT_EQ(Labels(days.g, days.g.XAxis()).join(QLatin1Char(' ')).toStdString(), "0 10 20 30 40 50 60 70 80 90 100");
}

TEST(DecayGraph, AHalfLifeFarBelowTheStepDropsTheCurveToZeroAtOnce) {
  // Each step is 0.01 days. The test asks for exact zeros from point 1 on, not merely tiny values,
  // while point 0 is still exactly A0.
  Built b(Request(500, 1, 1e-9));  // e = ln 2 x 0.01 / 1e-9, far above 10000
  const auto& pts = b.Curve().Points();
  ASSERT_EQ(pts.size(), 101u);
  EXPECT_EQ(pts[0].y, 500);
  for (size_t i = 1; i < pts.size(); ++i) EXPECT_EQ(pts[i].y, 0) << i;
}

TEST(DecayGraph, DrawOptionsLeaveAxesAndGridWithoutTheCurve) {
  struct Case {
    bool line, points, grid;
  } cases[] = {{true, true, true}, {false, true, true}, {true, false, true}, {false, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    Built b(Request(1000, 20, 10), DecayGraphOptions{c.line, c.points, c.grid});
    const QImage img = b.Picture();
    // Grid pixels are counted only inside the plot rectangle shrunk by one pixel, so the frame's
    // edge is left out. More than 100 are needed, not just any.
    const QRect plot = DrawnPlotFrame(b.g, img.size()).PlotRect().adjusted(1, 1, -1, -1);
    EXPECT_EQ(Count(img, kCurve) > 0, c.line) << c.line << c.points << c.grid;
    EXPECT_EQ(Count(img, kPoints) > 0, c.points) << c.line << c.points << c.grid;
    EXPECT_EQ(Count(img, kGrid, plot) > 100, c.grid) << c.line << c.points << c.grid;
    EXPECT_GT(Count(img, kAxes), 500);
    EXPECT_EQ(b.g.XAxis().Gridlines(), c.grid);
    EXPECT_EQ(b.g.YAxis().Gridlines(), c.grid);
  }
}

TEST(GraphSettings, ShowTheCurrentTitleStatesAndRanges) {
  Built b(Request(1000, 20, 10));
  // The dialog's starting values: the title, both axes fixed after the build, and the axis ends as
  // text.
  const GraphSettings s = ReadGraphSettings(b.g);
  EXPECT_EQ(s.title.toStdString(), "Decay of Cobalt : Co-60");
  EXPECT_FALSE(s.autoActivity);
  EXPECT_FALSE(s.autoTime);
  EXPECT_EQ(s.maxActivity.toStdString(), "1000");
  EXPECT_EQ(s.minActivity.toStdString(), "0");
  EXPECT_EQ(s.maxTime.toStdString(), "20");
  EXPECT_EQ(s.minTime.toStdString(), "0");
  // An axis end with float noise shows the digits of the number format.
  Built big(Request(4e10, 20, 10));
  // Puts float noise on the maximum. The shown text must still be the plain "4E10".
  big.g.YAxis().SetMax(4.000000022e10);
  EXPECT_EQ(ReadGraphSettings(big.g).maxActivity.toStdString(), "4E10");
}

TEST(GraphSettings, FieldsThatCannotBeAppliedAreNamed) {
  struct Case {
    bool autoActivity, autoTime;
    const char *maxV, *minV, *maxT, *minT;
    const char* problem;  // the start of the message; empty: accepted
  } cases[] = {
      {false, false, "1000", "0", "20", "0", ""},
      {false, false, "5", "8", "20", "0", "Minimum Activity (8) must be below Maximum Activity (5)"},
      {false, false, "5", "5", "20", "0", "Minimum Activity (5) must be below Maximum Activity (5)"},
      {false, false, "abc", "0", "20", "0", "Maximum Activity is not a number: \"abc\""},
      {false, false, "1000", "", "20", "0", "Minimum Activity is not a number"},
      {false, false, "1000", "0", "20", "30", "Minimum Time (30) must be below Maximum Time (20)"},
      {false, false, "1000", "0", "1e400", "0", "Maximum Time is not a number"},
      {true, false, "abc", "xyz", "20", "0", ""},  // an auto-scaled axis's fields are not used
      {true, true, "5", "8", "1", "9", ""},
  };
  for (const Case& c : cases) {
    GraphSettings s;
    s.autoActivity = c.autoActivity;
    s.autoTime = c.autoTime;
    s.maxActivity = QString::fromLatin1(c.maxV);
    s.minActivity = QString::fromLatin1(c.minV);
    s.maxTime = QString::fromLatin1(c.maxT);
    s.minTime = QString::fromLatin1(c.minT);
    const QString problem = GraphSettingsProblem(s);
    // An empty problem string means the settings are accepted. Only the start of a message is
    // compared, so the text may go on after it.
    if (*c.problem == 0)
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    else
      EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem))) << problem.toStdString();
  }
}

TEST(GraphSettings, OkSetsReadableEndsAndKeepsTheMinimumBelowTheMaximum) {
  struct Case {
    const char* max;
    const char* min;
    double expMax, expMin;
  } cases[] = {
      {"5", "8", 5, 4},        // maximum below minimum: minimum = maximum - 1
      {"5", "5", 5, 5},        // equal values stay
      {"abc", "8", 1000, 8},   // an unreadable maximum stays
      {" -2", "1e1", -2, -3},  // leading blanks, exponent
      {"2000", "", 2000, 0},   // empty minimum stays
      {"1e3x", "+2.5E+1", 1000, 25},
      {"3.", ".5", 3, 0.5},
  };
  for (const Case& c : cases) {
    // ApplyGraphSettings refuses nothing. An unreadable maximum keeps the old 1000, an empty
    // minimum keeps 0, and a minimum above the maximum becomes the maximum less one: 5/8 gives 4,
    // and −2/10 gives −3.
    Built b(Request(1000, 20, 10));
    GraphSettings s = ReadGraphSettings(b.g);
    s.maxActivity = QString::fromLatin1(c.max);
    s.minActivity = QString::fromLatin1(c.min);
    s.title = QStringLiteral("New heading");
    ApplyGraphSettings(b.g, s);
    EXPECT_DOUBLE_EQ(b.g.YAxis().Max(), c.expMax) << c.max << " / " << c.min;
    EXPECT_DOUBLE_EQ(b.g.YAxis().Min(), c.expMin) << c.max << " / " << c.min;
    EXPECT_EQ(b.g.Appearance().graphTitle.toStdString(), "New heading");
    EXPECT_FALSE(b.g.YAxis().AutoSizing());
    // Only the title and the activity axis take the new values.
    EXPECT_EQ(b.g.XAxis().Max(), 20);  // the time axis kept its values
  }
}

TEST(GraphSettings, EqualEndsShowTheErrorCaptionAndNoCurve) {
  Built b(Request(1000, 20, 10));
  // The left 30 columns hold the rotated activity title; its height in rows is the baseline for
  // the error caption below.
  const int normalTitle = DarkRowSpan(b.Picture(), 30);
  GraphSettings s = ReadGraphSettings(b.g);
  s.maxActivity = QStringLiteral("5");
  s.minActivity = QStringLiteral("5");
  ApplyGraphSettings(b.g, s);
  // Equal ends are kept by Apply, but they leave the axis invalid, so no curve or points are drawn
  // while the axes still are.
  EXPECT_FALSE(b.g.YAxis().Valid());
  const QImage img = b.Picture();
  EXPECT_EQ(Count(img, kCurve), 0);
  EXPECT_EQ(Count(img, kPoints), 0);
  EXPECT_GT(Count(img, kAxes), 300);
  // The rotated title in the left margin is now the much longer error caption.
  EXPECT_EQ(b.g.Appearance().errorCaption.toStdString(), "MAX/MIN VALUES INCONSISTENT");
  EXPECT_GT(DarkRowSpan(img, 30), normalTitle + 100);
}

TEST(GraphSettings, AutoScaledActivityAxisFollowsTheCurve) {
  // 100 days is ten half-lives of 10 days, so the curve ends near 1000/1024 ≈ 1 Bq. Auto-scaling
  // gives 0 to 1100 in steps of 100.
  Built b(Request(1000, 100, 10));  // down to about 1 Bq
  GraphSettings s = ReadGraphSettings(b.g);
  s.autoActivity = true;
  s.maxActivity = QStringLiteral("5");  // ignored for an auto-scaled axis
  ApplyGraphSettings(b.g, s);
  EXPECT_TRUE(b.g.YAxis().AutoSizing());
  EXPECT_NEAR(b.g.YAxis().Min(), 0, 1e-12);
  EXPECT_NEAR(b.g.YAxis().Max(), 1100, 1e-5);
  EXPECT_NEAR(b.g.YAxis().StepSize(), 100, 1e-5);
}

TEST(GraphSetDlg, LayoutUnitLabelsAndCheckBoxes) {
  const char* units[] = {"yrs", "days", "hrs", "min", "sec"};
  // Each time-unit index gets its own short label, used for both time edits.
  for (int unit = 0; unit < kTimeUnitCount; ++unit) {
    GraphSettingsDialog dlg(*TimeUnitAt(unit));
    EXPECT_EQ(dlg.MaxTimeUnitLabel()->text().toStdString(), units[unit]);
    EXPECT_EQ(dlg.MinTimeUnitLabel()->text().toStdString(), units[unit]);
  }
  GraphSettingsDialog dlg(TimeUnit::Days);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Graph Settings ");
  // The dialog and its controls have fixed pixel geometry.
  EXPECT_EQ(dlg.size(), QSize(353, 326));
  EXPECT_EQ(dlg.MaxActivityEdit()->geometry().topLeft(), QPoint(208, 112));
  EXPECT_EQ(dlg.MaxActivityEdit()->width(), 97);
  EXPECT_EQ(dlg.OkButton()->geometry(), QRect(56, 292, 77, 27));
  EXPECT_EQ(dlg.CancelButton()->geometry(), QRect(236, 292, 77, 27));
  // Checked at first, with the edits disabled.
  EXPECT_TRUE(dlg.AutoActivityBox()->isChecked());
  EXPECT_FALSE(dlg.MaxActivityEdit()->isEnabled());
  EXPECT_FALSE(dlg.MinTimeEdit()->isEnabled());
  // Unchecking the activity box enables only the two activity edits. The time edits stay disabled
  // until the time box is clicked, and checking a box disables its edits again.
  dlg.AutoActivityBox()->click();
  EXPECT_TRUE(dlg.MaxActivityEdit()->isEnabled());
  EXPECT_TRUE(dlg.MinActivityEdit()->isEnabled());
  EXPECT_FALSE(dlg.MaxTimeEdit()->isEnabled());
  dlg.AutoTimeBox()->click();
  EXPECT_TRUE(dlg.MaxTimeEdit()->isEnabled());
  dlg.AutoActivityBox()->click();
  EXPECT_FALSE(dlg.MinActivityEdit()->isEnabled());
}

// --- the window ------------------------------------------------------------------

TEST(GraphWin, MenusCaptionAndLifetime) {
  // The QPointer turns null once the window is deleted, which shows that closing destroyed it.
  QPointer<DecayGraphWindow> w = new DecayGraphWindow(Request(1000, 20, 10));
  EXPECT_EQ(w->windowTitle().toStdString(), "Graph Window");
  EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
  QStringList menus;
  for (QAction* m : w->menuBar()->actions()) {
    QStringList items;
    // Each menu becomes "title:item|item", with "-" for a separator, so the whole menu bar is
    // compared as one string.
    for (QAction* a : m->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    menus << m->text() + QLatin1Char(':') + items.join(QLatin1Char('|'));
  }
  EXPECT_EQ(menus.join(QLatin1Char('\n')).toStdString(),
            "&File:&Print...|P&rint Setup...|-|C&lose Window\n"
            "&Edit:&Copy as Bitmap\n"
            "&Scale:Graph to &Full Scale|-|Set Graph &Properties\n"
            "&Options:Draw &Line|Draw &Points|Draw &Grid");
  EXPECT_EQ(w->PrintAction()->shortcut(), QKeySequence(QKeySequence::Print));
  EXPECT_EQ(w->CopyPictureAction()->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(w->CloseAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
  for (QAction* a : {w->LinesAction(), w->PointsAction(), w->GridAction()})
    EXPECT_TRUE(a->isCheckable() && a->isChecked());

  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // Before show the title is "Graph Window"; the request's caption replaces it only once the
  // window is shown.
  EXPECT_EQ(w->windowTitle().toStdString(), "Decay of Cobalt : Co-60");
  EXPECT_EQ(w->Graph()->size(), DecayGraphClientSize());
  EXPECT_EQ(w->Graph()->State().Series(1).PointCount(), 101);

  w->CloseAction()->trigger();
  // With WA_DeleteOnClose the deletion is posted, not done at once. Sending the posted
  // DeferredDelete events carries it out before the QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST(GraphWin, TheWindowShowsTheSamePictureAsTheCommandLine) {
  // The decay time of 0.004 days is 345.6 seconds on the time axis.
  const DecayGraphRequest r = Request(3.7e6, 0.004, 0.001, TimeUnit::Seconds);
  DecayGraphWindow w(r);
  // The window is a stack object and, as the first window test shows, closes with WA_DeleteOnClose
  // on. Turning it off keeps a close from deleting it.
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage shown = w.Graph()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The widget's grab must match the command-line image pixel for pixel when drawn at the widget's
  // vertical DPI.
  EXPECT_EQ(shown, DecayGraphImage(r, {}, w.Graph()->logicalDpiY()));

  w.CopyPictureAction()->trigger();
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), DecayGraphClientSize());
  EXPECT_EQ(copied, shown);
}

TEST(GraphWin, RightClickAutoScalesAndFullScaleRebuilds) {
  DecayGraphWindow w(Request(1000, 10, 1));  // down to about 1 Bq over 0..10 days
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  PlotWidget* graph = w.Graph();
  // A zoom, then the right button: the full range is the one the graph
  // opened with and the menu gives, 0 to the decay time and 0 to A0.
  QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(200, 100));
  QTest::mouseMove(graph, QPoint(300, 200));
  QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(300, 200));
  ASSERT_LT(graph->XAxis().Max(), 10);
  QTest::mouseClick(graph, Qt::RightButton, {}, QPoint(200, 200));
  EXPECT_EQ(graph->YAxis().Min(), 0);
  EXPECT_EQ(graph->YAxis().Max(), 1000);
  EXPECT_EQ(graph->XAxis().Min(), 0);
  EXPECT_EQ(graph->XAxis().Max(), 10);

  QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(200, 100));
  QTest::mouseMove(graph, QPoint(300, 200));
  QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(300, 200));
  w.FullScaleAction()->trigger();
  EXPECT_EQ(graph->YAxis().Max(), 1000);
  EXPECT_EQ(graph->YAxis().Min(), 0);
  EXPECT_EQ(graph->XAxis().Max(), 10);
  EXPECT_EQ(graph->XAxis().Min(), 0);

  // Turning the line off must remove every curve-colored pixel. Turning the grid off must leave
  // the points drawn.
  w.LinesAction()->trigger();
  EXPECT_FALSE(w.LinesAction()->isChecked());
  EXPECT_FALSE(graph->State().Series(1).DrawLine());
  EXPECT_EQ(Count(graph->Picture(), kCurve), 0);
  w.GridAction()->trigger();
  EXPECT_FALSE(graph->XAxis().Gridlines());
  EXPECT_TRUE(graph->State().Series(1).DrawPoints());
}

TEST(GraphWin, SettingsDialogFromTheMenu) {
  DecayGraphWindow w(Request(1000, 20, 10, TimeUnit::Hours));
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Records the messages shown during the test, so exactly one, the refusal, can be counted
  // afterwards.
  ScopedRecordingMessages messages;
  QString unitLabel, shownMax;
  bool maxEnabled = false, refusedStaysOpen = false;
  // Triggering the settings action shows a modal dialog and does not return until it closes. This
  // zero-delay timer therefore runs inside the dialog's event loop and drives the dialog. It falls
  // back to the visible top-level dialog if none is reported as active modal.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<GraphSettingsDialog*>(QApplication::activeModalWidget());
    if (!dlg) {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<GraphSettingsDialog*>(top); d && d->isVisible()) dlg = d;
    }
    ASSERT_NE(dlg, nullptr);
    unitLabel = dlg->MaxTimeUnitLabel()->text();
    shownMax = dlg->MaxTimeEdit()->text();
    maxEnabled = dlg->MaxActivityEdit()->isEnabled();
    // A minimum above the maximum is refused with a message; the dialog stays.
    dlg->MaxActivityEdit()->setText(QStringLiteral("5"));
    dlg->MinActivityEdit()->setText(QStringLiteral("8"));
    dlg->OkButton()->click();
    refusedStaysOpen = dlg->isVisible();
    dlg->MinActivityEdit()->setText(QStringLiteral("4"));
    dlg->OkButton()->click();
  });
  // ASSERT_NE inside the lambda returns only from the lambda. If the dialog was never driven, this
  // timer closes it so that the trigger call returns.
  QTimer::singleShot(5000, [] {  // never hang
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  w.SettingsAction()->trigger();
  EXPECT_EQ(unitLabel.toStdString(), "hrs");
  // The 20-day time axis in hours is 20 × 24 = 480.
  EXPECT_EQ(shownMax.toStdString(), "480");
  EXPECT_TRUE(maxEnabled);  // the activity axis is fixed after the build
  EXPECT_TRUE(refusedStaysOpen);
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().contains("Minimum Activity")) << messages.lastText().toStdString();
  // The refused 5/8 changed nothing; the accepted 5/4 is what reached the axis.
  EXPECT_EQ(w.Graph()->YAxis().Max(), 5);
  EXPECT_EQ(w.Graph()->YAxis().Min(), 4);
}

TEST(GraphWin, PrintsIntoAPdfAndKeepsItsScreenState) {
  DecayGraphWindow w(Request(1000, 20, 10));
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage before = w.Graph()->Picture();
  const PlotDimensions dims = w.Graph()->State().Dimensions();
  // The PDF goes to a temporary directory. A file over 1000 bytes shows that something was
  // printed, and the screen dimensions and picture must be unchanged after printing.
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("decay.pdf")));
  ASSERT_TRUE(w.PrintGraph(printer));
  EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("decay.pdf"))).size(), 1000);
  EXPECT_EQ(w.Graph()->State().Dimensions(), dims);
  EXPECT_EQ(w.Graph()->Picture(), before);
}

// --- command line ----------------------------------------------------------------

TEST(RenderDecayGraph, WritesTheWindowPictureAsPng) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("decay.png"));
  QString message;
  QTextStream err(&message);
  const DecayGraphRequest r = Request(1000, 3652.5, 1925.3, TimeUnit::Years);
  // 0 means success, and nothing may be written to the error stream. The 3652.5 days are 10 years.
  ASSERT_EQ(RenderDecayGraph(r, file, err), 0);
  EXPECT_TRUE(message.isEmpty());
  QImage png(file);
  ASSERT_FALSE(png.isNull());
  // The PNG has the window's client size, 576 × 382, and the same pixels as DecayGraphImage with
  // the default options.
  EXPECT_EQ(png.size(), QSize(576, 382));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), DecayGraphImage(r));
  EXPECT_GT(Count(png.convertToFormat(QImage::Format_RGB32), kCurve), 100);
}

TEST(RenderDecayGraph, ReportsAFileThatCannotBeWrittenAndAnUnusableRequest) {
  QTemporaryDir dir;
  // The subdirectory "missing" is never created, so the PNG cannot be written there.
  const QString file = dir.filePath(QStringLiteral("missing/decay.png"));
  QString message;
  QTextStream err(&message);
  EXPECT_EQ(RenderDecayGraph(Request(1000, 10, 5), file, err), 1);
  // The QTextStream buffers its output, so it is flushed before the string is read.
  err.flush();
  EXPECT_TRUE(message.contains(QStringLiteral("missing")) && message.contains(QStringLiteral("decay.png")))
      << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(file));

  message.clear();
  // A zero half-life is refused with exit code 1 and a message, and no file is written.
  EXPECT_EQ(RenderDecayGraph(Request(1000, 10, 0), dir.filePath(QStringLiteral("zero.png")), err), 1);
  err.flush();
  EXPECT_FALSE(message.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("zero.png"))));
}

TEST(DecayGraph, AfterAZoomMarksAndLinesStayInThePlotArea) {
  Built b(Request(1000, 20, 10));
  // A zoomed range: most of the 101 points lie outside it.
  b.g.XAxis().SetMin(5);
  // Activity 1000 × 2^(−x/10) lies in 600..700 for x from about 5.15 to 7.37 days. That takes in
  // the points at 5.2 through 7.2 days, eleven of the 101.
  b.g.XAxis().SetMax(8);
  b.g.YAxis().SetMin(600);
  b.g.YAxis().SetMax(700);
  const QImage img = b.Picture();
  const PlotFrame f = DrawnPlotFrame(b.g, img.size());
  // A mark of size 4 centred on the plot's edge may reach 3 pixels past it, so the allowed
  // rectangle grows by that much on each side.
  const int mark = b.Curve().PointSize() / 2 + 1;
  const QRect allowed = f.PlotRect().adjusted(-mark, -mark, mark, mark);
  int inside = 0, outside = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c != kPoints && c != kCurve) continue;
      (allowed.contains(x, y) ? inside : outside)++;
    }
  EXPECT_GT(inside, 50);  // the points in the range are drawn
  EXPECT_EQ(outside, 0);  // none over the labels, the axis titles or the graph title
}

TEST(DecayGraph, ActivityTitleStandsClearOfTheWidestLabel) {
  for (double a0 : {1000.0, 4e10, 3.7e6}) {
    Built b(Request(a0, 20, 10));
    const QImage img = b.Picture();
    const PlotFrame f = DrawnPlotFrame(b.g, img.size());
    const PlotDimensions& d = f.dims;
    int widest = 0;
    const QFontMetrics labels(b.g.Appearance().labelFont);
    for (const PlotTick& t : AxisTicks(b.g, b.g.YAxis()).ticks)
      widest = std::max(widest, labels.horizontalAdvance(t.label));
    // The gap between the labels' left edge and the title's column: no dark pixel.
    const int labelsLeft = f.Left() - d.tickLength - d.yAxisLabelOffset - widest;
    // The columns between the title column and the labels are inset by one pixel on each side, and
    // they must stay free of dark pixels.
    const QRect gap(labelsLeft - d.yAxisTitleOffset + 1, f.Top(), d.yAxisTitleOffset - 2, f.Bottom() - f.Top());
    int dark = 0, titleDark = 0;
    for (int y = f.Top(); y <= f.Bottom(); ++y)
      for (int x = 0; x < labelsLeft; ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() > 110 || c.green() > 110 || c.blue() > 110) continue;
        (gap.contains(x, y) ? dark : titleDark)++;
      }
    EXPECT_EQ(dark, 0) << a0;
    EXPECT_GT(titleDark, 100) << a0;  // the title is there, left of the gap
    // The title's full font height must also fit between the image's left edge and the title
    // offset.
    EXPECT_GE(labelsLeft - d.yAxisTitleOffset - labels.height(), 0) << a0;
  }
}
