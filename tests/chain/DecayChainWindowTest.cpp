// The decay chain calculator window on the offscreen platform, on a small
// hand-made chain: typing recalculates, mistakes show beside their field and
// clear the results, rows come and go, copies and exports hold the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "chain/DecayChainWindow.h"
#include "chain/InventoryTableModel.h"
#include "platform/Messages.h"
#include "plot/PlotWidget.h"
#include "support/Fixtures.h"

namespace halvora {
namespace {

// Te-132 (3.204 d) -> I-132 (2.295 h) -> Xe-132 (stable); Cs-137 with a
// branch to a daughter outside the table.
struct ChainFixture {
  NuclearData data;
  NuclideValues values;
  ChainFixture() {
    testing::Fixture f;
    const int te = f.AddNuclide("Te-132", 52, "3.204 d");
    const int i = f.AddNuclide("I-132", 53, "2.295 h");
    const int xe = f.AddNuclide("Xe-132", 54, "stable");
    const int cs = f.AddNuclide("Cs-137", 55, "30.08 y");
    f.AddBranch(te, i, "100", "b-");
    f.AddBranch(i, xe, "100", "b-");
    f.AddBranch(cs, -1, "100", "b-");
    data = f.Build();
    values.SetUnavailable("NuclideValues.rec: the file is missing.");
  }
};

void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

TEST(DecayChainWindow, TypingRecalculatesAndMistakesClearTheResults) {
  ChainFixture fx;
  DecayChainWindow w(fx.data, fx.values);
  w.Seed(QStringLiteral("te-132"), QStringLiteral("1"), AmountUnit::MBq,
         {QStringLiteral("0"), QStringLiteral("3.204"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
  w.show();
  ASSERT_EQ(w.Model()->rowCount(), 3);
  // One half-life: Te-132 at half its activity.
  EXPECT_NEAR(w.Model()->State().rows[0].activity, 0.5e6, 1e-6);
  EXPECT_EQ(w.Model()->index(0, 0).data().toString(), QStringLiteral("Te-132"));

  Type(w.Rows()[0].nuclide, QStringLiteral("Te-999"));
  w.Recalculate();
  EXPECT_EQ(w.Model()->rowCount(), 0);
  EXPECT_EQ(w.Rows()[0].error->text(), QStringLiteral("There is no nuclide named \"Te-999\"."));

  Type(w.Rows()[0].nuclide, QStringLiteral("Te-132"));
  Type(w.TimeEdit(2), QStringLiteral("x"));
  w.Recalculate();
  EXPECT_EQ(w.Model()->rowCount(), 0);
  EXPECT_FALSE(w.TimeError()->text().isEmpty());
  EXPECT_TRUE(w.Rows()[0].error->text().isEmpty());

  // The edits recalculate by themselves after a short pause.
  Type(w.TimeEdit(2), QStringLiteral("0"));
  QTRY_COMPARE(w.Model()->rowCount(), 3);
  EXPECT_TRUE(w.TimeError()->text().isEmpty());

  // A stable nuclide in Bq, and grams without the value file, are refused beside the row.
  Type(w.Rows()[0].nuclide, QStringLiteral("Xe-132"));
  w.Recalculate();
  EXPECT_TRUE(w.Rows()[0].error->text().startsWith(QStringLiteral("Xe-132 does not decay")))
      << w.Rows()[0].error->text().toStdString();
  w.Rows()[0].unit->setCurrentIndex(int(AmountUnit::g));
  w.Recalculate();
  EXPECT_TRUE(w.Rows()[0].error->text().contains(QStringLiteral("NuclideValues.rec: the file is missing")));
  EXPECT_EQ(w.Model()->rowCount(), 0);
}

TEST(DecayChainWindow, RowsAreAddedAndRemovedAndTheRestStays) {
  ChainFixture fx;
  DecayChainWindow w(fx.data, fx.values);
  w.Seed(QStringLiteral("Te-132"), QStringLiteral("1"), AmountUnit::MBq);
  w.show();
  w.addSource();
  Type(w.Rows()[1].nuclide, QStringLiteral("Cs-137"));
  Type(w.Rows()[1].amount, QStringLiteral("2"));
  w.Recalculate();
  ASSERT_EQ(w.Rows().size(), 2u);
  EXPECT_EQ(w.Model()->rowCount(), 4);           // Te-132, I-132, Xe-132, Cs-137
  EXPECT_GT(w.Model()->State().leftNetwork, 0);  // Cs-137's daughter is not in the table

  // Removing the first row keeps the second, moved up.
  QTest::mouseClick(w.Rows()[0].remove, Qt::LeftButton);
  ASSERT_EQ(w.Rows().size(), 1u);
  EXPECT_EQ(w.Rows()[0].nuclide->text(), QStringLiteral("Cs-137"));
  w.Recalculate();
  EXPECT_EQ(w.Model()->rowCount(), 1);
  EXPECT_EQ(w.Model()->State().rows[0].name, QStringLiteral("Cs-137"));
}

TEST(DecayChainWindow, CopySortAndExport) {
  ChainFixture fx;
  DecayChainWindow w(fx.data, fx.values);
  w.Seed(QStringLiteral("Te-132"), QStringLiteral("1"), AmountUnit::MBq,
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
  w.show();
  ASSERT_EQ(w.Model()->rowCount(), 3);
  // Sorting by activity, highest first, goes by the numbers.
  w.Table()->sortByColumn(3, Qt::DescendingOrder);
  const QAbstractItemModel* view = w.Table()->model();
  EXPECT_EQ(view->index(2, 0).data().toString(), QStringLiteral("Xe-132"));
  w.copyResults();
  const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nuclide\tHalf-life\tAtoms\tActivity (Bq)")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Xe-132\tstable\t")));
  // One selected row: only that row.
  w.Table()->selectRow(0);
  EXPECT_EQ(w.SelectedText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);

  testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "inventory.csv").string());
  w.chooseCsvFile = [&](QWidget*) { return file; };
  w.exportCsv();
  QFile csv(file);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0], QStringLiteral("Nuclide,Half-life,Atoms,Activity (Bq),Activity (Ci),Mass (g),Share (%),Decays"));
  // An export that cannot be written says so.
  ScopedRecordingMessages messages;
  w.chooseCsvFile = [&](QWidget*) { return QString::fromStdString((dir.path() / "no" / "such" / "x.csv").string()); };
  w.exportCsv();
  ASSERT_EQ(messages.entries.size(), 1);
  EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Cannot write"))) << messages.lastText().toStdString();
}

TEST(DecayChainWindow, GraphHighlightsTheSelectedMember) {
  ChainFixture fx;
  DecayChainWindow w(fx.data, fx.values);
  w.resize(1000, 700);
  w.Seed(QStringLiteral("Te-132"), QStringLiteral("1"), AmountUnit::MBq);
  w.show();
  const PlotModel& g = w.Graph()->State();
  ASSERT_EQ(g.SeriesList().size(), 2u);  // the two members that decay
  EXPECT_FALSE(g.SeriesList()[1]->DrawPoints());
  w.Table()->selectRow(1);  // I-132 in network order
  EXPECT_TRUE(g.SeriesList()[1]->DrawPoints());
  EXPECT_FALSE(g.SeriesList()[0]->DrawPoints());
  w.LogTime()->setChecked(true);
  EXPECT_TRUE(g.XAxis().LogScale());
}

}  // namespace
}  // namespace halvora
