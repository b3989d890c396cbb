#pragma once
// A drawing area with two scroll bars, shared by the windows that show a
// drawing larger than themselves (the chart of the nuclides, the decay
// series): a horizontal bar on a panel along the bottom and a vertical one on
// a panel along the right, below an optional top bar. Dragging with the
// mouse, the wheel and the arrow and page keys move the bars; the owner reads
// the bars' values and paints.
#include <QPoint>
#include <QWidget>
#include <functional>

class QScrollBar;

namespace halvora {

class ScrollingCanvas : public QWidget {
  Q_OBJECT

 public:
  // topMargin: the height of a bar the owner lays along the top; the right
  // panel starts below it.
  explicit ScrollingCanvas(QWidget* parent, int topMargin = 0);

  QScrollBar* BotScrollBar() const { return botScrollBar_; }
  QScrollBar* SideScrollBar() const { return sideScrollBar_; }
  QWidget* BotPanel() const { return botPanel_; }
  QWidget* SidePanel() const { return sidePanel_; }

  // Left and right move the bottom bar by one step; up and down the side bar
  // by one step, page up and page down by a page. False for any other key.
  bool ScrollByKey(int key);

  // What the owner draws, on every paint.
  std::function<void(QPainter&)> paint;
  // After a resize, once the panels are laid out.
  std::function<void()> resized;
  // The bar positions while dragging: from the positions and the point where
  // the drag began, and the point the mouse is at now.
  std::function<QPoint(QPoint startBars, QPoint startPos, QPoint pos)> dragTo;
  // A press and release without a drag (at most 3 pixels of movement).
  std::function<void(QPoint pos)> clicked;
  // The tool tip at a point, or an empty text for none.
  std::function<QString(QPoint pos)> toolTipAt;

  static constexpr int kBarThickness = 17;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int topMargin_;
  QWidget* botPanel_ = nullptr;
  QWidget* sidePanel_ = nullptr;
  QScrollBar* botScrollBar_ = nullptr;
  QScrollBar* sideScrollBar_ = nullptr;
  bool dragging_ = false;
  bool dragMoved_ = false;
  QPoint dragStart_;
  QPoint dragStartBars_;
  int wheelRest_ = 0;
};

}  // namespace halvora
