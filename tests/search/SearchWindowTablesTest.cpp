// The search window's table commands: the found nuclides with their matching lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "search/EmissionSearchDialog.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

// Of the five lines, only Ba-137m's 661.657 and 662.4 keV lines lie within 661.66 +/- 1 keV at 1 %
// or more. Both table commands must therefore list exactly those two rows; the 31.8 keV line
// belongs to the same nuclide but falls outside the window.
TEST(SearchWindowTables, FoundNuclidesWithTheirMatchingLines) {
  TempDir dir;
  Fixture f;
  const int cs = f.AddNuclide("Cs-137", 55);
  const int ba = f.AddNuclide("Ba-137m", 56);
  const int co = f.AddNuclide("Co-60", 27);
  f.AddLine(cs, kGamma, 283.5, 0.0006);
  f.AddLine(ba, kGamma, 661.657, 85.1, "IT");
  f.AddLine(ba, kGamma, 662.4, 5.5, "IT");  // in the window too
  f.AddLine(ba, kGamma, 31.8, 2.0, "IT");   // outside it
  f.AddLine(co, kGamma, 1332.492, 99.98, "b-");
  f.Write(dir.path());
  const NuclearData data = f.Build();

  ScopedRecordingMessages messages;
  EmissionSearchDialog win(data);
  win.Prepare(dir.path(), kGamma);
  win.show();
  // Copying before any search records one message. The count checked at the end is still one, so
  // the later copy and the export add none.
  win.CopyFoundTableAction()->trigger();  // before any search: said so, nothing copied
  EXPECT_EQ(messages.entries.size(), 1);
  win.EnergyEdit()->setText("661.66");
  win.RangeEdit()->setText("1");
  win.IntensityEdit()->setText("1");
  win.runSearch();
  ASSERT_EQ(win.FoundList()->count(), 1);
  // The fields may change after the search: the lines are those it found.
  win.EnergyEdit()->setText("1332");

  win.CopyFoundTableAction()->trigger();
  // The clipboard table is tab-separated with newline line ends: a header, then one row for each
  // matching line.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Nuclide\tZ\tEnergy (keV)\tIntensity (%)\tMode\n"
            "Ba-137m\t56\t661.657\t85.1\tIT\n"
            "Ba-137m\t56\t662.4\t5.5\tIT\n");

  DialogService fake = Dialogs();
  const QString path = QString::fromStdString((dir.path() / "found.csv").string());
  // The fake save dialog checks the suggested file name and answers with a file in the temporary
  // directory, so no real dialog opens.
  fake.saveFileName = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
    EXPECT_TRUE(suggested.endsWith("Gamma Search.csv")) << suggested.toStdString();
    return path;
  };
  ScopedDialogs dialogs(fake);
  win.ExportFoundCsvAction()->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The CSV holds the same header and rows as the clipboard table, but separated by commas and
  // ended by CR LF.
  EXPECT_EQ(file.readAll(), QByteArray("Nuclide,Z,Energy (keV),Intensity (%),Mode\r\n"
                                       "Ba-137m,56,661.657,85.1,IT\r\n"
                                       "Ba-137m,56,662.4,5.5,IT\r\n"));
  EXPECT_EQ(messages.entries.size(), 1);
}
