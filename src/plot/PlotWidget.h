#pragma once
// PlotWidget: the XY graph control. It shows a PlotModel (xyData.h), drawn
// whole into an off-screen picture by DrawXYGraph (xyDraw.h), zooms with the
// left mouse button, returns to the data ranges with the right one, lets the
// legend be dragged, and prints.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

#include "plot/PlotModel.h"

class QPrinter;

namespace halvora {

class PlotWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PlotWidget(QWidget* parent = nullptr);

  PlotModel& State() { return state_; }
  const PlotModel& State() const { return state_; }
  PlotAxis& XAxis() { return state_.XAxis(); }
  PlotAxis& YAxis() { return state_.YAxis(); }
  PlotAxis& YAxis_Second() { return state_.YAxis_Second(); }
  PlotSeries& Series(int n) { return state_.Series(n); }
  void ClearSeries() { state_.ClearSeries(); }
  bool Plotting() const { return state_.Plotting(); }
  void SetPlotting(bool on) { state_.SetPlotting(on); }

  // The graph as the control draws it, at the control's size.
  QImage Picture();

  // Prints the graph on one page of the printer, scaled from the screen
  // drawing; every screen setting is as before afterwards. Returns false when
  // the printer cannot be started or the drawing fails (with a message).
  bool Print(QPrinter& printer);
  bool Busy() const { return busy_; }

  // Remembered when the first zoom of a sequence begins.
  struct ZoomMemory {
    bool active = false;
    bool autoSizing[3] = {false, false, false};  // X, Y, second Y
    double min[3] = {0, 0, 0};
    double max[3] = {0, 1, 1};
  };
  const ZoomMemory& Zoom() const { return zoom_; }

  // What the right mouse button does: by default every axis goes back to
  // auto-sizing (the data's ranges); a graph with a full range of its own
  // (the decay graph's 0 to the decay time) sets it here, so that the mouse
  // and its menu give one and the same full range.
  void SetFullRangeHandler(std::function<void()> handler) { fullRange_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Mode { None, Zooming, MovingLegend };
  QImage Render(QSize size);
  QRect OutlineRect() const;
  void FinishZoom(const QPoint& end);

  PlotModel state_;
  QImage picture_;  // the last drawing; the rubber band is drawn over it
  Mode mode_ = Mode::None;
  QPoint dragStart_;
  QPoint dragNow_;
  bool busy_ = false;
  ZoomMemory zoom_;
  std::function<void()> fullRange_;
};

}  // namespace halvora
