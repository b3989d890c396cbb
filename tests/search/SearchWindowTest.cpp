#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "platform/Messages.h"
#include "search/EmissionSearchDialog.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {

// Seven nuclides: every one but the third has a gamma line inside 661.66 +/- 1.
struct SearchSetup {
  TempDir dir;
  Fixture f;
  NuclearData data;
  SearchSetup() {
    const char* names[] = {"Cs-137", "Ba-137m", "Co-60", "Eu-152", "I-131", "Sb-125", "Ag-110m"};
    const int z[] = {55, 56, 27, 63, 53, 51, 47};
    for (int i = 0; i < 7; ++i) {
      const int n = f.AddNuclide(names[i], z[i]);
      f.AddLine(n, kGamma, i == 2 ? 1332.5 : 661.5, 10.0);
    }
    f.Write(dir.path());
    data = f.Build();
  }
};

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
  return rows;
}

// The nuclide rows of the found list, without the lines that follow them,
// from the nuclide each row carries; every row's text starts with its row.
QStringList FoundNuclides(const NuclearData& data, const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) {
    const int nuclide = EmissionSearchDialog::NuclideOf(list->item(i));
    if (nuclide < 0 || nuclide >= data.NuclideCount()) {
      ADD_FAILURE() << "row " << i << " carries no nuclide of the table: " << nuclide;
      continue;
    }
    rows.append(NuclideRowText(data, nuclide));
    EXPECT_TRUE(list->item(i)->text().startsWith(rows.back())) << list->item(i)->text().toStdString();
  }
  return rows;
}

void Enter(EmissionSearchDialog& win, const QString& e, const QString& r, const QString& p) {
  win.EnergyEdit()->setText(e);
  win.RangeEdit()->setText(r);
  win.IntensityEdit()->setText(p);
}

bool Idle(const EmissionSearchDialog& win) {
  return win.SearchButton()->isEnabled() && win.TransferButton()->isEnabled() && win.RemoveButton()->isEnabled() &&
         win.AllButton()->isEnabled() && win.OkButton()->isEnabled() && !win.StopButton()->isEnabled() &&
         win.Gauge()->isHidden() && !win.IsSearching();
}

TEST(SearchWindow, CaptionsFollowTheKindAndTheListsStartFull) {
  SearchSetup s;
  const struct {
    EmissionKind kind;
    const char *caption, *label, *head;
  } cases[] = {{kAlpha, "Search for Alpha Emission", "Alpha Energy:", "Nuclides Found with Alpha"},
               {kBeta, "Search for Beta Emission", "Beta Energy:", "Nuclides Found with Beta"},
               {kGamma, "Search for Gamma Emission", "Gamma Energy:", "Nuclides Found with Gamma"},
               {kXray, "Search for X-Ray Emission", "X-Ray Energy:", "Nuclides Found with X-Ray"}};
  for (const auto& c : cases) {
    EmissionSearchDialog win(s.data);
    win.Prepare(s.dir.path(), c.kind);
    win.show();
    EXPECT_EQ(win.windowTitle(), c.caption);
    EXPECT_EQ(win.EnergyLabel()->text(), c.label);
    EXPECT_EQ(win.FoundListHeading()->text(), c.head);
    // The labels fit their places beside the fields and inside the window.
    EXPECT_LT(win.EnergyLabel()->geometry().right(), win.EnergyEdit()->x()) << c.label;
    EXPECT_LE(win.FoundListHeading()->geometry().right(), win.width()) << c.head;
    EXPECT_EQ(Rows(win.SearchList()), AllNuclideRows(s.data));
    EXPECT_EQ(win.FoundList()->count(), 0);
    EXPECT_EQ(win.IntensityEdit()->text(), "0.01");
    EXPECT_TRUE(Idle(win));
    if (c.kind == kGamma && qEnvironmentVariableIsSet("HALVORA_SEARCH_PNG")) {
      Enter(win, "661.66", "1", "0.01");
      win.runSearch();
      win.grab().save(qEnvironmentVariable("HALVORA_SEARCH_PNG"));
    }
  }
}

TEST(SearchWindow, SearchDisablesTheControlsAndTheGaugeNeverShows100) {
  SearchSetup s;
  ScopedRecordingMessages messages;
  EmissionSearchDialog win(s.data);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  Enter(win, "661.66", "1", "0.01");
  std::vector<int> percents;
  QObject::connect(&win, &EmissionSearchDialog::rowSearched, [&](int row, int percent) {
    EXPECT_EQ(row, int(percents.size()));
    percents.push_back(percent);
    EXPECT_TRUE(win.IsSearching());
    EXPECT_FALSE(win.SearchButton()->isEnabled());
    EXPECT_FALSE(win.TransferButton()->isEnabled());
    EXPECT_FALSE(win.RemoveButton()->isEnabled());
    EXPECT_FALSE(win.AllButton()->isEnabled());
    EXPECT_FALSE(win.OkButton()->isEnabled());
    EXPECT_TRUE(win.StopButton()->isEnabled());
    EXPECT_TRUE(win.Gauge()->isVisible());
    EXPECT_EQ(win.Gauge()->progress(), percent);
    EXPECT_EQ(win.FoundList()->count(), 0);  // the rows found are shown at the end
    EXPECT_FALSE(win.close());               // the window refuses to close while searching
  });
  win.runSearch();
  // n = 7 rows: (i * 100) div 7, ending at 6 * 100 div 7 = 85.
  EXPECT_EQ(percents, (std::vector<int>{0, 14, 28, 42, 57, 71, 85}));
  EXPECT_TRUE(Idle(win));
  EXPECT_TRUE(win.isVisible());
  EXPECT_TRUE(messages.entries.isEmpty());
  QStringList expected = AllNuclideRows(s.data);
  expected.removeAt(2);
  EXPECT_EQ(FoundNuclides(s.data, win.FoundList()), expected);
}

TEST(SearchWindow, StopEndsTheLoopAfterTheCurrentNuclideAndAStartMeanwhileIsIgnored) {
  SearchSetup s;
  EmissionSearchDialog win(s.data);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  Enter(win, "661.66", "1", "0.01");
  std::vector<int> rows;
  bool pressed = false;
  QObject::connect(&win, &EmissionSearchDialog::rowSearched, [&](int row, int) {
    rows.push_back(row);
    if (row != 1 || pressed) return;
    pressed = true;
    // Pressed while the window processes its input after row 1.
    QMetaObject::invokeMethod(
        &win,
        [&] {
          win.StopButton()->click();
          // Stopping: closing and starting are possible again at once...
          EXPECT_TRUE(win.OkButton()->isEnabled());
          EXPECT_TRUE(win.SearchButton()->isEnabled());
          EXPECT_TRUE(win.IsSearching());
          // ...but a second start does not run inside the first.
          win.SearchButton()->click();
        },
        Qt::QueuedConnection);
  });
  win.runSearch();
  EXPECT_EQ(rows, (std::vector<int>{0, 1}));
  EXPECT_EQ(FoundNuclides(s.data, win.FoundList()), AllNuclideRows(s.data).mid(0, 2));
  EXPECT_TRUE(Idle(win));

  // A new start after the loop has ended runs the whole list again.
  rows.clear();
  QObject::disconnect(&win, &EmissionSearchDialog::rowSearched, nullptr, nullptr);
  win.runSearch();
  EXPECT_EQ(win.FoundList()->count(), 6);
}

TEST(SearchWindow, BadInputAndAMissingFileAreReportedAndNothingRuns) {
  SearchSetup s;
  ScopedRecordingMessages messages;
  EmissionSearchDialog win(s.data);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  int searched = 0;
  QObject::connect(&win, &EmissionSearchDialog::rowSearched, [&] { ++searched; });

  // Fill the found list first: bad input must leave both lists as they are.
  Enter(win, "661.66", "1", "0.01");
  win.runSearch();
  const QStringList found = Rows(win.FoundList());
  ASSERT_EQ(found.size(), 6);
  searched = 0;

  Enter(win, "", "", "0.01");
  win.runSearch();
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_EQ(messages.entries[0].caption, "Energy Input Error");
  EXPECT_EQ(messages.entries[0].text, "Particle Energy has Incorrect Format");
  Enter(win, "661.66", "1", "100.5");
  win.runSearch();
  ASSERT_EQ(messages.entries.size(), 2);
  EXPECT_EQ(messages.entries[1].caption, "Percentage Input Error");
  EXPECT_EQ(searched, 0);
  EXPECT_EQ(Rows(win.FoundList()), found);
  EXPECT_EQ(win.SearchList()->count(), s.data.NuclideCount());

  std::filesystem::remove(s.dir.path() / "Gammas.rec");
  Enter(win, "661.66", "1", "0.01");
  win.runSearch();
  ASSERT_EQ(messages.entries.size(), 3);
  EXPECT_EQ(messages.entries[2].icon, MessageIcon::Error);
  EXPECT_EQ(messages.entries[2].text,
            "Unable to find required Data File:\r" + QString::fromStdString((s.dir.path() / "Gammas.rec").string()) +
                "\r\rPlease place ALL files (Executable and Record files, *.rec) \rin the same directory.");
  EXPECT_EQ(searched, 0);
  EXPECT_EQ(Rows(win.FoundList()), found);
  EXPECT_TRUE(Idle(win));
}

TEST(SearchWindow, ReadFailureStopsTheSearchWithTheFileNamed) {
  SearchSetup s;
  std::vector<NuclideRecord> nuclides = s.data.Nuclides();
  nuclides[3].Emission[kGamma] = {5, 99};  // past the end of Gammas.rec (7 records)
  NuclearData broken;
  broken.Assign(s.f.elements, nuclides, s.data.Branches());
  ScopedRecordingMessages messages;
  EmissionSearchDialog win(broken);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  Enter(win, "661.66", "1", "0.01");
  win.runSearch();
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_EQ(messages.entries[0].icon, MessageIcon::Error);
  EXPECT_TRUE(messages.entries[0].text.contains(QString::fromStdString((s.dir.path() / "Gammas.rec").string())))
      << messages.entries[0].text.toStdString();
  EXPECT_EQ(FoundNuclides(broken, win.FoundList()),
            (QStringList{NuclideRowText(broken, 0), NuclideRowText(broken, 1)}));
  EXPECT_TRUE(Idle(win));
}

TEST(SearchWindow, ListButtons) {
  SearchSetup s;
  EmissionSearchDialog win(s.data);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  const QStringList all = AllNuclideRows(s.data);

  // Transfer with an empty found list changes nothing.
  win.SearchList()->item(4)->setSelected(true);
  win.TransferButton()->click();
  EXPECT_EQ(Rows(win.SearchList()), all);

  // Remove takes every selected row.
  win.SearchList()->item(1)->setSelected(true);
  win.SearchList()->item(6)->setSelected(true);
  win.RemoveButton()->click();
  EXPECT_EQ(Rows(win.SearchList()), (QStringList{all[0], all[2], all[3], all[5]}));

  // Searching the narrowed list, then transferring the found rows.
  Enter(win, "661.66", "1", "0.01");
  win.SearchButton()->click();
  EXPECT_EQ(FoundNuclides(s.data, win.FoundList()), (QStringList{all[0], all[3], all[5]}));
  win.TransferButton()->click();
  EXPECT_EQ(Rows(win.SearchList()), (QStringList{all[0], all[3], all[5]}));
  EXPECT_EQ(win.FoundList()->count(), 0);

  // An empty search list ends the search at once with nothing found.
  win.SearchList()->selectAll();
  win.RemoveButton()->click();
  EXPECT_EQ(win.SearchList()->count(), 0);
  int searched = 0;
  QObject::connect(&win, &EmissionSearchDialog::rowSearched, [&] { ++searched; });
  win.SearchButton()->click();
  EXPECT_EQ(searched, 0);
  EXPECT_EQ(win.FoundList()->count(), 0);
  EXPECT_TRUE(Idle(win));

  // Replace All brings every nuclide back and empties the found list.
  win.SearchButton()->click();
  win.AllButton()->click();
  EXPECT_EQ(Rows(win.SearchList()), all);
}

TEST(SearchWindow, ContextMenuCopiesEitherListWithItsHeading) {
  SearchSetup s;
  EmissionSearchDialog win(s.data);
  win.Prepare(s.dir.path(), kGamma);
  win.show();
  Enter(win, "1332.5", "0.5 ", "0.01");  // the typed texts are copied as they stand
  win.RangeEdit()->setText("0.5");
  win.SearchButton()->click();
  ASSERT_EQ(win.FoundList()->count(), 1);
  EXPECT_TRUE(win.SearchList()->actions().contains(win.CopyFoundAction()));
  EXPECT_TRUE(win.FoundList()->actions().contains(win.CopySearchAction()));

  win.CopyFoundAction()->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Elements Found with Emssions: 1332.5 +/-0.5 keV\r\n" + win.FoundList()->item(0)->text() + "\r\n");
  win.CopySearchAction()->trigger();
  const QString search = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(search.startsWith("Elements to Search for Emssions: 1332.5 +/-0.5 keV\r\n"));
  EXPECT_EQ(search.count("\r\n"), 1 + s.data.NuclideCount());
}

TEST(SearchWindow, ShowSearchReturnsTheFoundRowLeftSelected) {
  SearchSetup s;
  {
    EmissionSearchDialog win(s.data);
    QTimer::singleShot(0, &win, [&] {
      Enter(win, "661.66", "1", "0.01");
      win.SearchButton()->click();
      win.FoundList()->setCurrentRow(3);  // the fifth nuclide (the third is not found)
      win.OkButton()->click();
    });
    EXPECT_EQ(win.ShowSearch(s.dir.path(), kGamma), 4);
  }
  {
    EmissionSearchDialog win(s.data);
    QTimer::singleShot(0, &win, [&] {
      Enter(win, "661.66", "1", "0.01");
      QTest::keyClick(win.EnergyEdit(), Qt::Key_Return);  // Return in a field starts the search
      EXPECT_EQ(win.FoundList()->count(), 6);
      QTest::keyClick(win.FoundList(), Qt::Key_Escape);  // nothing selected
    });
    EXPECT_EQ(win.ShowSearch(s.dir.path(), kGamma), -1);
  }
}

}  // namespace

// With descendants in equilibrium, the 661.66 keV line finds Cs-137 through
// Ba-137m at 85.1 % per decay of Cs-137; the rows show the strongest matching
// line and can be ordered by it; Transfer List passes on the nuclides alone.
TEST(SearchWindow, DescendantsFindTheSourceAndTheRowsShowItsStrongestLine) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  ScopedRecordingMessages messages;
  EmissionSearchDialog win(data);
  win.Prepare(halvora::testing::RecordDir(), kGamma);
  win.show();
  Enter(win, "661.66", "0.5", "5");
  win.SearchButton()->click();
  const int cs = halvora::testing::RealNuclide("Cs-137");
  const auto rowOf = [&](const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
      if (EmissionSearchDialog::NuclideOf(list->item(i)) == cs) return list->item(i)->text();
    return QString();
  };
  EXPECT_TRUE(rowOf(win.FoundList()).isEmpty());
  win.DescendantsBox()->setChecked(true);
  win.SearchButton()->click();
  const QStringList rows = Rows(win.FoundList());
  const QString csRow = rowOf(win.FoundList());
  EXPECT_TRUE(csRow.contains(QRegularExpression("Cs-137 +661.66 keV +85.14 % +30.0\\d* y +via Ba-137m$")))
      << csRow.toStdString();

  // Strongest first: the intensities fall down the list.
  win.ByIntensityBox()->setChecked(true);
  QList<double> intensities;
  static const QRegularExpression kIntensity(" keV +([0-9.]+) %");
  for (const QString& r : Rows(win.FoundList())) intensities.append(kIntensity.match(r).captured(1).toDouble());
  ASSERT_EQ(intensities.size(), rows.size());
  EXPECT_TRUE(std::is_sorted(intensities.rbegin(), intensities.rend()));
  EXPECT_GT(intensities.front(), 85);
  EXPECT_EQ(FoundNuclides(data, win.FoundList()).size(), rows.size());  // the rows keep their nuclides

  // The table of the found lines names each line's emitter.
  win.CopyFoundTableAction()->trigger();
  EXPECT_TRUE(
      QGuiApplication::clipboard()->text().startsWith("Nuclide\tZ\tEnergy (keV)\tIntensity (%)\tMode\tEmitter"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Cs-137\t55\t661.657\t85.1353"));

  win.TransferButton()->click();
  EXPECT_EQ(Rows(win.SearchList()).size(), rows.size());
  EXPECT_TRUE(Rows(win.SearchList()).contains(NuclideRowText(data, cs)));
  EXPECT_TRUE(messages.entries.isEmpty());
}
