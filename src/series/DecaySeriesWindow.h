#pragma once
// The decay series window: one nuclide's series as a decay chain or as a
// tri-linear chart, copied as text or as a picture, and printed. Every request
// opens a further window; it is destroyed when closed and reports its outer
// size, which the main window keeps as the shared chart-window size.
#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include "series/SeriesDraw.h"
#include "series/SeriesModes.h"
#include "series/SeriesWalk.h"

class QAction;
class QPrinter;
class QScrollBar;
class QToolButton;
class QWidget;

namespace halvora {

class ScrollingCanvas;

class DecaySeriesWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window at the given outer size (the shared chart-window size; a size
  // of 100 pixels or less on either side gives 575 x 470). It shows nothing
  // until ShowSeries.
  DecaySeriesWindow(const NuclearData& data, QSize outerSize, QWidget* parent = nullptr);
  ~DecaySeriesWindow() override;

  // Stores the root, turns the filter on, sets the caption and shows the
  // window centred on the screen.
  void ShowSeries(int index, int z, int a);

  // What the window shows now.
  const SeriesViewState& ViewState() const { return state_; }
  SeriesViewKind View() const { return state_.view; }
  int BranchThreshold() const { return state_.threshold; }
  int CharWidth() const { return charWidth_; }
  QSize ClientSize() const;
  QScrollBar* BotScrollBar() const;
  QScrollBar* SideScrollBar() const;
  QWidget* Canvas() const;
  QToolButton* SpButChain() const { return spButChain_; }
  QToolButton* SpButChart() const { return spButChart_; }
  QAction* MenuAction(const QString& name) const;  // by its control name, such as "mnLinear"

  // The off-screen picture of the window, redrawn on every paint.
  const QImage& Buffer() const { return buffer_; }
  // The current view drawn into a new white picture of the client size.
  QImage ViewPicture() const;
  // The whole drawing of the current view, every member in it (what Copy as
  // Picture copies and what is printed).
  QImage WholePicture() const;
  // The text copy of the series (every line ending in CR LF).
  QString CopyText() const;

  // Handlers of the menu items and buttons.
  void SetView(SeriesViewKind view);  // mnLinear, mnTable, SpButChain, SpButChart
  void toggleBranchFilter();          // the branch filter on or off
  void copyText();                    // Copy as Text
  void copyPicture();                 // Copy as Picture
  void printPage();                   // print dialog, then PrintTo(SharedPrinter())
  void pageSetup();                   // printer set-up dialog
  void exportMembersAsCsv();          // File > Export as CSV...: the members shown
  void copyMembersTable();            // Edit > Copy Table: the same, tab-separated
  // Prints the whole drawing of the current view with the caption as title,
  // scaled to the page; false when the
  // printer cannot be started.
  bool PrintTo(QPrinter& printer) const;

  // Asks for a repaint; the paint handler redraws the whole buffer (walking
  // the series afresh) and shows it below the button bar.
  void FormPaint();

 signals:
  // Emitted when the window closes, with its outer size.
  void closedWithSize(QSize outerSize);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class ScrollingCanvas;
  void AddTableCommands();
  void RenderBuffer();
  void FormResize();
  void SetRanges(bool initial);
  void ApplyOuterSize();

  const NuclearData& data_;
  SeriesViewState state_;
  QString caption_;
  bool problemShown_ = false;
  QSize outerSize_;
  bool readyToPaint_ = false;
  int charWidth_ = 12;
  QImage buffer_;

  ScrollingCanvas* canvas_ = nullptr;
  QWidget* panelTop_ = nullptr;
  QToolButton* spButChain_ = nullptr;
  QToolButton* spButChart_ = nullptr;
  QAction* mnLinear_ = nullptr;
  QAction* mnTable_ = nullptr;
  QAction* mnShowMainDaug_ = nullptr;
};

// The caption of the branch filter, stating its threshold.
QString BranchFilterCaption();

// What the main window's openDecaySeries does for nuclide `index`: nothing
// (nullptr) when its name has no numeric mass number, otherwise a new series
// window at outerSize, shown with ShowSeries. The window deletes itself when
// closed and then emits closedWithSize.
DecaySeriesWindow* OpenSeriesWindow(const NuclearData& data, int index, QSize outerSize, QWidget* parent = nullptr);

}  // namespace halvora
