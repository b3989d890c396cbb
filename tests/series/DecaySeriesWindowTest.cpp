// The series window: opening, views, scroll ranges, dragging, the filter,
// copying, printing and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "SeriesTestSupport.h"
#include "platform/Messages.h"
#include "series/DecaySeriesWindow.h"

using namespace halvora;
using namespace series_test;

namespace {

// Opens a series window and waits until it is exposed, so its size, scroll ranges and painting are
// in place before a test reads them. The destructor deletes the window; if the window is already
// gone, the nulled QPointer makes that delete do nothing.
struct OpenWindow {
  explicit OpenWindow(const NuclearData& data, int index, QSize size = QSize(575, 470)) {
    win = OpenSeriesWindow(data, index, size);
    if (win) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
    }
  }
  ~OpenWindow() { delete win.data(); }
  QPointer<DecaySeriesWindow> win;
};

// Presses, moves and releases the left button at canvas coordinates. The tests turn the pixel
// distance between from and to into whole scroll steps.
void Drag(QWidget* canvas, QPoint from, QPoint to) {
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

}  // namespace

TEST(SeriesWindow, OpensWithTheChainViewFilterOnAndItsCaption) {
  const ChartSeries s = MakeChartSeries();
  OpenWindow open(s.data, s.u238);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), "Decay Series for Uranium : U-238");
  // The outer frame, not the client area, gets the requested 575 x 470.
  EXPECT_EQ(win->frameGeometry().size(), QSize(575, 470));
  EXPECT_EQ(win->View(), SeriesViewKind::Chain);
  EXPECT_EQ(win->BranchThreshold(), kFilterOnThreshold);
  EXPECT_TRUE(win->MenuAction("mnLinear")->isChecked());
  EXPECT_FALSE(win->MenuAction("mnTable")->isChecked());
  EXPECT_TRUE(win->MenuAction("mnShowMainDaug")->isChecked());
  // The caption states the threshold the filter uses.
  EXPECT_EQ(win->MenuAction("mnShowMainDaug")->text(), "Only Show Daughters of 2% Probability or More");
  // Ties the 2% in the caption to the threshold constant the filter uses.
  EXPECT_EQ(kFilterOnThreshold, 2);
  EXPECT_TRUE(win->SpButChain()->isChecked());
  EXPECT_EQ(win->SpButChain()->geometry(), QRect(4, 2, 117, 21));
  EXPECT_EQ(win->SpButChart()->geometry(), QRect(122, 2, 117, 21));
  EXPECT_EQ(win->MenuAction("mnCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
  // The chain view's ranges, set by the resize that comes with showing.
  EXPECT_EQ(win->BotScrollBar()->maximum(), 250);
  EXPECT_EQ(win->SideScrollBar()->maximum(), 500);
  EXPECT_EQ(win->BotScrollBar()->value(), 0);
  EXPECT_EQ(win->SideScrollBar()->value(), 0);
  // Scroll bars along the bottom (17 short of the corner) and the right.
  const QSize client = win->ClientSize();
  // Both bars leave 17 pixels for the corner, and the side bar also starts below the 25-pixel bar
  // at the top.
  EXPECT_EQ(win->BotScrollBar()->width(), client.width() - 17);
  EXPECT_EQ(win->SideScrollBar()->height(), client.height() - 25 - 17);

  // The window shows the buffer below the 25-pixel bar, as the picture of the
  // current view (apart from the areas under the scroll bars).
  const QImage shown = win->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = win->ViewPicture();
  const QRect visible(0, 0, client.width() - 17, client.height() - 25 - 17);
  // The grab is compared from 25 pixels down against the view picture from its origin, over the
  // area the scroll bars leave uncovered.
  EXPECT_EQ(shown.copy(visible.translated(0, 25)), picture.copy(visible));
  // More than 50 navy-ish pixels shows something was drawn, so the equality above is not between
  // two blank images.
  EXPECT_GT(CountPixels(picture, visible, IsNavyish), 50);
}

// Xx-abc has no number after its dash, so no window opens and the count of series windows does not
// change. Two requests for Co-60 give two separate windows.
TEST(SeriesWindow, NothingOpensWithoutAMassNumberAndEveryRequestOpensAWindow) {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int bad = f.AddNuclide("Xx-abc", 110);
  const int good = f.AddNuclide("Co-60", 27, "5.27 y");
  const NuclearData data = f.Build();
  // Counts the top-level widgets that are series windows; taking the difference from before
  // cancels out any windows left from other tests.
  auto seriesWindows = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<DecaySeriesWindow*>(w) != nullptr;
    return n;
  };
  const int before = seriesWindows();
  EXPECT_EQ(OpenSeriesWindow(data, bad, {575, 470}), nullptr);
  EXPECT_EQ(seriesWindows(), before);
  OpenWindow first(data, good);
  OpenWindow second(data, good);
  ASSERT_TRUE(first.win && second.win);
  EXPECT_NE(first.win.data(), second.win.data());
  EXPECT_EQ(seriesWindows(), before + 2);
}

TEST(SeriesWindow, ViewChangesSetRangesAndStartPositions) {
  const ChartSeries s = MakeChartSeries();
  OpenWindow open(s.data, s.u238);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);
  const QSize client = win->ClientSize();

  win->MenuAction("mnTable")->trigger();
  const SeriesChartGrid grid = SeriesChartGridFor(client);
  EXPECT_EQ(win->View(), SeriesViewKind::Chart);
  EXPECT_TRUE(win->SpButChart()->isChecked());
  EXPECT_FALSE(win->MenuAction("mnLinear")->isChecked());
  // The chart's ranges come from the grid that fits the client size: down is 92 - rowCount + 2 and
  // across is (238 - colCount + 3) / 2, each at least 0. For example, 30 columns give (238 - 30 +
  // 3) / 2 = 105 across. The chart starts 3 rows down.
  EXPECT_EQ(win->SideScrollBar()->maximum(), std::max(0, 92 - grid.rowCount + 2));
  EXPECT_EQ(win->BotScrollBar()->maximum(), std::max(0, (238 - grid.colCount + 3) / 2));
  EXPECT_EQ(win->SideScrollBar()->value(), 3);
  EXPECT_EQ(win->BotScrollBar()->value(), 0);
  EXPECT_EQ(win->ViewState().vertPos, 3);

  // Choosing the shown view again starts it afresh.
  win->BotScrollBar()->setValue(7);
  win->SideScrollBar()->setValue(9);
  // Clicking the button of the view already shown starts it afresh, moving the positions from 7
  // and 9 back to 0 and 3.
  QTest::mouseClick(win->SpButChart(), Qt::LeftButton);
  EXPECT_EQ(win->BotScrollBar()->value(), 0);
  EXPECT_EQ(win->SideScrollBar()->value(), 3);

  QTest::mouseClick(win->SpButChain(), Qt::LeftButton);
  EXPECT_EQ(win->View(), SeriesViewKind::Chain);
  EXPECT_TRUE(win->MenuAction("mnLinear")->isChecked());
  EXPECT_EQ(win->SideScrollBar()->maximum(), 500);
  EXPECT_EQ(win->SideScrollBar()->value(), 0);
  win->SideScrollBar()->setValue(12);
  // Choosing the chain view while it is shown likewise moves the side bar from 12 back to 0.
  win->MenuAction("mnLinear")->trigger();
  EXPECT_EQ(win->SideScrollBar()->value(), 0);

  // Resizing sets the chart's ranges for the new client size and keeps the
  // position within them.
  win->MenuAction("mnTable")->trigger();
  win->SideScrollBar()->setValue(win->SideScrollBar()->maximum());
  // The larger client size gives a larger grid and a new maximum down. A position set at the old
  // maximum ends at the new one, and the view state follows the bar.
  win->resize(win->size() + QSize(200, 300));
  const SeriesChartGrid larger = SeriesChartGridFor(win->ClientSize());
  EXPECT_EQ(win->SideScrollBar()->maximum(), 92 - larger.rowCount + 2);
  EXPECT_EQ(win->SideScrollBar()->value(), win->SideScrollBar()->maximum());
  EXPECT_EQ(win->ViewState().vertPos, win->SideScrollBar()->value());
}

TEST(SeriesWindow, DraggingMovesByWholeStepsOfTheView) {
  const ChartSeries s = MakeChartSeries();
  OpenWindow open(s.data, s.u238);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);
  QWidget* canvas = win->Canvas();

  win->SetView(SeriesViewKind::Chart);
  // Dragging left scrolls right: 120 pixels give 2 steps. The 49-pixel drag below gives none, so
  // distances are cut to whole steps, not rounded.
  Drag(canvas, {300, 200}, {180, 200});  // 120 pixels left
  EXPECT_EQ(win->BotScrollBar()->value(), 2);
  EXPECT_EQ(win->SideScrollBar()->value(), 3);
  Drag(canvas, {300, 200}, {251, 200});  // 49 pixels
  EXPECT_EQ(win->BotScrollBar()->value(), 2);
  // Dragging up moves further down the chart, here by two rows, from 3 to 5.
  Drag(canvas, {300, 300}, {300, 200});  // 100 pixels up: two rows down the chart
  EXPECT_EQ(win->SideScrollBar()->value(), 5);
  // A drag of 300 pixels right and down would take both bars below 0, so both stop at 0.
  Drag(canvas, {100, 100}, {400, 400});  // clamped at 0
  EXPECT_EQ(win->BotScrollBar()->value(), 0);
  EXPECT_EQ(win->SideScrollBar()->value(), 0);
  // A move without a press changes nothing.
  QTest::mouseMove(canvas, {10, 10});
  EXPECT_EQ(win->BotScrollBar()->value(), 0);

  // In the chain view the unit is CharWidth.
  win->SetView(SeriesViewKind::Chain);
  const int cw = win->CharWidth();
  ASSERT_GT(cw, 0);
  // Dragging 3 character widths left and 2 widths plus cw - 1 pixels up gives 3 and 2, because the
  // part short of a third step up is dropped.
  Drag(canvas, {400, 300}, {400 - 3 * cw, 300 - 2 * cw - (cw - 1)});
  EXPECT_EQ(win->BotScrollBar()->value(), 3);
  EXPECT_EQ(win->SideScrollBar()->value(), 2);
  EXPECT_EQ(win->ViewState().horzPos, 3);
}

TEST(SeriesWindow, FilterOptionTogglesTheThresholdButNotTheText) {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int r = f.AddNuclide("Po-218", 84, "3.1 m");
  const int pb = f.AddNuclide("Pb-214", 82, "26.8 m");
  const int at = f.AddNuclide("At-218", 85, "1.5 s");
  f.AddBranch(r, pb, "99.98", "a");
  f.AddBranch(r, at, "0.02", "b-");
  const NuclearData data = f.Build();
  OpenWindow open(data, r);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);
  const QString text = win->CopyText();
  const QImage filtered = win->ViewPicture();

  // Po-218's 0.02% branch to At-218 lies below the 2% threshold, so the filtered picture has
  // nothing in the band where a second row would go. Turning the filter off draws At-218 there.
  win->MenuAction("mnShowMainDaug")->trigger();
  EXPECT_FALSE(win->MenuAction("mnShowMainDaug")->isChecked());
  EXPECT_EQ(win->BranchThreshold(), kFilterOffThreshold);
  const QImage all = win->ViewPicture();
  EXPECT_NE(all, filtered);  // At-218 on a second row
  EXPECT_GT(CountPixels(all, QRect(0, 70, 400, 70), IsNavyish), 10);
  EXPECT_EQ(CountPixels(filtered, QRect(0, 70, 400, 70), IsNavyish), 0);
  // The copied text lists both daughters whatever the threshold, so it is the same before and
  // after the toggle.
  EXPECT_EQ(win->CopyText(), text);
  EXPECT_EQ(text,
            "  Po-218 (3.1 m)           = Pb-214 (26.8 m, 99.98%)\r\n"
            "                           = At-218 (1.5 s, 0.02%)\r\n");

  win->MenuAction("mnShowMainDaug")->trigger();
  EXPECT_EQ(win->BranchThreshold(), kFilterOnThreshold);
  // Turning the filter back on redraws exactly the first picture.
  EXPECT_EQ(win->ViewPicture(), filtered);
}

TEST(SeriesWindow, CopiesTextAndPictureAndPrintsWithTheCaption) {
  const ChartSeries s = MakeChartSeries();
  OpenWindow open(s.data, s.u238);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);

  // The copied text gives each daughter's half-life and branch percentage: 90.00% and 10.00% for
  // U-238's two branches, and 100% for Th-234's only one.
  win->MenuAction("mnCopy")->trigger();
  // Every member with its half-life and the percentage of its branch.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "  U-238 (4.468E9 y)         = Th-234 (24.1 d, 90.00%)   = Pa-234 (stable, 100%)\r\n"
            "                            = Np-238 (2.117 d, 10.00%)\r\n");

  win->SetView(SeriesViewKind::Chart);
  win->MenuAction("mnCopyPic")->trigger();
  const QImage copied = QApplication::clipboard()->image();
  // The copied picture matches the whole picture, not just the part in view.
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), win->WholePicture());

  halvora::testing::TempDir dir;
  const QString pdf = QString::fromStdString((dir.path() / "series.pdf").string());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // Printing to a PDF printer must succeed and write a file that begins with the PDF marker.
  ASSERT_TRUE(win->PrintTo(printer));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST(SeriesWindow, ClosingReportsTheOuterSize) {
  const ChartSeries s = MakeChartSeries();
  DecaySeriesWindow* win = OpenSeriesWindow(s.data, s.u238, {640, 480});
  ASSERT_TRUE(win);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  EXPECT_EQ(win->frameGeometry().size(), QSize(640, 480));
  QPointer<DecaySeriesWindow> guard(win);
  QSignalSpy spy(win, &DecaySeriesWindow::closedWithSize);
  win->resize(win->size() + QSize(30, 20));
  win->MenuAction("mnClose")->trigger();
  ASSERT_EQ(spy.count(), 1);
  // The signal carries the outer size after the resize: 640 x 480 plus 30 x 20 gives 670 x 500.
  EXPECT_EQ(spy.at(0).at(0).toSize(), QSize(670, 500));
  // Deferred deletions run only when their posted events are delivered, so they are flushed here
  // before the guard is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());  // destroyed, not hidden

  // A size the settings file rejected (0) opens the window at 575 x 470.
  OpenWindow fallback(s.data, s.u238, QSize(0, 0));
  ASSERT_TRUE(fallback.win);
  EXPECT_EQ(fallback.win->frameGeometry().size(), QSize(575, 470));
}

TEST(SeriesWindow, ALoopInTheDataIsReportedOnceInTheCaption) {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int a = f.AddNuclide("Rn-220", 86, "55.6 s");
  const int b = f.AddNuclide("Po-216", 84, "0.145 s");
  f.AddBranch(a, b, "100", "a");
  // Rn-220 and Po-216 each decay fully into the other, so the chain never ends. The caption marks
  // the series incomplete and names 200 generations, and drawing the chart afterwards leaves it
  // unchanged.
  f.AddBranch(b, a, "100", "a");
  const NuclearData data = f.Build();
  OpenWindow open(data, a);
  DecaySeriesWindow* win = open.win;
  ASSERT_TRUE(win);
  win->Canvas()->grab();  // paints
  const QString caption = win->windowTitle();
  EXPECT_TRUE(caption.startsWith("Decay Series for Radon : Rn-220 - incomplete: ")) << caption.toStdString();
  EXPECT_TRUE(caption.contains("200 generations"));
  win->SetView(SeriesViewKind::Chart);
  win->Canvas()->grab();
  EXPECT_EQ(win->windowTitle(), caption);
}
