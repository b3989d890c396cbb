/*
 * Tests the decay arithmetic without any dialog. SeedHalfLife and HasNoHalfLife read a half-life
 * text into days and a unit. CalcFinal turns the activity and decay-time fields plus a half-life
 * in days into result lines, or into a status saying why it stopped. CheckGraphFields checks the
 * same fields and builds a DecayGraphRequest. Fields sets each time field not given to "0", so a
 * single argument means no decay time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/DecayCalc.h"
#include "data/Real6.h"
#include "support/RealData.h"

using namespace halvora;

namespace {

DecayFields Fields(const char* bq, const char* years = "0", const char* days = "0", const char* hours = "0",
                   const char* minutes = "0", const char* seconds = "0") {
  DecayFields f;
  f.bq = QString::fromLatin1(bq);
  f.years = QString::fromLatin1(years);
  f.days = QString::fromLatin1(days);
  f.hours = QString::fromLatin1(hours);
  f.minutes = QString::fromLatin1(minutes);
  f.seconds = QString::fromLatin1(seconds);
  return f;
}

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* l : lines) out << QString::fromLatin1(l);
  return out;
}

}  // namespace

TEST(SeedHalfLife, UnitsByLastLetterAndPrefixes) {
  const struct {
    const char* text;
    const char* number;
    std::optional<TimeUnit> unit;
    double days;
  } cases[] = {
      {"30.08 y", "30.08", TimeUnit::Years, 30.08 * 365.25},
      {"5.0 d", "5.0", TimeUnit::Days, 5.0},
      {"12 h", "12", TimeUnit::Hours, 0.5},
      {"3 m", "3", TimeUnit::Minutes, 3.0 / 1440},
      {"2 s", "2", TimeUnit::Seconds, 2.0 / 86400},
      {"1.23 ms", "1.23", TimeUnit::Seconds, 1.23e-3 / 86400},
      {"4 us", "4", TimeUnit::Seconds, 4e-6 / 86400},
      {"7 ns", "7", TimeUnit::Seconds, 7e-9 / 86400},
      {"9 PS", "9", TimeUnit::Seconds, 9e-12 / 86400},
      {"~1.5 Y", "1.5", TimeUnit::Years, 1.5 * 365.25},  // qualifier dropped, unit in any case
      {">2 d", "2", TimeUnit::Days, 2},
      {"3 x", "3", std::nullopt, 3},  // unknown unit: the value is days
  };
  // The number is the text before the blank, minus a leading qualifier such as ~ or >. The unit
  // comes from the last letter in any case, and m, u, n or p before s scale seconds by 1e-3 down
  // to 1e-12. So "12 h" is 12/24 = 0.5 days. An unknown letter leaves the unit empty, and the
  // number is taken as days.
  for (const auto& c : cases) {
    const HalfLifeSeed s = SeedHalfLife(QString::fromLatin1(c.text));
    EXPECT_EQ(s.numberText.toStdString(), c.number) << c.text;
    EXPECT_TRUE(s.numberRead) << c.text;
    EXPECT_EQ(s.unit, c.unit) << c.text;
    EXPECT_NEAR(s.days, c.days, c.days * 1e-11) << c.text;
    // The value carries the precision of the record format.
    EXPECT_EQ(RoundToReal6(s.days), s.days) << c.text;
  }
}

TEST(SeedHalfLife, UnreadableNumberUses888) {
  const HalfLifeSeed bad = SeedHalfLife(QStringLiteral("1.2.3 d"));
  EXPECT_FALSE(bad.numberRead);
  EXPECT_EQ(bad.numberText, "1.2.3");
  // An unreadable number becomes 888 of the unit, here 888 days.
  EXPECT_EQ(bad.days, 888);
  // Without a blank there is no number part; the last letter still tells the unit.
  const HalfLifeSeed noBlank = SeedHalfLife(QStringLiteral("5y"));
  EXPECT_FALSE(noBlank.numberRead);
  EXPECT_EQ(noBlank.unit, TimeUnit::Years);
  // 888 years is 888 x 365.25 = 324342 days.
  EXPECT_DOUBLE_EQ(noBlank.days, 888 * 365.25);
}

TEST(SeedHalfLife, StableAndUnknownCarryNoHalfLife) {
  EXPECT_TRUE(HasNoHalfLife(QStringLiteral("stable")));
  EXPECT_TRUE(HasNoHalfLife(QStringLiteral("?")));
  EXPECT_TRUE(HasNoHalfLife(QStringLiteral("p-unst")));
  // The match is exact and case-sensitive.
  EXPECT_FALSE(HasNoHalfLife(QStringLiteral("Stable")));
  EXPECT_FALSE(HasNoHalfLife(QStringLiteral("10 d")));
}

TEST(SeedHalfLife, EveryHalfLifeOfTheRealDataReads) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  int withHalfLife = 0;
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const QString text = QString::fromStdString(data.Nuclide(i).HalfLife);
    if (HasNoHalfLife(text)) continue;
    ++withHalfLife;
    const HalfLifeSeed s = SeedHalfLife(text);
    // Each failing nuclide is named with its text and the value read.
    EXPECT_TRUE(s.numberRead && s.unit.has_value() && s.days > 0)
        << data.Nuclide(i).Name << " \"" << text.toStdString() << "\" -> " << s.days;
  }
  EXPECT_GT(withHalfLife, 1000);
  // Cs-137: 30.08 years in the evaluated data.
  const HalfLifeSeed cs =
      SeedHalfLife(QString::fromStdString(data.Nuclide(halvora::testing::RealNuclide("Cs-137")).HalfLife));
  EXPECT_NEAR(cs.days / kDaysPerYear, 30.08, 0.05);
}

TEST(CalcFinal, NoDecayTimeKeepsEverything) {
  const DecayResult r = CalcFinal(Fields("1000"), 10);
  EXPECT_EQ(r.status, DecayResult::Status::Ok);
  // The lines are: heading, activity in Bq and Ci, percentage, a blank spacer, total time. 1000 /
  // 3.7E10 = 2.7027027E-8 Ci, shown to eight significant digits.
  EXPECT_EQ(r.lines, Lines({"Final Activity:  ", "  1000 Bq  =  2.7027027E-8 Ci", "  (100.00% of Original)", "   ",
                            "Total Decay time: 0 sec"}));
}

TEST(CalcFinal, OneHalfLifeHalvesTheActivity) {
  // Ten days with a ten-day half-life halve 3.7E10 Bq to 1.85E10, which is 0.5 Ci.
  const DecayResult r = CalcFinal(Fields("3.7E10", "0", "10"), 10);
  ASSERT_EQ(r.status, DecayResult::Status::Ok);
  EXPECT_EQ(r.lines, Lines({"Final Activity:  ", "  1.85E10 Bq  =  0.5 Ci", "  (50.00% of Original)", "   ",
                            "Total Decay time: 10 days"}));
  EXPECT_DOUBLE_EQ(r.finalActivity, 1.85e10);
}

// The half-life's uncertainty carried to the activity: Cs-137, 30.04(4) y in
// NUBASE2020, after two half-lives dA/A = ln 2 x 2 x 0.04/30.04 = 0.1846 %;
// the same size as half the spread of the activities with T - dT and T + dT.
TEST(CalcFinal, HalfLifeUncertaintyCarriedToTheActivity) {
  const double days = 30.04 * kDaysPerYear, relative = 0.04 / 30.04;
  const DecayResult r = CalcFinal(Fields("1000", "60.08"), days, relative);
  ASSERT_EQ(r.status, DecayResult::Status::Ok);
  EXPECT_NEAR(r.finalActivity, 250, 1e-9);
  // The uncertainty line comes right after the activity line. It appears only when both a decay
  // time and a relative uncertainty are given; the two calls below each lack one and stay at five
  // lines.
  EXPECT_EQ(r.lines.value(2), QString::fromUtf8("  \u00B1 0.46 Bq  (0.18 %, from the half-life)"));
  const double spread = (CalcFinal(Fields("1000", "60.08"), days * (1 + relative)).finalActivity -
                         CalcFinal(Fields("1000", "60.08"), days * (1 - relative)).finalActivity) /
                        2;
  EXPECT_NEAR(r.activityUncertainty, spread, spread * 1e-4);
  EXPECT_NEAR(r.activityUncertainty, 250 * std::log(2.0) * 2 * relative, 1e-9);
  // No decay time, no uncertainty from the half-life; no uncertainty given, no line.
  EXPECT_EQ(CalcFinal(Fields("1000"), days, relative).lines.size(), 5);
  EXPECT_EQ(CalcFinal(Fields("1000", "60.08"), days).lines.size(), 5);
}

TEST(CalcFinal, TimeFieldsAddUp) {
  // 1 year + 1 day + 12 hours + 720 minutes + 43200 seconds = 367.75 days
  const DecayResult r = CalcFinal(Fields("100", "1", "1", "12", "720", "43200"), 367.75);
  ASSERT_EQ(r.status, DecayResult::Status::Ok);
  EXPECT_DOUBLE_EQ(r.totalDays, 367.75);
  EXPECT_EQ(r.lines[1], "  50 Bq  =  1.3513514E-9 Ci");
  EXPECT_EQ(r.lines[4], "Total Decay time: 367.75 days");
}

TEST(CalcFinal, ManyHalfLivesGiveZero) {
  // After 100000 half-lives the result shows as 0 Bq and 0.00%, not a fault.
  const DecayResult r = CalcFinal(Fields("1000", "0", "100000"), 1);
  ASSERT_EQ(r.status, DecayResult::Status::Ok);
  EXPECT_EQ(r.lines[1], "  0 Bq  =  0 Ci");
  EXPECT_EQ(r.lines[2], "  (0.00% of Original)");
  // Beyond the double range of the decay factor, but below the cut-off: still 0, no fault.
  const DecayResult r2 = CalcFinal(Fields("1000", "0", "50000"), 1);
  ASSERT_EQ(r2.status, DecayResult::Status::Ok);
  EXPECT_EQ(r2.lines[1], "  0 Bq  =  0 Ci");
}

TEST(CalcFinal, ZeroActivityHasNoPercentage) {
  const DecayResult r = CalcFinal(Fields("0", "0", "1"), 10);
  ASSERT_EQ(r.status, DecayResult::Status::Ok);
  // Zero original activity drops the percentage line, leaving four lines.
  EXPECT_EQ(r.lines, Lines({"Final Activity:  ", "  0 Bq  =  0 Ci", "   ", "Total Decay time: 1 days"}));
}

TEST(CalcFinal, DecayTimeInTheLargestUnitAtLeastHalf) {
  const struct {
    const char* days;
    const char* line;
  } cases[] = {
      {"0.5", "Total Decay time: 0.5 days"},         {"0.3", "Total Decay time: 7.2 hours"},
      {"0.01", "Total Decay time: 14.4 min"},        {"0.000001", "Total Decay time: 0.0864 sec"},
      {"123456", "Total Decay time: 1.2346E5 days"},
  };
  for (const auto& c : cases) {
    // The time is shown in the largest unit where it is at least 0.5. So 0.3 days is 7.2 hours,
    // 0.01 days is 14.4 min and 1E-6 days is 0.0864 sec. Large values switch to E notation with
    // five significant digits.
    const DecayResult r = CalcFinal(Fields("1", "0", c.days), 1e9);
    ASSERT_EQ(r.status, DecayResult::Status::Ok) << c.days;
    EXPECT_EQ(r.lines.back().toStdString(), c.line) << c.days;
  }
}

TEST(CalcFinal, UnreadableFieldsStopWithoutLines) {
  DecayResult r = CalcFinal(Fields("100", "0", "x", "y"), 10);
  EXPECT_EQ(r.status, DecayResult::Status::TimeError);
  // Index 1 is days, counting years as 0; hours fails too, but only the first failure is reported.
  EXPECT_EQ(r.failedTimeField, 1);  // the first failing field, in order
  EXPECT_TRUE(r.lines.isEmpty());
  r = CalcFinal(Fields("1,5"), 10);
  EXPECT_EQ(r.status, DecayResult::Status::ActivityError);
  EXPECT_TRUE(r.lines.isEmpty());
}

TEST(CalcFinal, ArithmeticFaultsAreReported) {
  // Half-life 0: division by zero with a decay time, 0/0 without.
  EXPECT_EQ(CalcFinal(Fields("100", "0", "1"), 0).status, DecayResult::Status::Fault);
  EXPECT_EQ(CalcFinal(Fields("100"), 0).status, DecayResult::Status::Fault);
  // A decay time beyond the double range.
  EXPECT_EQ(CalcFinal(Fields("100", "1e307"), 10).status, DecayResult::Status::Fault);
  // An activity beyond the double range.
  EXPECT_EQ(CalcFinal(Fields("1e400"), 10).status, DecayResult::Status::Fault);
  // Negative time so long ago that the decay factor underflows to 0.
  EXPECT_EQ(CalcFinal(Fields("100", "0", "-20000"), 1).status, DecayResult::Status::Fault);
  // The percentage overflows after the activity lines were written: they stay.
  const DecayResult late = CalcFinal(Fields("1e-299", "0", "-1020"), 1);
  EXPECT_EQ(late.status, DecayResult::Status::Fault);
  EXPECT_EQ(late.lines.size(), 2);
  EXPECT_EQ(kFinalOverflowMessage, "Numerical Overflow in Final Activity Calculation!");
}

TEST(ActivityPartner, CurieAndBecquerel) {
  QString text;
  // These field texts keep five significant digits: 1000 Bq reads 2.7027E-8 Ci here, against eight
  // digits in the result lines.
  ASSERT_TRUE(BqTextOfCi(1, text));
  EXPECT_EQ(text, "3.7E10");
  ASSERT_TRUE(CiTextOfBq(3.7e10, text));
  EXPECT_EQ(text, "1");
  ASSERT_TRUE(CiTextOfBq(1000, text));
  EXPECT_EQ(text, "2.7027E-8");
  // 1E300 Ci would be 3.7E310 Bq, beyond the double range; infinity converts to nothing. Both
  // return false.
  EXPECT_FALSE(BqTextOfCi(1e300, text));
  EXPECT_FALSE(CiTextOfBq(INFINITY, text));
}

TEST(TypedHalfLife, ByUnitItem) {
  // A year is 365.25 days, an hour 1/24 day, a minute 1/1440 and a second 1/86400. With no unit
  // the value is ignored and the third argument is returned.
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(2, TimeUnit::Years, 7), 730.5);
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(2, TimeUnit::Days, 7), 2);
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(6, TimeUnit::Hours, 7), 0.25);
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(720, TimeUnit::Minutes, 7), 0.5);
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(43200, TimeUnit::Seconds, 7), 0.5);
  EXPECT_DOUBLE_EQ(TypedHalfLifeDays(2, std::nullopt, 7), 7);
}

TEST(GraphCheck, FieldErrorsInOrder) {
  const struct {
    DecayFields fields;
    const char* error;
    GraphCheck::Label label;
  } cases[] = {
      {Fields("100", "a", "b"), "Error in Decay Years!", GraphCheck::Label::Time},
      {Fields("100", "0", "b"), "Error in Decay Days!", GraphCheck::Label::Time},
      {Fields("100", "0", "0", "c"), "Error in Decay Hours!", GraphCheck::Label::Time},
      {Fields("100", "0", "0", "0", "d"), "Error in Decay Minutes!", GraphCheck::Label::Time},
      {Fields("100", "0", "0", "0", "0", "e"), "Error in Decay Seconds!", GraphCheck::Label::Time},
      {Fields("100", "1e306"), "Error in Decay Years!", GraphCheck::Label::Time},  // overflows the sum
      {Fields("x", "1"), "Error in Original Activity!", GraphCheck::Label::Activity},
      {Fields("1e999", "1"), "Error in Original Activity!", GraphCheck::Label::Activity},
      {Fields("100"), "No Decay Time or Activity specified!", GraphCheck::Label::None},
      {Fields("0", "1"), "No Decay Time or Activity specified!", GraphCheck::Label::None},
      {Fields("100", "-1"), "No Decay Time or Activity specified!", GraphCheck::Label::None},
  };
  // The rows follow the check order: the time fields from years to seconds, then the activity,
  // then the test for a positive time and a nonzero activity. The label names the red label to
  // show. 1E306 years reads, but times 365.25 it passes the double range.
  for (const auto& c : cases) {
    const GraphCheck g = CheckGraphFields(c.fields, 10, QStringLiteral("Cesium"), QStringLiteral("Cs-137"));
    EXPECT_FALSE(g.ok) << c.error;
    EXPECT_EQ(g.error.toStdString(), c.error);
    EXPECT_EQ(g.label, c.label) << c.error;
  }
}

TEST(GraphCheck, ZeroHalfLifeIsRefused) {
  for (double h : {0.0, -5.0}) {
    const GraphCheck g = CheckGraphFields(Fields("100", "1"), h, QStringLiteral("Cesium"), QStringLiteral("Cs-137"));
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.error, "Half Life must be greater than zero!");
  }
}

TEST(GraphCheck, RequestWithUnitAndCaption) {
  const struct {
    DecayFields fields;
    TimeUnit unit;
    double days;
  } cases[] = {
      {Fields("100", "2", "5"), TimeUnit::Years, 735.5},
      {Fields("100", "0", "5", "12"), TimeUnit::Days, 5.5},
      {Fields("100", "0", "-1", "48"), TimeUnit::Hours, 1},
      {Fields("100", "0", "0", "0", "30"), TimeUnit::Minutes, 30.0 / 1440},
      {Fields("100", "0", "0", "0", "0", "9"), TimeUnit::Seconds, 9.0 / 86400},
  };
  // decayDays sums all fields, for example 2 x 365.25 + 5 = 735.5. The unit is not just that of
  // the largest nonzero field: -1 days + 48 hours, one day in all, is graphed in hours.
  for (const auto& c : cases) {
    const GraphCheck g = CheckGraphFields(c.fields, 30, QStringLiteral("Cesium"), QStringLiteral("Cs-137"));
    ASSERT_TRUE(g.ok) << g.error.toStdString();
    EXPECT_EQ(g.request.timeUnit, c.unit);
    EXPECT_DOUBLE_EQ(g.request.decayDays, c.days);
    EXPECT_DOUBLE_EQ(g.request.initialActivity, 100);
    EXPECT_DOUBLE_EQ(g.request.halfLifeDays, 30);
    EXPECT_EQ(g.request.caption, "Decay of Cesium : Cs-137");
  }
  const GraphCheck user =
      CheckGraphFields(Fields("5", "1"), 30, QStringLiteral("User Selected"), QStringLiteral("ignored"));
  ASSERT_TRUE(user.ok);
  EXPECT_EQ(user.request.caption, "Decay of User Specified Element");
}
