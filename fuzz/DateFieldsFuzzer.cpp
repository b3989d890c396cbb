// The date interval of the date dialog and of `--dump dates`: a date is taken
// exactly when its three fields name a day of the proleptic Gregorian calendar
// in years 1 to 9000, the error code names the last field at fault, the days
// between two dates are those of the calendar, and a date as the program
// shows it reads again as the same date.
//
// The first byte chooses day-first or month-first entry, the separator the
// dates are shown with, and how the rest is read: as six fields, one a line,
// or as the two words of the command line, split the way it splits them.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "calc/CalcDump.h"
#include "calc/DateInterval.h"

using halvora::fuzz::Expect;

namespace {

struct Ymd {
  long long year = 0, month = 0, day = 0;
};

std::optional<long long> FieldNumber(const QString& field) {
  static const QRegularExpression form(QStringLiteral("\\A *[+-]?[0-9]+\\z"));
  if (!form.match(field).hasMatch()) return std::nullopt;
  errno = 0;
  const long long n = std::strtoll(field.toStdString().c_str(), nullptr, 10);
  if (errno != 0) return std::nullopt;
  return n;
}

bool InRange(const QString& field, long long low, long long high, long long& value) {
  const auto n = FieldNumber(field);
  if (!n || *n < low || *n > high) return false;
  value = *n;
  return true;
}

long long DaysInMonth(long long y, long long m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
long long DayNumber(const Ymd& d) {
  const long long y = d.month <= 2 ? d.year - 1 : d.year;
  const long long era = y / 400;  // y >= 0 here
  const long long yoe = y - era * 400;
  const long long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

struct Expected {
  int errorCode = 0;
  Ymd start, end;
};

Expected Model(const halvora::DateFields& f, bool dayFirst) {
  Expected e;
  long long first[2] = {0, 0}, second[2] = {0, 0}, year[2] = {0, 0};
  const QString* fields[6] = {&f.startFirst, &f.startSecond, &f.startYear, &f.endFirst, &f.endSecond, &f.endYear};
  for (int date = 0; date < 2; ++date) {
    const int base = 3 * date;
    if (!InRange(*fields[base], 1, dayFirst ? 31 : 12, first[date])) e.errorCode = base + 1;
    if (!InRange(*fields[base + 1], 1, dayFirst ? 12 : 31, second[date])) e.errorCode = base + 2;
    if (!InRange(*fields[base + 2], 1, 9000, year[date])) e.errorCode = base + 3;
  }
  if (e.errorCode != 0) return e;
  Ymd* dates[2] = {&e.start, &e.end};
  for (int date = 0; date < 2; ++date) {
    *dates[date] = {year[date], dayFirst ? second[date] : first[date], dayFirst ? first[date] : second[date]};
    if (dates[date]->day > DaysInMonth(dates[date]->year, dates[date]->month))
      e.errorCode = 3 * date + (dayFirst ? 1 : 2);
  }
  return e;
}

bool Same(const QDate& d, const Ymd& m) { return d.year() == m.year && d.month() == m.month && d.day() == m.day; }

// The shown date split at its separator reads again as the same date.
void CheckShownDate(const QDate& date, bool dayFirst, QChar separator, const std::string& what) {
  const QString shown = halvora::DisplayDate(date, dayFirst, separator);
  const QStringList parts = shown.split(separator);
  Expect(parts.size() == 3 && parts[0].size() == 2 && parts[1].size() == 2 && parts[2].size() == 4,
         what + ": shown as " + shown.toStdString() + ", two digits, two digits and four");
  const halvora::DateInterval again =
      halvora::CalcDateInterval({parts[0], parts[1], parts[2], parts[0], parts[1], parts[2]}, dayFirst);
  Expect(again.ok && again.start == date, what + " shown as " + shown.toStdString() + " reads again as itself");
}

void CheckFields(const halvora::DateFields& f, bool dayFirst, QChar separator) {
  const std::string what = "the dates " + f.startFirst.toStdString() + "|" + f.startSecond.toStdString() + "|" +
                           f.startYear.toStdString() + " to " + f.endFirst.toStdString() + "|" +
                           f.endSecond.toStdString() + "|" + f.endYear.toStdString() +
                           (dayFirst ? " (day first)" : " (month first)");
  const halvora::DateInterval r = halvora::CalcDateInterval(f, dayFirst);
  const Expected e = Model(f, dayFirst);
  Expect(r.errorCode == e.errorCode,
         what + ": error code " + std::to_string(r.errorCode) + ", expected " + std::to_string(e.errorCode));
  Expect(r.ok == r.error.isEmpty(), what + ": an error text exactly when the interval is not good");
  if (e.errorCode != 0) {
    Expect(!r.ok && r.error == halvora::DateErrorText(e.errorCode, dayFirst), what + ": the field's error text");
    return;
  }
  const long long days = DayNumber(e.end) - DayNumber(e.start);
  Expect(r.ok == (days >= 0), what + ": taken exactly when the end is not before the start");
  if (!r.ok) return;
  Expect(Same(r.start, e.start) && Same(r.end, e.end), what + ": the dates of the fields");
  Expect(r.days == days, what + ": " + std::to_string(r.days) + " days, the calendar has " + std::to_string(days));
  // Whole years of 365.25 days: 4 * days / 1461, in integers.
  Expect(r.years == 4 * days / 1461, what + ": whole years");
  Expect(r.remainingDays == (4 * days - 1461 * r.years) / 4, what + ": days after the whole years");
  CheckShownDate(r.start, dayFirst, separator, what + ": the start");
  CheckShownDate(r.end, dayFirst, separator, what + ": the end");
}

// `--dump dates D1 D2`: each word split at '/', '.' or '-' into three fields.
void CheckCommandLine(const QString& first, const QString& second, bool dayFirst, QChar separator) {
  static const QRegularExpression separators(QStringLiteral("[/.\\-]"));
  const QStringList a = first.split(separators), b = second.split(separators);
  if (a.size() != 3 || b.size() != 3) return;
  const halvora::DateFields f{a[0], a[1], a[2], b[0], b[1], b[2]};
  CheckFields(f, dayFirst, separator);
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  const int status = halvora::DumpDates(dayFirst, separator, f, outStream, errStream);
  outStream.flush();
  errStream.flush();
  const halvora::DateInterval r = halvora::CalcDateInterval(f, dayFirst);
  Expect((status == 0) == r.ok, "--dump dates succeeds exactly for a good interval");
  if (status != 0) {
    Expect(out.isEmpty() && err.contains(r.error), "--dump dates prints the error and nothing else");
    return;
  }
  static const QRegularExpression daysLine(QStringLiteral("^Equals total Days of: (\\d+)$"),
                                           QRegularExpression::MultilineOption);
  const auto m = daysLine.match(out);
  Expect(m.hasMatch() && m.captured(1).toLongLong() == r.days, "--dump dates prints the days");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = bytes[0];
  const bool dayFirst = flags & 1;
  static const QChar kSeparators[] = {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char('-'), QLatin1Char(' ')};
  const QChar separator = kSeparators[(flags >> 1) & 3];
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(bytes + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
  if (flags & 8) {
    if (lines.size() >= 2) CheckCommandLine(lines[0], lines[1], dayFirst, separator);
  } else if (lines.size() >= 6) {
    CheckFields({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]}, dayFirst, separator);
  }
  return 0;
}
