/*
 * Tests the command-line dump modes for decay and date intervals, and the check that turns decay
 * arguments into a graph request. Decay runs the mode runner on an empty NuclearData with "decay"
 * in front of the arguments and collects the status and both output streams; Dates calls DumpDates
 * directly with '/' as the separator, writing into strings. Status 0 means success and 2 a refused
 * argument, with the reason on the error stream.
 */
#include <gtest/gtest.h>

#include "app/CommandArguments.h"
#include "calc/CalcDump.h"
#include "support/ModeRun.h"

using namespace halvora;

namespace {

struct DumpRun {
  int status;
  QString out, err;
};

// The decay mode works from its arguments alone, so an empty NuclearData is enough here.
DumpRun Decay(const QStringList& args) {
  const NuclearData data;
  const halvora::testing::ModeRun run = halvora::testing::RunModeOn(data, true, QStringList{"decay"} + args);
  return {run.status, run.out, run.err};
}

DumpRun Dates(bool dayFirst, const DateFields& dates) {
  QString o, e;
  QTextStream out(&o), err(&e);
  const int status = DumpDates(dayFirst, QLatin1Char('/'), dates, out, err);
  // Flushing before the return moves everything the streams buffered into o and e.
  out.flush();
  err.flush();
  return {status, o, e};
}

}  // namespace

TEST(DumpDecay, PrintsTheResultLines) {
  // One half-life of 30.08 years halves 1000 Bq to 500, which is 500 / 3.7E10 = 1.3513514E-8 Ci;
  // 30.08 years is shown as 10987 days.
  const DumpRun r = Decay({"30.08 y", "1000", "30.08"});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out,
            "Final Activity:  \n  500 Bq  =  1.3513514E-8 Ci\n  (50.00% of Original)\n   \n"
            "Total Decay time: 10987 days\n");
  // Missing time fields are 0; the seconds field is the last word.
  const DumpRun s = Decay({"1.5 ms", "8", "0", "0", "0", "0", "0.0045"});
  EXPECT_EQ(s.status, 0);
  EXPECT_TRUE(s.out.contains("  1 Bq  =  2.7027027E-11 Ci\n")) << s.out.toStdString();
  EXPECT_TRUE(s.out.endsWith("Total Decay time: 0.0045 sec\n")) << s.out.toStdString();
}

TEST(DumpDecay, BadArgumentsAndFaults) {
  DumpRun r = Decay({"10 d"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("usage: halvora --dump decay HALFLIFE A0 [Y D H M S]"));
  r = Decay({"10 d", "1", "0", "abc"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("decay days \"abc\"")) << r.err.toStdString();
  r = Decay({"10 d", "lots"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("activity \"lots\""));
  r = Decay({"stable", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.isEmpty());
  // Not a "Numerical Overflow": the half-life itself is refused.
  r = Decay({"0 s", "1", "0", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("the half-life \"0 s\" must be greater than zero")) << r.err.toStdString();
}

TEST(DumpDates, PrintsTheInterval) {
  // 1 January 1900 to 1 January 2000 is 36524 days, 100 years of 365 days plus 24 leap days since
  // 1900 is not a leap year; this prints as 99 years and 364 days.
  DumpRun r = Dates(true, {"1", "1", "1900", "1", "1", "2000"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "The total time from: 01/01/1900 to: 01/01/2000\nEquals total Days of: 36524\n"
            "Or equals to Years: 99\nand Days: 364\n");
  // With dayFirst false the fields are month, day and year, and 31 December 1999 to 1 January 2000
  // is one day.
  r = Dates(false, {"12", "31", "1999", "1", "1", "2000"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.startsWith("The total time from: 12/31/1999 to: 01/01/2000\nEquals total Days of: 1\n"));
}

TEST(DumpDates, DatesThatAreNotDatesAreBadArguments) {
  DumpRun r = Dates(false, {"13", "1", "2000", "1", "1", "2001"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("Error in Starting Month"));
  // With day first this is 2 January to 1 January, so the start lies after the end.
  r = Dates(true, {"2", "1", "2000", "1", "1", "2000"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("Start Date greater than End Date"));
}

TEST(DecayGraphArgs, BuildsTheRequestOrSaysWhy) {
  DecayGraphRequest req;
  QString error;
  // The fields after the activity are years, days and hours: 36 hours is 1.5 days, and a 12 h
  // half-life is 0.5 days.
  ASSERT_TRUE(MakeDecayGraphRequest(DecayArgumentsFrom({"12 h", "1000", "0", "0", "36"}), req, error))
      << error.toStdString();
  EXPECT_DOUBLE_EQ(req.initialActivity, 1000);
  EXPECT_DOUBLE_EQ(req.decayDays, 1.5);
  EXPECT_DOUBLE_EQ(req.halfLifeDays, 0.5);
  EXPECT_EQ(req.timeUnit, TimeUnit::Hours);
  EXPECT_EQ(req.caption, "Decay of User Specified Element");
  EXPECT_FALSE(MakeDecayGraphRequest(DecayArgumentsFrom({"12 h", "1000"}), req, error));
  EXPECT_EQ(error, "No Decay Time or Activity specified!");
  DecayArguments zero = DecayArgumentsFrom({"1 d", "1000", "1"});
  // The zero half-life is set after parsing, because DecayArgumentsFrom itself refuses "0 y".
  zero.halfLifeDays = 0;
  EXPECT_FALSE(MakeDecayGraphRequest(zero, req, error));
  EXPECT_EQ(error, "Half Life must be greater than zero!");
  // Each of these half-life texts makes DecayArgumentsFrom throw BadArgument before any request is
  // built.
  for (const char* refused : {"stable", "x h", "", "nan y", "1e999 y", "0 y", "-5 d"})
    EXPECT_THROW(DecayArgumentsFrom({refused, "1000", "1"}), BadArgument) << refused;
}
