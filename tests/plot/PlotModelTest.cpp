// The XY graph's model: step choice, auto sizing, drawing steps, labels,
// point storage, series defaults, axis validity and the pixel transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "plot/PlotModel.h"
#include "plot/PlotPainter.h"

using namespace halvora;

namespace {

// The factor GetStep works with for decade c: just above 10^c for c > 0.
double F(int c) { return std::exp(c * 2.3025850935414764); }

// Runs f and returns the text of any PlotError it throws, or 'no error'. Other exception types
// propagate and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const PlotError& e) {
    return e.Text().toStdString();
  }
  return "no error";
}

// A graph whose Y axis is auto-sized (and auto-stepped) from the given values.
void SizeYFrom(PlotModel& g, std::initializer_list<double> ys, bool autoStepping = true) {
  // Plotting stays off while the points and axis flags change, and comes back on at the end. The
  // tests read the sized range only after that.
  g.SetPlotting(false);
  PlotSeries& s = g.Series(1);
  double x = 0;
  // Points go on x = 0, 1, 2, ..., so only the Y values matter.
  for (double y : ys) s.AddPoint(x++, y);
  g.YAxis().SetAutoSizing(true);
  g.YAxis().SetAutoStepping(autoStepping);
  g.SetPlotting(true);
}

}  // namespace

// Worked case: 123456 lies in decade 5. F(5) would give only about 1.2 intervals, while F(5)/5 ≈
// 20000 gives about 6.2, which is at least 5.
TEST(GetStep, ChoosesTheCoarsestStepWithAtLeastMinStepsIntervals) {
  struct Case {
    double range;
    double expected;
  } cases[] = {
      {2000, F(3) / 5},                            // 10 intervals of about 200
      {1000, F(3) / 10},                           // 1000 x 5 / f falls just below 5, so not f/5
      {10, F(1) / 10},    {6, 1},                  // c = 0: f = 1 exactly
      {1, 0.2},           {2, 0.2}, {0.5, F(-1)},  // log below 0 goes one decade further down: f = 0.1
      {0.1, F(-2)},                                // 10 intervals of 0.01
      {123456, F(5) / 5},
  };
  // EXPECT_DOUBLE_EQ allows only a few units of rounding error, so the exact factor returned
  // matters here.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(GetStep(c.range, 5), c.expected) << "range " << c.range;
  // The factor really is off the power of ten, and the comparisons see it.
  EXPECT_GT(F(3), 1000.0);
  EXPECT_LT(F(-2), 0.01);
}

// Zero, negative, NaN and infinite ranges all throw a PlotError with the same text.
TEST(GetStep, RefusesARangeThatIsNotAboveZero) {
  for (double r : {0.0, -1.0, std::nan(""), double(INFINITY)})
    EXPECT_EQ(ErrorOf([r] { GetStep(r, 5); }), "GetStep entered with bad range") << r;
}

// Each sized range is a whole number of steps. Values that fall on a step boundary get a step of
// padding, as 50..60 becomes 49..61 steps of F(1)/10.
TEST(AutoSizing, RangesFromTheDataFollowTheWholeStepRules) {
  struct Case {
    const char* what;
    std::initializer_list<double> ys;
    double min, max, step;
  } cases[] = {
      // 0 - 0.01 step < 0 takes a step off the low end; 1000 + 0.01 step adds one.
      {"0..1000", {0, 1000}, -F(3) / 10, 11 * F(3) / 10, F(3) / 10},
      {"single 5", {5}, 0, 6, 1},
      {"all zeros", {0, 0, 0}, -1, 1, 0.2},
      {"50..60", {50, 60}, 49 * F(1) / 10, 61 * F(1) / 10, F(1) / 10},
      // Min would be one step below 0, but 1 / 1200 < 0.25 puts it at 0.
      {"1..1000", {1, 1000}, 0, 11 * F(3) / 10, F(3) / 10},
      {"single -5", {-5}, -6, 0, 1},
      {"-60..-50", {-60, -50}, -61 * F(1) / 10, -49 * F(1) / 10, F(1) / 10},
  };
  for (const Case& c : cases) {
    PlotModel g;
    SizeYFrom(g, c.ys);
    // Min and max are compared to 1e-9 because they are multiples of an inexact factor.
    EXPECT_NEAR(g.YAxis().Min(), c.min, 1e-9) << c.what;
    EXPECT_NEAR(g.YAxis().Max(), c.max, 1e-9) << c.what;
    EXPECT_NEAR(g.YAxis().StepSize(), c.step, 1e-12) << c.what;
    EXPECT_TRUE(g.YAxis().AutoSizing()) << c.what;
  }
}

// With auto stepping off, the stored step of 250 is kept and 0..1000 is padded by one step at each
// end, to -250..1250.
TEST(AutoSizing, KeepsAStoredStepUnlessItGivesTooManyIntervals) {
  PlotModel g;
  g.YAxis().SetStepSize(250);
  SizeYFrom(g, {0, 1000}, false);
  EXPECT_DOUBLE_EQ(g.YAxis().StepSize(), 250);
  EXPECT_NEAR(g.YAxis().Min(), -250, 1e-9);
  EXPECT_NEAR(g.YAxis().Max(), 1250, 1e-9);

  // A stored step of 10 over 999 would give more than 50 intervals.
  PlotModel h;
  h.YAxis().SetStepSize(10);
  SizeYFrom(h, {1, 1000}, false);
  // The replacement step is F(3)/10, the same as GetStep gives for this range. The low end then
  // snaps to 0, as in the 1..1000 case above.
  EXPECT_NEAR(h.YAxis().StepSize(), F(3) / 10, 1e-12);
  EXPECT_NEAR(h.YAxis().Min(), 0, 1e-12);
  EXPECT_NEAR(h.YAxis().Max(), 1100, 1e-5);
}

// The second Y axis carries no series, so its own min/max pair is made usable instead of being
// sized from data. Equal values widen towards 0, or to -1..1 at 0. A reversed pair is swapped. On
// a log axis, ends that are not above zero are replaced by a positive range.
TEST(AutoSizing, AxesWithoutSeriesKeepAUsableRange) {
  struct Case {
    double min, max;
    bool log;
    double expMin, expMax;
  } cases[] = {
      {5, 5, false, 0, 5},    {0, 0, false, -1, 1},
      {-5, -5, false, -5, 0},  // 0 stays the upper end of a negative value
      {3, 1, false, 1, 3},     // reversed pair
      {-4, -2, true, 1, 10},  {-4, 20, true, 2, 20},
  };
  for (const Case& c : cases) {
    PlotModel g;
    g.SetPlotting(false);
    g.Series(1).AddPoint(0, 1);  // plotted on the Y axis only
    PlotAxis& a = g.YAxis_Second();
    a.SetLogScale(c.log);
    a.SetMin(c.min);
    a.SetMax(c.max);
    a.SetAutoSizing(true);
    g.SetPlotting(true);
    EXPECT_DOUBLE_EQ(a.Min(), c.expMin) << c.min << " " << c.max;
    EXPECT_DOUBLE_EQ(a.Max(), c.expMax) << c.min << " " << c.max;
    EXPECT_TRUE(a.Valid());
  }
}

// Each case sizes two Y values on a log axis with two divisions per decade.
TEST(AutoSizing, LogAxesRoundToDecadesOrMantissas) {
  struct Case {
    double lo, hi;
    double expMin, expMax;
  } cases[] = {
      {1, 1000, 1, 1000},  // ratio 1000: whole decades
      {2, 150, 1, 1000},   // ratio 75: down to 1, up to ten times 100
      {3, 20, 2, 20},      // ratio 6.7: mantissas 1, 2, 5 of the decade
      {3, 50, 1, 100},     // ratio 16.7: rounded once more each way
  };
  for (const Case& c : cases) {
    PlotModel g;
    g.SetPlotting(false);
    g.Series(1).AddPoint(0, c.lo);
    g.Series(1).AddPoint(1, c.hi);
    g.YAxis().SetLogScale(true);
    g.YAxis().SetLogCycleDivisions(2);
    g.YAxis().SetAutoSizing(true);
    g.SetPlotting(true);
    EXPECT_NEAR(g.YAxis().Min(), c.expMin, 1e-9) << c.lo << ".." << c.hi;
    EXPECT_NEAR(g.YAxis().Max(), c.expMax, 1e-9) << c.lo << ".." << c.hi;
  }
}

// One error is for a reversed pair; the other is for a pair that cannot be set because one end is
// infinite.
TEST(SetMinMax, ReportsItsErrors) {
  PlotModel g;
  EXPECT_EQ(ErrorOf([&] { g.YAxis().SetMinMax(2, 1); }), "Impossible: oMin > oMax in SetMinMax!");
  EXPECT_EQ(ErrorOf([&] { g.YAxis().SetMinMax(0, INFINITY); }), "SetMinMax failed");
}

// 2000 / 20 = 100 intervals is more than 50, so drawing uses GetStep(2000, 5) = F(3)/5. A step of
// 40 gives exactly 50 intervals and is kept. A step of 0 is replaced the same way as a step that
// is too small.
TEST(DrawingStep, ReplacesAStepThatGivesMoreThanMaxStepsIntervals) {
  PlotModel g;
  PlotAxis& y = g.YAxis();
  y.SetMin(0);
  y.SetMax(2000);
  y.SetStepSize(20);  // 100 intervals
  EXPECT_DOUBLE_EQ(y.DrawingStep(5, 50), F(3) / 5);
  EXPECT_DOUBLE_EQ(y.StepSize(), 20);  // the stored step stays
  y.SetStepSize(40);                   // exactly 50 intervals
  EXPECT_DOUBLE_EQ(y.DrawingStep(5, 50), 40);
  y.SetStepSize(0);
  EXPECT_DOUBLE_EQ(y.DrawingStep(5, 50), F(3) / 5);
}

// Time values are in days. Hourly ticks give a step of 1/24. Over 10 days, hourly ticks would give
// 240 intervals, more than 50, so the tick type moves up and the step becomes one day.
TEST(DrawingStep, DateTimeAxesMoveToCoarserTickTypes) {
  PlotModel g;
  PlotAxis& x = g.XAxis();
  x.SetShowAsTime(true);
  x.SetDateTickType(dt_hourly);
  x.SetMin(45000);
  x.SetMax(45001);  // 24 hours
  EXPECT_DOUBLE_EQ(x.DrawingStep(5, 50), 1.0 / 24);
  x.SetMax(45010);  // 240 hours: daily ticks
  EXPECT_DOUBLE_EQ(x.DrawingStep(5, 50), 1.0);
}

// The decimals shown are just enough to show the step's first significant digit. 0.05 needs 2,
// 0.0002 needs 4, and steps of 1 or more need none.
TEST(Labels, DecimalsFollowTheStep) {
  struct Case {
    double step;
    int decimals;
  } cases[] = {{0.2, 1}, {0.05, 2}, {10, 0}, {1, 0}, {0.1, 1}, {0.01, 2}, {100, 0}, {0.5, 1}, {0.0002, 4}};
  for (const Case& c : cases) EXPECT_EQ(LabelDecimalsForStep(c.step), c.decimals) << c.step;
}

// The exponent form has two mantissa digits and a signed two-digit exponent; 9999 and 9998 on the
// same range fall on opposite sides of the switch. Values far below the range print as fixed
// zeros, and float noise such as 100.00000016 disappears at the given decimals.
TEST(Labels, TextsAreFixedOrTwoDigitExponentForm) {
  struct Case {
    double v, range;
    int decimals;
    const char* text;
  } cases[] = {
      {12000, 20000, 0, "1.2E+4"},  {-12000, 20000, 0, "-1.2E+4"},  {9999, 20000, 0, "1.0E+4"},
      {9998, 20000, 0, "9998"},     {0.0005, 0.001, 4, "5.0E-4"},   {0.001, 0.01, 3, "0.001"},
      {1e-17, 1, 1, "0.0"},  // below 0.001 of the range: fixed, never "1.0E-17"
      {-1e-17, 1, 1, "0.0"},        {100.00000016, 1000, 0, "100"}, {0.6000000001, 2, 1, "0.6"},
      {1.23456, 10, 4, "1.2346"},  // 5 significant digits, then padded
      {1.23456, 10, 6, "1.234600"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueLabelText(c.v, c.range, c.decimals).toStdString(), c.text) << c.v;
}

// The fraction of a day is the time of day: .5 is 12:00 and .75 is 18:00. In the patterns, nn and
// the mm after h give minutes, the other mm gives the month, and mmm and mmmm give month names.
TEST(Labels, DateTimeValuesUseTheirPattern) {
  EXPECT_EQ(DateTimeText(1.0, QStringLiteral("dd-mmm")).toStdString(), "31-Dec");
  EXPECT_EQ(DateTimeText(45000.5, QStringLiteral("dd/mm/yyyy hh:nn")).toStdString(), "15/03/2023 12:00");
  EXPECT_EQ(DateTimeText(45000.75, QStringLiteral("d mmmm yy h:mm")).toStdString(), "15 March 23 18:00");
}

// Step 10 is drawn as F(3)/10, so the 11 ticks run from 0 to just above 1000. The last tick still
// labels as 1000.
TEST(Ticks, LinearTicksRunFromTheFirstStepToJustPastMax) {
  PlotModel g;
  PlotAxis& y = g.YAxis();
  y.SetMin(0);
  y.SetMax(1000);
  y.SetStepSize(10);  // drawn with about 100
  const PlotAxisTicks t = AxisTicks(g, y);
  ASSERT_EQ(t.ticks.size(), 11u);  // the last one is a hair above 1000
  EXPECT_GT(t.ticks.back().value, 1000);
  EXPECT_EQ(t.ticks.back().label.toStdString(), "1000");
  EXPECT_EQ(t.decimals, 0);

  y.SetMin(-0.35);
  y.SetMax(0.61);
  y.SetStepSize(0.2);
  QStringList labels;
  for (const PlotTick& k : AxisTicks(g, y).ticks) labels << k.label;
  // From -0.35 the first tick is the first multiple of 0.2 at or above it, and every label has one
  // decimal.
  EXPECT_EQ(labels.join(QLatin1Char(' ')).toStdString(), "-0.2 0.0 0.2 0.4 0.6");
}

// Over 1..1000 with two divisions per decade, every tick at mantissas 1, 2 and 5 is labelled. At
// six decades, 6 × 2 reaches 10: the 19 ticks (three per decade plus the end) keep labels only on
// the 7 powers of ten.
TEST(Ticks, LogTicksLabelIntermediatesOnlyOnShortRanges) {
  PlotModel g;
  PlotAxis& y = g.YAxis();
  y.SetLogScale(true);
  y.SetLogCycleDivisions(2);
  y.SetMin(1);
  y.SetMax(1000);
  QStringList all;
  for (const PlotTick& k : AxisTicks(g, y).ticks) all << (k.labelled ? k.label : QStringLiteral("-"));
  EXPECT_EQ(all.join(QLatin1Char(' ')).toStdString(), "1 2 5 10 20 50 100 200 500 1000");

  y.SetMax(1e6);  // 6 decades x 2 divisions >= 10
  int labelled = 0;
  for (const PlotTick& k : AxisTicks(g, y).ticks) labelled += k.labelled;
  EXPECT_EQ(AxisTicks(g, y).ticks.size(), 19u);
  EXPECT_EQ(labelled, 7);
}

// The cases fit this rule: the first of 1, 2, 5, 10, 20, 50 whose multiple of the spacing exceeds
// the extent. 12 × 2 = 24 passes, but 10 × 2 = 20 does not, so 10 needs 5. A zero spacing gives 1.
TEST(Ticks, LabelsAreThinnedOnlyWhenTheyWouldCollide) {
  struct Case {
    double spacing;
    int extent;
    int every;
  } cases[] = {{50, 20, 1}, {10, 20, 5}, {12, 20, 2}, {1, 20, 50}, {0, 20, 1}};
  for (const Case& c : cases) EXPECT_EQ(LabelEvery(c.spacing, c.extent), c.every) << c.spacing;
}

// Points are inserted in x order. A point whose x equals an existing x, or lies within
// NumericalTolerance of it, replaces that point, x included. With DuplicatesAllowed, equal x
// values are kept side by side. NaN or infinite coordinates are refused, and AddPoint returns
// false.
TEST(Points, StayOrderedByXWithToleranceAndDuplicates) {
  PlotModel g;
  PlotSeries& s = g.Series(1);
  for (double x : {1.0, 2.0, 4.0}) s.AddPoint(x, x * 10);
  s.AddPoint(3, 30);
  ASSERT_EQ(s.PointCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Points()[size_t(i)].x, i + 1);
  s.AddPoint(4, 99);  // same x as the last point: replaced
  ASSERT_EQ(s.PointCount(), 4);
  EXPECT_EQ(s.Points()[3].y, 99);
  s.AddPoint(2, 77);  // same x in the middle: replaced
  EXPECT_EQ(s.PointCount(), 4);
  EXPECT_EQ(s.Points()[1].y, 77);

  s.NumericalTolerance = 0.1;
  s.AddPoint(3.05, 31);  // within the tolerance of 3
  EXPECT_EQ(s.PointCount(), 4);
  EXPECT_EQ(s.Points()[2].x, 3.05);
  s.AddPoint(4.08, 41);  // within the tolerance of the last point
  EXPECT_EQ(s.PointCount(), 4);
  EXPECT_EQ(s.Points()[3].x, 4.08);

  s.DuplicatesAllowed = true;
  s.AddPoint(2, 20);
  s.AddPoint(4.08, 42);
  EXPECT_EQ(s.PointCount(), 6);
  EXPECT_FALSE(s.AddPoint(std::nan(""), 1));
  EXPECT_FALSE(s.AddPoint(1, INFINITY));
  EXPECT_EQ(s.PointCount(), 6);
  for (int i = 1; i < s.PointCount(); ++i) EXPECT_LE(s.Points()[size_t(i - 1)].x, s.Points()[size_t(i)].x);
}

// Extents are recomputed from the points that remain, so a replaced high value drops out. With
// MaxPointCount 2, a third point trims from the lowest x, which removes the point just added. The
// callback's arguments must add up to 3.
TEST(Points, ExtentsFollowReplacedAndTrimmedPoints) {
  PlotModel g;
  int tooMany = 0;
  g.OnTooManyPoints = [&](int n) { tooMany += n; };
  PlotSeries& s = g.Series(3);
  s.AddPoint(0, 5);
  s.AddPoint(1, 100);
  EXPECT_EQ(s.YHigh(), 100);
  s.AddPoint(1, 7);  // the 100 is gone
  EXPECT_EQ(s.YHigh(), 7);
  EXPECT_EQ(s.YLow(), 5);

  s.MaxPointCount = 2;
  s.AddPoint(-1, -50);  // inserted first, then trimmed away as the lowest x
  EXPECT_EQ(s.PointCount(), 2);
  EXPECT_EQ(s.XLow(), 0);
  EXPECT_EQ(s.YLow(), 5);
  EXPECT_EQ(tooMany, 3);
}

// Defaults follow the series number. Colours repeat after five (series 6 matches series 1), shapes
// cycle through four and line styles through five, and only series 1 to 4 are filled. OnNewSeries
// fires once for each series created.
TEST(Series, DefaultsDependOnTheNumber) {
  struct Case {
    int n;
    QColor color;
    int shape, style;
    bool filled;
  } cases[] = {
      {1, QColor(0, 128, 0), 0, 0, true},     {2, QColor(0, 0, 255), 1, 1, true},  {3, QColor(255, 0, 0), 2, 2, true},
      {4, QColor(128, 128, 128), 3, 3, true}, {5, QColor(128, 0, 0), 0, 4, false}, {6, QColor(0, 128, 0), 1, 0, false},
  };
  PlotModel g;
  std::vector<int> created;
  g.OnNewSeries = [&](int n) { created.push_back(n); };
  for (const Case& c : cases) {
    const PlotSeries& s = g.Series(c.n);
    EXPECT_EQ(s.Name().toStdString(), "Series " + std::to_string(c.n));
    EXPECT_EQ(s.LineColor(), c.color) << c.n;
    EXPECT_EQ(s.PointColor(), c.color) << c.n;
    EXPECT_EQ(s.PointShape(), c.shape) << c.n;
    EXPECT_EQ(s.LineStyle(), c.style) << c.n;
    EXPECT_EQ(s.Filled(), c.filled) << c.n;
    EXPECT_EQ(s.PointSize(), 4);
    EXPECT_EQ(s.Axis(), PlotAxisKind::Y);
  }
  EXPECT_EQ(created.size(), 6u);
  g.Series(3);  // exists: not created again
  EXPECT_EQ(created.size(), 6u);
}

// Series are listed in number order whatever the order they were created in. ClearSeries reports
// each deletion in that same order.
TEST(Series, AreKeptInNumberOrderAndClearedTogether) {
  PlotModel g;
  std::vector<int> deleted;
  g.OnDeleteSeries = [&](int n) { deleted.push_back(n); };
  for (int n : {7, 2, 5}) g.Series(n);
  std::vector<int> order;
  for (const auto& s : g.SeriesList()) order.push_back(s->Number());
  EXPECT_EQ(order, (std::vector<int>{2, 5, 7}));
  g.ClearSeries();
  EXPECT_TRUE(g.SeriesList().empty());
  EXPECT_EQ(deleted, (std::vector<int>{2, 5, 7}));
}

// Shapes 0 to 3 raise the size to an even value of at least 2 (3 to 4, 1 to 2, 5 to 6). Shape 4
// leaves a size of 3 unchanged.
TEST(Series, PointShapeRaisesTheSizeToAnEvenValueOfAtLeastTwo) {
  struct Case {
    int size, shape, expected;
  } cases[] = {{3, 2, 4}, {1, 0, 2}, {0, 1, 2}, {5, 3, 6}, {6, 2, 6}, {3, 4, 3}};
  for (const Case& c : cases) {
    PlotModel g;
    PlotSeries& s = g.Series(c.shape == 3 ? 2 : 4);  // a series whose default shape differs
    s.SetPointSize(c.size);
    s.SetPointShape(c.shape);
    EXPECT_EQ(s.PointSize(), c.expected) << c.size << " shape " << c.shape;
  }
}

// A linear axis needs min < max, and a log axis also needs min > 0. A time axis rejects 0.5..2 but
// accepts 1..2.
TEST(Axis, ValidityDependsOnTheKindOfAxis) {
  struct Case {
    double min, max;
    bool log, time, valid;
  } cases[] = {
      {0, 1, false, false, true},  {1, 1, false, false, false},  {2, 1, false, false, false},
      {0, 10, true, false, false}, {0.1, 10, true, false, true}, {0.5, 2, false, true, false},
      {1, 2, false, true, true},
  };
  for (const Case& c : cases) {
    PlotModel g;
    PlotAxis& a = g.XAxis();
    a.SetLogScale(c.log);
    a.SetShowAsTime(c.time);
    a.SetMin(c.min);
    a.SetMax(c.max);
    EXPECT_EQ(a.Valid(), c.valid) << c.min << ".." << c.max << " log " << c.log << " time " << c.time;
  }
}

// Setting min, max or step by hand turns off the matching automatic setting, even when the value
// does not change. The second Y axis starts hidden, reversed and offset at the maximum.
TEST(Axis, RangeAndStepSettersSwitchTheAutomaticsOff) {
  PlotModel g;
  PlotAxis& x = g.XAxis();
  x.SetAutoSizing(true);
  x.SetAutoStepping(true);
  x.SetMax(1);  // same value: auto sizing still goes off
  EXPECT_FALSE(x.AutoSizing());
  x.SetAutoSizing(true);
  x.SetMin(-3);
  EXPECT_FALSE(x.AutoSizing());
  x.SetStepSize(0.5);
  EXPECT_FALSE(x.AutoStepping());
  EXPECT_EQ(x.Title().toStdString(), "X axis");
  EXPECT_EQ(g.YAxis_Second().Title().toStdString(), "Second Y axis");
  EXPECT_FALSE(g.YAxis_Second().ShowAxis());
  EXPECT_TRUE(g.YAxis_Second().Reversed());
  EXPECT_EQ(g.YAxis_Second().OffsetType(), ao_Maximum);
}

TEST(Plotting, HoldsRedrawsOffUntilSwitchedOn) {
  PlotModel g;
  int redraws = 0;
  g.RedrawHook = [&] { ++redraws; };
  g.SetPlotting(false);
  // The count is reset after SetPlotting(false), so only the calls after it are counted.
  redraws = 0;
  PlotSeries& s = g.Series(1);
  for (int i = 0; i < 10; ++i) s.AddPoint(i, i);
  g.XAxis().SetTitle(QStringLiteral("t"));
  g.YAxis().SetMax(20);
  EXPECT_EQ(redraws, 0);
  g.SetPlotting(true);
  EXPECT_EQ(redraws, 1);
  s.SetDrawLine(true);  // unchanged: ignored
  EXPECT_EQ(redraws, 1);
  s.SetDrawLine(false);
  EXPECT_EQ(redraws, 2);
}

// The 576 × 382 frame less its margins leaves x at 60..566 (506 pixels) and y at 22..342 (320
// pixels), with y growing downwards. So Y = 500 maps to 342 - 160 = 182.
TEST(Transforms, MapValuesToPixelsOfThePlotArea) {
  PlotModel g;
  PlotDimensions d = g.Dimensions();
  d.leftMargin = 60;
  d.rightMargin = 10;
  d.topMargin = 22;
  d.bottomMargin = 40;
  g.SetDimensions(d);
  g.XAxis().SetMin(0);
  g.XAxis().SetMax(100);
  g.YAxis().SetMin(0);
  g.YAxis().SetMax(1000);
  const PlotFrame f = MakePlotFrame(g, QSize(576, 382));
  EXPECT_EQ(ValueToPixel(f, g.XAxis(), 0), 60);
  EXPECT_EQ(ValueToPixel(f, g.YAxis(), 0), 342);
  EXPECT_EQ(ValueToPixel(f, g.XAxis(), 100), 566);
  EXPECT_EQ(ValueToPixel(f, g.YAxis(), 1000), 22);
  // Far-off values stay far off on the correct side, without the margins.
  EXPECT_EQ(ValueToPixel(f, g.XAxis(), 1e12), 20000);
  EXPECT_EQ(ValueToPixel(f, g.XAxis(), -1e12), -20000);
  EXPECT_EQ(ValueToPixel(f, g.YAxis(), -1e12), 20000);
  EXPECT_EQ(ValueToPixel(f, g.YAxis(), 1e12), -20000);
  // Inverse transforms for the mouse.
  EXPECT_DOUBLE_EQ(PixelToValue(f, g.XAxis(), 566), 100);
  EXPECT_DOUBLE_EQ(PixelToValue(f, g.YAxis(), 342), 0);
  EXPECT_DOUBLE_EQ(PixelToValue(f, g.YAxis(), 182), 500);

  // Halves round to the even pixel: 506 pixels for 0..506 is one per unit.
  g.XAxis().SetMax(506);
  const PlotFrame h = MakePlotFrame(g, QSize(576, 382));
  // 0.5 lands at 60.5, which rounds to 60, and 1.5 lands at 61.5, which rounds to 62.
  EXPECT_EQ(ValueToPixel(h, g.XAxis(), 0.5), 60);
  EXPECT_EQ(ValueToPixel(h, g.XAxis(), 1.5), 62);
}

TEST(Transforms, LogAxesUseNaturalLogarithms) {
  PlotModel g;
  g.XAxis().SetLogScale(true);
  g.XAxis().SetMin(1);
  g.XAxis().SetMax(100);
  const PlotFrame f = MakePlotFrame(g, QSize(255, 200));  // 200 pixels wide: 100 per decade
  // 10 is one decade in, so it lands 100 pixels right of the plot's left edge, at 140.
  EXPECT_EQ(ValueToPixel(f, g.XAxis(), 10), 140);
  EXPECT_NEAR(PixelToValue(f, g.XAxis(), 140), 10, 1e-9);
}

// On the landscape page, 90% of the width gives an area about 895 pixels high. Starting 20% down
// (200) would end past 1000, so the offset is pulled back to 5%. On the wide page, the height
// bounds the scale: 0.9 × 1000 / 382.
TEST(PrintLayout, FillsThePrintScaleAndPullsOffsetsBackOntoThePage) {
  struct Case {
    QSize page;
    int xo, yo;
    double scale;
  } cases[] = {
      // Portrait page: 90% of the width, 5% from the left, 20% from the top.
      {QSize(1000, 1500), 5, 20, 0.9 * 1000 / 576},
      // Landscape of nearly the graph's shape: 20% would push it off.
      {QSize(1500, 1000), 5, 5, 0.9 * 1500 / 576},
      // Wide page: height-bound, 90 + 20 > 100.
      {QSize(3000, 1000), 5, 5, 0.9 * 1000 / 382},
  };
  const PlotDimensions d;
  for (const Case& c : cases) {
    const PlotPrintLayout l = PrintLayout(c.page, QSize(576, 382), d);
    EXPECT_DOUBLE_EQ(l.scale, c.scale) << c.page.width();
    EXPECT_EQ(l.xOffsetPct, c.xo) << c.page.width();
    EXPECT_EQ(l.yOffsetPct, c.yo) << c.page.width();
    EXPECT_EQ(l.origin, QPoint(c.page.width() * c.xo / 100, c.page.height() * c.yo / 100));
    EXPECT_EQ(l.area, QSize(int(std::lround(576 * c.scale)), int(std::lround(382 * c.scale))));
    EXPECT_LE(l.origin.y() + l.area.height(), c.page.height());
    EXPECT_LE(l.origin.x() + l.area.width(), c.page.width());
  }
}
