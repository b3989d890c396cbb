#pragma once
// The XY graph's model: axes, data series, sizes, colours, and the rules that
// choose axis ranges, tick steps and label texts. No widgets here: the PlotWidget
// control (xyGraph.h) shows a PlotModel, and DrawXYGraph (xyDraw.h) paints
// one on any QPainter.
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPainter;

namespace halvora {

class PlotModel;

// An error of the scaling code, such as "GetStep entered with bad range".
class PlotError : public std::runtime_error {
 public:
  explicit PlotError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

enum PlotAxisOffset { ao_Minimum, ao_Maximum, ao_percentage, ao_absolute };

enum Dateticks {
  dt_minute,
  dt_5minute,
  dt_halfhourly,
  dt_hourly,
  dt_daily,
  dt_weekly,
  dt_monthly,
  dt_2monthly,
  dt_quarterly,
  dt_annually,
  dt_decade,
  dt_century,
  dt_custom
};

enum PlotLegendStyle { lsAcross, lsDown };

enum class PlotAxisKind { X, Y, Y2 };

// Tick step in days of a date-time tick type; 0 for dt_custom (the step then
// comes from GetStep).
double DateTickDays(Dateticks type);

// The tick step for an axis range r: a power of ten, or a half, fifth, tenth,
// twentieth, fiftieth or hundredth of it, the coarsest that still gives at
// least minSteps intervals. Throws PlotError for a range that is not above 0.
double GetStep(double range, int minSteps);

// Decimals of the fixed-format labels for a tick step (0.2 -> 1, 0.05 -> 2, 10 -> 0).
int LabelDecimalsForStep(double step);

// Label text of a value on a linear or log axis whose range is `range`.
QString ValueLabelText(double v, double range, int decimals);

// A date-time value (days since 30 December 1899, fraction = time of day) in
// a pattern such as "dd-mmm" or "dd/mm/yyyy hh:nn".
QString DateTimeText(double days, const QString& pattern);

// Tick mantissas within one decade for LogCycleDivisions, ending with 10.
std::vector<double> LogMantissas(int logCycleDivisions);

class PlotAxis {
 public:
  PlotAxis(PlotModel& owner, PlotAxisKind kind);
  PlotAxis(const PlotAxis&) = delete;
  PlotAxis& operator=(const PlotAxis&) = delete;

  PlotAxisKind Kind() const { return kind_; }
  bool IsSecond() const { return kind_ == PlotAxisKind::Y2; }

  double Min() const { return min_; }
  double Max() const { return max_; }
  double StepSize() const { return stepSize_; }
  bool AutoSizing() const { return autoSizing_; }
  bool AutoStepping() const { return autoStepping_; }
  bool LogScale() const { return logScale_; }
  int LogCycleDivisions() const { return logCycleDivisions_; }
  const QString& Title() const { return title_; }
  int LabelDecimals() const { return labelDecimals_; }
  bool AutoLabelDecimals() const { return autoLabelDecimals_; }
  double MinScaleLength() const { return minScaleLength_; }
  bool ShowAsTime() const { return showAsTime_; }
  const QString& DateTimeFormat() const { return dateTimeFormat_; }
  Dateticks DateTickType() const { return dateTickType_; }
  bool ShowAxis() const { return showAxis_; }
  bool Reversed() const { return reversed_; }
  PlotAxisOffset OffsetType() const { return offsetType_; }
  double Offset() const { return offset_; }
  bool Gridlines() const { return gridlines_; }

  // Lowest and highest data value of the series plotted on this axis, as
  // gathered before the last auto sizing.
  double DataLow() const { return dataLow_; }
  double DataHigh() const { return dataHigh_; }
  // Whether every tick of a log axis gets a label (short log ranges).
  bool LabelAllLogTicks() const { return labelAllLogTicks_; }

  // Min < Max, and Min > 0 on a log axis, and Min >= 1 on a date-time axis.
  bool Valid() const;

  // Min and Max switch auto sizing off; StepSize switches auto stepping off.
  void SetMin(double v);
  void SetMax(double v);
  void SetStepSize(double v);
  void SetTitle(const QString& v);
  void SetLabelDecimals(int v);
  void SetAutoLabelDecimals(bool v);
  void SetLogCycleDivisions(int v);
  void SetDateTickType(Dateticks v);
  void SetLogScale(bool v);
  void SetAutoSizing(bool v);
  void SetAutoStepping(bool v);
  void SetShowAsTime(bool v);
  void SetDateTimeFormat(const QString& v);
  void SetShowAxis(bool v);
  void SetReversed(bool v);
  void SetOffsetType(PlotAxisOffset v);
  void SetOffset(double v);
  void SetGridlines(bool v);
  void SetMinScaleLength(double v);

  // The range of a linear axis from the data extents lo..hi: whole steps
  // around the data, 0 kept in view when the data lie near it. Throws
  // PlotError when lo > hi or no range results.
  void SetMinMax(double lo, double hi);

  // The tick step used for drawing: the stored step on a linear axis unless
  // it is 0 or gives more than maxSteps intervals, the date-time tick type's
  // step on a date-time axis. The stored step is not changed.
  double DrawingStep(int minSteps, int maxSteps) const;

 private:
  friend class PlotModel;
  template <class T>
  void Store(T& field, const T& v);
  // Auto sizing of this axis (hasData: a series with points uses it).
  void AutoSize(bool hasData, double lo, double hi);
  void SizeLog(double lo, double hi);
  void SizeDateTime(double lo, double hi);

  PlotModel& owner_;
  PlotAxisKind kind_;
  double min_ = 0, max_ = 1;
  double dataLow_ = 0, dataHigh_ = 0;
  double stepSize_ = 0.2;
  bool autoSizing_ = false;
  bool autoStepping_ = false;
  bool logScale_ = false;
  int logCycleDivisions_ = 2;
  QString title_;
  int labelDecimals_ = 1;
  bool autoLabelDecimals_ = true;
  double minScaleLength_ = 0;
  bool showAsTime_ = false;
  QString dateTimeFormat_ = QStringLiteral("dd-mmm");
  Dateticks dateTickType_ = dt_minute;
  bool showAxis_ = true;
  bool reversed_ = false;
  PlotAxisOffset offsetType_ = ao_Minimum;
  double offset_ = 0;
  bool gridlines_ = true;
  bool labelAllLogTicks_ = false;
};

// Sizes in screen pixels (scaled when printing).
struct PlotDimensions {
  int leftMargin = 40;
  int rightMargin = 15;
  int topMargin = 30;
  int bottomMargin = 40;
  int tickLength = 4;
  int graphTitleOffset = 7;
  int xAxisTitleOffset = 4;
  int xAxisLabelOffset = 2;
  int yAxisTitleOffset = 4;
  int yAxisLabelOffset = 2;
  int printScalePct = 90;
  int printXOffsetPct = 5;
  int printYOffsetPct = 20;
  bool operator==(const PlotDimensions&) const = default;
};

// The control's default font: black "Arial" 7-point.
QFont DefaultGraphFont();

struct PlotAppearance {
  bool showTicks = true;
  bool showMarks = false;
  bool crossAtZero = true;
  bool printLineStyle = true;
  bool plotOffGraph = false;
  bool allowDuplicates = false;
  bool showGraphLabels = true;
  QColor gridColor = QColor(192, 192, 192);
  QColor axesColor = Qt::black;
  QColor backgroundColor = Qt::white;
  QColor marginColor = Qt::white;
  QColor crossColor = Qt::red;
  Qt::PenStyle gridStyle = Qt::DotLine;
  QString errorCaption = QStringLiteral("MAX/MIN VALUES INCONSISTENT");
  QString graphTitle;
  int minSteps = 5;
  int maxSteps = 50;
  int crossLength = 4;
  QFont titleFont = DefaultGraphFont();
  QFont captionFont = DefaultGraphFont();
  QFont labelFont = DefaultGraphFont();
  bool printBackgroundColor = false;
  bool operator==(const PlotAppearance&) const = default;
};

struct PlotLegend {
  bool visible = false;
  QColor color = Qt::white;
  int borderStyle = 0;
  PlotLegendStyle layout = lsAcross;
  int top = 10;
  int left = 10;
  int width = 180;
  int height = 20;
  int symbolSpace = 20;
  int xMargin = 10;
  int yMargin = 5;
  QFont font = DefaultGraphFont();
  bool operator==(const PlotLegend&) const = default;
};

struct PlotPoint {
  int id = 0;  // running number within the series
  double x = 0;
  double y = 0;
};

// The points of a series, ascending by x.
class PlotDataSeries {
 public:
  virtual ~PlotDataSeries() = default;

  const std::vector<PlotPoint>& Points() const { return points_; }
  int PointCount() const { return int(points_.size()); }
  bool Empty() const { return points_.empty(); }

  // Adds (x, y) in x order. A point within NumericalTolerance of an existing
  // x replaces that point unless duplicates are allowed. Points with an x or
  // y that is not a finite number are refused (returns false).
  bool AddPoint(double x, double y);
  void ClearPoints();

  double NumericalTolerance = 0;
  bool DuplicatesAllowed = false;
  int MaxPointCount = 0;  // 0: no limit; otherwise the lowest x points go first

  double XLow() const { return xLow_; }
  double XHigh() const { return xHigh_; }
  double YLow() const { return yLow_; }
  double YHigh() const { return yHigh_; }

 protected:
  virtual void PointsChanged(bool trimmed) { (void)trimmed; }

 private:
  void Widen(double x, double y);
  void RecomputeExtents();
  std::vector<PlotPoint> points_;
  int nextId_ = 0;
  double xLow_ = 0, xHigh_ = 0, yLow_ = 0, yHigh_ = 0;
};

class PlotSeries : public PlotDataSeries {
 public:
  PlotSeries(PlotModel& owner, int number);
  PlotSeries(const PlotSeries&) = delete;
  PlotSeries& operator=(const PlotSeries&) = delete;

  int Number() const { return number_; }
  const QString& Name() const { return name_; }
  PlotAxisKind Axis() const { return axis_; }
  bool Active() const { return active_; }
  bool DrawLine() const { return drawLine_; }
  bool DrawPoints() const { return drawPoints_; }
  bool Filled() const { return filled_; }
  QColor LineColor() const { return lineColor_; }
  QColor PointColor() const { return pointColor_; }
  // 0 square, 1 circle, 2 diamond, 3 plus sign, 4 horizontal steps, 5 none
  int PointShape() const { return pointShape_; }
  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
  int LineStyle() const { return lineStyle_; }
  int PointSize() const { return pointSize_; }
  bool ShowInLegend() const { return showInLegend_; }

  // Each setter ignores an unchanged value and otherwise redraws.
  void SetName(const QString& v);
  void SetAxis(PlotAxisKind v);  // PlotAxisKind::Y or PlotAxisKind::Y2
  void SetActive(bool v);
  void SetDrawLine(bool v);
  void SetDrawPoints(bool v);
  void SetFilled(bool v);
  void SetLineColor(const QColor& v);
  void SetPointColor(const QColor& v);
  // A shape other than 4 raises the point size to at least 2 and makes it even.
  void SetPointShape(int v);
  void SetLineStyle(int v);
  void SetPointSize(int v);
  void SetShowInLegend(bool v);

 protected:
  void PointsChanged(bool trimmed) override;

 private:
  template <class T>
  void Store(T& field, const T& v);
  PlotModel& owner_;
  int number_;
  QString name_;
  PlotAxisKind axis_ = PlotAxisKind::Y;
  bool active_ = true;
  bool drawLine_ = true;
  bool drawPoints_ = true;
  bool filled_;
  QColor lineColor_;
  QColor pointColor_;
  int pointShape_;
  int lineStyle_;
  int pointSize_ = 4;
  bool showInLegend_ = false;
};

// Everything the XY graph shows: three axes, the series in number order, the
// sizes, colours, fonts and legend, and the switch that holds redrawing off
// while many changes are made.
class PlotModel {
 public:
  PlotModel();
  PlotModel(const PlotModel&) = delete;
  PlotModel& operator=(const PlotModel&) = delete;

  PlotAxis& XAxis() { return xAxis_; }
  PlotAxis& YAxis() { return yAxis_; }
  PlotAxis& YAxis_Second() { return yAxis2_; }
  const PlotAxis& XAxis() const { return xAxis_; }
  const PlotAxis& YAxis() const { return yAxis_; }
  const PlotAxis& YAxis_Second() const { return yAxis2_; }
  PlotAxis& Axis(PlotAxisKind kind);
  const PlotAxis& Axis(PlotAxisKind kind) const;

  const PlotDimensions& Dimensions() const { return dimensions_; }
  void SetDimensions(const PlotDimensions& v);
  const PlotAppearance& Appearance() const { return appearance_; }
  void SetAppearance(const PlotAppearance& v);
  const PlotLegend& Legend() const { return legend_; }
  void SetLegend(const PlotLegend& v);
  void SetMinSteps(int v);
  void SetMaxSteps(int v);

  // The control's own colour (fill of unfilled point marks) and font.
  QColor Color() const { return color_; }
  void SetColor(const QColor& v);

  // Series n, created with the defaults for its number when missing.
  PlotSeries& Series(int n);
  PlotSeries* FindSeries(int n);
  const std::vector<std::unique_ptr<PlotSeries>>& SeriesList() const { return series_; }
  void ClearSeries();

  bool Plotting() const { return plotting_; }
  // Off: changes are stored without redrawing. On: sizes the axes and redraws.
  void SetPlotting(bool v);

  bool DragAllowed() const { return dragAllowed_; }
  void SetDragAllowed(bool v) { dragAllowed_ = v; }

  // Gathers the data extents and sizes every auto-sized axis (done before
  // each drawing, and at once when a change is made while plotting).
  // Returns whether a range moved. Throws PlotError from the scaling rules.
  bool Rescale();
  // Whether all three axes are valid.
  bool AxesValid() const;

  // Called after every stored change: resizes and redraws when plotting.
  void Changed();
  // The last scaling error met by Changed() (empty when none).
  const QString& LastScaleError() const { return lastScaleError_; }

  std::function<void()> RedrawHook;  // the control repaints itself
  std::function<void(int)> OnLogError;
  std::function<void(int)> OnNewSeries;
  std::function<void(int)> OnDeleteSeries;
  std::function<void(int)> OnTooManyPoints;
  std::function<void()> OnRescale;
  std::function<void(const QString&)> OnScaleError;
  std::function<void(QPainter&)> OnPaintEnd;

 private:
  friend class PlotSeries;
  PlotAxis xAxis_;
  PlotAxis yAxis_;
  PlotAxis yAxis2_;
  PlotDimensions dimensions_;
  PlotAppearance appearance_;
  PlotLegend legend_;
  QColor color_ = Qt::white;
  std::vector<std::unique_ptr<PlotSeries>> series_;
  bool plotting_ = true;
  bool dragAllowed_ = true;
  QString lastScaleError_;
};

}  // namespace halvora
