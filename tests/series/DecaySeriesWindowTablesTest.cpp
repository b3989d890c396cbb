// The series window's table commands: the members it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include "SeriesTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "series/DecaySeriesWindow.h"

using namespace halvora;
using namespace series_test;

// Each member row gives its generation, parent, branch percentage and mode, then the half-life as
// text and in seconds: 24.1 d x 86400 = 2082240 s and 2.117 d x 86400 = 182908.8 s. The root
// leaves the parent columns empty, and the stable Pa-234 leaves the seconds column empty.
TEST(SeriesWindowTables, MembersAsCsvAndAsATable) {
  const ChartSeries s = MakeChartSeries();
  QPointer<DecaySeriesWindow> win = OpenSeriesWindow(s.data, s.u238, {575, 470});
  ASSERT_TRUE(win);
  win->MenuAction("mnCopyTable")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Member\tGeneration\tParent\tBranch from parent (%)\tDecay mode\tHalf-life\tHalf-life (s)\n"
            "U-238\t0\t\t\t\t4.468E9 y\t1.409993568e+17\n"
            "Th-234\t1\tU-238\t90\ta\t24.1 d\t2082240\n"
            "Pa-234\t2\tTh-234\t100\tb-\tstable\t\n"
            "Np-238\t1\tU-238\t10\tb-\t2.117 d\t182908.8\n");

  halvora::testing::TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "series.csv").string());
  DialogService fake = Dialogs();
  fake.saveFileName = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
    EXPECT_TRUE(suggested.endsWith("U-238 Series.csv")) << suggested.toStdString();
    return path;
  };
  ScopedDialogs dialogs(fake);
  ScopedRecordingMessages messages;
  win->MenuAction("mnExportCsv")->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Splitting on newline keeps each line's CR and leaves an empty last piece after the final CR
  // LF. The header, four members and that piece make six.
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[2], QByteArray("Th-234,1,U-238,90,a,24.1 d,2082240\r"));
  EXPECT_TRUE(messages.entries.isEmpty());
  // Deleting through the QPointer does nothing if the window has already been destroyed and the
  // pointer nulled.
  delete win.data();
}
