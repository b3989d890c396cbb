// The whole series drawing (Copy as Picture, printing): every member of a long
// real series is inside the picture, in both views, and the window copies and
// prints that picture, not the part it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "SeriesTestSupport.h"
#include "data/NuclideQueries.h"
#include "platform/RecordText.h"
#include "series/DecaySeriesWindow.h"
#include "series/SeriesExtent.h"
#include "support/RealData.h"

using namespace halvora;
using namespace series_test;

namespace {

SeriesViewState Th232(SeriesViewKind view) {
  const NuclearData& data = *halvora::testing::RealData();
  SeriesViewState state;
  state.root = *SeriesRootOf(data, halvora::testing::RealNuclide("Th-232"));
  state.view = view;
  return state;
}

int NavyPixels(const QImage& picture, const QRect& where) { return CountPixels(picture, where, IsNavyish); }

}  // namespace

TEST(WholeSeriesPicture, Thorium232ChainHoldsEveryMember) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const SeriesViewState state = Th232(SeriesViewKind::Chain);
  const QImage picture = WholeSeriesPicture(data, state);
  const SeriesWalk walk = ChainWalk(data, state.root.nuclide, state.threshold);
  QStringList names;
  QImage probe(1, 1, QImage::Format_RGB32);
  SetSeriesResolution(probe);
  const int cw = QFontMetrics(SeriesFont(12), &probe).horizontalAdvance('H');
  const QFontMetrics nameMetrics(SeriesFont(16), &probe);
  for (const SeriesMember& m : walk.members) {
    const QString name = FromRecord(data.Nuclide(m.nuclide).Name);
    names << name;
    // The member's name as DrawLinear places it, whole inside the picture.
    const QRect place(12 * cw * m.depth + 20, 70 * m.row + 10, nameMetrics.horizontalAdvance(name),
                      nameMetrics.height());
    EXPECT_TRUE(picture.rect().contains(place)) << name.toStdString();
    EXPECT_GT(NavyPixels(picture, place), 20) << name.toStdString();
  }
  // The series runs to stable lead through both branches of Bi-212.
  for (const char* member : {"Th-232", "Ra-228", "Bi-212", "Po-212", "Tl-208", "Pb-208"})
    EXPECT_TRUE(names.contains(member)) << member;
}

TEST(WholeSeriesPicture, Thorium232ChartHoldsEveryMemberBelowLead) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const SeriesViewState state = Th232(SeriesViewKind::Chart);
  const SeriesExtent extent = WholeSeriesExtent(data, state);
  const QImage picture = WholeSeriesPicture(data, state);
  EXPECT_EQ(picture.size(), extent.client);
  const SeriesWalk walk = ChartWalk(data, state.root, state.threshold);
  bool thallium = false;
  for (const SeriesMember& m : walk.members) {
    const QPoint place = ChartPlace(state.root, m.a, m.z, extent.state.horzPos, extent.state.vertPos);
    EXPECT_TRUE(ChartMemberShown(place));
    const QRect symbol(place.x() - 12, place.y(), 24, 18);
    EXPECT_TRUE(picture.rect().contains(symbol)) << m.a << " " << m.z;
    EXPECT_GT(NavyPixels(picture, symbol), 10) << m.a << " " << m.z;
    thallium = thallium || m.z == 81;
  }
  EXPECT_TRUE(thallium);  // Tl-208, one row below lead: the grid goes on below Z = 82
  // The grid's lowest row label is at or below Tl (81).
  const SeriesChartGrid grid = SeriesChartGridFor(extent.client);
  EXPECT_LE(state.root.z - (grid.rowCount - 1) - extent.state.vertPos + 4, 81);
}

TEST(SeriesWindow, CopyAsPictureAndPrintTakeTheWholeDrawing) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  QPointer<DecaySeriesWindow> win = OpenSeriesWindow(data, halvora::testing::RealNuclide("Th-232"), QSize(575, 470));
  ASSERT_TRUE(win);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  for (SeriesViewKind view : {SeriesViewKind::Chain, SeriesViewKind::Chart}) {
    win->SetView(view);
    const QImage whole = WholeSeriesPicture(data, win->ViewState());
    // More than the window shows: the chain runs off to the right, the chart below.
    ASSERT_TRUE(whole.width() > win->ClientSize().width() || whole.height() > win->ClientSize().height());
    win->MenuAction("mnCopyPic")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), whole);

    // The printed page holds one picture, the whole drawing at its full size.
    halvora::testing::TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "series.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(win->PrintTo(printer));
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();  // two heading lines, one image
    const QStringList fields = rows[2].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 5);
    EXPECT_EQ(fields[3].toInt(), whole.width());
    EXPECT_EQ(fields[4].toInt(), whole.height());
  }
  delete win.data();
}

TEST(SeriesChartTexts, NoTextOverlapsAnotherWithEveryBranchShown) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  for (const char* root : {"U-238", "Th-232", "U-235", "Np-237"}) {
    SeriesViewState state;
    state.root = *SeriesRootOf(data, halvora::testing::RealNuclide(root));
    state.view = SeriesViewKind::Chart;
    state.threshold = kFilterOffThreshold;
    const SeriesExtent extent = WholeSeriesExtent(data, state);
    SeriesDrawResult drawn;
    SeriesPicture(extent.client, data, extent.state, &drawn);
    // Symbols of a member reached along two routes stand on one another; any
    // other two texts must be apart.
    int pairs = 0;
    for (qsizetype i = 0; i < drawn.texts.size(); ++i)
      for (qsizetype j = i + 1; j < drawn.texts.size(); ++j) {
        if (drawn.texts[i] == drawn.texts[j]) continue;
        ++pairs;
        EXPECT_FALSE(drawn.texts[i].intersects(drawn.texts[j]))
            << root << ": " << drawn.texts[i].x() << "," << drawn.texts[i].y() << " and " << drawn.texts[j].x() << ","
            << drawn.texts[j].y();
      }
    EXPECT_GT(pairs, 10) << root;
  }
}

TEST(SeriesWindow, TheMouseWheelScrollsTheView) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  QPointer<DecaySeriesWindow> win = OpenSeriesWindow(data, halvora::testing::RealNuclide("U-238"), QSize(575, 470));
  ASSERT_TRUE(win);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  const int down = win->SideScrollBar()->value();
  const QPoint at(200, 200);
  QWheelEvent wheel(at, win->Canvas()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(win->Canvas(), &wheel);
  EXPECT_EQ(win->SideScrollBar()->value(), down + 2);
  QWheelEvent sideways(at, win->Canvas()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                       Qt::NoScrollPhase, false);
  QApplication::sendEvent(win->Canvas(), &sideways);
  EXPECT_EQ(win->BotScrollBar()->value(), 1);
  delete win.data();
}
