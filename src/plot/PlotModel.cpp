/*
 * Implements the graph model's storage and scaling rules. Axis and series setters store a value
 * and call PlotModel::Changed. While plotting is on, Changed runs Rescale, which gathers the
 * extents of the active series and resizes each auto-sized axis through AutoSize, SetMinMax,
 * SizeLog or SizeDateTime, and then calls RedrawHook. Series keep their points sorted by x, with
 * cached extents that AddPoint widens or recomputes. Free functions choose tick steps, label
 * decimals and label texts.
 */
#include "plot/PlotModel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/NumberFormat.h"

namespace halvora {

namespace {

// Days of 30 December 1899, day 0 of the date-time values.
const QDate kDayZero(1899, 12, 30);

// The current local date and time as a day count from kDayZero, with the time of day as the
// fraction: noon of day 2 gives 2.5.
double NowAsDays() {
  const QDateTime now = QDateTime::currentDateTime();
  return double(kDayZero.daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// These are fixed approximations in days: a month is 30, two months 61, a quarter 91, a decade
// 3654 and a century 36540. DrawingStep relies on the enum running from fine to coarse.
double DateTickDays(Dateticks type) {
  switch (type) {
    case dt_minute:
      return 1.0 / 1440;
    case dt_5minute:
      return 1.0 / 288;
    case dt_halfhourly:
      return 1.0 / 48;
    case dt_hourly:
      return 1.0 / 24;
    case dt_daily:
      return 1;
    case dt_weekly:
      return 7;
    case dt_monthly:
      return 30;
    case dt_2monthly:
      return 61;
    case dt_quarterly:
      return 91;
    case dt_annually:
      return 365;
    case dt_decade:
      return 3654;
    case dt_century:
      return 36540;
    case dt_custom:
      return 0;
  }
  return 0;
}

// Examples with minSteps 5: range 7 gives f = 1 and 7 intervals, so the step is 1. Range 3 fails
// at f = 1 (3 intervals) and takes f/2 = 0.5 (6 intervals). Range 0.3 gives f = 0.1 and then 0.05.
// If no divisor is fine enough, the step stays f/100.
double GetStep(double range, int minSteps) {
  if (!(range > 0) || !Finite(range)) throw PlotError(QStringLiteral("GetStep entered with bad range"));
  // The constants are those the graph has always used; 0.4342944818 is a
  // little short of log10(e), so f lands just off the power of ten and the
  // comparisons below resolve the same way every time.
  double l = std::log(range) * 0.4342944818;
  // Below 1 the log is lowered by one more so that trunc, which rounds toward 0, still yields the
  // decade below: log10(0.3) = -0.52 becomes -1.52, which truncates to -1.
  if (l < 0) l = l - 1;
  const double c = std::trunc(l * 1.001);
  // 2.3025850935414764 is ln 10, so f = 10^c, the power of ten at or just below the range.
  const double f = std::exp(c * 2.3025850935414764);
  double step = f / 100;
  if (range / f >= minSteps) {
    step = f;
  } else {
    for (double divisor : {2.0, 5.0, 10.0, 20.0, 50.0}) {
      const double candidate = f / divisor;
      if (range / candidate >= minSteps) {
        step = candidate;
        break;
      }
    }
  }
  // A step of 0 or infinity, which can come from f at extreme ranges, is reported like a bad
  // range.
  if (!(step > 0) || !Finite(step)) throw PlotError(QStringLiteral("GetStep entered with bad range"));
  return step;
}

int LabelDecimalsForStep(double step) {
  if (!(step > 0) || !Finite(step)) return 0;
  // The two factors of 1.01 lift a step a hair below a power of ten up to that power. Example
  // 0.05: log10(0.051) = -1.29, trunc gives -1, so 1 - (-1) = 2 decimals. Steps of 10 or more give
  // a negative count, which is clamped to 0.
  const double a = std::log10(step * 1.01 * 1.01);
  const double decimals = a >= 0 ? -std::trunc(a) : 1 - std::trunc(a);
  return int(std::clamp(decimals, 0.0, 30.0));
}

QString ValueLabelText(double v, double range, int decimals) {
  const double a = std::fabs(v);
  // Exponent form is used for magnitudes at most 0.000999 or at least 9999. The exception is a
  // value under 0.1% of the range, such as a zero tick carrying rounding error, which stays fixed.
  // Example: 12000 on a range of 50000 gets exponent text.
  if (!(a < 0.001 * std::fabs(range)) && (a <= 0.000999 || a >= 9999)) return ShortExponentText(v);
  return RoundedFixedText(v, decimals);
}

QString DateTimeText(double days, const QString& pattern) {
  if (!Finite(days) || std::fabs(days) > 1e7) return QString();
  const double whole = std::floor(days);
  const QDate date = kDayZero.addDays(qint64(whole));
  // floor keeps the fraction in [0, 1) for negative days too. The clamp turns a fraction that
  // rounds up to a whole day into 23:59:59.999 rather than an invalid time.
  qint64 ms = qint64(std::llround((days - whole) * 86400000.0));
  ms = std::clamp<qint64>(ms, 0, 86399999);
  const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
  const QLocale c = QLocale::c();
  // Zero-padded to two digits: 7 becomes "07".
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };

  QString out;
  bool lastWasHour = false;
  const int n = pattern.size();
  int i = 0;
  // Length of the run of ch, in either case, starting at i. It is at least 1 when ch is pattern[i]
  // in lower case, so the loop always advances.
  auto run = [&](QChar ch) {
    int k = i;
    while (k < n && pattern[k].toLower() == ch) ++k;
    return k - i;
  };
  while (i < n) {
    const QChar ch = pattern[i];
    const QChar lower = ch.toLower();
    // Text between a pair of single or double quotes is copied without its quotes. An unclosed
    // quote copies the rest of the pattern.
    if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
      const int end = pattern.indexOf(ch, i + 1);
      const int stop = end < 0 ? n : end;
      out += pattern.mid(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    // This is checked before the letter runs, so the "m" of am/pm is never read as a month.
    if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    const int count = run(lower);
    // d and dd give the day of the month; ddd, dddd and longer give the day name in the C locale.
    if (lower == QLatin1Char('d')) {
      if (count == 1)
        out += QString::number(date.day());
      else if (count == 2)
        out += two(date.day());
      else if (count == 3)
        out += c.dayName(date.dayOfWeek(), QLocale::ShortFormat);
      else
        out += c.dayName(date.dayOfWeek(), QLocale::LongFormat);
      lastWasHour = false;
    } else if (lower == QLatin1Char('m')) {
      // m or mm right after an hour field means minutes. Literals such as ':' leave lastWasHour as
      // it is, so "hh:mm" gives minutes while "dd/mm" gives the month. mmm and longer are always
      // month names.
      if (lastWasHour && count <= 2) {
        out += count == 1 ? QString::number(time.minute()) : two(time.minute());
      } else if (count == 1) {
        out += QString::number(date.month());
      } else if (count == 2) {
        out += two(date.month());
      } else if (count == 3) {
        out += c.monthName(date.month(), QLocale::ShortFormat);
      } else {
        out += c.monthName(date.month(), QLocale::LongFormat);
      }
      lastWasHour = false;
    } else if (lower == QLatin1Char('y')) {
      // Two or fewer y give the year modulo 100, padded, so 1999 gives "99". More y give the full
      // year.
      out += count <= 2 ? two(date.year() % 100) : QString::number(date.year());
      lastWasHour = false;
    } else if (lower == QLatin1Char('h')) {
      out += count == 1 ? QString::number(time.hour()) : two(time.hour());
      lastWasHour = true;
    } else if (lower == QLatin1Char('n')) {
      // n always means minutes, wherever it stands.
      out += count == 1 ? QString::number(time.minute()) : two(time.minute());
      lastWasHour = false;
    } else if (lower == QLatin1Char('s')) {
      out += count == 1 ? QString::number(time.second()) : two(time.second());
      lastWasHour = false;
    } else if (lower == QLatin1Char('z')) {
      // Three or more z pad the milliseconds to three digits. z leaves lastWasHour unchanged.
      out += count >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
    } else {
      // Any other character is copied as is, together with its repeats.
      out += pattern.mid(i, count);
    }
    i += count;
  }
  return out;
}

// Ticks within a decade grow denser as divisions rise. Zero or fewer gives only the decade ends; 2
// or 3 gives 1, 2, 5, 10; 9 or more gives eleven values.
std::vector<double> LogMantissas(int divisions) {
  if (divisions <= 0) return {1, 10};
  if (divisions == 1) return {1, 5, 10};
  if (divisions <= 3) return {1, 2, 5, 10};
  if (divisions <= 6) return {1, 1.5, 2, 3, 5, 7, 10};
  if (divisions <= 8) return {1, 1.5, 2, 3, 4, 5, 6, 8, 10};
  return {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
}

QFont DefaultGraphFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(7);
  return font;
}

// ---------------------------------------------------------------------------
// PlotAxis

PlotAxis::PlotAxis(PlotModel& owner, PlotAxisKind kind) : owner_(owner), kind_(kind) {
  // The second Y axis starts hidden, reversed, placed at the maximum offset and without gridlines.
  // The other two axes differ from the field defaults only in their titles.
  switch (kind) {
    case PlotAxisKind::X:
      title_ = QStringLiteral("X axis");
      break;
    case PlotAxisKind::Y:
      title_ = QStringLiteral("Y axis");
      break;
    case PlotAxisKind::Y2:
      title_ = QStringLiteral("Second Y axis");
      showAxis_ = false;
      reversed_ = true;
      offsetType_ = ao_Maximum;
      gridlines_ = false;
      break;
  }
}

bool PlotAxis::Valid() const {
  // The negated comparisons also reject NaN limits.
  if (!(min_ < max_) || !Finite(min_) || !Finite(max_)) return false;
  if (logScale_ && !(min_ > 0)) return false;
  // Day 1 is 31 December 1899, so a date-time axis cannot start at or before day zero.
  if (showAsTime_ && !(min_ >= 1)) return false;
  return true;
}

// Stores the value and notifies the owner on every call, even when the value is unchanged, unlike
// PlotSeries::Store.
template <class T>
void PlotAxis::Store(T& field, const T& v) {
  field = v;
  owner_.Changed();
}

// Auto sizing is switched off before the equality test, so setting the current Min still freezes
// the range. On a date-time axis the value also becomes dataLow_.
void PlotAxis::SetMin(double v) {
  autoSizing_ = false;
  if (v == min_) return;
  min_ = v;
  if (showAsTime_) dataLow_ = v;
  owner_.Changed();
}

void PlotAxis::SetMax(double v) {
  autoSizing_ = false;
  if (v == max_) return;
  max_ = v;
  if (showAsTime_) dataHigh_ = v;
  owner_.Changed();
}

void PlotAxis::SetStepSize(double v) {
  autoStepping_ = false;
  Store(stepSize_, v);
}

void PlotAxis::SetTitle(const QString& v) { Store(title_, v); }
void PlotAxis::SetLabelDecimals(int v) { Store(labelDecimals_, v); }
void PlotAxis::SetAutoLabelDecimals(bool v) { Store(autoLabelDecimals_, v); }
void PlotAxis::SetLogCycleDivisions(int v) { Store(logCycleDivisions_, v); }
void PlotAxis::SetDateTickType(Dateticks v) { Store(dateTickType_, v); }
void PlotAxis::SetLogScale(bool v) { Store(logScale_, v); }
void PlotAxis::SetAutoSizing(bool v) { Store(autoSizing_, v); }
void PlotAxis::SetAutoStepping(bool v) { Store(autoStepping_, v); }
void PlotAxis::SetShowAsTime(bool v) { Store(showAsTime_, v); }
void PlotAxis::SetDateTimeFormat(const QString& v) { Store(dateTimeFormat_, v); }
void PlotAxis::SetShowAxis(bool v) { Store(showAxis_, v); }
void PlotAxis::SetReversed(bool v) { Store(reversed_, v); }
void PlotAxis::SetOffsetType(PlotAxisOffset v) { Store(offsetType_, v); }
void PlotAxis::SetOffset(double v) { Store(offset_, v); }
void PlotAxis::SetGridlines(bool v) { Store(gridlines_, v); }
void PlotAxis::SetMinScaleLength(double v) { Store(minScaleLength_, v); }

void PlotAxis::SetMinMax(double lo, double hi) {
  if (lo > hi) throw PlotError(QStringLiteral("Impossible: oMin > oMax in SetMinMax!"));
  if (!Finite(lo) || !Finite(hi)) throw PlotError(QStringLiteral("SetMinMax failed"));
  const int minSteps = owner_.Appearance().minSteps;
  const int maxSteps = owner_.Appearance().maxSteps;
  double mn = 0, mx = 0;
  // When both ends are equal: 0 gives -1..1, with step 0.2 at minSteps 5. A positive v gives
  // 0..1.2v cut back to whole steps, so 5 gives 0..6 with step 1. A negative v gives 1.2v..0.
  if (lo == hi) {
    if (lo == 0) {
      mn = -1;
      mx = 1;
      stepSize_ = GetStep(mx - mn, minSteps);
    } else {
      if (lo > 0) {
        mn = 0;
        mx = 1.2 * lo;
      } else {
        mn = 1.2 * lo;
        mx = 0;
      }
      stepSize_ = GetStep(mx - mn, minSteps);
      mx = std::trunc(mx / stepSize_) * stepSize_;
    }
  } else {
    // The stored step is kept unless auto stepping is on, the step is not positive, or it would
    // give more than maxSteps intervals.
    if (autoStepping_ || !(stepSize_ > 0) || (hi - lo) / stepSize_ > maxSteps) stepSize_ = GetStep(hi - lo, minSteps);
    const double step = stepSize_;
    // trunc rounds toward 0, so a negative end is moved one step further out. An end within 1% of
    // a step of its rounded limit gets one more step of margin. Example with step 1: 12..18 gives
    // 11..19.
    mn = std::trunc(lo / step) * step;
    if (lo < 0) mn -= step;
    if (lo - 0.01 * step < mn) mn -= step;
    mx = std::trunc(hi / step) * step + step;
    if (hi < 0) mx -= step;
    if (hi + 0.01 * step > mx) mx += step;
    // If positive data have a low end under a quarter of the span, the axis starts at 0; negative
    // data likewise end at 0. Example with step 5: 8..47 first gives 5..50, then 0..50.
    if (lo > 0 && lo / (mx - mn) < 0.25) {
      mn = 0;
    } else if (hi < 0 && -hi / (mx - mn) < 0.25) {
      mx = 0;
    }
  }
  if (!(mn < mx) || !Finite(mn) || !Finite(mx)) throw PlotError(QStringLiteral("SetMinMax failed"));
  min_ = mn;
  max_ = mx;
}

double PlotAxis::DrawingStep(int minSteps, int maxSteps) const {
  const double range = max_ - min_;
  if (showAsTime_) {
    int type = dateTickType_;
    if (type == dt_custom) return GetStep(range, minSteps);
    double step = DateTickDays(Dateticks(type));
    // Coarser tick types are tried in enum order until at most maxSteps intervals remain or
    // dt_century is reached. Example: 30 days starting at dt_minute moves up to dt_daily, with 30
    // intervals, when maxSteps is 50.
    while (range / step > maxSteps && type < dt_century) {
      ++type;
      step = DateTickDays(Dateticks(type));
    }
    return step;
  }
  double step = stepSize_;
  if (!(step > 0) || range / step > maxSteps) step = GetStep(range, minSteps);
  return step;
}

void PlotAxis::AutoSize(bool hasData, double lo, double hi) {
  const int minSteps = owner_.Appearance().minSteps;
  if (hasData) {
    // A span shorter than minScaleLength is widened upward from lo.
    if (hi - lo < minScaleLength_) hi = lo + minScaleLength_;
    if (logScale_) {
      SizeLog(lo, hi);
    } else if (showAsTime_) {
      SizeDateTime(lo, hi);
    } else {
      SetMinMax(lo, hi);
      // The step is chosen again from the padded range that SetMinMax produced, and the range is
      // recomputed with that step.
      if (autoStepping_ && hi > lo) {
        stepSize_ = GetStep(max_ - min_, minSteps);
        SetMinMax(lo, hi);
      }
    }
    return;
  }
  // No series uses this axis: keep a usable range of its own.
  if (logScale_) {
    if (min_ > max_) std::swap(min_, max_);
    if (max_ <= 0) {
      min_ = 1;
      max_ = 10;
    } else if (min_ <= 0) {
      min_ = max_ * 0.1;
    }
  } else if (showAsTime_) {
    // A date-time axis shows the five tick steps ending now, using one day per step for dt_custom.
    const double step = dateTickType_ == dt_custom ? 1.0 : DateTickDays(dateTickType_);
    max_ = NowAsDays();
    min_ = max_ - 5 * step;
  } else {
    // A linear axis keeps its range, and equal ends are opened toward 0: 5..5 becomes 0..5, and
    // 0..0 becomes -1..1.
    if (min_ > max_) std::swap(min_, max_);
    if (min_ == max_) {
      if (min_ == 0) {
        min_ = -1;
        max_ = 1;
      } else if (min_ > 0) {
        min_ = 0;
      } else {
        max_ = 0;  // a negative value keeps 0 as the upper end
      }
    }
    if (max_ > min_ && Finite(max_ - min_)) stepSize_ = GetStep(max_ - min_, minSteps);
  }
}

void PlotAxis::SizeDateTime(double lo, double hi) {
  double step = DateTickDays(dateTickType_);
  // dt_custom takes a GetStep step, or one day when the span is empty.
  if (dateTickType_ == dt_custom) step = hi > lo ? GetStep(hi - lo, owner_.Appearance().minSteps) : 1.0;
  // Both ends are rounded outward to whole steps: with daily ticks, 10.3..12.1 gives 10..13. If
  // both ends land on the same multiple, the top is raised by one step.
  double mn = std::floor(lo / step) * step;
  double mx = std::ceil(hi / step) * step;
  if (!(mx > mn)) mx = mn + step;
  min_ = mn;
  max_ = mx;
}

void PlotAxis::SizeLog(double lo, double hi) {
  labelAllLogTicks_ = false;
  if (!(lo > 0) || !(hi > 0)) {
    // Data at or below 0 cannot be shown on a log axis: the range stays as
    // the data say and the axis reports itself invalid.
    min_ = lo;
    max_ = hi;
    return;
  }
  max_ = hi;
  min_ = lo == hi ? hi / 2 : lo;
  // Divisions per decade come from minSteps spread over the decades shown. Example: minSteps 5
  // over one decade gives d = 5 and 2 divisions; over two decades d = 2.5 gives 1 division.
  if (autoStepping_) {
    const double decades = std::log10(max_ / min_);
    const double d = decades > 0 ? owner_.Appearance().minSteps / decades : 1e9;
    logCycleDivisions_ = d > 10 ? 9 : d > 8 ? 7 : d > 6 ? 5 : d > 3 ? 2 : d > 2 ? 1 : 0;
  }
  const double ratio = max_ / min_;
  const double fuzz = 1e-9;
  // A ratio of 30 or more rounds both ends out to whole decades, so 3..500 gives 1..1000. fuzz
  // stops an exact power of ten, slightly off after log10, from moving by a decade.
  if (ratio >= 30) {
    min_ = std::pow(10.0, std::floor(std::log10(min_) + fuzz));
    max_ = std::pow(10.0, std::ceil(std::log10(max_) - fuzz));
  } else if (ratio >= 4) {
    const std::vector<double> mantissas = LogMantissas(logCycleDivisions_);
    const double lowDecade = std::pow(10.0, std::floor(std::log10(min_) + fuzz));
    const double highDecade = std::pow(10.0, std::floor(std::log10(max_) + fuzz));
    int i = 0;
    while (i + 1 < int(mantissas.size()) && mantissas[i + 1] * lowDecade <= min_ * (1 + fuzz)) ++i;
    int j = int(mantissas.size()) - 1;
    while (j > 0 && mantissas[j - 1] * highDecade >= max_ * (1 - fuzz)) --j;
    // At a ratio of 10 or more, each end also moves one mantissa further out unless it already
    // sits on a decade.
    if (ratio >= 10) {
      if (mantissas[i] > 1) --i;
      if (mantissas[j] < 10) ++j;
    }
    min_ = mantissas[i] * lowDecade;
    max_ = mantissas[j] * highDecade;
  } else {
    // Under a ratio of 4 the range is sized linearly. A low end rounded to 0 or below is put back
    // to lo, and every tick is labelled.
    SetMinMax(min_, max_);
    if (!(min_ > 0)) min_ = lo;
    labelAllLogTicks_ = true;
  }
}

// ---------------------------------------------------------------------------
// PlotDataSeries

bool PlotDataSeries::AddPoint(double x, double y) {
  if (!Finite(x) || !Finite(y)) return false;
  const double tol = NumericalTolerance;
  bool replaced = false;
  if (points_.empty()) {
    points_.push_back({nextId_++, x, y});
  } else if (x >= points_.back().x) {
    if (DuplicatesAllowed || x - tol > points_.back().x) {
      points_.push_back({nextId_++, x, y});
    } else {
      points_.back().x = x;
      points_.back().y = y;
      replaced = true;
    }
  } else {
    // After the last point whose x is below x - tolerance.
    const auto at =
        std::lower_bound(points_.begin(), points_.end(), x - tol, [](const PlotPoint& p, double v) { return p.x < v; });
    // The first point at or above x - tolerance is replaced when it lies within tolerance of x.
    // Otherwise the new point is inserted before it, which keeps the x order.
    if (at == points_.end() || DuplicatesAllowed || std::fabs(at->x - x) > tol) {
      points_.insert(at, {nextId_++, x, y});
    } else {
      at->x = x;
      at->y = y;
      replaced = true;
    }
  }
  bool trimmed = false;
  // Beyond MaxPointCount, the front points (those of lowest x) are dropped until the limit is met.
  if (MaxPointCount > 0 && int(points_.size()) > MaxPointCount) {
    points_.erase(points_.begin(), points_.begin() + (points_.size() - size_t(MaxPointCount)));
    trimmed = true;
  }
  // A replaced or dropped point may have held an extreme, and a first point has no earlier extents
  // to widen, so these cases recompute. Other additions only widen the extents.
  if (replaced || trimmed || points_.size() == 1)
    RecomputeExtents();
  else
    Widen(x, y);
  // PointsChanged runs after the extents are current, so any redraw it starts sees them.
  PointsChanged(trimmed);
  return true;
}

void PlotDataSeries::ClearPoints() {
  points_.clear();
  RecomputeExtents();
  PointsChanged(false);
}

void PlotDataSeries::Widen(double x, double y) {
  xLow_ = std::min(xLow_, x);
  xHigh_ = std::max(xHigh_, x);
  yLow_ = std::min(yLow_, y);
  yHigh_ = std::max(yHigh_, y);
}

// The x extents come from the two ends because points stay sorted, while y needs a full scan. With
// no points, all four extents are 0.
void PlotDataSeries::RecomputeExtents() {
  if (points_.empty()) {
    xLow_ = xHigh_ = yLow_ = yHigh_ = 0;
    return;
  }
  xLow_ = points_.front().x;
  xHigh_ = points_.back().x;
  yLow_ = yHigh_ = points_.front().y;
  for (const PlotPoint& p : points_) {
    yLow_ = std::min(yLow_, p.y);
    yHigh_ = std::max(yHigh_, p.y);
  }
}

// ---------------------------------------------------------------------------
// PlotSeries

PlotSeries::PlotSeries(PlotModel& owner, int number) : owner_(owner), number_(number) {
  // Defaults depend on the number. Numbers below 5 are filled; 2 is blue, 3 red, 4 grey, 5 dark
  // red, and any other number green. Point shapes are square for 1 and 5, diamond for 3, plus for
  // 4 and circle otherwise. Lines are dashed, dotted, dash-dot and dash-dot-dot for 2 to 5, and
  // solid otherwise.
  name_ = QStringLiteral("Series %1").arg(number);
  filled_ = number < 5;
  switch (number) {
    case 2:
      lineColor_ = QColor(0, 0, 255);
      break;
    case 3:
      lineColor_ = QColor(255, 0, 0);
      break;
    case 4:
      lineColor_ = QColor(128, 128, 128);
      break;
    case 5:
      lineColor_ = QColor(128, 0, 0);
      break;
    default:
      lineColor_ = QColor(0, 128, 0);
      break;
  }
  pointColor_ = lineColor_;
  pointShape_ = (number == 1 || number == 5) ? 0 : number == 3 ? 2 : number == 4 ? 3 : 1;
  lineStyle_ = number == 2 ? 1 : number == 3 ? 2 : number == 4 ? 3 : number == 5 ? 4 : 0;
  // Taken from the appearance when the series is created.
  DuplicatesAllowed = owner.Appearance().allowDuplicates;
}

template <class T>
void PlotSeries::Store(T& field, const T& v) {
  if (field == v) return;
  field = v;
  owner_.Changed();
}

void PlotSeries::SetName(const QString& v) { Store(name_, v); }
// Anything but Y2, including X, maps to Y.
void PlotSeries::SetAxis(PlotAxisKind v) { Store(axis_, v == PlotAxisKind::Y2 ? PlotAxisKind::Y2 : PlotAxisKind::Y); }
void PlotSeries::SetActive(bool v) { Store(active_, v); }
void PlotSeries::SetDrawLine(bool v) { Store(drawLine_, v); }
void PlotSeries::SetDrawPoints(bool v) { Store(drawPoints_, v); }
void PlotSeries::SetFilled(bool v) { Store(filled_, v); }
void PlotSeries::SetLineColor(const QColor& v) { Store(lineColor_, v); }
void PlotSeries::SetPointColor(const QColor& v) { Store(pointColor_, v); }
void PlotSeries::SetLineStyle(int v) { Store(lineStyle_, v); }
void PlotSeries::SetPointSize(int v) { Store(pointSize_, v); }
void PlotSeries::SetShowInLegend(bool v) { Store(showInLegend_, v); }

void PlotSeries::SetPointShape(int v) {
  if (v == pointShape_) return;
  pointShape_ = v;
  // Shape 4 keeps any size. Other shapes get an even size of at least 2: 1 becomes 2, and 3
  // becomes 4.
  if (v != 4) {
    if (pointSize_ < 2) pointSize_ = 2;
    if (pointSize_ % 2 != 0) ++pointSize_;
  }
  owner_.Changed();
}

void PlotSeries::PointsChanged(bool trimmed) {
  // A trim caused by MaxPointCount is reported with the series number before the redraw.
  if (trimmed && owner_.OnTooManyPoints) owner_.OnTooManyPoints(number_);
  owner_.Changed();
}

// ---------------------------------------------------------------------------
// PlotModel

PlotModel::PlotModel()
    : xAxis_(*this, PlotAxisKind::X), yAxis_(*this, PlotAxisKind::Y), yAxis2_(*this, PlotAxisKind::Y2) {}

PlotAxis& PlotModel::Axis(PlotAxisKind kind) {
  return kind == PlotAxisKind::X ? xAxis_ : kind == PlotAxisKind::Y ? yAxis_ : yAxis2_;
}

const PlotAxis& PlotModel::Axis(PlotAxisKind kind) const {
  return kind == PlotAxisKind::X ? xAxis_ : kind == PlotAxisKind::Y ? yAxis_ : yAxis2_;
}

void PlotModel::SetDimensions(const PlotDimensions& v) {
  dimensions_ = v;
  Changed();
}

void PlotModel::SetAppearance(const PlotAppearance& v) {
  appearance_ = v;
  Changed();
}

void PlotModel::SetLegend(const PlotLegend& v) {
  legend_ = v;
  Changed();
}

void PlotModel::SetMinSteps(int v) {
  appearance_.minSteps = v;
  Changed();
}

void PlotModel::SetMaxSteps(int v) {
  appearance_.maxSteps = v;
  Changed();
}

void PlotModel::SetColor(const QColor& v) {
  color_ = v;
  Changed();
}

PlotSeries* PlotModel::FindSeries(int n) {
  for (auto& s : series_)
    if (s->Number() == n) return s.get();
  return nullptr;
}

PlotSeries& PlotModel::Series(int n) {
  if (PlotSeries* s = FindSeries(n)) return *s;
  // A new series goes before the first one with a higher number, which keeps series_ in number
  // order. OnNewSeries sees the series already in place.
  auto at = std::find_if(series_.begin(), series_.end(), [n](const auto& s) { return s->Number() > n; });
  at = series_.insert(at, std::make_unique<PlotSeries>(*this, n));
  PlotSeries& created = **at;
  if (OnNewSeries) OnNewSeries(n);
  Changed();
  return created;
}

void PlotModel::ClearSeries() {
  const bool wasPlotting = plotting_;
  // With plotting off, any Changed() reached from an OnDeleteSeries handler returns at once. A
  // single Changed() after the loop then resizes and redraws for all deletions.
  plotting_ = false;
  while (!series_.empty()) {
    const int n = series_.front()->Number();
    series_.erase(series_.begin());
    if (OnDeleteSeries) OnDeleteSeries(n);
  }
  plotting_ = wasPlotting;
  Changed();
}

void PlotModel::SetPlotting(bool v) {
  plotting_ = v;
  // Switching on rescales and redraws. Switching off only repaints, without resizing the axes.
  if (v) {
    Changed();
  } else if (RedrawHook) {
    RedrawHook();
  }
}

bool PlotModel::AxesValid() const { return xAxis_.Valid() && yAxis_.Valid() && yAxis2_.Valid(); }

bool PlotModel::Rescale() {
  if (!plotting_) return false;
  bool any = false;
  // Slot 0 is X, slot 1 the Y axis and slot 2 the second Y axis.
  bool has[3] = {false, false, false};
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  auto take = [&](int k, double l, double h) {
    if (!has[k]) {
      lo[k] = l;
      hi[k] = h;
      has[k] = true;
    } else {
      lo[k] = std::min(lo[k], l);
      hi[k] = std::max(hi[k], h);
    }
  };
  for (const auto& s : series_) {
    // Inactive and empty series add no extents.
    if (!s->Active() || s->Empty()) continue;
    any = true;
    take(0, s->XLow(), s->XHigh());
    take(s->Axis() == PlotAxisKind::Y2 ? 2 : 1, s->YLow(), s->YHigh());
  }
  // With no data in any active series, no axis changes and false is returned.
  if (!any) return false;
  bool moved = false;
  PlotAxis* axes[3] = {&xAxis_, &yAxis_, &yAxis2_};
  for (int k = 0; k < 3; ++k) {
    PlotAxis& a = *axes[k];
    if (has[k]) {
      // Data extents are updated only for axes that have data; the others keep their earlier
      // values.
      a.dataLow_ = lo[k];
      a.dataHigh_ = hi[k];
    }
    // Axes with fixed ranges are skipped. A PlotError from AutoSize propagates and leaves the axes
    // before it already resized.
    if (!a.autoSizing_) continue;
    const double oldMin = a.min_, oldMax = a.max_;
    a.AutoSize(has[k], lo[k], hi[k]);
    // The comparison is exact, so any change counts, however small.
    if (a.min_ != oldMin || a.max_ != oldMax) moved = true;
  }
  if (moved && OnRescale) OnRescale();
  return moved;
}

void PlotModel::Changed() {
  if (!plotting_) return;
  // A scaling error is recorded and passed to OnScaleError, and the graph is still redrawn
  // afterwards.
  try {
    Rescale();
    lastScaleError_.clear();
  } catch (const PlotError& e) {
    lastScaleError_ = e.Text();
    if (OnScaleError) OnScaleError(e.Text());
  }
  if (RedrawHook) RedrawHook();
}

}  // namespace halvora
