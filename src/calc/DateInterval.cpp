/*
 * Checks six text fields, two date parts and a year for each of start and end, in the order
 * dayFirst selects. It builds QDates from them and gives the span in days, and in whole years plus
 * leftover days using kDaysPerYear. Each field error has a code from 1 to 6, which DateErrorText
 * turns into a message naming the field as it is placed. The remaining helpers take the field
 * order and the separator from the system's short date format, and format the dates and the result
 * lines.
 */
#include "calc/DateInterval.h"

#include <QLocale>
#include <cmath>

#include "calc/DecayCalc.h"
#include "platform/NumberFormat.h"

namespace halvora {

namespace {

// The test allows 1 to 31, and at most 12 for a month. Whether the month has that day is left to
// the QDate check below.
bool DayOrMonthOk(const QString& text, bool isMonth, int& value) {
  const auto v = ParseInteger(text);
  if (!v || *v < 1 || *v > 31 || (isMonth && *v > 12)) return false;
  value = *v;
  return true;
}

bool YearOk(const QString& text, int& value) {
  const auto v = ParseInteger(text);
  if (!v || *v < 1 || *v > 9000) return false;
  value = *v;
  return true;
}

}  // namespace

DateInterval CalcDateInterval(const DateFields& f, bool dayFirst) {
  DateInterval r;
  int startFirst = 0, startSecond = 0, startYear = 0, endFirst = 0, endSecond = 0, endYear = 0;
  // Every field is checked; the last one that fails decides the code.
  if (!DayOrMonthOk(f.startFirst, !dayFirst, startFirst)) r.errorCode = 1;
  if (!DayOrMonthOk(f.startSecond, dayFirst, startSecond)) r.errorCode = 2;
  if (!YearOk(f.startYear, startYear)) r.errorCode = 3;
  if (!DayOrMonthOk(f.endFirst, !dayFirst, endFirst)) r.errorCode = 4;
  if (!DayOrMonthOk(f.endSecond, dayFirst, endSecond)) r.errorCode = 5;
  if (!YearOk(f.endYear, endYear)) r.errorCode = 6;
  if (r.errorCode == 0) {
    const int startDay = dayFirst ? startFirst : startSecond, startMonth = dayFirst ? startSecond : startFirst;
    const int endDay = dayFirst ? endFirst : endSecond, endMonth = dayFirst ? endSecond : endFirst;
    r.start = QDate(startYear, startMonth, startDay);
    r.end = QDate(endYear, endMonth, endDay);
    // A day the month does not have (31 April, 29 February of a common year).
    if (!r.start.isValid()) r.errorCode = dayFirst ? 1 : 2;
    if (!r.end.isValid()) r.errorCode = dayFirst ? 4 : 5;
  }
  if (r.errorCode != 0) {
    r.error = DateErrorText(r.errorCode, dayFirst);
    r.start = r.end = QDate();
    return r;
  }
  // Equal dates pass and give 0 days. A reversed pair keeps its dates, with ok false.
  if (r.end < r.start) {
    r.error = QStringLiteral("Start Date greater than End Date");
    return r;
  }
  r.ok = true;
  r.days = r.start.daysTo(r.end);
  // Both parts are truncated, not rounded. Were kDaysPerYear 365.25, 800 days would give 2 years
  // and trunc(69.5) = 69 days.
  r.years = qint64(std::trunc(double(r.days) / kDaysPerYear));
  r.remainingDays = qint64(std::trunc(double(r.days) - double(r.years) * kDaysPerYear));
  return r;
}

QString DateErrorText(int code, bool dayFirst) {
  switch (code) {
    case 1:
      return dayFirst ? QStringLiteral("Error in Starting Day") : QStringLiteral("Error in Starting Month");
    case 2:
      return dayFirst ? QStringLiteral("Error in Starting Month") : QStringLiteral("Error in Starting Day");
    case 3:
      return QStringLiteral("Error in Starting Year");
    case 4:
      return dayFirst ? QStringLiteral("Error in Ending Day") : QStringLiteral("Error in Ending Month");
    case 5:
      return dayFirst ? QStringLiteral("Error in Ending Month") : QStringLiteral("Error in Ending Day");
    case 6:
      return QStringLiteral("Error in Ending Year");
    // Code 0 and unknown codes give an empty text.
    default:
      return QString();
  }
}

// "dd.MM.yyyy" gives true and "M/d/yy" false; an empty format counts as month first.
bool DayFirstOfFormat(const QString& format) {
  return !format.isEmpty() && format.front().toUpper() == QLatin1Char('D');
}

bool SystemDayFirst() { return DayFirstOfFormat(QLocale::system().dateFormat(QLocale::ShortFormat)); }

// The first character that is not a date letter, a quote or a blank is taken: "dd.MM.yyyy" gives
// '.'. A format with none gives '/'.
QChar DateSeparatorOfFormat(const QString& format) {
  for (const QChar c : format) {
    const QChar u = c.toUpper();
    if (u != QLatin1Char('D') && u != QLatin1Char('M') && u != QLatin1Char('Y') && c != QLatin1Char('\'') &&
        !c.isSpace())
      return c;
  }
  return QLatin1Char('/');
}

QChar SystemDateSeparator() { return DateSeparatorOfFormat(QLocale::system().dateFormat(QLocale::ShortFormat)); }

QString DatePattern(bool dayFirst) { return dayFirst ? QStringLiteral("DD/MM/YYYY") : QStringLiteral("MM/DD/YYYY"); }

// Fields are zero-padded: day 5 gives "05" and year 33 gives "0033".
QString DisplayDate(const QDate& date, bool dayFirst, QChar separator) {
  const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
  const QString month = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
  const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
  return (dayFirst ? day : month) + separator + (dayFirst ? month : day) + separator + year;
}

QStringList IntervalLines(const DateInterval& interval, bool dayFirst, QChar separator) {
  // A failed interval gives no lines; the caller prints the error instead.
  if (!interval.ok) return {};
  return {QStringLiteral("The total time from: ") + DisplayDate(interval.start, dayFirst, separator) +
              QStringLiteral(" to: ") + DisplayDate(interval.end, dayFirst, separator),
          QStringLiteral("Equals total Days of: ") + QString::number(interval.days),
          QStringLiteral("Or equals to Years: ") + QString::number(interval.years),
          QStringLiteral("and Days: ") + QString::number(interval.remainingDays)};
}

}  // namespace halvora
