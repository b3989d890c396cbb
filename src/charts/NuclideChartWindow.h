#pragma once
// The "Nuclides Table" window: the chart of the nuclides with two scroll
// bars, dragging, copy as picture and printing. A new window for every
// request; it deletes itself when closed and reports its outer size then, so
// that the next chart window opens at that size.
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QSize>

#include "charts/NuclideChart.h"
#include "data/NuclearData.h"

class QAction;
class QScrollBar;
class QWidget;

namespace halvora {

class ScrollingCanvas;

class NuclideChartWindow : public QMainWindow {
  Q_OBJECT

 public:
  // outerSize is the shared chart-window size; an empty size gives 575 x 470.
  NuclideChartWindow(const NuclearData& data, QSize outerSize, QWidget* parent = nullptr);

  // Draws the whole chart, at the current scroll positions, onto a surface
  // of w x h pixels taken as the client area.
  void DrawTable(QPainter& canvas, int w, int h) const;
  // The chart of the client area as a new picture (copy and print).
  QImage ChartPicture() const;

  ChartScroll Scroll() const;
  QScrollBar* BotScrollBar() const;
  QScrollBar* SideScrollBar() const;
  QWidget* ChartArea() const;
  // The window's size with its frame, as reported when it closes.
  QSize OuterSize() const;

  // Scrolls so that the nuclide's cell is in the middle of the chart (when
  // the window has its size, if it has not yet).
  void ShowNuclide(int index);
  // What a click at a point of the chart area does: the nuclide there is
  // chosen (nuclideChosen), if there is one.
  void ClickAt(QPoint pos);

 signals:
  void closedWithSize(QSize outerSize);
  // A click on the cell of a nuclide.
  void nuclideChosen(int index);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PaintChart(QPainter& painter);
  void ApplyShownNuclide();
  void scrollChart();
  void copyOrPrint(int tag);
  void pageSetup();
  void MakeMenus();
  void MakeLegend();

  const NuclearData& data_;
  QSize requestedOuter_;
  bool frameFitted_ = false;
  ScrollingCanvas* canvas_ = nullptr;
  QImage buffer_;
  mutable ChartTextCache texts_;
  bool bufferStale_ = true;
  int shownNuclide_ = -1;
};

}  // namespace halvora
