// The main window's finder and its table commands, on the real data.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "CsvReadBack.h"
#include "app/ElementList.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "data/NuclideQueries.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "support/Fixtures.h"
#include "support/OpenedMainWindow.h"
#include "support/RealData.h"
#include "tables/TableExport.h"

using namespace halvora;
using halvora::testing::OpenedMainWindow;
using halvora::testing::RealNuclide;
using halvora::testing::TempDir;

namespace {
// Reads the record directory of the real data but puts the settings file inside the test's own
// temporary folder; pauseAtFirstShow is cleared for the tests.
StartupOptions RealOptions(const TempDir& dir) {
  StartupOptions o;
  o.dataDir = QString::fromStdString(halvora::testing::RecordDir().string());
  o.settingsFile = QString::fromStdString((dir.path() / kSettingsFileName).string());
  o.pauseAtFirstShow = false;
  return o;
}

// The text of the element list's current row, from which RowAtomicNumber reads the number in
// whatever order the list is sorted.
QString ShownElementName(const MainWindow& win) { return win.ElementList()->currentItem()->text(); }
}  // namespace

TEST(MainWindowFinder, TypedSpellingsShowTheNuclideAndElementNamesTheElement) {
  REQUIRE_REAL_DATA();
  TempDir dir;
  OpenedMainWindow win(RealOptions(dir));
  win.show();
  // Spellings in either case, with the mass number before or after the symbol, with or without a
  // hyphen, and with the isomer suffixes m and m2, must each resolve to the nuclide named beside
  // them.
  const struct {
    const char* typed;
    const char* nuclide;
  } cases[] = {{"Co-60", "Co-60"},  {"co60", "Co-60"},    {"60Co", "Co-60"},
               {"60co", "Co-60"},   {"Tc-99m", "Tc-99m"}, {"99mTc", "Tc-99m"},
               {"Tc99m", "Tc-99m"}, {"U238", "U-238"},    {"Am-242m2", "Am-242m2"}};
  win.activateWindow();
  // Keyboard shortcuts reach the window only once it is active, so the test waits for that before
  // the first Ctrl+F.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Ctrl+F (and Ctrl+L) put the caret in the finder.
    win.ElementList()->setFocus();
    QTest::keyClick(&win, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(win.Finder()->hasFocus());
    // Clearing first keeps the previous case's text from joining the new spelling.
    win.Finder()->clear();
    QTest::keyClicks(win.Finder(), QString::fromUtf8(c.typed));
    QTest::keyClick(win.Finder(), Qt::Key_Return);
    EXPECT_EQ(win.CurrentNuclide(), RealNuclide(c.nuclide));
    // Page 1 is the nuclide page; an element name switches to page 0, as the FindName calls below
    // show.
    EXPECT_EQ(win.PageControl()->currentIndex(), 1);
    EXPECT_TRUE(win.TabSet()->isVisible());
    EXPECT_TRUE(win.NucInfo()->toPlainText().startsWith(QString::fromUtf8(c.nuclide)))
        << win.NucInfo()->toPlainText().left(40).toStdString();
    // The element list follows the nuclide: its current row's atomic number equals the nuclide's.
    EXPECT_EQ(RowAtomicNumber(ShownElementName(win)), win.Data().Nuclide(RealNuclide(c.nuclide)).AtomicNumber);
  }
  win.ElementList()->setFocus();
  QTest::keyClick(&win, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(win.Finder()->hasFocus());

  // FindName accepts an element name in any case, as well as an element symbol, and shows the
  // element page.
  ASSERT_TRUE(win.FindName(QStringLiteral("uranium")));
  EXPECT_EQ(win.PageControl()->currentIndex(), 0);
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Uranium"))
      << win.ElementEdit()->toPlainText().left(30).toStdString();
  ASSERT_TRUE(win.FindName(QStringLiteral("Fe")));
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Iron"));
}

TEST(MainWindowFinder, UnknownNameIsSaidInTheFieldWithoutABox) {
  REQUIRE_REAL_DATA();
  TempDir dir;
  ScopedRecordingMessages messages;
  OpenedMainWindow win(RealOptions(dir));
  win.show();
  // Co-60 is shown first so the test can check that a failed search leaves it in place.
  ASSERT_TRUE(win.FindName(QStringLiteral("Co-60")));
  QTest::keyClick(&win, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(win.Finder(), QStringLiteral("Xx-1"));
  QTest::keyClick(win.Finder(), Qt::Key_Return);
  // No message is recorded: the problem is written into the finder's own text instead.
  EXPECT_TRUE(messages.entries.isEmpty());
  EXPECT_TRUE(win.Finder()->text().contains("no element with the symbol \"Xx\"")) << win.Finder()->text().toStdString();
  EXPECT_EQ(win.FinderProblem(), win.Finder()->text());
  EXPECT_EQ(win.CurrentNuclide(), RealNuclide("Co-60"));  // nothing else changed
  // Enter on the message does nothing; typing replaces it.
  QTest::keyClick(win.Finder(), Qt::Key_Return);
  EXPECT_EQ(win.CurrentNuclide(), RealNuclide("Co-60"));
  // Typing over the message clears FinderProblem and leaves only the typed text.
  QTest::keyClicks(win.Finder(), QStringLiteral("Cs137"));
  EXPECT_EQ(win.Finder()->text(), QStringLiteral("Cs137"));
  EXPECT_TRUE(win.FinderProblem().isEmpty());
  QTest::keyClick(win.Finder(), Qt::Key_Return);
  EXPECT_EQ(win.CurrentNuclide(), RealNuclide("Cs-137"));
}

TEST(MainWindowFinder, CompletionListsTheNamesAsTyped) {
  REQUIRE_REAL_DATA();
  TempDir dir;
  OpenedMainWindow win(RealOptions(dir));
  win.show();
  QCompleter* completer = win.Finder()->completer();
  ASSERT_NE(completer, nullptr);
  // The prefix is lower case, yet every offer starts with "Co-6": matching ignores case and the
  // names come back as the data spells them.
  completer->setCompletionPrefix(QStringLiteral("co-6"));
  QStringList offered;
  // setCurrentRow returns false past the last completion, which ends the loop.
  for (int row = 0; completer->setCurrentRow(row); ++row) offered.append(completer->currentCompletion());
  EXPECT_TRUE(offered.contains("Co-60"));
  EXPECT_TRUE(offered.contains("Co-60m"));
  for (const QString& name : offered) EXPECT_TRUE(name.startsWith("Co-6")) << name.toStdString();
  completer->setCompletionPrefix(QStringLiteral("uran"));
  // Element names are offered too: the first completion of "uran" is Uranium.
  EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Uranium"));
}

TEST(MainWindowTables, ExportAndCopyTheTableShown) {
  REQUIRE_REAL_DATA();
  TempDir dir;
  ScopedRecordingMessages messages;
  QStringList asked;
  // The copy's save dialog is replaced: it records each suggested file name and answers out.csv in
  // the temporary folder every time.
  DialogService fake = Dialogs();
  fake.saveFileName = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
    asked.append(QFileInfo(suggested).fileName());
    return QString::fromStdString((dir.path() / "out.csv").string());
  };
  ScopedDialogs dialogs(fake);
  OpenedMainWindow win(RealOptions(dir));
  win.show();
  // Triggers the export, reads out.csv back as rows with the header first, and removes the file so
  // the next export cannot be confused with an old one.
  const auto exported = [&] {
    win.Action("mnExportCsv")->trigger();
    QFile file(QString::fromStdString((dir.path() / "out.csv").string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> rows = halvora::testing::ReadCsv(QString::fromUtf8(file.readAll()), &ok);
    EXPECT_TRUE(ok);
    file.remove();
    return rows;
  };

  // At start-up: the nuclides of the element the window opens with.
  QList<QStringList> rows = exported();
  ASSERT_GT(rows.size(), 10);
  // rows.mid(1) skips the header row.
  for (const QStringList& r : rows.mid(1)) EXPECT_TRUE(r[0].startsWith("Ac-")) << r[0].toStdString();
  EXPECT_EQ(asked.last(), QStringLiteral("Actinium Nuclides.csv"));

  // A nuclide's gamma page: its lines, each value with its uncertainty
  // (dec-027_Co_060.endf: DER 4 eV, DRI 6.0E-6 with FD 1), and without them
  // when the option is off.
  ASSERT_TRUE(win.FindName("Co-60"));
  // Tab index 3 is the gamma page.
  win.TabSet()->setCurrentIndex(3);
  rows = exported();
  // The header and six gamma lines.
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[0], (QStringList{"Energy (keV)", "Energy uncertainty (keV)", "Intensity (%)",
                                  "Intensity uncertainty (%)", "Mode"}));
  EXPECT_EQ(rows[3], (QStringList{"1332.492", "0.004", "99.9826", "0.0006", "b-"}));
  EXPECT_EQ(asked.last(), QStringLiteral("Co-60 Gammas.csv"));
  // Uncertainties are shown by default, so this trigger turns them off; the trigger after the copy
  // turns them back on for the rest of the test.
  win.Action("mnShowUncertainties")->trigger();
  rows = exported();
  EXPECT_EQ(rows[3], (QStringList{"1332.492", "99.9826", "b-"}));
  win.Action("mnCopyTable")->trigger();
  const QStringList copied = QApplication::clipboard()->text().split('\n');
  // The copy is tab-separated and holds the same rows as the export, index 3 being the same line.
  EXPECT_EQ(copied.value(3), QStringLiteral("1332.492\t99.9826\tb-"));
  win.Action("mnShowUncertainties")->trigger();

  // The nuclide's properties: the nuclides of its element.
  win.TabSet()->setCurrentIndex(0);
  rows = exported();
  ASSERT_GT(rows.size(), 10);
  for (const QStringList& r : rows.mid(1)) EXPECT_TRUE(r[0].startsWith("Co-")) << r[0].toStdString();
  EXPECT_EQ(asked.last(), QStringLiteral("Cobalt Nuclides.csv"));

  // The Data menu's tables on the properties page, and the element page after them.
  win.Action("mnMoreDensity")->trigger();
  rows = exported();
  EXPECT_EQ(rows.size(), 1 + 32);
  win.Action("mnEarthAbun")->trigger();
  rows = exported();
  ASSERT_EQ(rows.size(), 1 + kElementCount);
  // The surface table is sorted by abundance, so its first row is oxygen.
  EXPECT_EQ(rows[1][0], QStringLiteral("Oxygen"));  // the earth's surface is mostly oxygen
  EXPECT_EQ(asked.last(), QStringLiteral("Earth Surface Abundances.csv"));
  ASSERT_TRUE(win.FindName("iron"));
  rows = exported();
  for (const QStringList& r : rows.mid(1)) EXPECT_TRUE(r[0].startsWith("Fe-")) << r[0].toStdString();

  // The whole nuclide table.
  win.Action("mnExportNuclides")->trigger();
  QFile all(QString::fromStdString((dir.path() / "out.csv").string()));
  ASSERT_TRUE(all.open(QIODevice::ReadOnly));
  // CRLF ends each line: one per nuclide of the real data plus the header.
  EXPECT_EQ(all.readAll().count("\r\n"), 3820 + 1);
  EXPECT_TRUE(messages.entries.isEmpty());

  // A file that cannot be written is reported, naming it.
  fake.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&) {
    // A path inside a folder that does not exist makes the write fail; exactly one message must
    // follow, naming the file.
    return QString::fromStdString((dir.path() / "none" / "x.csv").string());
  };
  ScopedDialogs failing(fake);
  win.Action("mnExportCsv")->trigger();
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().contains("x.csv"));
}
