// The calculator and date dialogs on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "calc/DateIntervalDialog.h"
#include "calc/DecayCalculatorDialog.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "support/Fixtures.h"

using namespace halvora;

namespace {

// A shown calculator seeded with Cs-137, as the main window seeds it.
struct Calc {
  ScopedRecordingMessages messages;
  DecayCalculatorDialog dlg;
  Calc() { dlg.SeedAndShow(true, QStringLiteral("Cs-137"), QStringLiteral("Cesium"), QStringLiteral("30.08 y")); }
};

// Runs f on the modal date dialog as soon as it is open.
template <typename F>
void OnDateDialog(F f) {
  QTimer::singleShot(0, [f] {
    auto* dates = qobject_cast<DateIntervalDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dates, nullptr);
    f(*dates);
  });
}

}  // namespace

TEST(CalcDlg, ActivityEditsFollowEachOtherOnce) {
  Calc c;
  QSignalSpy ciChanged(c.dlg.CurieEdit(), &QLineEdit::textChanged);
  QSignalSpy bqChanged(c.dlg.BecquerelEdit(), &QLineEdit::textChanged);
  c.dlg.BecquerelEdit()->selectAll();
  QTest::keyClicks(c.dlg.BecquerelEdit(), QStringLiteral("500"));
  // One Ci update per typed key, and the rounded Ci value is not written back.
  EXPECT_EQ(bqChanged.count(), 3);
  EXPECT_EQ(ciChanged.count(), 3);
  EXPECT_EQ(c.dlg.BecquerelEdit()->text(), "500");
  EXPECT_EQ(c.dlg.CurieEdit()->text(), "1.3514E-8");
  ASSERT_GE(c.dlg.ResultList()->count(), 2);
  EXPECT_EQ(c.dlg.ResultList()->item(1)->text(), "  500 Bq  =  1.3513514E-8 Ci");

  // 1 Ci typed shows 3.7E10 Bq, and the result is taken from the Bq field.
  c.dlg.CurieEdit()->selectAll();
  QTest::keyClicks(c.dlg.CurieEdit(), QStringLiteral("1"));
  EXPECT_EQ(c.dlg.BecquerelEdit()->text(), "3.7E10");
  EXPECT_EQ(c.dlg.ResultList()->item(1)->text(), "  3.7E10 Bq  =  1 Ci");
  EXPECT_EQ(c.dlg.ResultList()->item(2)->text(), "  (100.00% of Original)");
  // The Ci field keeps what was typed; the calculation uses the Bq rendering.
  c.dlg.CurieEdit()->setText(QStringLiteral("0.123456"));
  EXPECT_EQ(c.dlg.CurieEdit()->text(), "0.123456");
  EXPECT_EQ(c.dlg.BecquerelEdit()->text(), "4.5679E9");
  EXPECT_EQ(c.dlg.ResultList()->item(1)->text(), "  4.5679E9 Bq  =  0.12345676 Ci");
  EXPECT_TRUE(c.messages.entries.isEmpty());
}

TEST(CalcDlg, RedLabelsShowAndHide) {
  Calc c;
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.DaysEdit()->setText(QStringLiteral("30.08"));
  const QStringList good = c.dlg.ResultLines();
  ASSERT_EQ(good.size(), 5);

  // A bad activity shows its label and takes the result away: a result
  // beside it would not be the result of what the fields say.
  for (const char* bad : {"1000x", "abc"}) {
    c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
    EXPECT_EQ(c.dlg.ResultLines(), good);
    c.dlg.BecquerelEdit()->setText(QLatin1String(bad));
    EXPECT_FALSE(c.dlg.ErrorLabel()->isHidden()) << bad;
    EXPECT_EQ(c.dlg.CurieEdit()->text(), "2.7027E-8");
    EXPECT_EQ(c.dlg.ResultList()->count(), 0) << bad;
  }
  c.dlg.CurieEdit()->setText(QStringLiteral("abc"));  // the other field too
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  c.dlg.BecquerelEdit()->setText(QStringLiteral("abc"));

  // A bad time shows its label and empties the list; the activity label
  // stays until a good activity is typed.
  c.dlg.YearsEdit()->setText(QStringLiteral("abc"));
  EXPECT_FALSE(c.dlg.TimeError()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  c.dlg.YearsEdit()->setText(QStringLiteral("0"));
  EXPECT_TRUE(c.dlg.TimeError()->isHidden());
  EXPECT_FALSE(c.dlg.ErrorLabel()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);        // the Bq field still cannot be read
  c.dlg.CurieEdit()->setText(QStringLiteral("1"));  // writes a good Bq
  EXPECT_TRUE(c.dlg.ErrorLabel()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 5);

  // Typed half-life: a bad value shows its label, a good one hides it.
  c.dlg.HalfLifeModeButton()->click();
  EXPECT_FALSE(c.dlg.HalfLifeEdit()->isHidden());
  c.dlg.HalfLifeEdit()->setText(QStringLiteral("1..5"));
  EXPECT_FALSE(c.dlg.HalfLifeError()->isHidden());
  c.dlg.HalfLifeEdit()->setText(QStringLiteral("15.04"));
  EXPECT_TRUE(c.dlg.HalfLifeError()->isHidden());
  EXPECT_DOUBLE_EQ(c.dlg.HalfLifeDays(), 15.04);
  EXPECT_EQ(c.dlg.ResultList()->item(2)->text(), "  (25.00% of Original)");
  c.dlg.HalfLifeUnitBox()->setCurrentIndex(IndexOf(TimeUnit::Hours));
  EXPECT_DOUBLE_EQ(c.dlg.HalfLifeDays(), 15.04 / 24);
  EXPECT_TRUE(c.messages.entries.isEmpty());
}

TEST(CalcDlg, SeedingNuclideAndTypedModes) {
  Calc c;
  EXPECT_EQ(c.dlg.Heading()->text(), "Cs-137");
  EXPECT_EQ(c.dlg.ElementLabel()->text(), "Cesium");
  EXPECT_EQ(c.dlg.HalfLifeLabel()->text(), "30.08 y");
  EXPECT_TRUE(c.dlg.HalfLifeEdit()->isHidden());
  EXPECT_EQ(c.dlg.HalfLifeUnitBox()->currentText(), "Years");
  EXPECT_NEAR(c.dlg.HalfLifeDays(), 30.08 * 365.25, 1e-8);
  EXPECT_EQ(c.dlg.ResultList()->count(), 4);  // activity 0: no percentage line
  EXPECT_EQ(c.dlg.focusWidget(), c.dlg.BecquerelEdit());

  // The activity is kept, the times go back to 0; a millisecond half-life.
  c.dlg.BecquerelEdit()->setText(QStringLiteral("500"));
  c.dlg.HoursEdit()->setText(QStringLiteral("3"));
  c.dlg.SeedAndShow(true, QStringLiteral("Po-212"), QStringLiteral("Polonium"), QStringLiteral("1.23 ms"));
  EXPECT_EQ(c.dlg.BecquerelEdit()->text(), "500");
  EXPECT_EQ(c.dlg.HoursEdit()->text(), "0");
  EXPECT_EQ(c.dlg.HalfLifeUnitBox()->currentText(), "Sec");
  EXPECT_NEAR(c.dlg.HalfLifeDays(), 1.23e-3 / 86400, 1e-20);
  EXPECT_EQ(c.dlg.ResultLines().last(), "Total Decay time: 0 sec");

  // "stable" and no selection open in typed mode with 100 days.
  for (const bool selected : {true, false}) {
    c.dlg.SeedAndShow(selected, QStringLiteral("Cs-133"), QStringLiteral("Cesium"),
                      selected ? QStringLiteral("stable") : QStringLiteral("10 d"));
    EXPECT_FALSE(c.dlg.HalfLifeEdit()->isHidden());
    EXPECT_FALSE(c.dlg.HalfLifeUnitBox()->isHidden());
    EXPECT_EQ(c.dlg.HalfLifeEdit()->text(), "100");
    EXPECT_EQ(c.dlg.HalfLifeUnitBox()->currentText(), "Days");
    EXPECT_EQ(c.dlg.ElementLabel()->text(), "User Selected");
    EXPECT_EQ(c.dlg.Heading()->text(), "");
    EXPECT_DOUBLE_EQ(c.dlg.HalfLifeDays(), 100.0);
  }

  // An unreadable number uses 888 and says so.
  c.dlg.SeedAndShow(true, QStringLiteral("X-1"), QStringLiteral("X"), QStringLiteral("1.2.3 d"));
  EXPECT_FALSE(c.dlg.HalfLifeError()->isHidden());
  EXPECT_DOUBLE_EQ(c.dlg.HalfLifeDays(), 888);
  EXPECT_TRUE(c.messages.entries.isEmpty());
}

TEST(CalcDlg, TypedHalfLifeShowsTheValueInUse) {
  Calc c;
  c.dlg.BecquerelEdit()->setText(QStringLiteral("100"));
  c.dlg.YearsEdit()->setText(QStringLiteral("30.08"));
  const QStringList before = c.dlg.ResultLines();
  c.dlg.toggleHalfLifeEntry();
  EXPECT_EQ(c.dlg.ElementLabel()->text(), "User Selected");
  EXPECT_EQ(c.dlg.HalfLifeUnitBox()->currentText(), "Days");
  EXPECT_EQ(c.dlg.HalfLifeEdit()->text(), "10986.72");  // 30.08 years in days
  EXPECT_EQ(c.dlg.ResultLines(), before);               // nothing recalculated
  EXPECT_EQ(c.dlg.ClipLines()[2], "Atomic Half Life: 10986.72 Days");
}

TEST(CalcDlg, FaultsWhileTypingAreShownInPlaceNeverInABox) {
  Calc c;
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.DaysEdit()->setText(QStringLiteral("1"));
  c.dlg.toggleHalfLifeEntry();
  // "0.5" typed key by key: the "0" on the way is said beside the field.
  c.dlg.HalfLifeEdit()->selectAll();
  QTest::keyClick(c.dlg.HalfLifeEdit(), Qt::Key_0);
  EXPECT_FALSE(c.dlg.HalfLifeError()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  QTest::keyClicks(c.dlg.HalfLifeEdit(), QStringLiteral(".5"));
  EXPECT_EQ(c.dlg.HalfLifeEdit()->text(), "0.5");
  EXPECT_TRUE(c.dlg.HalfLifeError()->isHidden());
  EXPECT_DOUBLE_EQ(c.dlg.HalfLifeDays(), 0.5);
  ASSERT_EQ(c.dlg.ResultList()->count(), 5);
  EXPECT_EQ(c.dlg.ResultList()->item(2)->text(), "  (25.00% of Original)");  // two half-lives in one day

  // Values too large for the arithmetic, each shown by its field's label.
  c.dlg.HalfLifeEdit()->setText(QStringLiteral("1e400"));
  EXPECT_FALSE(c.dlg.HalfLifeError()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  c.dlg.HalfLifeEdit()->setText(QStringLiteral("5"));
  EXPECT_EQ(c.dlg.ResultList()->count(), 5);
  c.dlg.CurieEdit()->setText(QStringLiteral("1e300"));
  EXPECT_FALSE(c.dlg.ErrorLabel()->isHidden());
  EXPECT_TRUE(c.dlg.ErrorLabel()->text().contains("Overflow")) << c.dlg.ErrorLabel()->text().toStdString();
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1e400"));
  EXPECT_FALSE(c.dlg.ErrorLabel()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 0);
  // The guard was cleared: the dialog still follows edits.
  c.dlg.BecquerelEdit()->setText(QStringLiteral("3.7E10"));
  EXPECT_EQ(c.dlg.CurieEdit()->text(), "1");
  EXPECT_TRUE(c.dlg.ErrorLabel()->isHidden());
  EXPECT_EQ(c.dlg.ResultList()->count(), 5);
  EXPECT_TRUE(c.messages.entries.isEmpty());
}

TEST(CalcDlg, EnterInAFieldKeepsTheDialogOpen) {
  Calc c;
  for (QLineEdit* field : {c.dlg.BecquerelEdit(), c.dlg.CurieEdit(), c.dlg.DaysEdit()}) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_TRUE(c.dlg.isVisible());
  }
}

TEST(CalcDlg, GraphButtonChecksAndRequests) {
  Calc c;
  QSignalSpy requested(&c.dlg, &DecayCalculatorDialog::graphRequested);
  c.dlg.GraphButton()->click();
  EXPECT_EQ(c.messages.lastText(), "No Decay Time or Activity specified!");
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.YearsEdit()->setText(QStringLiteral("1y"));
  c.dlg.GraphButton()->click();
  EXPECT_EQ(c.messages.lastText(), "Error in Decay Years!");
  EXPECT_FALSE(c.dlg.TimeError()->isHidden());
  EXPECT_EQ(requested.count(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // busy cursor gone on the error exit

  c.dlg.YearsEdit()->setText(QStringLiteral("0"));
  c.dlg.DaysEdit()->setText(QStringLiteral("20"));
  c.dlg.GraphButton()->click();
  ASSERT_EQ(requested.count(), 1);
  const auto req = requested.at(0).at(0).value<DecayGraphRequest>();
  EXPECT_EQ(req.caption, "Decay of Cesium : Cs-137");
  EXPECT_EQ(req.timeUnit, TimeUnit::Days);
  EXPECT_DOUBLE_EQ(req.decayDays, 20);
  EXPECT_DOUBLE_EQ(req.initialActivity, 1000);
  EXPECT_NEAR(req.halfLifeDays, 30.08 * 365.25, 1e-8);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A typed half-life of 0 is refused.
  c.dlg.toggleHalfLifeEntry();
  c.dlg.HalfLifeEdit()->setText(QStringLiteral("0"));
  c.messages.clear();
  c.dlg.GraphButton()->click();
  EXPECT_EQ(c.messages.lastText(), "Half Life must be greater than zero!");
  EXPECT_EQ(requested.count(), 1);
}

TEST(CalcDlg, CopyTextAndClose) {
  Calc c;
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.DaysEdit()->setText(QStringLiteral("2"));
  c.dlg.CopyButton()->click();
  const QString text = QGuiApplication::clipboard()->text();
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 18);  // 12 lines, 5 result lines, and the empty rest after the last CR LF
  EXPECT_EQ(lines[0], "Cs-137");
  EXPECT_EQ(lines[1], "Element Name: Cesium");
  EXPECT_EQ(lines[2], "Atomic Half Life: 30.08 y");
  EXPECT_EQ(lines[4], "Original Activity: 1000 Bq  = 2.7027E-8 Ci");
  EXPECT_EQ(lines[6], "Decay Time: 0 Years, ");
  EXPECT_EQ(lines[7], "            2 Days,");
  EXPECT_EQ(lines[10], "            0 Seconds");
  EXPECT_EQ(lines[11], "            ");
  EXPECT_EQ(lines[12], "Final Activity:  ");
  EXPECT_EQ(lines[16], "Total Decay time: 2 days");
  EXPECT_EQ(lines[17], "");

  // Escape hides the dialog; it lives on and shows again.
  QTest::keyClick(c.dlg.BecquerelEdit(), Qt::Key_Escape);
  EXPECT_FALSE(c.dlg.isVisible());
  c.dlg.SeedAndShow(false, QString(), QString(), QString());
  EXPECT_TRUE(c.dlg.isVisible());
  c.dlg.OkButton()->click();
  EXPECT_FALSE(c.dlg.isVisible());
}

TEST(CalcDlg, PrintWritesTheCopyText) {
  Calc c;
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.DaysEdit()->setText(QStringLiteral("2"));
  halvora::testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "calc.pdf").string());
  QPrinter& printer = SharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
  });
  c.dlg.PrintButton()->click();
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(20000));
  // The layout of the extracted text may widen blanks.
  const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
  EXPECT_TRUE(printed.contains(QStringLiteral("Original Activity: 1000 Bq = 2.7027E-8 Ci"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Total Decay time: 2 days"))) << printed.toStdString();
  EXPECT_TRUE(c.messages.entries.isEmpty());
  printer.setOutputFileName(QString());
}

TEST(CalcDlg, DecayDatesFillTheDays) {
  Calc c;
  c.dlg.SetDayFirst(true);
  c.dlg.SetToday(2024, 3, 15);
  c.dlg.BecquerelEdit()->setText(QStringLiteral("1000"));
  c.dlg.HoursEdit()->setText(QStringLiteral("5"));
  QString presetEnd;
  OnDateDialog([&presetEnd](DateIntervalDialog& d) {
    presetEnd = d.EndFirstEdit()->text() + "/" + d.EndSecondEdit()->text() + "/" + d.EndYearEdit()->text();
    d.StartYearEdit()->setText(QStringLiteral("2000"));
    d.EndYearEdit()->setText(QStringLiteral("2001"));
    d.EndFirstEdit()->setText(QStringLiteral("1"));
    d.EndSecondEdit()->setText(QStringLiteral("1"));
    d.OkButton()->click();
  });
  c.dlg.DatesButton()->click();
  EXPECT_EQ(presetEnd, "15/3/2024");
  EXPECT_EQ(c.dlg.DaysEdit()->text(), "366");
  EXPECT_EQ(c.dlg.HoursEdit()->text(), "0");
  EXPECT_EQ(c.dlg.ResultLines().last(), "Total Decay time: 366 days");

  // Cancel leaves the fields alone; month first swaps the preset.
  c.dlg.SetDayFirst(false);
  OnDateDialog([&presetEnd](DateIntervalDialog& d) {
    presetEnd = d.EndFirstEdit()->text() + "/" + d.EndSecondEdit()->text();
    d.CancelButton()->click();
  });
  c.dlg.DatesButton()->click();
  EXPECT_EQ(presetEnd, "3/15");
  EXPECT_EQ(c.dlg.DaysEdit()->text(), "366");
}

TEST(DecDatesDlg, ErrorsBlockOkButNotCancel) {
  ScopedRecordingMessages messages;
  DateIntervalDialog d(nullptr, false, QLatin1Char('/'));
  EXPECT_EQ(d.windowTitle(), "Dates as MM/DD/YYYY");
  d.SetDates(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1900"), QStringLiteral("1"), QStringLiteral("1"),
             QStringLiteral("2000"));
  d.show();
  EXPECT_EQ(d.focusWidget(), d.StartFirstEdit());
  EXPECT_TRUE(d.ErrorLabel()->isHidden());
  EXPECT_EQ(d.TotalDaysLabel()->text(), "36524");
  EXPECT_EQ(d.YearsLabel()->text(), "99");
  EXPECT_EQ(d.DaysLabel()->text(), "364");
  EXPECT_EQ(d.StartDateLabel()->text(), "01/01/1900");
  EXPECT_EQ(d.EndDateLabel()->text(), "01/01/2000");

  // Month first: 13 is a bad month; the result labels are emptied.
  d.StartFirstEdit()->setText(QStringLiteral("13"));
  EXPECT_FALSE(d.ErrorLabel()->isHidden());
  EXPECT_EQ(d.ErrorLabel()->text(), "Error in Starting Month");
  EXPECT_EQ(d.TotalDaysLabel()->text(), "");
  d.OkButton()->click();
  EXPECT_EQ(messages.lastText(), "Please correct Error in Dates");
  EXPECT_TRUE(d.isVisible());
  d.close();  // the close box is refused too
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages.entries.size(), 2);

  // A day the month does not have blocks OK as well.
  d.StartFirstEdit()->setText(QStringLiteral("4"));
  d.StartSecondEdit()->setText(QStringLiteral("31"));
  EXPECT_EQ(d.ErrorLabel()->text(), "Error in Starting Day");
  d.StartSecondEdit()->setText(QStringLiteral("30"));
  EXPECT_TRUE(d.ErrorLabel()->isHidden());

  // End before start.
  d.EndYearEdit()->setText(QStringLiteral("1800"));
  EXPECT_EQ(d.ErrorLabel()->text(), "Start Date greater than End Date");
  // The message fits its label and the label the dialog: nothing is clipped.
  EXPECT_LE(d.ErrorLabel()->fontMetrics().horizontalAdvance(d.ErrorLabel()->text()), d.ErrorLabel()->width());
  EXPECT_LE(d.ErrorLabel()->geometry().right(), d.width() - 1);
  d.OkButton()->click();
  EXPECT_TRUE(d.isVisible());
  d.CancelButton()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(DecDatesDlg, OnlyDigitsAreTyped) {
  DateIntervalDialog d(nullptr, true, QLatin1Char('.'));
  EXPECT_EQ(d.windowTitle(), "Dates as DD/MM/YYYY");
  d.SetDates(QString(), QString(), QString(), QString(), QString(), QString());
  d.show();
  QTest::keyClicks(d.StartFirstEdit(), QStringLiteral("1a-2 "));
  EXPECT_EQ(d.StartFirstEdit()->text(), "12");
  QTest::keyClick(d.StartFirstEdit(), Qt::Key_Backspace);
  EXPECT_EQ(d.StartFirstEdit()->text(), "1");
  d.SetDates(QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("2023"), QStringLiteral("2"),
             QStringLiteral("1"), QStringLiteral("2024"));
  EXPECT_EQ(d.StartDateLabel()->text(), "24.12.2023");
  EXPECT_EQ(d.TotalDaysLabel()->text(), "9");
  d.OkButton()->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}
