/*
 * The control draws the whole graph through Render into an off-screen image, which paintEvent
 * copies to the screen. While the mouse drags or a print runs, it reuses the last image and draws
 * a dotted outline over it instead of drawing the graph again. A left press either grabs the
 * legend by a small grip at its top-left corner or starts a zoom, remembering the axis settings on
 * the first zoom of a sequence. The release then moves the legend, or maps the dragged rectangle
 * to new axis limits through the frame the screen drawing uses. A right press ends the zoom
 * sequence and returns to the full ranges, through the handler if one is set.
 */
#include "plot/PlotWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/BusyCursor.h"
#include "platform/Messages.h"
#include "plot/PlotPainter.h"

namespace halvora {

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
  // The size is set before the legend width below is taken from width(), so the legend starts at
  // 200 - 20 = 180 pixels.
  resize(200, 200);
  setFont(DefaultGraphFont());
  // Every pixel comes from the rendered image, so Qt need not clear the background before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Changes to the model ask for a repaint through update() rather than drawing at once.
  state_.RedrawHook = [this] { update(); };
  PlotLegend legend = state_.Legend();
  legend.width = width() - 20;
  state_.SetLegend(legend);
}

QImage PlotWidget::Render(QSize size) {
  // A zero or negative size still gives a 1x1 image, so the painter has a surface to open.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // Fonts given in points come out as large as on this control's screen.
  image.setDotsPerMeterX(int(std::lround(logicalDpiX() / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(logicalDpiY() / 0.0254)));
  // The background is filled first, and the graph is drawn over it.
  image.fill(state_.Color());
  QPainter painter(&image);
  try {
    DrawXYGraph(painter, size, state_);
  } catch (const PlotError& e) {
    // The scaling rules failed: say so where the graph would be.
    painter.setPen(Qt::red);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, e.Text());
    // The hook gets the same text that is drawn in red on the image.
    if (state_.OnScaleError) state_.OnScaleError(e.Text());
  }
  return image;
}

QImage PlotWidget::Picture() { return Render(size()); }

QRect PlotWidget::OutlineRect() const {
  // When the legend is being moved, the outline has the legend's size, with its top-left corner at
  // the mouse; for a zoom it is the rectangle between the press point and the mouse, whichever way
  // the drag goes.
  if (mode_ == Mode::MovingLegend) return QRect(dragNow_, QSize(state_.Legend().width, state_.Legend().height));
  return QRect(QPoint(std::min(dragStart_.x(), dragNow_.x()), std::min(dragStart_.y(), dragNow_.y())),
               QPoint(std::max(dragStart_.x(), dragNow_.x()), std::max(dragStart_.y(), dragNow_.y())));
}

void PlotWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (busy_ || mode_ != Mode::None) {
    // While printing, or while an outline follows the mouse: the last picture,
    // with the outline inverted over it in the control's colour.
    if (picture_.size() != size()) picture_ = Render(size());
    QImage frame = picture_;
    if (mode_ != Mode::None) {
      QPainter band(&frame);
      // The outline is combined by XOR with a fresh copy of the picture on each paint, so it never
      // piles up from one mouse move to the next.
      band.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      QPen pen(state_.Color());
      pen.setStyle(Qt::DotLine);
      // A pen of width 0 draws a one-pixel line.
      pen.setWidth(0);
      band.setPen(pen);
      band.setBrush(Qt::NoBrush);
      const QRect r = OutlineRect();
      // drawRect strokes one pixel past the right and bottom edges, so the rectangle is shrunk by
      // one to stay on r's pixels.
      band.drawRect(QRect(r.topLeft(), r.size() - QSize(1, 1)));
    }
    painter.drawImage(0, 0, frame);
    return;
  }
  // In the normal case the graph is drawn fresh on every paint, and the image is kept for the next
  // drag or print.
  picture_ = Render(size());
  painter.drawImage(0, 0, picture_);
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    // The zoom sequence ends here, so the next zoom remembers the axis limits anew.
    zoom_.active = false;
    if (fullRange_) {
      fullRange_();
      update();
      return;
    }
    state_.SetPlotting(false);
    XAxis().SetAutoSizing(true);
    YAxis().SetAutoSizing(true);
    YAxis_Second().SetAutoSizing(true);
    state_.SetPlotting(true);
    return;
  }
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // The picture is taken at the press, so the drag outline is drawn over the graph as it stood
  // then.
  picture_ = Render(size());
  dragStart_ = dragNow_ = pos;
  const PlotLegend& legend = state_.Legend();
  const QPoint grip(legend.left + 3, legend.top + 3);
  // The grip is a 7x7 square: for a legend at (50, 40), presses at x 50..56 and y 40..46 move the
  // legend.
  if (legend.visible && std::abs(pos.x() - grip.x()) <= 3 && std::abs(pos.y() - grip.y()) <= 3) {
    mode_ = Mode::MovingLegend;
  } else {
    mode_ = Mode::Zooming;
    setCursor(Qt::CrossCursor);
    // Only the first zoom of a sequence stores the limits, so the minimum span in FinishZoom is
    // always taken from the range before any zoom.
    if (!zoom_.active) {
      for (PlotAxisKind kind : {PlotAxisKind::X, PlotAxisKind::Y, PlotAxisKind::Y2}) {
        const PlotAxis& a = state_.Axis(kind);
        const int k = int(kind);
        zoom_.autoSizing[k] = a.AutoSizing();
        zoom_.min[k] = a.Min();
        zoom_.max[k] = a.Max();
      }
      zoom_.active = true;
    }
  }
  update();
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
  if (mode_ == Mode::None) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  dragNow_ = event->position().toPoint();
  update();
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || mode_ == Mode::None) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const QPoint end = event->position().toPoint();
  const Mode mode = mode_;
  mode_ = Mode::None;
  if (mode == Mode::MovingLegend) {
    PlotLegend legend = state_.Legend();
    legend.left = end.x();
    legend.top = end.y();
    state_.SetLegend(legend);
    update();
    return;
  }
  unsetCursor();
  FinishZoom(end);
  update();
}

void PlotWidget::FinishZoom(const QPoint& end) {
  // A drag shorter than 5 pixels in either direction counts as a click: the limits stay as they
  // are and the zoom sequence ends.
  if (std::abs(end.x() - dragStart_.x()) < 5 || std::abs(end.y() - dragStart_.y()) < 5) {
    zoom_.active = false;
    return;
  }
  const QRect r(QPoint(std::min(dragStart_.x(), end.x()), std::min(dragStart_.y(), end.y())),
                QPoint(std::max(dragStart_.x(), end.x()), std::max(dragStart_.y(), end.y())));
  // The transforms of the drawing now on screen.
  const PlotFrame frame = DrawnPlotFrame(state_, size());
  state_.SetPlotting(false);
  for (PlotAxisKind kind : {PlotAxisKind::X, PlotAxisKind::Y, PlotAxisKind::Y2}) {
    PlotAxis& a = state_.Axis(kind);
    if (!a.Valid()) continue;
    const int k = int(kind);
    double lo = 0, hi = 0;
    // On the Y axes the bottom pixel gives the low value, because screen y grows downward.
    if (kind == PlotAxisKind::X) {
      lo = PixelToValue(frame, a, r.left());
      hi = PixelToValue(frame, a, r.right());
    } else {
      lo = PixelToValue(frame, a, r.bottom());
      hi = PixelToValue(frame, a, r.top());
    }
    // The new span is at least 0.1% of the range remembered when the sequence began: an original
    // 0..1000 cannot be zoomed narrower than 1.
    const double minimum = 0.001 * (zoom_.max[k] - zoom_.min[k]);
    if (hi - lo < minimum) hi = lo + minimum;
    a.SetMin(lo);
    a.SetMax(hi);
  }
  state_.SetPlotting(true);
}

bool PlotWidget::Print(QPrinter& printer) {
  busy_ = true;
  // The guard's destructor clears busy_ on every way out, an exception included.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{busy_};
  BusyCursor cursor;
  QPainter painter;
  // If the printer cannot be started, the function returns false without a message.
  if (!painter.begin(&printer)) return false;
  try {
    // The page is given in printer pixels and the control's size as the client; the screen's
    // logical DPI scales the fonts.
    PrintXYGraph(painter, QSize(printer.width(), printer.height()), size(), logicalDpiY(), state_);
  } catch (const PlotError& e) {
    // The painter is ended before the message box opens.
    painter.end();
    ShowError(QStringLiteral("Print"), e.Text());
    return false;
  }
  painter.end();
  return true;
}

}  // namespace halvora
