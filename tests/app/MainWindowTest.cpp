/*
 * Drives the whole main window, mostly over small fixture data written to a temporary folder and
 * sometimes over the real record files. The tests cover element and nuclide selection, sort
 * orders, settings written on close and read at the next start, start-up failures, printing,
 * copying, colours and data tables. They also reach the calculator, chain, series, chart, help and
 * about windows the main window opens. Each test writes its data with Fixture::Write, opens an
 * OpenedMainWindow with OptionsFor and shows it, then acts through the window's actions, widgets
 * and accessors. ScopedRecordingMessages and ScopedDialogs replace message boxes and dialogs, so a
 * test can check what would be asked or said without a box blocking it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/StartupData.h"
#include "calc/DecayCalculatorDialog.h"
#include "chain/DecayChainWindow.h"
#include "chain/InventoryTableModel.h"
#include "charts/NuclideChartWindow.h"
#include "charts/PeriodicTable.h"
#include "charts/PeriodicTableDialog.h"
#include "data/NuclideQueries.h"
#include "data/NuclideValues.h"
#include "data/UncertaintyFiles.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "series/DecaySeriesWindow.h"
#include "support/Fixtures.h"
#include "support/OpenedMainWindow.h"
#include "support/RealData.h"
#include "ui/AboutDialog.h"
#include "ui/HelpWindow.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::OpenedMainWindow;
using halvora::testing::TempDir;

namespace {
// Two hydrogen and two actinium nuclides. Ac-227 gets a beta-minus branch with no daughter (-1),
// and actinium a weight of 227 for the printed page.
Fixture SmallData() {
  Fixture f;
  f.elements[88].AtomicWeight = "227";
  f.AddNuclide("H-1", 1);
  f.AddNuclide("H-3", 1, "12.32 y");
  f.AddNuclide("Ac-225", 89, "9.919 d");
  const int ac227 = f.AddNuclide("Ac-227", 89, "21.772 y");
  f.AddBranch(ac227, -1, "98.62", "b-");
  return f;
}

// Data and settings both sit in the test's temporary folder, so each test starts from its own
// files.
StartupOptions OptionsFor(const TempDir& dir) {
  StartupOptions o;
  o.dataDir = QString::fromStdString(dir.path().string());
  o.settingsFile = QString::fromStdString((dir.path() / kSettingsFileName).string());
  o.pauseAtFirstShow = false;
  return o;
}
}  // namespace

TEST(MainWindow, FirstShowListsTheElementsAndShowsActinium) {
  TempDir dir;
  SmallData().Write(dir.path());
  ScopedRecordingMessages messages;
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  EXPECT_EQ(win.windowTitle(), "Halvora V4");
  EXPECT_EQ(win.ElementList()->count(), 111);
  EXPECT_EQ(win.CurrentElement(), "Actinium");
  EXPECT_EQ(win.CurrentHalfLife(), "10 d");
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Actinium"));
  EXPECT_EQ(win.NuclideList()->count(), 2);
  // The two hydrogen nuclides come before actinium's in the nuclide table, so actinium's start at
  // index 2.
  EXPECT_EQ(win.ElementStart(), 2);
  // No nuclide is chosen yet, so the nuclide tabs are hidden and both the series button and its
  // menu item are off.
  EXPECT_FALSE(win.TabSet()->isVisible());
  EXPECT_FALSE(win.SeriesSBut()->isEnabled());
  EXPECT_FALSE(win.Action("mnDecaySeries")->isEnabled());
  EXPECT_EQ(win.PageControl()->currentIndex(), 0);
  EXPECT_TRUE(win.Action("mnSortName")->isChecked());
  EXPECT_TRUE(messages.entries.isEmpty());
  EXPECT_GE(win.minimumWidth(), 639);
  EXPECT_GE(win.minimumHeight(), 479);
}

TEST(MainWindow, SplashGoesAtTheFirstShowWhileTheProgramRuns) {
  TempDir dir;
  SmallData().Write(dir.path());
  ScopedRecordingMessages messages;
  OpenedMainWindow win(OptionsFor(dir));
  // The QPointer turns null once the window deletes the splash, which is what the test checks.
  QPointer<QWidget> splash = new QWidget(nullptr, Qt::SplashScreen);
  splash->show();
  win.SetSplash(splash);
  win.show();  // as the program does, before its event loop runs
  // The program's event loop: the splash must be gone within it, not only
  // once the program ends.
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(splash.isNull());
  // Deleting a null pointer does nothing, so this cleans up only when the splash survived.
  delete splash.data();
}

TEST(MainWindow, SortOrdersAndSelectElement) {
  TempDir dir;
  SmallData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  // The button moves the order from name to symbol and checks the matching menu item; the list
  // loses its selection but the element page stays.
  win.SortButton()->click();  // name -> symbol
  EXPECT_TRUE(win.Action("mnSortSymbol")->isChecked());
  EXPECT_EQ(win.SortButton()->text(), "Atomic Symbol");
  EXPECT_TRUE(win.ElementList()->item(0)->text().startsWith("Ac  "));
  EXPECT_TRUE(win.ElementList()->selectedItems().isEmpty());
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Actinium"));  // page unchanged
  win.Action("mnSortNumber")->trigger();
  EXPECT_EQ(win.SortButton()->text(), "Atomic Number");
  // In number order, row 110 is element 111, the last one.
  EXPECT_TRUE(win.ElementList()->item(110)->text().startsWith("111 "));

  // An element near the end of the list: selected, drawn, scrolled as far as the list allows.
  win.SelectElement(110);
  ASSERT_NE(win.ElementList()->currentItem(), nullptr);
  EXPECT_TRUE(win.ElementList()->currentItem()->text().startsWith("110 "));
  EXPECT_TRUE(win.ElementList()->currentItem()->isSelected());
  // Another order keeps the element chosen.
  for (const char* order : {"mnSortName", "mnSortSymbol", "mnSortNumber"}) {
    win.Action(order)->trigger();
    ASSERT_NE(win.ElementList()->currentItem(), nullptr) << order;
    EXPECT_EQ(RowAtomicNumber(win.ElementList()->currentItem()->text()), 110) << order;
    EXPECT_TRUE(win.ElementList()->currentItem()->isSelected()) << order;
  }
  EXPECT_EQ(win.CurrentElement(), "Darmstadtium");
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Darmstadtium"));
  // The fixture has no nuclides for element 110, so the nuclide list is empty.
  EXPECT_EQ(win.NuclideList()->count(), 0);
}

TEST(MainWindow, ClickingARowShowsThatElement) {
  TempDir dir;
  SmallData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  QListWidget* list = win.ElementList();
  // A click is simulated by setting the row and emitting itemClicked, the signal the window reacts
  // to.
  for (int row = 0; row < list->count(); ++row) {
    if (!list->item(row)->text().startsWith("Hydrogen")) continue;
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
  }
  EXPECT_EQ(win.CurrentElement(), "Hydrogen");
  EXPECT_EQ(win.NuclideList()->count(), 2);
  // Hydrogen's nuclides are the first in the table, so its start index is 0.
  EXPECT_EQ(win.ElementStart(), 0);
}

TEST(MainWindow, MissingRecordFileShowsTheMessageAndLeavesTheSettingsAlone) {
  TempDir dir;
  SmallData().Write(dir.path());
  // Removing a single record file is enough to make the start fail.
  std::filesystem::remove(dir.path() / "Nuclide.rec");
  const StartupOptions options = OptionsFor(dir);
  {
    QFile ini(options.settingsFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // A settings file with one value, to show that the failed start leaves it byte for byte as it
    // was.
    ini.write("[Window]\nTop=5\n");
  }
  ScopedRecordingMessages messages;
  EXPECT_FALSE(LoadStartupData(options.dataDir).has_value());
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_EQ(messages.entries[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages.entries[0].text,
            "Unable to find required Atomic and Nuclide Data Files!\r\rUnable to Continue Program!\r"
            "Please place ALL files (Executable and Record files, *.rec) \rin the same directory.");
  QFile ini(options.settingsFile);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), "[Window]\nTop=5\n");
}

TEST(MainWindow, SplashIsGoneAfterTheFirstShow) {
  TempDir dir;
  SmallData().Write(dir.path());
  // No event loop runs between show() and the check below, so the splash has to be deleted inside
  // show() itself.
  QPointer<QWidget> splash = new QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  splash->show();
  OpenedMainWindow win(OptionsFor(dir));
  win.SetSplash(splash);
  EXPECT_FALSE(splash.isNull());
  win.show();
  EXPECT_TRUE(splash.isNull());  // gone at once, not at some later turn of the event loop
}

TEST(MainWindow, CorruptRecordFileNamesTheFile) {
  TempDir dir;
  SmallData().Write(dir.path());
  // Overwriting Daughter.rec with three bytes makes reading it fail.
  halvora::testing::WriteBytes(dir.path() / "Daughter.rec", {1, 2, 3});
  ScopedRecordingMessages messages;
  bool splashGone = false;
  // The callback is where LoadStartupData removes the splash; the check inside it shows the error
  // message is recorded only afterwards.
  EXPECT_FALSE(LoadStartupData(OptionsFor(dir).dataDir, [&] {
                 splashGone = true;
                 EXPECT_TRUE(messages.entries.isEmpty());  // the splash goes before the box comes
               }).has_value());
  EXPECT_TRUE(splashGone);
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().contains("Daughter.rec")) << messages.lastText().toStdString();
}

TEST(MainWindow, CloseWritesTheSettingsAndTheNextStartRestoresThem) {
  TempDir dir;
  SmallData().Write(dir.path());
  const StartupOptions options = OptionsFor(dir);
  {
    OpenedMainWindow win(options);
    win.show();
    // Position, size, graph width, the intensity order and the uncertainty switch each move away
    // from their defaults, so the restart below can show them restored.
    win.move(30, 40);
    win.resize(680, 500);
    win.SetGraphSize(QSize(612, win.GraphSize().height()));
    win.Action("mnSortByInten")->trigger();
    EXPECT_FALSE(win.SortByEnergy());
    EXPECT_TRUE(win.Action("mnShowUncertainties")->isChecked());  // on by default
    win.Action("mnShowUncertainties")->trigger();
    win.close();
  }
  QSettings ini(options.settingsFile, QSettings::IniFormat);
  // Closing writes twelve keys in all.
  EXPECT_EQ(ini.allKeys().size(), 12);
  EXPECT_EQ(ini.value("Graph/Width").toInt(), 612);
  // A second window on the same settings file has already read them when constructed, without
  // being shown.
  OpenedMainWindow again(options);
  EXPECT_EQ(again.GraphSize().width(), 612);
  EXPECT_FALSE(again.SortByEnergy());
  EXPECT_TRUE(again.Action("mnSortByInten")->isChecked());
  EXPECT_FALSE(again.Action("mnShowUncertainties")->isChecked());
  EXPECT_FALSE(again.ShowsUncertainties());
  EXPECT_EQ(again.width(), 680);
  EXPECT_EQ(again.x(), 30);
}

namespace {
// Caesium and barium nuclides with a chain, for the nuclide pages.
Fixture ChainData() {
  // SmallData plus a caesium-barium chain: Cs-137 goes to Ba-137m (94.7 %), to Ba-137 (5.3 %) and
  // by SF (0.01 %) with no daughter, while Ba-137m goes to Ba-137 by IT and carries two gamma
  // lines.
  Fixture f = SmallData();
  const int ba137 = f.AddNuclide("Ba-137", 56);
  const int ba137m = f.AddNuclide("Ba-137m", 56, "2.552 m");
  const int cs137 = f.AddNuclide("Cs-137", 55, "30.08 y");
  f.AddBranch(cs137, ba137m, "94.7", "b-");
  f.AddBranch(cs137, ba137, "5.3", "b-");
  f.AddBranch(cs137, -1, "0.01", "SF");
  f.AddBranch(ba137m, ba137, "100", "IT");
  f.AddLine(ba137m, kGamma, 661.657, 89.9, "IT");
  f.AddLine(ba137m, kGamma, 283.5, 0.0006, "IT");
  return f;
}

// Clicks the name column of the NucInfo line whose text starts with prefix.
bool ClickLine(MainWindow& win, const QString& prefix, int column) {
  // Finds the first NucInfo block starting with prefix, puts a cursor at the given column and
  // clicks 2 pixels right of that cursor rectangle's centre. Returns false when no block matches,
  // so callers can assert that the line exists.
  QTextDocument* doc = win.NucInfo()->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!b.text().startsWith(prefix)) continue;
    QTextCursor c(b);
    c.setPosition(b.position() + column);
    const QRect r = win.NucInfo()->cursorRect(c);
    QTest::mouseClick(win.NucInfo()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(2, 0));
    return true;
  }
  return false;
}

void ChooseNuclide(MainWindow& win, const QString& name) {
  // Clicks every row whose text equals name; a name missing from the list does nothing.
  QListWidget* list = win.NuclideList();
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text() == name) {
      list->setCurrentRow(row);
      emit list->itemClicked(list->item(row));
    }
}
}  // namespace

TEST(MainWindow, NuclidePagesAndNameLinks) {
  TempDir dir;
  ChainData().Write(dir.path());
  ScopedRecordingMessages messages;
  OpenedMainWindow win(OptionsFor(dir));
  win.resize(900, 700);
  win.show();
  // 55 is caesium; page 1 is the nuclide page.
  win.SelectElement(55);
  win.PageControl()->setCurrentIndex(1);
  ChooseNuclide(win, "Cs-137");
  EXPECT_TRUE(win.TabSet()->isVisible());
  EXPECT_TRUE(win.SeriesSBut()->isEnabled());
  EXPECT_EQ(win.CurrentHalfLife(), "30.08 y");
  EXPECT_TRUE(win.NucInfo()->toPlainText().startsWith("Cs-137"));

  // The heading line and a column outside the names do nothing; the fission
  // branch reads "fission" and finds nothing.
  ASSERT_TRUE(ClickLine(win, "  Daughter", 5));
  // "   Ba-137m" holds the name in columns 3 to 9, so column 12 falls past it.
  ASSERT_TRUE(ClickLine(win, "   Ba-137m", 12));
  ASSERT_TRUE(ClickLine(win, "   fission", 5));
  EXPECT_TRUE(win.NucInfo()->toPlainText().startsWith("Cs-137"));

  // A daughter's name jumps to that nuclide, its element and its properties.
  ASSERT_TRUE(ClickLine(win, "   Ba-137m", 5));
  EXPECT_EQ(win.CurrentElement(), "Barium");
  ASSERT_NE(win.NuclideList()->currentItem(), nullptr);
  EXPECT_EQ(win.NuclideList()->currentItem()->text(), "Ba-137m");
  EXPECT_TRUE(win.NucInfo()->toPlainText().startsWith("Ba-137m"));
  EXPECT_EQ(win.PageControl()->currentIndex(), 1);
  EXPECT_EQ(win.CurrentHalfLife(), "2.552 m");

  // The gamma tab, then the other order: the page is redrawn at once.
  win.TabSet()->setCurrentIndex(3);
  EXPECT_TRUE(win.NucInfo()->toPlainText().contains("    Energy  \t   Intensity \t  Decay "));
  win.Action("mnSortByInten")->trigger();
  // Intensity order swaps the first two columns of the gamma table.
  EXPECT_TRUE(win.NucInfo()->toPlainText().contains("  Intensity \t    Energy   \t  Decay "));
  EXPECT_TRUE(messages.entries.isEmpty());

  // A parent's name from the properties page jumps back.
  win.TabSet()->setCurrentIndex(0);
  // Cs-137 appears on Ba-137m's properties page as its parent; column 4 falls inside the name.
  ASSERT_TRUE(ClickLine(win, "   Cs-137", 4));
  EXPECT_EQ(win.CurrentElement(), "Cesium");
  // The jump keeps the tab that was open.
  EXPECT_EQ(win.TabSet()->currentIndex(), 0);
}

// Options > Emissions of: the gamma page of Cs-137 with Ba-137m's line per
// decay of Cs-137, in equilibrium or at the age asked for; kept in the settings.
TEST(MainWindow, EmissionsOfTheSourceFromTheOptionsMenu) {
  TempDir dir;
  ChainData().Write(dir.path());
  ScopedRecordingMessages messages;
  const StartupOptions options = OptionsFor(dir);
  QStringList asked;
  std::optional<QString> answer;
  DialogService fake = Dialogs();
  // Records the age the dialog is offered with and returns the current answer; an empty answer
  // acts as a cancel.
  fake.sourceAge = [&](const QString& preset, QWidget*) {
    asked.append(preset);
    return answer;
  };
  ScopedDialogs dialogs(fake);
  {
    OpenedMainWindow win(options);
    win.show();
    // Own emissions are the default choice.
    EXPECT_TRUE(win.Action("mnEmissionsOwn")->isChecked());
    win.SelectElement(55);
    win.PageControl()->setCurrentIndex(1);
    ChooseNuclide(win, "Cs-137");
    win.TabSet()->setCurrentIndex(3);
    // Cs-137 has no gamma lines of its own in this data, so Ba-137m's 661.66 keV line shows only
    // once descendants are counted.
    EXPECT_FALSE(win.NucInfo()->toPlainText().contains("661.66"));

    win.Action("mnEmissionsEquilibrium")->trigger();
    QString page = win.NucInfo()->toPlainText();
    EXPECT_TRUE(page.contains("Gamma Emissions with Descendants in Equilibrium:\nIntensities per 100 decays of Cs-137"))
        << page.toStdString();
    // 94.7 % of the decays of the 100.01 % the branches add up to, times 89.9 %.
    EXPECT_TRUE(page.contains("    661.66\t   85.1268\t   IT\t   Ba-137m")) << page.toStdString();

    // A cancelled age keeps the choice before it.
    win.Action("mnEmissionsAge")->trigger();
    EXPECT_TRUE(win.Action("mnEmissionsEquilibrium")->isChecked());
    EXPECT_EQ(win.NucInfo()->toPlainText(), page);

    // 10 minutes: Ba-137m (2.552 m) has grown to 1 - 2^(-10 / 2.552) of its equilibrium.
    answer = QStringLiteral("10 m");
    win.Action("mnEmissionsAge")->trigger();
    // The dialog was opened twice, once for the cancel and once for this answer, both times
    // offering 30 d.
    EXPECT_EQ(asked, QStringList({"30 d", "30 d"}));
    EXPECT_TRUE(win.Action("mnEmissionsAge")->isChecked());
    // The chosen age is written into the menu item's own text.
    EXPECT_TRUE(win.Action("mnEmissionsAge")->text().contains("10 m"));
    page = win.NucInfo()->toPlainText();
    EXPECT_TRUE(page.contains("Gamma Emissions at Source Age 10 m:")) << page.toStdString();
    // Worked: 10 / 2.552 = 3.918 half-lives, and 2^-3.918 = 0.0661, so 85.1268 × 0.9339 ≈ 79.5.
    const double grown = 85.1268 * (1 - std::pow(2.0, -10 / 2.552));
    const qsizetype at = page.indexOf("    661.66\t");
    ASSERT_GE(at, 0);
    // "    661.66\t" is 11 characters, so the next ten characters hold the intensity column.
    EXPECT_NEAR(page.mid(at + 11, 10).trimmed().toDouble(), grown, 0.01);
    win.close();
  }
  QSettings ini(options.settingsFile, QSettings::IniFormat);
  // The age string itself is stored under Emissions/Of.
  EXPECT_EQ(ini.value("Emissions/Of").toString(), "10 m");
  OpenedMainWindow again(options);
  EXPECT_TRUE(again.Action("mnEmissionsAge")->isChecked());
  EXPECT_EQ(again.EmissionsOf().mode, SourceMode::Age);
  // Switching away and back opens the dialog again, offering the stored age.
  again.Action("mnEmissionsOwn")->trigger();
  again.Action("mnEmissionsAge")->trigger();
  EXPECT_EQ(asked.last(), "10 m");  // the last age is offered again
  EXPECT_TRUE(messages.entries.isEmpty());
}

TEST(MainWindow, SortChoiceOnThePropertiesPageOnlySetsTheFlag) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  // 56 is barium.
  win.SelectElement(56);
  win.PageControl()->setCurrentIndex(1);
  ChooseNuclide(win, "Ba-137m");
  win.TabSet()->setCurrentIndex(3);
  const QString gammas = win.NucInfo()->toPlainText();
  // Page 0 is the element page: there the sort choice only changes the flag, and NucInfo keeps the
  // gamma text drawn before.
  win.PageControl()->setCurrentIndex(0);
  win.Action("mnSortByInten")->trigger();
  EXPECT_FALSE(win.SortByEnergy());
  EXPECT_EQ(win.NucInfo()->toPlainText(), gammas);
}

TEST(MainWindow, MissingEmissionFileIsReportedWithItsName) {
  TempDir dir;
  ChainData().Write(dir.path());
  std::filesystem::remove(dir.path() / "Gammas.rec");
  ScopedRecordingMessages messages;
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  // SelectNuclide takes an index into the nuclide table, as FindNuclide returns it.
  win.SelectNuclide(FindNuclide(win.Data(), "Ba-137m"));
  win.TabSet()->setCurrentIndex(3);
  // The message is checked once the gamma tab has been opened, and the page below still shows its
  // heading.
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().contains("Gammas.rec"));
  EXPECT_TRUE(win.NucInfo()->toPlainText().contains("Gamma Emissions:"));
}

TEST(MainWindow, CopyFollowsTheActivePageNotTheBoxWithASelection) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));  // the nuclide page is active
  QTextCursor c = win.NucInfo()->textCursor();
  c.setPosition(0);
  // Selects the first six characters, "Cs-137", in NucInfo.
  c.setPosition(6, QTextCursor::KeepAnchor);
  win.NucInfo()->setTextCursor(c);
  QMenu* edit = win.findChild<QMenu*>("mnEdit");
  // The copy actions are enabled from the Edit menu's aboutToShow, so the signal is emitted before
  // each check.
  emit edit->aboutToShow();
  EXPECT_TRUE(win.Action("mnCopy")->isEnabled());
  win.Action("mnCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Cs-137");

  // On the properties page the element box decides, even though NucInfo has a selection.
  win.PageControl()->setCurrentIndex(0);
  emit edit->aboutToShow();
  // The element box has no selection yet, so copy is off on this page even though NucInfo has one.
  EXPECT_FALSE(win.Action("mnCopy")->isEnabled());
  EXPECT_FALSE(win.Action("mnPopCopy")->isEnabled());
  win.Action("mnSelectAll")->trigger();
  emit edit->aboutToShow();
  EXPECT_TRUE(win.Action("mnCopy")->isEnabled());
  win.Action("mnCopy")->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Cesium"));
}

namespace {
// The PDF's text laid out as on the page, one printed line per line.
QStringList PdfLines(const QString& pdf) {
  // Runs the converter with -layout so the columns keep their horizontal places; gives an empty
  // list if it takes longer than 20 seconds.
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).split('\n');
}

// The first line containing label, or an empty string.
QString LineWith(const QStringList& lines, const QString& label) {
  for (const QString& line : lines)
    if (line.contains(label)) return line;
  return {};
}
}  // namespace

TEST(MainWindow, PrintsThePageShownWithEveryValueInAlignedColumns) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString elementPdf = QString::fromStdString((dir.path() / "element.pdf").string());
  printer.setOutputFileName(elementPdf);
  // The element page is active at start, so it is the one printed.
  ASSERT_TRUE(win.PrintActivePage(printer));
  const QStringList element = PdfLines(elementPdf);
  // The values after the tabs are on paper, and in one column.
  const QString symbol = LineWith(element, "Atomic Symbol");
  const QString number = LineWith(element, "Atomic Number");
  const QString weight = LineWith(element, "Atomic Weight");
  EXPECT_TRUE(symbol.contains(QRegularExpression("Atomic Symbol :\\s+Ac$"))) << symbol.toStdString();
  EXPECT_TRUE(number.contains(QRegularExpression("Atomic Number :\\s+89$"))) << number.toStdString();
  EXPECT_TRUE(weight.contains("227")) << weight.toStdString();
  // Aligned means the three values start at the same character column of the laid-out text.
  EXPECT_EQ(symbol.indexOf("Ac"), number.indexOf("89"));
  EXPECT_EQ(symbol.indexOf("Ac"), weight.indexOf("227"));
  EXPECT_FALSE(LineWith(element, "Reference:").isEmpty());

  // On the nuclide page the nuclide page is printed, not the element page.
  win.SelectElement(55);
  win.PageControl()->setCurrentIndex(1);
  ChooseNuclide(win, "Cs-137");
  win.TabSet()->setCurrentIndex(0);
  const QString nuclidePdf = QString::fromStdString((dir.path() / "nuclide.pdf").string());
  printer.setOutputFileName(nuclidePdf);
  ASSERT_TRUE(win.PrintActivePage(printer));
  const QStringList nuclide = PdfLines(nuclidePdf);
  ASSERT_FALSE(nuclide.isEmpty());
  // No element-page label appears on the nuclide printout.
  EXPECT_TRUE(LineWith(nuclide, "Atomic Symbol").isEmpty());
  EXPECT_TRUE(LineWith(nuclide, "Cs-137").contains("Cs-137")) << nuclide.join('\n').toStdString();
  const QString daughter = LineWith(nuclide, "Ba-137m");
  EXPECT_TRUE(daughter.contains("94.")) << nuclide.join('\n').toStdString();  // the branch after its tab
}

TEST(MainWindow, BackgroundColourGoesToTheActiveBoxAndTheTabFollowsNucInfo) {
  TempDir dir;
  ChainData().Write(dir.path());
  DialogService fake = Dialogs();
  QColor offered;
  QColor chosen(230, 240, 250);
  // The fake colour dialog records the colour it opens with and answers with chosen, which the
  // test changes between triggers.
  fake.colour = [&](const QColor& initial, QWidget*) -> std::optional<QColor> {
    offered = initial;
    return chosen;
  };
  ScopedDialogs dialogs(fake);
  ScopedRecordingMessages messages;
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  const QFont tabFont = win.TabSet()->font();
  win.Action("mnColour")->trigger();
  // The element box's default colour is offered first; NucInfo keeps its own default, and the tab
  // strip's style sheet carries that same colour as #c8ffff.
  EXPECT_EQ(offered, QColor(255, 255, 192));
  EXPECT_EQ(win.ElementEdit()->palette().color(QPalette::Base), chosen);
  EXPECT_EQ(win.NucInfo()->palette().color(QPalette::Base), QColor(200, 255, 255));
  EXPECT_TRUE(win.TabSet()->styleSheet().contains("#c8ffff"));
  EXPECT_TRUE(messages.entries.isEmpty());

  // A dark colour would hide the navy title and the maroon headings: refused,
  // with a message, and the page keeps its colour.
  for (const QColor& dark : {QColor(10, 20, 30), QColor(0, 0, 128), QColor(128, 0, 0)}) {
    chosen = dark;
    win.Action("mnColour")->trigger();
    EXPECT_EQ(win.ElementEdit()->palette().color(QPalette::Base), QColor(230, 240, 250)) << dark.name().toStdString();
  }
  // One message per refused colour.
  EXPECT_EQ(messages.entries.size(), 3);
  EXPECT_TRUE(messages.lastText().contains("too dark")) << messages.lastText().toStdString();
  // Light colours of every hue pass; the bottom tab strip keeps its font.
  for (const QColor& light : {QColor(Qt::white), QColor(255, 255, 192), QColor(200, 255, 255), QColor(255, 220, 220)})
    EXPECT_TRUE(BackgroundProblem(light).isEmpty()) << light.name().toStdString();
  win.PageControl()->setCurrentIndex(1);
  chosen = QColor(240, 255, 240);
  // With the nuclide page active the colour goes to NucInfo and the tab style sheet is rewritten,
  // which must leave the tab strip's font unchanged.
  win.Action("mnColour")->trigger();
  EXPECT_EQ(win.TabSet()->font(), tabFont);
  EXPECT_EQ(QFontInfo(win.TabSet()->font()).pixelSize(), QFontInfo(tabFont).pixelSize());
  win.close();
  QSettings ini(OptionsFor(dir).settingsFile, QSettings::IniFormat);
  // Stored as $00BBGGRR in hex: red 230, green 240 and blue 250 become FA F0 E6.
  EXPECT_EQ(ini.value("Color/ElementEdit").toString(), "$00FAF0E6");
}

TEST(MainWindow, DataTablesReplaceTheElementPage) {
  TempDir dir;
  Fixture f = ChainData();
  // Index 0 is hydrogen, whose solar abundance is shown in the table.
  f.elements[0].SolarAbundance = "70.68";
  f.Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  ASSERT_EQ(win.PageControl()->currentIndex(), 1);
  win.Action("mnSolarAbun")->trigger();
  // A data table moves the window to page 0 and hides the nuclide tabs.
  EXPECT_EQ(win.PageControl()->currentIndex(), 0);
  EXPECT_FALSE(win.TabSet()->isVisible());
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("ELEMENT ABUNDANCE TABLE"));
  // The value is printed with ten decimals.
  EXPECT_TRUE(win.ElementEdit()->toPlainText().contains("Hydrogen      70.6800000000"));
  win.Action("mnMoreDensity")->trigger();
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("DENSITIES OF COMMON SUBSTANCES"));
}

TEST(MainWindow, ProgenyExportShowsAndWritesTheLines) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  const QString file = QString::fromStdString((dir.path() / "Progeny.txt").string());
  // An empty string means success.
  ASSERT_EQ(win.MakeProgeny(file), "");
  EXPECT_EQ(win.windowTitle(), "Halvora V4");
  EXPECT_EQ(win.PageControl()->currentIndex(), 1);
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString written = QString::fromLatin1(out.readAll());
  // The file is NucInfo's text read as Latin-1, with CRLF line ends and a final CRLF.
  EXPECT_EQ(written, win.NucInfo()->toPlainText().replace("\n", "\r\n") + "\r\n");
  EXPECT_TRUE(written.contains("Cs-137\t94.7\tb-\tBa-137\tBa-137m\r\n"));
  EXPECT_TRUE(written.contains("Cs-137\t0.01\tSF\t????\t????\r\n"));
  EXPECT_FALSE(win.Action("mnMakeProgTxt")->isVisible());
}

TEST(MainWindow, CalculatorIsSeededWithTheNuclideShownAndGraphsOpenWindows) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  ASSERT_NE(win.CalcDlg(), nullptr);
  EXPECT_FALSE(win.CalcDlg()->isVisible());  // created hidden at start-up

  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  win.Action("mnDecayCalc")->trigger();
  DecayCalculatorDialog* calc = win.CalcDlg();
  EXPECT_TRUE(calc->isVisible());
  EXPECT_EQ(calc->Heading()->text(), "Cs-137");
  EXPECT_EQ(calc->ElementLabel()->text(), "Cesium");
  EXPECT_EQ(calc->HalfLifeLabel()->text(), "30.08 y");
  // Years become days at 365.25 days a year.
  EXPECT_NEAR(calc->HalfLifeDays(), 30.08 * 365.25, 1e-6);

  // The Graph button opens a window of its own.
  calc->BecquerelEdit()->setText("1000");
  calc->YearsEdit()->setText("60");
  // The count of top-level widgets before the click shows the graph is a new window.
  const int before = int(QApplication::topLevelWidgets().size());
  calc->GraphButton()->click();
  int graphs = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Decay of Cesium : Cs-137" && w->isVisible()) ++graphs;
  EXPECT_EQ(graphs, 1);
  EXPECT_GT(int(QApplication::topLevelWidgets().size()), before);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle().startsWith("Decay of")) w->close();

  // A stable nuclide opens the typed half-life mode.
  win.SelectNuclide(FindNuclide(win.Data(), "Ba-137"));
  win.Action("mnDecayCalc")->trigger();
  // A stable nuclide has no half-life, so the calculator calls it User Selected and shows the
  // field for a typed half-life.
  EXPECT_EQ(calc->ElementLabel()->text(), "User Selected");
  EXPECT_TRUE(calc->HalfLifeEdit()->isVisible());
}

// With the uncertainties shown, the calculator carries the half-life's to the
// final activity: 30.08(5) y, 1000 Bq, 60 y: A = 250.92 Bq, dA/A = ln 2 x
// 60/30.08 x 0.05/30.08 = 0.2298 %, dA = 0.577 Bq. Without them, no line.
TEST(MainWindow, CalculatorShowsTheUncertaintyFromTheHalfLife) {
  TempDir dir;
  ChainData().Write(dir.path());
  NuclearData tables;
  ASSERT_TRUE(LoadRecordFiles(dir.path(), tables).ok());
  std::vector<NuclideValueRecord> values;
  // One value record per nuclide, in table order, so FindNuclide's index also addresses Cs-137's
  // record.
  for (const NuclideRecord& n : tables.Nuclides()) values.push_back({std::string(n.Name), 100, 0});
  values[std::size_t(FindNuclide(tables, "Cs-137"))].Uncertainties[kHalfLifeUncertainty] = Uncertainty::Of(0.05);
  halvora::testing::WriteBytes(dir.path() / kNuclideValuesFile, EncodeNuclideValues(values));
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  win.Action("mnDecayCalc")->trigger();
  DecayCalculatorDialog* calc = win.CalcDlg();
  calc->BecquerelEdit()->setText("1000");
  calc->YearsEdit()->setText("60");
  EXPECT_EQ(calc->ResultLines().value(2), QString::fromUtf8("  \u00B1 0.58 Bq  (0.23 %, from the half-life)"))
      << calc->ResultLines().join('\n').toStdString();
  // Turning the option off hides the uncertainty line; the calculator is opened again and the time
  // retyped so the result is worked out anew.
  win.Action("mnShowUncertainties")->trigger();
  win.Action("mnDecayCalc")->trigger();
  calc->YearsEdit()->setText("60");
  EXPECT_FALSE(calc->ResultLines().join('\n').contains(QChar(0x00B1))) << calc->ResultLines().join('\n').toStdString();
}

// The decay chain calculator opens with the main window's nuclide from the
// Action menu, and with the calculator's nuclide, activity and time from its
// button; without the value file the mass units say why.
TEST(MainWindow, DecayChainCalculatorOpensWithTheNuclideShown) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  win.Action("mnDecayChain")->trigger();
  DecayChainWindow* chain = win.ChainWin();
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->isVisible());
  ASSERT_EQ(chain->Rows().size(), 1u);
  EXPECT_EQ(chain->Rows()[0].nuclide->text(), "Cs-137");
  // The chain holds Cs-137, Ba-137m and Ba-137.
  EXPECT_EQ(chain->Model()->rowCount(), 3);  // Cs-137, Ba-137m, Ba-137
  EXPECT_TRUE(chain->findChild<QLabel*>("MassNote")->text().contains("NuclideValues.rec: the file is missing"));

  win.Action("mnDecayCalc")->trigger();
  DecayCalculatorDialog* calc = win.CalcDlg();
  calc->BecquerelEdit()->setText("1000");
  // Exactly one half-life: the chain window receives 1000 Bq and 30.08 y, and its activity falls
  // to 500 Bq.
  calc->YearsEdit()->setText("30.08");
  calc->ChainButton()->click();
  ASSERT_EQ(chain->Rows().size(), 1u);
  EXPECT_EQ(chain->Rows()[0].amount->text(), "1000");
  EXPECT_EQ(chain->Rows()[0].unit->currentText(), "Bq");
  EXPECT_EQ(chain->TimeEdit(0)->text(), "30.08");
  EXPECT_NEAR(chain->Model()->State().rows[0].activity, 500, 1e-9);
  chain->close();
}

namespace {
template <typename W>
W* OpenWindowOf() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible()) return typed;
  return nullptr;
}
}  // namespace

TEST(MainWindow, SeriesAndChartWindowsShareTheirSize) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  ASSERT_TRUE(win.SeriesSBut()->isEnabled());
  win.SeriesSBut()->click();
  DecaySeriesWindow* series = OpenWindowOf<DecaySeriesWindow>();
  ASSERT_NE(series, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(series));
  QApplication::processEvents();  // the window fits its frame once the frame is known
  EXPECT_TRUE(series->windowTitle().contains("Cs-137")) << series->windowTitle().toStdString();
  // A series window first opens at a 575 by 470 frame.
  EXPECT_EQ(series->frameGeometry().size(), QSize(575, 470));
  series->resize(640, 500);
  const QSize closedAt = series->frameGeometry().size();
  series->close();
  QApplication::processEvents();
  // Closing the series window stores its frame size as the graph size, and the chart window then
  // opens at that size.
  EXPECT_EQ(win.GraphSize(), closedAt);

  win.Action("mnGeNuclidesTable")->trigger();
  NuclideChartWindow* chart = OpenWindowOf<NuclideChartWindow>();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
  QApplication::processEvents();
  EXPECT_EQ(chart->frameGeometry().size(), closedAt);
  chart->close();
}

TEST(MainWindow, ExitClosesEveryWindowOfTheProgram) {
  TempDir dir;
  ChainData().Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "Cs-137"));
  win.SeriesSBut()->click();
  win.Action("mnGeNuclidesTable")->trigger();
  QPointer<DecaySeriesWindow> series = OpenWindowOf<DecaySeriesWindow>();
  QPointer<NuclideChartWindow> chart = OpenWindowOf<NuclideChartWindow>();
  ASSERT_FALSE(series.isNull());
  ASSERT_FALSE(chart.isNull());
  // Exit from inside the application's loop: the loop must end by itself.
  bool timedOut = false;
  // Exit is triggered from inside QApplication::exec; if that loop has not ended after 5 seconds,
  // the second timer quits it and flags the failure.
  QTimer::singleShot(0, &win, [&] { win.Action("mnExit")->trigger(); });
  QTimer::singleShot(5000, qApp, [&] {
    timedOut = true;
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(win.isVisible());
  EXPECT_TRUE(series.isNull() || !series->isVisible());
  EXPECT_TRUE(chart.isNull() || !chart->isVisible());
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST(MainWindow, PeriodicTableChoiceShowsTheElement) {
  TempDir dir;
  Fixture f = ChainData();
  f.elements[54].TableColumn = 0;  // caesium's cell: column 0 of period 6
  f.elements[54].TableRow = 6;
  f.elements[0].TableRow = 1;
  f.Write(dir.path());
  OpenedMainWindow win(OptionsFor(dir));
  win.show();
  ASSERT_NE(win.PerTable(), nullptr);
  // Click caesium's cell once the modal table is up.
  QTimer::singleShot(0, [&] {
    QWidget* pic = win.PerTable()->findChild<QWidget*>("Pic");
    ASSERT_NE(pic, nullptr);
    const QPoint cell = PeriodicCellRect({0, 6}).center();
    QTest::mouseMove(pic, cell);
    QTest::mouseClick(pic, Qt::LeftButton, {}, cell);
  });
  // Rejects the dialog after 5 seconds, so a missed click cannot leave trigger() waiting.
  QTimer::singleShot(5000, win.PerTable(), [&] { win.PerTable()->reject(); });  // never hang
  win.Action("mnPeriodTable")->trigger();
  EXPECT_EQ(win.CurrentElement(), "Cesium");
  ASSERT_NE(win.ElementList()->currentItem(), nullptr);
  // The list is in name order, where a row ends with the atomic number.
  EXPECT_TRUE(win.ElementList()->currentItem()->text().endsWith("55"));
}

TEST(MainWindow, HelpShowsInsideTheProgramWithoutABrowser) {
  TempDir dir;
  ChainData().Write(dir.path());
  DialogService fake = Dialogs();
  int browserAsked = 0;
  fake.openUrl = [&](const QUrl&) {
    ++browserAsked;
    return false;  // no web browser on this desktop
  };
  ScopedDialogs dialogs(fake);
  ScopedRecordingMessages messages;
  StartupOptions options = OptionsFor(dir);
  // The help file comes from the record directory.
  options.helpFile = QStringLiteral(HALVORA_RECORD_DIR) + "/halvora.html";
  OpenedMainWindow win(options);
  win.show();
  EXPECT_EQ(win.Action("mnHelp")->shortcut(), QKeySequence(QKeySequence::HelpContents));
  EXPECT_EQ(win.Action("mnHelp")->text(), "&Contents");
  win.Action("mnHelp")->trigger();
  ASSERT_NE(win.Help(), nullptr);
  EXPECT_TRUE(win.Help()->isVisible());
  auto* browser = win.Help()->findChild<QTextBrowser*>("HelpBrowser");
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->source(), QUrl::fromLocalFile(options.helpFile));
  EXPECT_GT(browser->toPlainText().size(), 200);  // the help's text is there
  // The browser hook was never used: the help shows in the program's own window.
  EXPECT_EQ(browserAsked, 0);
  EXPECT_TRUE(messages.entries.isEmpty());
  HelpWindow* first = win.Help();
  win.Action("mnHelp")->trigger();  // again: the same window
  EXPECT_EQ(win.Help(), first);

  // A help file that is not there is said in the window, with its name.
  StartupOptions missing = OptionsFor(dir);
  missing.helpFile = QString::fromStdString((dir.path() / "nohelp.html").string());
  OpenedMainWindow other(missing);
  other.show();
  other.Action("mnHelp")->trigger();
  ASSERT_NE(other.Help(), nullptr);
  EXPECT_TRUE(other.Help()->Browser()->toPlainText().contains("nohelp.html"));
}

TEST(AboutBox, ShowsTheBuildVersionAndTheDataSourcesWhole) {
  AboutDialog box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The version begins with two dot-separated numbers.
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+").match(ProgramVersion()).hasMatch()) << ProgramVersion().toStdString();
  QString all;
  for (QLabel* label : box.findChildren<QLabel*>()) {
    all += label->text() + '\n';
    // Laid out: no text is cut at the edge of its label.
    if (!label->text().isEmpty()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
      EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
    }
  }
  EXPECT_TRUE(all.contains("Version " + ProgramVersion())) << all.toStdString();
  for (const char* source : {"ENDF/B-VIII.1", "NUBASE2020", "AME2020"}) EXPECT_TRUE(all.contains(source)) << source;
  EXPECT_FALSE(all.contains('@'));  // no mail address
  EXPECT_FALSE(all.contains("32Bit"));
  EXPECT_FALSE(all.contains("2005"));
}

// A run that ends by itself (--quit-after-startup) with a settings file of
// binary junk: no box waits for an answer, the program ends with 0 and the
// file is written anew.
TEST(MainWindow, UnattendedRunWithAJunkSettingsFileEndsWithoutABox) {
  REQUIRE_REAL_DATA();
  TempDir dir;
  // The program keeps its settings beside itself: a link to it in a folder
  // of the test's own (a copy where links cannot be made).
  const std::filesystem::path program = dir.path() / "halvora";
  std::error_code ec;
  std::filesystem::create_hard_link(std::filesystem::path(HALVORA_RECORD_DIR) / "halvora", program, ec);
  if (ec) std::filesystem::copy_file(std::filesystem::path(HALVORA_RECORD_DIR) / "halvora", program);
  const QString settings = QString::fromStdString((dir.path() / kSettingsFileName).string());
  QFile junk(settings);
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The explicit length of 28 keeps the zero bytes at which a C string would otherwise end.
  junk.write(QByteArray("\xff\xfe[\0W\0i\0n\0\xff\x00\x01@Variant(\x7f\xff\xff\xff)\n", 28));
  junk.close();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program run without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(QString::fromStdString(program.string()),
          {"--quit-after-startup", "--data-dir", QString::fromUtf8(HALVORA_RECORD_DIR)});
  // A box waiting for an answer would keep the program running, so one minute is the limit.
  const bool ended = p.waitForFinished(60000);
  if (!ended) p.kill();
  ASSERT_TRUE(ended) << "still running after a minute: a box is waiting";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // Energy/Sort reads 1 from the file the run rewrote.
  EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value("Energy/Sort").toString(), "1");
}
