/*
 * Makes the decay curve plot for the graph window and for PNG output. One setup call fixes axes,
 * margins, fonts and colours; the build step then replaces series 1 with 101 points of exponential
 * decay from a DecayGraphRequest and sets both axis ranges. The title and manual axis ranges move
 * between a PlotModel and text settings, with GraphSettingsProblem checking the texts before
 * ApplyGraphSettings uses them. For file output, a fresh model is set up, built and painted into
 * an image, which RenderDecayGraph writes as a PNG, returning 0 or 1 with the reason written to
 * err.
 */
#include "calc/DecayGraph.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "platform/NumberFormat.h"
#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "plot/PlotPainter.h"

namespace halvora {

namespace {
constexpr int kSettingsDigits = 7;  // significant digits of the settings fields
}  // namespace

// Values outside the switch fall back to the days title.
QString TimeAxisTitle(TimeUnit timeUnit) {
  switch (timeUnit) {
    case TimeUnit::Years:
      return QStringLiteral("Decay Time (Years)");
    case TimeUnit::Hours:
      return QStringLiteral("Decay Time (Hours)");
    case TimeUnit::Minutes:
      return QStringLiteral("Decay Time (min)");
    case TimeUnit::Seconds:
      return QStringLiteral("Decay Time (s)");
    case TimeUnit::Days:
      return QStringLiteral("Decay Time (Days)");
  }
  return QStringLiteral("Decay Time (Days)");
}

// The factor that turns days into the unit: 2 days × 24 = 48 hours, and years use a 365.25-day
// year.
double DaysToTimeUnit(TimeUnit timeUnit) {
  switch (timeUnit) {
    case TimeUnit::Years:
      return 1.0 / 365.25;
    case TimeUnit::Hours:
      return 24.0;
    case TimeUnit::Minutes:
      return 24.0 * 60;
    case TimeUnit::Seconds:
      return 24.0 * 60 * 60;
    case TimeUnit::Days:
      return 1.0;
  }
  return 1.0;
}

QString TimeUnitLabel(TimeUnit timeUnit) {
  switch (timeUnit) {
    case TimeUnit::Years:
      return QStringLiteral("yrs");
    case TimeUnit::Hours:
      return QStringLiteral("hrs");
    case TimeUnit::Minutes:
      return QStringLiteral("min");
    case TimeUnit::Seconds:
      return QStringLiteral("sec");
    case TimeUnit::Days:
      return QStringLiteral("days");
  }
  return QStringLiteral("dys");
}

// Each change sits between SetPlotting(false) and SetPlotting(true), as in BuildDecayGraph and
// ApplyGraphSettings. The X axis sizes itself, while the Y range is left to BuildDecayGraph.
void SetupDecayGraphControl(PlotModel& g) {
  g.SetPlotting(false);
  g.SetColor(Qt::white);

  PlotAxis& x = g.XAxis();
  x.SetTitle(QStringLiteral("Time (ms)"));
  x.SetLogScale(false);
  x.SetMax(1);
  x.SetStepSize(0.2);
  x.SetAutoSizing(true);
  x.SetAutoStepping(true);
  x.SetGridlines(true);

  PlotAxis& y = g.YAxis();
  y.SetTitle(QStringLiteral("Activity (Bq)"));
  y.SetLabelDecimals(0);
  y.SetLogScale(false);
  y.SetAutoSizing(false);
  y.SetAutoStepping(true);
  y.SetGridlines(true);

  g.YAxis_Second().SetShowAxis(false);

  // Dimensions, appearance and legend are copied out, changed, and set back as whole values.
  PlotDimensions d = g.Dimensions();
  d.leftMargin = 60;
  d.rightMargin = 10;
  d.topMargin = 22;
  d.xAxisTitleOffset = 5;
  d.xAxisLabelOffset = 0;
  d.yAxisTitleOffset = 10;
  d.yAxisLabelOffset = 1;
  d.graphTitleOffset = 5;
  g.SetDimensions(d);

  PlotAppearance a = g.Appearance();
  a.axesColor = Qt::red;
  a.backgroundColor = Qt::white;
  a.marginColor = Qt::white;
  a.printBackgroundColor = false;
  a.errorCaption = QStringLiteral("MAX/MIN VALUES INCONSISTENT");
  a.crossAtZero = true;
  a.titleFont = QFont(QStringLiteral("Times New Roman"));
  a.titleFont.setPointSize(10);
  a.captionFont = QFont(QStringLiteral("Times New Roman"));
  a.captionFont.setPixelSize(18);
  a.captionFont.setBold(true);
  a.labelFont = QFont(QStringLiteral("Times New Roman"));
  a.labelFont.setPointSize(8);
  g.SetAppearance(a);

  PlotLegend legend = g.Legend();
  legend.width = 180;
  legend.font = QFont(QStringLiteral("Arial"));
  legend.font.setPointSize(7);
  g.SetLegend(legend);

  g.SetDragAllowed(false);
  g.SetPlotting(true);
}

void BuildDecayGraph(PlotModel& g, const DecayGraphRequest& r, const DecayGraphOptions& o) {
  g.SetPlotting(false);
  g.ClearSeries();

  // Series 1 is the only series, created afresh after ClearSeries.
  PlotSeries& s = g.Series(1);
  s.SetDrawPoints(o.points);
  s.SetDrawLine(o.lines);
  s.SetPointShape(2);
  s.SetLineColor(QColor(0, 0, 255));

  g.YAxis().SetGridlines(o.grid);
  g.XAxis().SetGridlines(o.grid);

  // Both the time axis and k use the request's unit, so k·x has no unit.
  const double f = DaysToTimeUnit(r.timeUnit);
  g.XAxis().SetTitle(TimeAxisTitle(r.timeUnit));
  const double xmax = r.decayDays * f;
  const double k = std::log(2.0) / (r.halfLifeDays * f);

  const double a0 = r.initialActivity;
  // 100 steps of 1% of xmax; point i is a0·exp(−i·e). Example: a 10-day half-life over 10 days
  // gives xmax 10, dx 0.1, k 0.0693 and e 0.00693, so point 100 is a0·exp(−0.693) = a0/2.
  const double dx = xmax * 0.01;
  const double e = k * dx;
  s.AddPoint(0, a0);
  for (int i = 1; i <= 100; ++i) {
    // A half-life so short that e >= 10000 drops the curve to 0 at once.
    const double y = e >= 10000 ? 0.0 : a0 / std::exp(i * e);
    s.AddPoint(i * dx, y);
  }

  // The Y step is a power of ten near 2% of a0, truncated toward zero: a0 1000 gives sy 20, n 1
  // and step 10; a0 3 gives sy 0.06, log10 −1.22, n −1 and step 0.1.
  const double sy = a0 * 0.1 * 0.2;
  const double n = std::trunc(std::log10(sy));
  PlotAxis& y = g.YAxis();
  y.SetMax(a0);
  y.SetMin(0);
  y.SetStepSize(std::pow(10.0, n));
  y.SetTitle(QStringLiteral("Activity (Bq)"));

  g.XAxis().SetMax(xmax);
  g.XAxis().SetMin(0);

  PlotAppearance a = g.Appearance();
  a.graphTitle = r.caption;
  g.SetAppearance(a);
  g.SetPlotting(true);
}

// The auto flags and axis ends read back as text for the settings fields.
GraphSettings ReadGraphSettings(const PlotModel& g) {
  GraphSettings s;
  s.title = g.Appearance().graphTitle;
  s.autoActivity = g.YAxis().AutoSizing();
  s.autoTime = g.XAxis().AutoSizing();
  // The significant digits of the number format: the float noise of an
  // axis end ("4.000000022E10") is not shown.
  s.maxActivity = FormatGeneral(g.YAxis().Max(), kSettingsDigits);
  s.minActivity = FormatGeneral(g.YAxis().Min(), kSettingsDigits);
  s.maxTime = FormatGeneral(g.XAxis().Max(), kSettingsDigits);
  s.minTime = FormatGeneral(g.XAxis().Min(), kSettingsDigits);
  return s;
}

// Checks only the ranges that are not auto-sized, activity first, and returns the first problem;
// an empty string means no problem. Equal ends fail because min must be strictly below max.
QString GraphSettingsProblem(const GraphSettings& s) {
  auto check = [](const QString& maxName, const QString& maxText, const QString& minName,
                  const QString& minText) -> QString {
    const auto max = ParseNumber(maxText);
    const auto min = ParseNumber(minText);
    if (!max || !std::isfinite(*max)) return QStringLiteral("%1 is not a number: \"%2\"").arg(maxName, maxText);
    if (!min || !std::isfinite(*min)) return QStringLiteral("%1 is not a number: \"%2\"").arg(minName, minText);
    if (!(*min < *max))
      return QStringLiteral("%1 (%2) must be below %3 (%4).")
          .arg(minName, minText.trimmed(), maxName, maxText.trimmed());
    return {};
  };
  if (!s.autoActivity) {
    const QString problem =
        check(QStringLiteral("Maximum Activity"), s.maxActivity, QStringLiteral("Minimum Activity"), s.minActivity);
    if (!problem.isEmpty()) return problem;
  }
  if (!s.autoTime) return check(QStringLiteral("Maximum Time"), s.maxTime, QStringLiteral("Minimum Time"), s.minTime);
  return {};
}

void ApplyGraphSettings(PlotModel& g, const GraphSettings& s) {
  g.SetPlotting(false);
  PlotAppearance a = g.Appearance();
  a.graphTitle = s.title;
  g.SetAppearance(a);
  g.YAxis().SetAutoSizing(s.autoActivity);
  g.XAxis().SetAutoSizing(s.autoTime);
  // Each end is set only if it parses as finite. If max ends below min, min becomes max − 1: max 5
  // and min 8 give min 4.
  auto fixRange = [](PlotAxis& axis, const QString& maxText, const QString& minText) {
    // Unreadable (or unrepresentable) values leave the axis as it is.
    if (const auto max = ParseNumber(maxText); max && std::isfinite(*max)) axis.SetMax(*max);
    if (const auto min = ParseNumber(minText); min && std::isfinite(*min)) axis.SetMin(*min);
    if (axis.Max() < axis.Min()) axis.SetMin(axis.Max() - 1);
  };
  if (!s.autoActivity) fixRange(g.YAxis(), s.maxActivity, s.minActivity);
  if (!s.autoTime) fixRange(g.XAxis(), s.maxTime, s.minTime);
  g.SetPlotting(true);
}

QImage DecayGraphImage(const DecayGraphRequest& request, const DecayGraphOptions& options, double dpi) {
  PlotModel graph;
  SetupDecayGraphControl(graph);
  BuildDecayGraph(graph, request, options);
  const QSize size = DecayGraphClientSize();
  QImage image(size, QImage::Format_RGB32);
  // Resolution is stored in dots per metre: 96 dpi / 0.0254 ≈ 3779.5, rounded to 3780.
  image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  image.fill(graph.Color());
  QPainter painter(&image);
  DrawXYGraph(painter, size, graph);
  return image;
}

int RenderDecayGraph(const DecayGraphRequest& request, const QString& pngFile, QTextStream& err) {
  // All three must be finite and positive: a zero half-life would make k infinite, and a zero
  // decay time would give an empty time axis.
  const bool usable = std::isfinite(request.initialActivity) && request.initialActivity > 0 &&
                      std::isfinite(request.decayDays) && request.decayDays > 0 &&
                      std::isfinite(request.halfLifeDays) && request.halfLifeDays > 0;
  if (!usable) {
    err << "Cannot draw a decay graph: the activity, the decay time and the half-life must be greater than zero."
        << Qt::endl;
    return 1;
  }
  QImage image;
  // The steps run in order — draw, check the target, write — and the first failure returns 1.
  try {
    image = DecayGraphImage(request);
  } catch (const PlotError& e) {
    err << "Cannot draw the decay graph: " << e.Text() << Qt::endl;
    return 1;
  }
  if (const QString problem = SaveTargetProblem(pngFile); !problem.isEmpty()) {
    err << "Cannot write the graph picture: " << problem << Qt::endl;
    return 1;
  }
  if (const QString reason = WritePngFile(pngFile, image); !reason.isEmpty()) {
    err << "Cannot write the graph picture to " << QDir::toNativeSeparators(pngFile) << ": " << reason << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace halvora
