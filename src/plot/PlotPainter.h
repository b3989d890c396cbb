#pragma once
// Drawing of the XY graph: pixel transforms, ticks and labels, and one drawing
// function that serves the screen, the clipboard picture, the printed page and
// test images alike.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "plot/PlotModel.h"

class QPainter;

namespace halvora {

// Where one drawing goes: the area and its origin on the surface, the print
// scale (1 on screen) with the sizes scaled by it, and the pixels per unit of
// each axis (per natural-log unit on log axes; 0 for an invalid axis).
struct PlotFrame {
  QPoint origin;
  QSize area;
  double printScale = 1;
  bool printing = false;
  double screenDpi = 96;  // fonts on paper are scaled from their screen size
  PlotDimensions dims;
  double scale[3] = {0, 0, 0};  // X, Y, second Y

  int Left() const { return origin.x() + dims.leftMargin; }
  int Right() const { return origin.x() + area.width() - dims.rightMargin; }
  int Top() const { return origin.y() + dims.topMargin; }
  int Bottom() const { return origin.y() + area.height() - dims.bottomMargin; }
  // The plot area, its last row and column included.
  QRect PlotRect() const { return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom())); }
};

// The frame of the graph's margins, with the pixel scales of its axes.
PlotFrame MakePlotFrame(const PlotModel& graph, QSize area, QPoint origin = QPoint(), double printScale = 1.0);
// Sets the pixel scales of the axes for the frame's plot area.
void SetFrameScales(PlotFrame& frame, const PlotModel& graph);
// The frame a screen drawing of the given size uses (and the mouse maps
// through): MakePlotFrame with the left margin fitted to the labels. Needs a
// QGuiApplication (fonts are measured).
PlotFrame DrawnPlotFrame(const PlotModel& graph, QSize area);
// Widens the left margin to what the Y axis's labels and title need, and sets
// the pixel scales of the axes for the frame's plot area.
void FitFrameToLabels(PlotFrame& frame, const PlotModel& graph);
// The left margin that holds the Y axis's tick labels and its rotated title
// side by side without overlap.
int YAxisMarginNeeded(const PlotFrame& frame, const PlotModel& graph);

// Pixel of value v on an axis: x for the X axis, y for the two Y axes. Values
// more than 20000 pixels off the origin give +/-20000.
int ValueToPixel(const PlotFrame& frame, const PlotAxis& axis, double v);
// The value at a pixel (the mouse).
double PixelToValue(const PlotFrame& frame, const PlotAxis& axis, int pixel);

struct PlotTick {
  double value = 0;
  bool labelled = true;
  QString label;
};

struct PlotAxisTicks {
  double step = 0;   // drawing step (linear and date-time axes)
  int decimals = 0;  // label decimals used
  std::vector<PlotTick> ticks;
};

// The ticks of a valid axis from the first tick to Max plus 0.1% of the range,
// with their label texts.
PlotAxisTicks AxisTicks(const PlotModel& graph, const PlotAxis& axis);

// Every how many ticks a label is written so that labels `labelExtent` pixels
// long (with a small gap) do not run into each other at ticks `tickSpacing`
// pixels apart: 1, 2, 5, 10, 20, 50, ...
int LabelEvery(double tickSpacing, int labelExtent);

// Sizes the axes from the data, then draws the whole graph into the area
// (0, 0, size) of the painter. Throws PlotError from the scaling rules.
void DrawXYGraph(QPainter& painter, QSize size, PlotModel& graph);

// The placement of a printed graph on a page (all in printer pixels).
struct PlotPrintLayout {
  double scale = 1;
  int xOffsetPct = 0;
  int yOffsetPct = 0;
  QPoint origin;
  QSize area;
};

// The graph of client size `client` printed at PrintScalePct of the page,
// offsets reduced when they would push it off the page.
PlotPrintLayout PrintLayout(QSize page, QSize client, const PlotDimensions& dims);

// Draws the graph on a printer page of `page` pixels: sizes, offsets and fonts
// scaled from the screen drawing of size `client` at screenDpi. The graph's
// own settings are left as they were, whatever happens.
void PrintXYGraph(QPainter& painter, QSize page, QSize client, double screenDpi, PlotModel& graph);

}  // namespace halvora
