#pragma once
// The date interval: two calendar dates of the proleptic Gregorian calendar
// (years 1 to 9000), each entered as three fields, and the time between them
// in whole days and in whole years plus days.
#include <QDate>
#include <QString>
#include <QStringList>

namespace halvora {

// The six fields in entry order. The first field of a date holds the day when
// dates are entered day first, otherwise the month; the second the other one.
struct DateFields {
  QString startFirst, startSecond, startYear;
  QString endFirst, endSecond, endYear;
};

struct DateInterval {
  // 0, or the number (1..6, in the order of DateFields) of the last field
  // that failed its check; a day the month does not have counts as an error
  // of that day field.
  int errorCode = 0;
  QString error;  // the error text to show, empty when the interval is good
  bool ok = false;
  QDate start, end;
  qint64 days = 0;           // end minus start
  qint64 years = 0;          // whole years of 365.25 days
  qint64 remainingDays = 0;  // whole days left after the years
};

// Checks the fields and computes the interval. An end before the start is the
// error "Start Date greater than End Date"; equal dates are allowed.
DateInterval CalcDateInterval(const DateFields& fields, bool dayFirst);

// The error text of a field error code (1..6): "Error in Starting Day" and so on.
QString DateErrorText(int code, bool dayFirst);

// Dates are entered day first when the short date format starts with "d"
// (any case), otherwise month first.
bool DayFirstOfFormat(const QString& shortDateFormat);
bool SystemDayFirst();
// The separator of a short date format: its first character that is not part
// of a field; '/' when there is none.
QChar DateSeparatorOfFormat(const QString& shortDateFormat);
QChar SystemDateSeparator();

// "DD/MM/YYYY" or "MM/DD/YYYY".
QString DatePattern(bool dayFirst);
// A date in that pattern: day and month with two digits, the year with four,
// the separator between them.
QString DisplayDate(const QDate& date, bool dayFirst, QChar separator);

// The interval as the date dialog shows it, one line per result row:
// "The total time from: 01/01/1900 to: 01/01/2000", "Equals total Days of: 36524",
// "Or equals to Years: 99", "and Days: 364". Empty when the interval is not good.
QStringList IntervalLines(const DateInterval& interval, bool dayFirst, QChar separator);

}  // namespace halvora
