#pragma once
// The decay graph: the settings of its plotting control, the building of the
// curve and axes from a request, the rules of its settings dialog, and the
// PNG picture of the command line.
#include <QImage>
#include <QSize>
#include <QString>

#include "calc/DecayGraphRequest.h"
#include "plot/PlotModel.h"

class QTextStream;

namespace halvora {

// The three Draw options of the graph window's menu.
struct DecayGraphOptions {
  bool lines = true;
  bool points = true;
  bool grid = true;
};

// The client size of a graph window, which the plotting control fills.
inline QSize DecayGraphClientSize() { return QSize(576, 382); }

// Time axis of each TimeUnit (years, days, hours, minutes, seconds;
// anything else is taken as days): title, factor from days to the unit, and
// the short unit label of the settings dialog.
QString TimeAxisTitle(TimeUnit timeUnit);
double DaysToTimeUnit(TimeUnit timeUnit);
QString TimeUnitLabel(TimeUnit timeUnit);

// The plotting control as the graph window sets it up when it is created.
void SetupDecayGraphControl(PlotModel& graph);

// Builds the graph of a request: one series of 101 points from time 0 to the
// decay time, fixed axes from 0 to the decay time and from 0 to A0, the
// caption as graph title. Drawn once, when plotting is switched on at the end.
void BuildDecayGraph(PlotModel& graph, const DecayGraphRequest& request, const DecayGraphOptions& options);

// What the settings dialog shows and returns.
struct GraphSettings {
  QString title;
  bool autoActivity = true;  // "Auto Scale Activity Axis"
  bool autoTime = true;      // "Auto Scale Time Axis"
  QString maxActivity, minActivity, maxTime, minTime;
};

// The current title, auto sizing states and ranges, numbers with up to 7
// significant digits.
GraphSettings ReadGraphSettings(const PlotModel& graph);
// What is wrong with the dialog's fields, naming the field (an unreadable
// number, a minimum not below its maximum, on an axis that is not
// auto-scaled); empty when they can be applied.
QString GraphSettingsProblem(const GraphSettings& settings);
// Applies the dialog's OK: title and auto sizing; for a fixed axis, each
// readable edit sets its end (unreadable ones leave it), and a maximum below
// the minimum moves the minimum to maximum - 1. One redraw at the end.
void ApplyGraphSettings(PlotModel& graph, const GraphSettings& settings);

// The picture a graph window of the request shows when it opens, drawn at
// the given screen resolution. Needs a QGuiApplication.
QImage DecayGraphImage(const DecayGraphRequest& request, const DecayGraphOptions& options = {}, double dpi = 96);

// Command line: writes the graph window's picture of the request as a PNG
// file. Returns 0, or 1 with a message on err (a request that cannot be
// drawn, a file that cannot be written). Needs a QGuiApplication (or a
// QApplication); no window is shown.
int RenderDecayGraph(const DecayGraphRequest& request, const QString& pngFile, QTextStream& err);

}  // namespace halvora
