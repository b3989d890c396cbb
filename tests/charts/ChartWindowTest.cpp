// The "Nuclides Table" window and the periodic-table dialog, driven by mouse
// and key events on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "ChartFixtures.h"
#include "charts/NuclideChartWindow.h"
#include "charts/PeriodicTableDialog.h"
#include "support/Fixtures.h"

namespace halvora {
namespace {

// Builds the event with its global position from mapToGlobal and delivers it through sendEvent,
// which runs the handler synchronously, so a test can check the window's state right after the
// call.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
// The helpers set button and buttons as a real mouse would: a press and a release name LeftButton
// as the button, a move names none, and only the held-button set tells a drag (LeftButton held)
// from a hover (nothing held).
void Press(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void DragTo(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
void Release(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
void Hover(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
void Click(QWidget* w, QPoint p) {
  Press(w, p);
  Release(w, p);
}

// Three nuclides over two elements, a small data set for opening a window.
NuclearData ChartData() {
  testing::Fixture fixture;
  fixture.AddNuclide("H-1", 1, "stable");
  fixture.AddNuclide("H-3", 1, "12.32 y");
  fixture.AddNuclide("He-4", 2, "stable");
  return fixture.Build();
}

// The window deletes itself on close, so it is tracked with a QPointer. frame is the outer size
// minus the client size, used later to turn a client size back into the outer size the signal
// reports.
TEST(NuclideChartWindow, OpensAtTheSharedSizeAndReportsItWhenClosed) {
  const NuclearData data = ChartData();
  QPointer<NuclideChartWindow> win = new NuclideChartWindow(data, QSize(600, 500));
  EXPECT_EQ(win->windowTitle(), "Nuclides Table");
  EXPECT_TRUE(win->testAttribute(Qt::WA_DeleteOnClose));
  win->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  EXPECT_EQ(win->OuterSize(), QSize(600, 500));  // frame included
  const QSize frame = win->OuterSize() - win->size();

  const QScrollBar* bot = win->BotScrollBar();
  const QScrollBar* side = win->SideScrollBar();
  // The bottom bar starts at 0 of its range 0..275 and the side bar at 110, its maximum; both step
  // by 1 and page by 5.
  EXPECT_EQ(std::make_tuple(bot->minimum(), bot->maximum(), bot->value(), bot->singleStep(), bot->pageStep()),
            std::make_tuple(0, 275, 0, 1, 5));
  EXPECT_EQ(std::make_tuple(side->minimum(), side->maximum(), side->value(), side->singleStep(), side->pageStep()),
            std::make_tuple(0, 110, 110, 1, 5));
  // The scroll bars run along the bottom and the right of the client area.
  const QWidget* area = win->ChartArea();
  // Each bar's near edge lies 16 pixels in from the client area's far edge, and each bar is 17
  // pixels shorter than the area, leaving the bottom-right corner uncovered.
  EXPECT_EQ(bot->mapTo(area, QPoint(0, 0)).y(), area->height() - 16);
  EXPECT_EQ(bot->width(), area->width() - 17);
  EXPECT_EQ(side->mapTo(area, QPoint(0, 0)).x(), area->width() - 16);
  EXPECT_EQ(side->height(), area->height() - 17);

  // processEvents lets the resize be handled before the chart picture is checked against the new
  // client size.
  win->resize(700, 560);
  QApplication::processEvents();
  EXPECT_EQ(win->ChartPicture().size(), area->size());
  EXPECT_EQ(bot->width(), area->width() - 17);

  QSize reported;
  QObject::connect(win, &NuclideChartWindow::closedWithSize, [&reported](QSize size) { reported = size; });
  win->close();
  // Closing with WA_DeleteOnClose only posts a deferred delete; delivering the DeferredDelete
  // events here is what makes the QPointer null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The reported size is the outer size: the 700x560 client area plus the frame measured earlier.
  EXPECT_EQ(reported, QSize(700, 560) + frame);
  EXPECT_TRUE(win.isNull());
}

// A 0x0 shared size falls back to an outer size of 575x470. WA_DeleteOnClose is cleared because
// the window lives on the stack, and a delete on close would free an object the stack owns.
TEST(NuclideChartWindow, EmptySharedSizeGivesTheDefault) {
  const NuclearData data = ChartData();
  NuclideChartWindow win(data, QSize(0, 0));
  win.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(win.OuterSize(), QSize(575, 470));
}

TEST(NuclideChartWindow, DragKeysAndPaintFollowTheScrollBars) {
  const NuclearData data = ChartData();
  NuclideChartWindow win(data, QSize(600, 500));
  win.setAttribute(Qt::WA_DeleteOnClose, false);
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  QWidget* area = win.ChartArea();
  win.SideScrollBar()->setValue(50);

  // The drag follows the total offset from the press point, not the step since the last move. 60
  // pixels up from the press takes the row from 50 to 51. The next move, 120 left and 30 up from
  // the press, gives column 2 and row 50 again. In these numbers 60 pixels make one step and 30
  // make none.
  Press(area, {200, 300});
  DragTo(area, {200, 240});  // 60 up
  EXPECT_EQ(win.Scroll(), (ChartScroll{0, 51}));
  DragTo(area, {80, 270});  // 120 left, 30 up
  EXPECT_EQ(win.Scroll(), (ChartScroll{2, 50}));
  Release(area, {80, 270});
  DragTo(area, {0, 0});  // no drag after the release
  EXPECT_EQ(win.Scroll(), (ChartScroll{2, 50}));

  area->setFocus();
  // Right adds one column (2 to 3). Down adds one row and PageDown a page step of 5, so the side
  // value goes 50, 51, 56.
  QTest::keyClick(area, Qt::Key_Right);
  QTest::keyClick(area, Qt::Key_Down);
  QTest::keyClick(area, Qt::Key_PageDown);
  EXPECT_EQ(win.Scroll(), (ChartScroll{3, 56}));

  // What the window shows is the chart of its current view.
  const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // ChartPicture renders the current size and scroll, so its equality with the grabbed widget
  // shows that painting follows the scroll bars.
  const QImage expected = win.ChartPicture();
  const QRect free(0, 0, area->width() - 17, area->height() - 17);  // not under the scroll bars
  EXPECT_EQ(shown.copy(free), expected.copy(free));

  // The copy action must put exactly the chart picture on the clipboard. Both sides are compared
  // in RGB32 because the clipboard image may come back in another format.
  win.findChild<QAction*>("mnCopyPic")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), expected);
}

// ---------------------------------------------------------------------------

class PeriodicDialog : public ::testing::Test {
 protected:
  // SetPeriodicLayout fills the fixture's elements before Build, and DrawTable runs before the
  // "Pic" child is looked up. If that child is missing, the test fails here rather than crashing
  // later.
  void SetUp() override {
    testing::SetPeriodicLayout(fixture);
    data = fixture.Build();
    dialog = std::make_unique<PeriodicTableDialog>(data, nullptr);
    dialog->DrawTable();
    pic = dialog->findChild<QWidget*>("Pic");
    ASSERT_NE(pic, nullptr);
  }
  // Uses the fixture's own element records, indexed by Z - 1, so the point comes from the test
  // layout rather than from the dialog.
  QPoint CentreOf(int z) const {
    const auto& e = fixture.elements[std::size_t(z - 1)];
    return PeriodicCellRect({e.TableColumn, e.TableRow}).center();
  }
  QString Label(const char* name) const { return dialog->findChild<QLabel*>(name)->text(); }
  // Runs PickElement with `during` acting inside its modal loop.
  int Pick(const std::function<void()>& during) {
    // A zero timer is how code gets into the loop that PickElement blocks in. Parenting both
    // timers to the dialog ties them to its lifetime.
    QTimer::singleShot(0, dialog.get(), during);
    QTimer::singleShot(5000, dialog.get(), [this] { dialog->done(QDialog::Rejected); });  // never hang
    return dialog->PickElement();
  }
  testing::Fixture fixture;
  NuclearData data;
  std::unique_ptr<PeriodicTableDialog> dialog;
  QWidget* pic = nullptr;
};

TEST_F(PeriodicDialog, HoverShowsTheElementAndKeepsItOverEmptyPlaces) {
  // The dialog's fixed size and its picture are checked before it is shown, right after DrawTable.
  EXPECT_EQ(dialog->size(), QSize(640, 395));
  EXPECT_EQ(dialog->Picture(), PeriodicTablePicture(data));
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  // Nothing is named before the mouse is over an element (no stale element
  // that is not the one under the mouse).
  EXPECT_EQ(Label("Symbol") + Label("Name") + Label("State"), "");

  Hover(pic, CentreOf(10));
  EXPECT_EQ(dialog->HoverElement(), 10);
  EXPECT_EQ(Label("Symbol") + "|" + Label("Name") + "|" + Label("State"), "Ne|Neon|Gas");
  // Over a gap HoverElement drops to 0, but the labels keep the last element, Neon.
  Hover(pic, {300, 40});  // between H and He
  EXPECT_EQ(dialog->HoverElement(), 0);
  EXPECT_EQ(Label("Name"), "Neon");
  Hover(pic, {2, 3});  // left of and above the grid: still hydrogen's cell
  EXPECT_EQ(dialog->HoverElement(), 1);
  Hover(pic, CentreOf(80));
  // Mercury checks the State label for a liquid, after the gas seen for neon.
  EXPECT_EQ(Label("Symbol") + "|" + Label("Name") + "|" + Label("State"), "Hg|Mercury|Liquid");
}

// Each Click follows a Hover to the same point, as a real mouse would move there first. The dialog
// must still be visible after the click on the gap. The click on iron then ends PickElement with
// 26 and hides the dialog.
TEST_F(PeriodicDialog, ClickOnAnEmptyPlaceKeepsItOpenClickOnAnElementChoosesIt) {
  bool openAfterEmptyClick = false;
  const int z = Pick([&] {
    Hover(pic, {300, 40});
    Click(pic, {300, 40});
    openAfterEmptyClick = dialog->isVisible();
    Hover(pic, CentreOf(26));
    Click(pic, CentreOf(26));
  });
  EXPECT_TRUE(openAfterEmptyClick);
  EXPECT_EQ(z, 26);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PeriodicDialog, ClosingWithoutAChoiceReturnsZero) {
  // Choosing uranium first means a later 0 cannot be a result left over from an earlier pick.
  ASSERT_EQ(Pick([&] { Click(pic, CentreOf(92)); }), 92);
  const std::pair<const char*, std::function<void()>> closers[] = {
      {"Cancel", [&] { dialog->findChild<QPushButton*>("CancelBtn")->click(); }},
      {"Escape", [&] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
      {"close box", [&] { dialog->close(); }},
  };
  // Each closer runs in its own PickElement call. The result is 0 every time, and closing does not
  // clear the hovered element, which stays 26.
  for (const auto& [name, closer] : closers) {
    const int z = Pick([&] {
      Hover(pic, CentreOf(26));
      closer();
    });
    EXPECT_EQ(z, 0) << name;
    EXPECT_EQ(dialog->HoverElement(), 26) << name;
  }
}

TEST_F(PeriodicDialog, CopiesThePicture) {
  // The clipboard is cleared before each copy, so the second check cannot pass on the first copy's
  // image; the button and the menu action must both copy the same picture.
  QGuiApplication::clipboard()->clear();
  dialog->findChild<QPushButton*>("CopyBtn")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), dialog->Picture());
  QGuiApplication::clipboard()->clear();
  dialog->findChild<QAction*>("mnCopy")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), dialog->Picture());
}

}  // namespace
}  // namespace halvora

namespace halvora {
namespace {

// The WCAG 2 contrast ratio, written out here from its definition.
double Wcag(const QColor& a, const QColor& b) {
  // Converts each 0..255 channel to linear light with the sRGB transfer curve, then weights red,
  // green and blue by 0.2126, 0.7152 and 0.0722.
  auto lum = [](const QColor& c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
  };
  // Adding 0.05 to each luminance and dividing the larger by the smaller gives a ratio of at least
  // 1; for black and white it is 1.05 / 0.05 = 21.
  const double x = lum(a) + 0.05, y = lum(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}

}  // namespace

TEST(NuclideChartText, EveryTextOnEveryCellColourReachesAA) {
  EXPECT_NEAR(Wcag(Qt::black, Qt::white), 21.0, 1e-9);
  // ContrastRatio is the code under test, held to the same 21 as the formula written out above.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  const QColor navy(0, 0, 128), green(0, 128, 0);
  EXPECT_LT(Wcag(green, QColor(0, 255, 0)), 4.5);  // the fault: green half-lives on lime
  // For each of the seven key colours and both text colours, ReadableTextColour must return a
  // colour with a ratio of at least 4.5. When the text colour already reaches 4.5 against that
  // key, it must be returned unchanged.
  const QList<ChartColourKey> keys = ChartColourKeys();
  ASSERT_EQ(keys.size(), 7);
  for (const ChartColourKey& key : keys) {
    for (const QColor& text : {navy, green}) {
      const QColor used = ReadableTextColour(text, key.colour);
      EXPECT_GE(Wcag(used, key.colour), 4.5) << key.meaning.toStdString() << " " << text.name().toStdString();
      // A colour that is readable already is kept.
      if (Wcag(text, key.colour) >= 4.5) {
        EXPECT_EQ(used, text) << key.meaning.toStdString();
      }
    }
  }
  // The cell colours themselves are the chart's own.
  EXPECT_EQ(keys[0].colour, HalfLifeColour("1 s"));
  EXPECT_EQ(keys[1].colour, QColor(0, 255, 0));
}

TEST(NuclideChartText, AHalfLifeWiderThanItsCellStaysInIt) {
  testing::Fixture fixture;
  fixture.AddNuclide("H-1", 1, "stable");
  fixture.AddNuclide("U-238", 92, "4.468123456E9 y");  // wider than a cell
  fixture.AddNuclide("U-239", 92, "23.45 m");
  const NuclearData data = fixture.Build();
  const QSize size(575, 470);
  // ScrollToShow picks the scroll that brings mass 238 at Z 92 into a 575x470 view. The grid built
  // from the same size and scroll then locates U-238's cell in the picture.
  const ChartScroll scroll = ScrollToShow(size, 238, 92, ChartMassScrollMax(data));
  const QImage picture = NuclideChartPicture(data, size, scroll);
  const ChartGrid grid = MakeChartGrid(size, scroll);
  const QRect cell = ChartCellRect(grid.ColumnOfMass(238), grid.RowOfZ(92));
  ASSERT_TRUE(picture.rect().contains(cell));
  // Left of U-238's cell and in U-239's cell (to its right) every pixel of the
  // half-life row is the ground of that place: nothing of the long text.
  const QColor lime(0, 255, 0);
  // The half-life text is taken to sit 30 pixels below the cell top. Thirteen pixel rows, from 4
  // above that line to 8 below it, are scanned.
  const int lifeRow = cell.top() + 30;
  int foreign = 0;
  for (int y = lifeRow - 4; y <= lifeRow + 8; ++y) {
    for (int x = cell.right() + 2; x < cell.right() + 6; ++x)  // U-239's own text starts further right
      if (picture.pixelColor(x, y) != lime) ++foreign;
    // Left of the cell only white or (192, 192, 192) may appear; any other colour is counted as
    // foreign.
    for (int x = cell.left() - 8; x < cell.left() - 1; ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c != Qt::white && c != QColor(192, 192, 192)) ++foreign;
    }
  }
  EXPECT_EQ(foreign, 0);
}

TEST(NuclideChartWindow, ClickSelectsHoverTellsAndOpensOnTheNuclideShown) {
  testing::Fixture fixture;
  fixture.AddNuclide("H-1", 1, "stable");
  const int u238 = fixture.AddNuclide("U-238", 92, "4.468E9 y");
  const int th234 = fixture.AddNuclide("Th-234", 90, "24.1 d");
  fixture.AddBranch(u238, th234, "100", "a");
  const NuclearData data = fixture.Build();
  QPointer<NuclideChartWindow> win = new NuclideChartWindow(data, QSize(600, 500));
  // Calling ShowNuclide before show makes the window open scrolled to U-238. processEvents lets
  // the layout settle before the grid is built from the area's size.
  win->ShowNuclide(u238);
  win->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  QApplication::processEvents();
  QWidget* area = win->ChartArea();
  const ChartGrid grid = MakeChartGrid(area->size(), win->Scroll());
  ASSERT_TRUE(grid.InView(grid.ColumnOfMass(238), grid.RowOfZ(92)));  // opened on U-238
  const QPoint centre = ChartCellRect(grid.ColumnOfMass(238), grid.RowOfZ(92)).center();
  // Hit-testing the cell centre gives U-238's index; the point (5, 5) lies on no nuclide and gives
  // nullopt.
  EXPECT_EQ(ChartNuclideAt(data, area->size(), win->Scroll(), centre), u238);
  EXPECT_EQ(ChartNuclideAt(data, area->size(), win->Scroll(), QPoint(5, 5)), std::nullopt);

  // The tooltip must carry the name, the half-life as stored, and the alpha branch written as mode
  // and percent.
  const QString tip = ChartToolTip(data, u238);
  EXPECT_TRUE(tip.contains("U-238")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("4.468E9 y")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("a 100%")) << tip.toStdString();

  QList<int> chosen;
  QObject::connect(win, &NuclideChartWindow::nuclideChosen, [&](int i) { chosen << i; });
  // One click emits nuclideChosen once, with U-238's index.
  Click(area, centre);
  EXPECT_EQ(chosen, QList<int>{u238});
  // A drag is a scroll, never a choice.
  Press(area, centre);
  DragTo(area, centre + QPoint(60, 0));
  Release(area, centre + QPoint(60, 0));
  EXPECT_EQ(chosen.size(), 1);
  EXPECT_NE(win->findChild<QWidget*>("Legend"), nullptr);
  // The window was created with new and never closed, so it is deleted by hand.
  delete win.data();
}

}  // namespace halvora
