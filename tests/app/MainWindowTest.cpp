#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "app/Main_.h"
#include "app/Settings.h"
#include "platform/Messages.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {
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
  TMainWin win(OptionsFor(dir));
  ASSERT_FALSE(win.LoadFailed());
  win.show();
  EXPECT_EQ(win.windowTitle(), "Halvora V4");
  EXPECT_EQ(win.ElementList()->count(), 111);
  EXPECT_EQ(win.CurrentElement, "Actinium");
  EXPECT_EQ(win.CurrentHalfLife, "10 d");
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Actinium"));
  EXPECT_EQ(win.NuclideList()->count(), 2);
  EXPECT_EQ(win.ElementStart, 2);
  EXPECT_FALSE(win.TabSet()->isVisible());
  EXPECT_FALSE(win.SeriesSBut()->isEnabled());
  EXPECT_FALSE(win.Action("mnDecaySeries")->isEnabled());
  EXPECT_EQ(win.PageControl()->currentIndex(), 0);
  EXPECT_TRUE(win.Action("mnSortName")->isChecked());
  EXPECT_TRUE(messages.entries.isEmpty());
  EXPECT_GE(win.minimumWidth(), 639);
  EXPECT_GE(win.minimumHeight(), 479);
}

TEST(MainWindow, SortOrdersAndSelectElement) {
  TempDir dir;
  SmallData().Write(dir.path());
  TMainWin win(OptionsFor(dir));
  win.show();
  win.SortButton()->click();  // name -> symbol
  EXPECT_TRUE(win.Action("mnSortSymbol")->isChecked());
  EXPECT_EQ(win.SortButton()->text(), "Atomic Symbol");
  EXPECT_TRUE(win.ElementList()->item(0)->text().startsWith("Ac  "));
  EXPECT_TRUE(win.ElementList()->selectedItems().isEmpty());
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Actinium"));  // page unchanged
  win.Action("mnSortNumber")->trigger();
  EXPECT_EQ(win.SortButton()->text(), "Atomic Number");
  EXPECT_TRUE(win.ElementList()->item(110)->text().endsWith("111"));

  // An element near the end of the list: selected, drawn, scrolled as far as the list allows.
  win.SelectElement(110);
  ASSERT_NE(win.ElementList()->currentItem(), nullptr);
  EXPECT_TRUE(win.ElementList()->currentItem()->text().endsWith("110"));
  EXPECT_TRUE(win.ElementList()->currentItem()->isSelected());
  EXPECT_EQ(win.CurrentElement, "Darmstadtium");
  EXPECT_TRUE(win.ElementEdit()->toPlainText().startsWith("Darmstadtium"));
  EXPECT_EQ(win.NuclideList()->count(), 0);
}

TEST(MainWindow, ClickingARowShowsThatElement) {
  TempDir dir;
  SmallData().Write(dir.path());
  TMainWin win(OptionsFor(dir));
  win.show();
  QListWidget* list = win.ElementList();
  for (int row = 0; row < list->count(); ++row) {
    if (!list->item(row)->text().startsWith("Hydrogen")) continue;
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
  }
  EXPECT_EQ(win.CurrentElement, "Hydrogen");
  EXPECT_EQ(win.NuclideList()->count(), 2);
  EXPECT_EQ(win.ElementStart, 0);
}

TEST(MainWindow, MissingRecordFileShowsTheMessageAndLeavesTheSettingsAlone) {
  TempDir dir;
  SmallData().Write(dir.path());
  std::filesystem::remove(dir.path() / "Nuclide.rec");
  const StartupOptions options = OptionsFor(dir);
  {
    QFile ini(options.settingsFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Window]\nTop=5\n");
  }
  ScopedRecordingMessages messages;
  {
    TMainWin win(options);
    EXPECT_TRUE(win.LoadFailed());
    win.close();
  }
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_EQ(messages.entries[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages.entries[0].text,
            "Unable to find required Atomic and Nuclide Data Files!\r\rUnable to Continue Program!\r"
            "Please place ALL files (Executable and Record files, *.rec) \rin the same directory.");
  QFile ini(options.settingsFile);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), "[Window]\nTop=5\n");
}

TEST(MainWindow, CorruptRecordFileNamesTheFile) {
  TempDir dir;
  SmallData().Write(dir.path());
  halvora::testing::WriteBytes(dir.path() / "Daughter.rec", {1, 2, 3});
  ScopedRecordingMessages messages;
  TMainWin win(OptionsFor(dir));
  EXPECT_TRUE(win.LoadFailed());
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().contains("Daughter.rec")) << messages.lastText().toStdString();
}

TEST(MainWindow, CloseWritesTheSettingsAndTheNextStartRestoresThem) {
  TempDir dir;
  SmallData().Write(dir.path());
  const StartupOptions options = OptionsFor(dir);
  {
    TMainWin win(options);
    win.show();
    win.move(30, 40);
    win.resize(680, 500);
    win.GraphWidth = 612;
    win.Action("mnSortByInten")->trigger();
    EXPECT_FALSE(win.SortByEnergy);
    win.close();
  }
  QSettings ini(options.settingsFile, QSettings::IniFormat);
  EXPECT_EQ(ini.allKeys().size(), 9);
  EXPECT_EQ(ini.value("Graph/Width").toInt(), 612);
  TMainWin again(options);
  EXPECT_EQ(again.GraphWidth, 612);
  EXPECT_FALSE(again.SortByEnergy);
  EXPECT_TRUE(again.Action("mnSortByInten")->isChecked());
  EXPECT_EQ(again.width(), 680);
  EXPECT_EQ(again.x(), 30);
}
