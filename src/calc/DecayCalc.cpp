/*
 * Converts half-life texts and typed values to days, sums the calculator's five time fields into
 * days, and builds both the final-activity result list and the Graph button's request from the
 * field texts. SumTime is the shared reader behind DecayTimeDays and CheckGraphFields, and
 * CalcFinal reads its time through DecayTimeDays. CalcFinal fills a DecayResult step by step and
 * stops at the first unreadable field or arithmetic fault, so any lines built before a fault stay
 * in the result. SeedHalfLife rounds to the records' 6-byte real after each conversion step, while
 * the other routines compute in double or long double.
 */
#include "calc/DecayCalc.h"

#include <cmath>

#include "data/Real6.h"
#include "platform/NumberFormat.h"

namespace halvora {

namespace {

// Tests only the first character for an ASCII digit. An empty text never counts as starting with
// one.
bool StartsWithDigit(const QString& s) { return !s.isEmpty() && s[0] >= QLatin1Char('0') && s[0] <= QLatin1Char('9'); }

// Adds the five time fields in the calculator's order. On an unreadable field
// returns false with failedField set; overflowField is the first field after
// which the sum is no longer finite (-1 when it stays finite).
bool SumTime(const DecayFields& f, double& total, int& failedField, int& overflowField, double values[5]) {
  // All five fields are read before summing, so an unreadable field is reported even when an
  // earlier one would overflow. The sum runs years, days, hours, minutes, seconds, each converted
  // to days. Example: 1 year, 0 days and 12 hours give 365.25 + 0 + 0.5 = 365.75 days.
  const QString* texts[5] = {&f.years, &f.days, &f.hours, &f.minutes, &f.seconds};
  for (int i = 0; i < 5; ++i) {
    const auto v = ParseNumber(*texts[i]);
    if (!v) {
      failedField = i;
      return false;
    }
    values[i] = *v;
  }
  failedField = -1;
  overflowField = -1;
  double t = values[0] * kDaysPerYear;
  // Only the first step at which the total becomes non-finite is recorded, because adding finite
  // values to infinity or NaN never makes it finite again.
  if (!std::isfinite(t)) overflowField = 0;
  t = t + values[1];
  if (overflowField < 0 && !std::isfinite(t)) overflowField = 1;
  t = values[2] / kHoursPerDay + t;
  if (overflowField < 0 && !std::isfinite(t)) overflowField = 2;
  t = values[3] / kMinutesPerDay + t;
  if (overflowField < 0 && !std::isfinite(t)) overflowField = 3;
  t = values[4] / kSecondsPerDay + t;
  if (overflowField < 0 && !std::isfinite(t)) overflowField = 4;
  total = t;
  return true;
}

QString DecayTimeLine(double t) {
  QString unit = QStringLiteral(" days");
  // Steps down to the next smaller unit while the value is below 0.5, stopping at seconds. The
  // negated comparison also carries a NaN all the way down. Example: 0.01 days becomes 0.24 hours,
  // then 14.4 minutes.
  if (!(t >= 0.5)) {
    t *= 24;
    unit = QStringLiteral(" hours");
    if (!(t >= 0.5)) {
      t *= 60;
      unit = QStringLiteral(" min");
      if (!(t >= 0.5)) {
        t *= 60;
        unit = QStringLiteral(" sec");
      }
    }
  }
  return QStringLiteral("Total Decay time: ") + FormatGeneral(t, 5) + unit;
}

}  // namespace

QStringList TimeUnitItems() {
  return {QStringLiteral("Years"), QStringLiteral("Days"), QStringLiteral("Hours"), QStringLiteral("Min"),
          QStringLiteral("Sec")};
}

bool HasNoHalfLife(const QString& halfLifeText) {
  return halfLifeText == QLatin1String("stable") || halfLifeText == QLatin1String("?") ||
         halfLifeText == QLatin1String("p-unst");
}

HalfLifeSeed SeedHalfLife(const QString& text) {
  HalfLifeSeed seed;
  // Example: "30.08 y" has its blank at index 5, so the number is "30.08", the unit is "Y", and
  // the days are 30.08 × 365.25, rounded to the 6-byte real.
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  // The number part runs up to the first blank; without a blank there is none.
  QString number = blank < 0 ? QString() : text.left(blank + 1).trimmed();
  // A leading qualifier such as "~", "<" or ">" is dropped. A leading point
  // belongs to the number (".5 s" is half a second).
  if (!number.isEmpty() && !StartsWithDigit(number) && number[0] != QLatin1Char('.')) number.remove(0, 1);
  seed.numberText = number;
  const auto parsed = ParseNumber(number);
  seed.numberRead = parsed && std::isfinite(*parsed);
  // A number that is unreadable or not finite is replaced by 888, which still goes through the
  // unit conversion below.
  double value = RoundToReal6(seed.numberRead ? *parsed : 888.0);

  // The unit part runs from the first blank to the end (the whole text when
  // there is no blank); its last letter tells the unit.
  const QString unit = (blank < 0 ? text : text.mid(blank)).toUpper().trimmed();
  const QChar last = unit.isEmpty() ? QChar() : unit.back();
  if (last == QLatin1Char('Y')) {
    seed.unit = TimeUnit::Years;
    value = RoundToReal6(value * kDaysPerYear);
  } else if (last == QLatin1Char('D')) {
    seed.unit = TimeUnit::Days;
  } else if (last == QLatin1Char('H')) {
    seed.unit = TimeUnit::Hours;
    value = RoundToReal6(value / kHoursPerDay);
  } else if (last == QLatin1Char('M')) {
    seed.unit = TimeUnit::Minutes;
    value = RoundToReal6(value / kMinutesPerDay);
  } else if (last == QLatin1Char('S')) {
    seed.unit = TimeUnit::Seconds;
    value = RoundToReal6(value / kSecondsPerDay);
    // The first letter of the seconds unit picks the prefix. For "~1.5 ms" the number is "1.5" and
    // the unit "MS", so 1.5 / 86400 days is scaled by 1e-3. A lone "S" begins with S and stays in
    // seconds.
    const QChar first = unit.front();
    if (first == QLatin1Char('M'))
      value = RoundToReal6(value * 1e-3);
    else if (first == QLatin1Char('U'))
      value = RoundToReal6(value * 1e-6);
    else if (first == QLatin1Char('N'))
      value = RoundToReal6(value * 1e-9);
    else if (first == QLatin1Char('P'))
      value = RoundToReal6(value * 1e-12);
  }
  seed.days = value;
  return seed;
}

double TypedHalfLifeDays(double value, std::optional<TimeUnit> unit, double current) {
  // Uses the plain double constants without SeedHalfLife's 6-byte rounding. With no unit, the
  // caller's current half-life is returned unchanged.
  if (!unit) return current;
  switch (*unit) {
    case TimeUnit::Years:
      return value * kDaysPerYear;
    case TimeUnit::Days:
      return value;
    case TimeUnit::Hours:
      return value / kHoursPerDay;
    case TimeUnit::Minutes:
      return value / kMinutesPerDay;
    case TimeUnit::Seconds:
      return value / kSecondsPerDay;
  }
  return current;
}

bool DecayTimeDays(const DecayFields& fields, double& days, int& failedField) {
  double values[5];
  int overflowField = -1;
  // Passes on only failedField. The per-field values and the overflow position are dropped, so a
  // sum that is not finite still returns true.
  return SumTime(fields, days, failedField, overflowField, values);
}

DecayResult CalcFinal(const DecayFields& fields, double halfLifeDays, double halfLifeRelativeUncertainty) {
  DecayResult r;
  double t = 0;
  if (!DecayTimeDays(fields, t, r.failedTimeField)) {
    r.status = DecayResult::Status::TimeError;
    return r;
  }
  r.totalDays = t;
  const auto a0 = ParseNumber(fields.bq);
  if (!a0) {
    r.status = DecayResult::Status::ActivityError;
    return r;
  }
  r.origActivity = *a0;
  // Marks the result as Fault and returns it with the lines already added.
  const auto fault = [&r]() -> DecayResult& {
    r.status = DecayResult::Status::Fault;
    return r;
  };
  if (!std::isfinite(t) || !std::isfinite(*a0) || !std::isfinite(halfLifeDays)) return fault();
  if (halfLifeDays == 0) return fault();  // division by zero
  const double ratio = t / halfLifeDays;
  if (!std::isfinite(ratio)) return fault();

  double a = 0;
  // From 100000 half-lives on, the final activity stays 0 without computing the exponential. Below
  // that, 2^ratio is computed in long double. Example: 1000 Bq after one half-life gives e = 2 and
  // 500 Bq.
  if (ratio < 100000) {
    const long double e = std::exp(std::log(2.0L) * ratio);
    if (e == 0) return fault();  // the decay factor underflows: division by zero
    a = double(*a0 / e);
    if (!std::isfinite(a)) return fault();
  }
  r.finalActivity = a;
  r.lines << QStringLiteral("Final Activity:  ");
  r.lines << QStringLiteral("  ") + FormatGeneral(a, 5) + QStringLiteral(" Bq") + QStringLiteral("  =  ") +
                 FormatGeneral(a / kBqPerCi, 8) + QStringLiteral(" Ci");
  // Example: after one half-life with dT/T = 0.001, relative = ln 2 × 0.001 ≈ 0.000693, so 500 Bq
  // gets about ± 0.35 Bq, or 0.069 %.
  if (halfLifeRelativeUncertainty > 0 && std::isfinite(halfLifeRelativeUncertainty) && a != 0) {
    // d(ln A)/d(ln T) = lambda t = ln 2 t / T.
    const double relative = double(std::log(2.0L) * ratio) * halfLifeRelativeUncertainty;
    r.activityUncertainty = std::fabs(a) * relative;
    if (relative > 0 && std::isfinite(r.activityUncertainty))
      r.lines << QStringLiteral("  \u00B1 ") + FormatGeneral(r.activityUncertainty, 2) + QStringLiteral(" Bq  (") +
                     FormatGeneral(relative * 100, 2) + QStringLiteral(" %, from the half-life)");
  }
  // The percentage line is left out when the original activity is within 1e-300 of zero.
  if (std::fabs(*a0) > 1e-300) {
    const double percent = a / *a0 * 100;
    if (!std::isfinite(percent)) return fault();
    r.lines << QStringLiteral("  (") + FormatFixed(percent, 5, 2) + QStringLiteral("% of Original)");
  }
  // A blank spacer row before the decay time line.
  r.lines << QStringLiteral("   ");
  r.lines << DecayTimeLine(t);
  return r;
}

bool CiTextOfBq(double bq, QString& ci) {
  // Returns false, leaving the output text untouched, when the converted value is not finite.
  const double v = bq / kBqPerCi;
  if (!std::isfinite(v)) return false;
  ci = FormatGeneral(v, 5);
  return true;
}

bool BqTextOfCi(double ci, QString& bq) {
  const double v = ci * kBqPerCi;
  if (!std::isfinite(v)) return false;
  bq = FormatGeneral(v, 5);
  return true;
}

GraphCheck CheckGraphFields(const DecayFields& fields, double halfLifeDays, const QString& elementName,
                            const QString& designation) {
  static const char* const kFieldErrors[5] = {"Error in Decay Years!", "Error in Decay Days!", "Error in Decay Hours!",
                                              "Error in Decay Minutes!", "Error in Decay Seconds!"};
  GraphCheck check;
  double t = 0;
  double values[5] = {};
  int failed = -1, overflow = -1;
  // failed is -1 when every field reads, so the error text then comes from the overflow index. The
  // per-field values SumTime fills are used again below to choose the axis unit.
  if (!SumTime(fields, t, failed, overflow, values) || overflow >= 0) {
    // An unreadable field, or one whose value makes the sum overflow.
    check.error = QString::fromLatin1(kFieldErrors[failed >= 0 ? failed : overflow]);
    check.label = GraphCheck::Label::Time;
    return check;
  }
  const auto a0 = ParseNumber(fields.bq);
  if (!a0 || !std::isfinite(*a0)) {
    check.error = QStringLiteral("Error in Original Activity!");
    check.label = GraphCheck::Label::Activity;
    return check;
  }
  // Time and activity are both finite at this point, so this refuses only a zero or negative
  // value.
  if (!(t > 0 && *a0 > 0)) {
    check.error = QStringLiteral("No Decay Time or Activity specified!");
    return check;
  }
  if (!(halfLifeDays > 0) || !std::isfinite(halfLifeDays)) {
    check.error = QStringLiteral("Half Life must be greater than zero!");
    return check;
  }
  // The axis takes the unit of the largest time field that is set.
  TimeUnit unit = TimeUnit::Seconds;
  // The values follow TimeUnit's order, years first, so the first positive field is the largest
  // unit set. If none is positive, Seconds stays. Example: 0 years, 3 days and 5 hours pick Days.
  for (int i = 0; i < kTimeUnitCount; ++i) {
    if (values[i] > 0) {
      unit = static_cast<TimeUnit>(i);
      break;
    }
  }
  check.ok = true;
  check.request.initialActivity = *a0;
  check.request.decayDays = t;
  check.request.halfLifeDays = halfLifeDays;
  check.request.timeUnit = unit;
  // Only the exact text "User Selected" gets the generic caption.
  check.request.caption = elementName == QLatin1String("User Selected")
                              ? QStringLiteral("Decay of User Specified Element")
                              : QStringLiteral("Decay of ") + elementName + QStringLiteral(" : ") + designation;
  return check;
}

}  // namespace halvora
