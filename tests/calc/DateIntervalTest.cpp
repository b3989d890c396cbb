/*
 * Checks the date-interval helpers. CalcDateInterval turns six text fields into a day count, split
 * into whole years of 365.25 days plus leftover days, or it reports one error code and message.
 * The display helpers format dates and read the day order and separator from a format string. D
 * keeps the fields in the order given; only the dayFirst flag decides which field is the day.
 */
#include <gtest/gtest.h>

#include "calc/DateInterval.h"

using namespace halvora;

namespace {
DateFields D(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c),
          QString::fromLatin1(d), QString::fromLatin1(e), QString::fromLatin1(f)};
}
}  // namespace

TEST(DateInterval, DaysAndWholeYears) {
  const struct {
    DateFields fields;
    qint64 days, years, rest;
  } cases[] = {
      {D("1", "1", "1900", "1", "1", "2000"), 36524, 99, 364},
      {D("1", "1", "2000", "1", "1", "2001"), 366, 1, 0},
      {D("5", "6", "2020", "5", "6", "2020"), 0, 0, 0},
      {D("1", "1", "2000", "1", "1", "2004"), 1461, 4, 0},  // exactly four years of 365.25 days
      {D("28", "2", "2000", "1", "3", "2000"), 2, 0, 2},    // 2000 is a leap year
      {D("28", "2", "1900", "1", "3", "1900"), 1, 0, 1},    // 1900 is not
      {D("1", "1", "1", "31", "12", "9000"), 3287181, 8999, 296},
  };
  // Years are whole multiples of 365.25 days: 36524 / 365.25 = 99.997 gives 99 years, and 36524 -
  // 99 x 365.25 = 364.25 leaves 364 days.
  for (const auto& c : cases) {
    const DateInterval r = CalcDateInterval(c.fields, true);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.days, c.days);
    EXPECT_EQ(r.years, c.years);
    EXPECT_EQ(r.remainingDays, c.rest);
  }
}

TEST(DateInterval, FieldOrderFollowsDayFirst) {
  // Month first: 13 in the first field is a bad month; day first it is a day.
  DateInterval r = CalcDateInterval(D("13", "1", "2000", "1", "2", "2000"), false);
  // Month first puts 13 in the month slot. The code is the field's position (1), and the text
  // names what that field means.
  EXPECT_EQ(r.errorCode, 1);
  EXPECT_EQ(r.error, "Error in Starting Month");
  r = CalcDateInterval(D("13", "1", "2000", "1", "2", "2000"), true);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.start, QDate(2000, 1, 13));
  // 13 January to 1 February 2000 is 19 days.
  EXPECT_EQ(r.days, 19);
  // Month first reads 1/13/2000 as 13 January.
  r = CalcDateInterval(D("1", "13", "2000", "2", "1", "2000"), false);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.days, 19);
}

TEST(DateInterval, LastFailingFieldIsReported) {
  const struct {
    DateFields fields;
    bool dayFirst;
    int code;
    const char* text;
  } cases[] = {
      {D("1", "1", "0", "0", "1", "2000"), true, 4, "Error in Ending Day"},
      {D("1", "1", "0", "0", "1", "2000"), false, 4, "Error in Ending Month"},
      {D("32", "1", "2000", "1", "1", "2000"), true, 1, "Error in Starting Day"},
      {D("1", "13", "2000", "1", "1", "2000"), true, 2, "Error in Starting Month"},
      {D("1", "32", "2000", "1", "1", "2000"), false, 2, "Error in Starting Day"},
      {D("1", "1", "9001", "1", "1", "2000"), true, 3, "Error in Starting Year"},
      {D("1", "1", "2000", "1", "x", "2000"), true, 5, "Error in Ending Month"},
      {D("1", "1", "2000", "1", "", "2000"), false, 5, "Error in Ending Day"},
      {D("a", "b", "c", "1", "1", " "), true, 6, "Error in Ending Year"},
  };
  // The last bad field wins. In the first two rows start year 0 and the fourth field (0) both
  // fail, and code 4 is reported. Its text says day or month depending on the order.
  for (const auto& c : cases) {
    const DateInterval r = CalcDateInterval(c.fields, c.dayFirst);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorCode, c.code);
    EXPECT_EQ(r.error.toStdString(), c.text);
  }
}

TEST(DateInterval, DayTheMonthDoesNotHave) {
  DateInterval r = CalcDateInterval(D("31", "4", "2000", "1", "5", "2000"), true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Error in Starting Day");
  r = CalcDateInterval(D("2", "29", "2001", "3", "1", "2001"), false);
  EXPECT_EQ(r.error, "Error in Starting Day");  // month first: the day is the second field
  // Code 2 is the second field, called a day because month first reads it as one.
  EXPECT_EQ(r.errorCode, 2);
  r = CalcDateInterval(D("1", "1", "2001", "29", "2", "2001"), true);
  EXPECT_EQ(r.errorCode, 4);
  EXPECT_EQ(r.error, "Error in Ending Day");
  EXPECT_TRUE(CalcDateInterval(D("29", "2", "2004", "1", "3", "2004"), true).ok);
}

TEST(DateInterval, EndBeforeStart) {
  const DateInterval r = CalcDateInterval(D("2", "1", "2000", "1", "1", "2000"), true);
  EXPECT_FALSE(r.ok);
  // Code 0 marks the order failure, apart from the field positions 1 to 6.
  EXPECT_EQ(r.errorCode, 0);
  EXPECT_EQ(r.error, "Start Date greater than End Date");
}

TEST(DateInterval, DisplayAndFormatRules) {
  // Day, month and year are zero-padded to 2, 2 and 4 digits and joined by the given separator.
  EXPECT_EQ(DisplayDate(QDate(7, 3, 4), true, QLatin1Char('/')), "04/03/0007");
  EXPECT_EQ(DisplayDate(QDate(2024, 12, 5), false, QLatin1Char('.')), "12.05.2024");
  EXPECT_TRUE(DayFirstOfFormat(QStringLiteral("dd/MM/yyyy")));
  EXPECT_TRUE(DayFirstOfFormat(QStringLiteral("d MMM yyyy")));
  EXPECT_FALSE(DayFirstOfFormat(QStringLiteral("M/d/yy")));
  EXPECT_FALSE(DayFirstOfFormat(QStringLiteral("yyyy-MM-dd")));
  EXPECT_EQ(DateSeparatorOfFormat(QStringLiteral("dd.MM.yy")), QLatin1Char('.'));
  EXPECT_EQ(DateSeparatorOfFormat(QStringLiteral("yyyy-MM-dd")), QLatin1Char('-'));
  // A blank is not taken as a separator; this format yields '/'.
  EXPECT_EQ(DateSeparatorOfFormat(QStringLiteral("d MMM yyyy")), QLatin1Char('/'));
  EXPECT_EQ(DatePattern(true), "DD/MM/YYYY");
  EXPECT_EQ(DatePattern(false), "MM/DD/YYYY");
}
