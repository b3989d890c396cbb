/*
 * A widget that hands painting, resize follow-up, drag positions, clicks and tool tips to
 * std::function members set by its owner. It lays out its two scroll-bar panels itself and moves
 * the bars from the keyboard, the wheel and drags. A press records the start point and both bar
 * values. Each move asks dragTo for new values, and a release reports a click only if the pointer
 * never went past the slack. Partial wheel steps are kept in wheelRest_ between events.
 */
#include "platform/ScrollingCanvas.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace halvora {

namespace {
// Angle-delta units of one wheel notch; a touch pad sending 40 per event moves the bar one step on
// every third event.
constexpr int kWheelNotch = 120;
constexpr int kClickSlack = 3;  // pixels a click may move and still be a click
}  // namespace

// The bars sit inside their panels, which sit inside the canvas; none of them is placed until the
// first resize.
ScrollingCanvas::ScrollingCanvas(QWidget* parent, int topMargin) : QWidget(parent), topMargin_(topMargin) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  botPanel_ = new QWidget(this);
  botScrollBar_ = new QScrollBar(Qt::Horizontal, botPanel_);
  botScrollBar_->setObjectName(QStringLiteral("BotScrollBar"));
  sidePanel_ = new QWidget(this);
  sideScrollBar_ = new QScrollBar(Qt::Vertical, sidePanel_);
  sideScrollBar_->setObjectName(QStringLiteral("SideScrollBar"));
  for (QScrollBar* bar : {botScrollBar_, sideScrollBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the drawing
    // Any bar action puts the focus back on the canvas, so the arrow keys keep scrolling after the
    // user has used a bar.
    connect(bar, &QScrollBar::actionTriggered, this, [this] { setFocus(); });
  }
}

bool ScrollingCanvas::ScrollByKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      // triggerAction goes through the slider's own stepping, so the value stays in the bar's
      // range and actionTriggered fires, which keeps the focus here.
      botScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Right:
      botScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Up:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Down:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_PageUp:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderPageStepSub);
      return true;
    case Qt::Key_PageDown:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return true;
    default:
      return false;
  }
}

void ScrollingCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without a paint function only the widget's background shows.
  if (paint) paint(painter);
}

void ScrollingCanvas::resizeEvent(QResizeEvent*) {
  const int w = width();
  const int h = height();
  // With w = 400, h = 300 and topMargin 20, the bottom panel is at y 283, and the side panel is at
  // x 383, y 20 and 263 high.
  botPanel_->setGeometry(0, h - kBarThickness, w, kBarThickness);
  sidePanel_->setGeometry(w - kBarThickness, topMargin_, kBarThickness, std::max(0, h - topMargin_ - kBarThickness));
  // The side bar as high as its panel; the bottom bar one bar short of its
  // panel, leaving the corner free.
  sideScrollBar_->setGeometry(1, 0, kBarThickness, sidePanel_->height());
  // With w = 400 the bottom bar is 383 wide, one pixel below the panel's top edge.
  botScrollBar_->setGeometry(0, 1, std::max(0, w - kBarThickness), kBarThickness);
  if (resized) resized();
}

void ScrollingCanvas::mousePressEvent(QMouseEvent* event) {
  // A press of any button starts tracking.
  dragStart_ = event->position().toPoint();
  dragStartBars_ = QPoint(botScrollBar_->value(), sideScrollBar_->value());
  dragging_ = true;
  dragMoved_ = false;
}

void ScrollingCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint pos = event->position().toPoint();
  // Once the pointer has gone past the slack, the press no longer counts as a click, even if the
  // pointer comes back.
  if ((pos - dragStart_).manhattanLength() > kClickSlack) dragMoved_ = true;
  // Without dragTo the bars stay put, but movement is still tracked for click detection.
  if (!dragTo) return;
  const QPoint bars = dragTo(dragStartBars_, dragStart_, pos);
  botScrollBar_->setValue(bars.x());
  sideScrollBar_->setValue(bars.y());
}

void ScrollingCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // While another button is still held the drag goes on.
  if (event->buttons() != Qt::NoButton) return;
  const QPoint pos = event->position().toPoint();
  // A click needs both no earlier excursion and an end point within the slack of the start.
  const bool click = dragging_ && !dragMoved_ && (pos - dragStart_).manhattanLength() <= kClickSlack;
  dragging_ = false;
  if (click && clicked) clicked(pos);
}

void ScrollingCanvas::wheelEvent(QWheelEvent* event) {
  // Up and down move the side bar; sideways (a tilting wheel, or Shift) the
  // bottom bar. Small steps of a touch pad add up to whole notches.
  const QPoint delta = event->angleDelta();
  // Shift sends even a vertical wheel to the bottom bar.
  const bool across = std::abs(delta.x()) > std::abs(delta.y()) || (event->modifiers() & Qt::ShiftModifier);
  QScrollBar* bar = across ? botScrollBar_ : sideScrollBar_;
  // Only the larger axis counts. A delta of -200 leaves wheelRest_ at -200, gives -1 notch by
  // truncating division, and leaves -80.
  wheelRest_ += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  // A positive delta, from the wheel turned away from the user, lowers the value by whole single
  // steps.
  bar->setValue(bar->value() - notches * bar->singleStep());
  event->accept();
}

void ScrollingCanvas::keyPressEvent(QKeyEvent* event) {
  if (ScrollByKey(event->key()))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

bool ScrollingCanvas::event(QEvent* event) {
  // The event is handled here only when the owner set toolTipAt; otherwise the widget's default
  // handling runs.
  if (event->type() == QEvent::ToolTip && toolTipAt) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    // An empty text hides any tip still showing. True is returned in both cases, so the default
    // tool tip never appears.
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, this);
    return true;
  }
  return QWidget::event(event);
}

}  // namespace halvora
