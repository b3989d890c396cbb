/*
 * Parses and formats numbers with no locale. Parsing checks the text by hand, then hands a rebuilt
 * C-form string to from_chars. The general and fixed forms start from the shortest round-trip
 * digits of a double. They round those digits as text, half away from zero, and lay them out in
 * plain or exponent form. The other formats use QString::number or snprintf and put the chosen
 * separator in after. The Recorded variants first look for the fewest digits that RoundToReal6
 * maps to the same stored value.
 */
#include "platform/NumberFormat.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/Real6.h"

namespace halvora {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Saturating accumulation of a decimal exponent.
long long AddDigit(long long value, QChar c) {
  // The cap keeps a long run of exponent digits from overflowing. Any exponent this large is out
  // of double range anyway.
  constexpr long long kLimit = 1000000000LL;
  value = value * 10 + (c.unicode() - '0');
  return value > kLimit ? kLimit : value;
}

// The decimal digits of a finite, non-zero |x| (shortest text that reads back
// as x) and the power of ten of the first digit: x = 0.d1d2... x 10^(exp + 1).
struct Decimal {
  std::string digits;
  int exp = 0;
};

Decimal ToDecimal(double x) {
  char buf[64];
  // Scientific form with no precision gives the shortest round-trip digits. For example, 0.125
  // gives "1.25e-01", so digits are "125" and exp is -1.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const std::string text(buf, res.ptr);
  const auto e = text.find('e');
  Decimal d;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  d.exp = std::stoi(text.substr(e + 1));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first n digits, rounding half away from zero; n may be 0 or
// negative (the value then rounds to 0 or to one unit of the kept position).
// An empty digit string afterwards means zero.
void RoundTo(Decimal& d, int n) {
  // Asking for at least as many digits as are held changes nothing.
  if (n >= int(d.digits.size())) return;
  // Fewer than zero kept digits means the value rounds to zero.
  if (n < 0) {
    d.digits.clear();
    return;
  }
  // With n = 0, the first digit alone decides. In FormatFixed, 0.6 with 0 decimals has digits "6"
  // and exp -1, so n is 0. The value rounds up to "1" with exp 0, while 0.4 leaves the digits
  // empty, which is zero.
  const bool up = d.digits[n] >= '5';
  d.digits.resize(n);
  if (up) {
    int i = n - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp;
      d.digits.resize(std::max(n, 1));
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

QString Special(double x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString ExponentForm(const Decimal& d, bool negative) {
  QString s = negative ? QStringLiteral("-") : QString();
  s += QLatin1Char(d.digits[0]);
  // Digits "125" with exp -1 give "1.25E-1"; a single digit gives no point.
  if (d.digits.size() > 1) s += QLatin1Char('.') + QString::fromLatin1(d.digits.substr(1));
  s += QLatin1Char('E') + QString::number(d.exp);
  return s;
}

// Plain notation of the digits with at least `decimals` decimals.
QString PlainForm(const Decimal& d, bool negative, int decimals) {
  std::string intPart, frac;
  const int n = int(d.digits.size());
  if (d.exp >= 0) {
    // A positive exp pads with zeros: digits "12" with exp 3 give "1200". A negative exp puts
    // zeros after the point: digits "5" with exp -3 give "0.005".
    for (int i = 0; i <= d.exp; ++i) intPart.push_back(i < n ? d.digits[i] : '0');
    if (n > d.exp + 1) frac = d.digits.substr(d.exp + 1);
  } else {
    intPart.push_back('0');
    frac.assign(std::size_t(-d.exp - 1), '0');
    frac += d.digits;
  }
  while (int(frac.size()) < decimals) frac.push_back('0');
  QString s = negative ? QStringLiteral("-") : QString();
  s += QString::fromLatin1(intPart);
  if (!frac.empty()) s += QLatin1Char('.') + QString::fromLatin1(frac);
  return s;
}

// v rounded to `digits` significant digits.
double RoundSignificant(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return v;
  char buf[64];
  // snprintf rounds to digits-1 decimals in exponent form; strtod reads back the nearest double.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  return std::strtod(buf, nullptr);
}

}  // namespace

// Accepts leading blanks, a sign, digits with an optional point, and an optional exponent. Any
// other character, trailing blanks included, makes the whole text fail.
std::optional<double> ParseNumber(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');

  std::string intDigits, fracDigits;
  while (i < n && IsDigit(text[i])) intDigits.push_back(char(text[i++].unicode()));
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && IsDigit(text[i])) fracDigits.push_back(char(text[i++].unicode()));
  }
  // A lone sign or point is refused. ".5" and "5." are accepted.
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

  long long exponent = 0;
  std::string expDigits;
  if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
      expNegative = text[i++] == QLatin1Char('-');
    while (i < n && IsDigit(text[i])) {
      exponent = AddDigit(exponent, text[i]);
      expDigits.push_back(char(text[i++].unicode()));
    }
    // An "e" with no digits after it, as in "1e", is refused.
    if (expDigits.empty()) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  // Power of ten of the first non-zero digit, before the exponent.
  long long lead = 0;
  const auto firstInt = intDigits.find_first_not_of('0');
  if (firstInt != std::string::npos) {
    // Gives the power of ten of the first nonzero digit: "120" gives 2, "0.0032" gives -3.
    lead = (long long)(intDigits.size() - firstInt) - 1;
  } else {
    const auto firstFrac = fracDigits.find_first_not_of('0');
    // An all-zero mantissa gives a signed zero at once, whatever the exponent ("0e999999" is 0).
    if (firstFrac == std::string::npos) return negative ? -0.0 : 0.0;
    lead = -(long long)firstFrac - 1;
  }

  std::string all = (intDigits.empty() ? std::string("0") : intDigits);
  if (!fracDigits.empty()) all += "." + fracDigits;
  // The exponent is written from its digits as typed, not from the capped value.
  if (!expDigits.empty()) all += (exponent < 0 ? "e-" : "e") + expDigits;
  double value = 0;
  const auto res = std::from_chars(all.data(), all.data() + all.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // lead plus exponent tells overflow from underflow: "1e400" gives 0 + 400 > 0, so infinity,
    // while "1e-400" gives 0.
    value = lead + exponent > 0 ? HUGE_VAL : 0.0;
  } else if (res.ec != std::errc() || res.ptr != all.data() + all.size()) {
    return std::nullopt;
  }
  // The sign is applied here, so from_chars only ever sees an unsigned number.
  return negative ? -value : value;
}

// Accepts leading blanks, a sign and digits only, and refuses an empty text, a lone sign or any
// other character.
std::optional<int> ParseInteger(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');
  if (i == n) return std::nullopt;
  long long value = 0;
  for (; i < n; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i].unicode() - '0');
    // Stopping just past INT_MAX + 1 keeps long long from overflowing. It still lets "-2147483648"
    // through.
    if (value > 1LL + INT_MAX) return std::nullopt;
  }
  if (negative) value = -value;
  // "2147483648" is refused here, as it has no negative sign.
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return int(value);
}

// Gives p significant digits, with exponent form when exp >= p or exp < -4. With p = 3, 123456
// becomes "1.23E5" and 0.0001234 becomes "0.000123".
QString FormatGeneral(double x, int p) {
  if (!std::isfinite(x)) return Special(x);
  if (x == 0) return QStringLiteral("0");
  if (p < 1) p = 1;
  Decimal d = ToDecimal(x);
  RoundTo(d, p);
  const bool negative = x < 0;
  if (d.exp >= p || d.exp < -4) return ExponentForm(d, negative);
  return PlainForm(d, negative, 0);
}

QString FormatFixed(double x, int p, int dec) {
  if (!std::isfinite(x)) return Special(x);
  if (p < 1) p = 1;
  if (dec < 0) dec = 0;
  Decimal d;
  if (x != 0) {
    d = ToDecimal(x);
    // keep p significant digits, and no digit below the last decimal
    RoundTo(d, std::min(p, d.exp + 1 + dec));
  }
  // Zero input also leaves the digits empty and comes here.
  if (d.digits.empty())  // rounds to zero: no sign
    return dec == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(dec, QLatin1Char('0'));
  if (d.exp >= p) return ExponentForm(d, x < 0);
  return PlainForm(d, x < 0, dec);
}

QString FixedText(double value, int decimals, QChar sep) {
  QString text;
  // Values of 1e10 and above, and NaN and infinities, are written in 'E' form with at least one
  // decimal.
  if (std::isfinite(value) && std::fabs(value) < 1e10) {
    text = QString::number(value, 'f', decimals);
    // A sign plus only zeros and one point means a value that rounded to zero. For "-0.000", the
    // four zeros plus the point match the five characters after the sign.
    if (text.startsWith(QLatin1Char('-')) &&
        text.mid(1).count(QLatin1Char('0')) + (decimals > 0 ? 1 : 0) == text.size() - 1)
      text.remove(0, 1);  // no "-0.000" for values that round to zero
  } else {
    text = QString::number(value, 'E', std::max(decimals, 1));
  }
  // QString::number always writes '.', so the separator is swapped in afterwards.
  text.replace(QLatin1Char('.'), sep);
  return text;
}

QChar UserDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // Falls back to '.' when the locale gives no decimal point.
  return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString NonZeroFixedText(double value, int decimals, QChar sep) {
  // Zero, non-finite values and values that do not round to zero at these decimals go to
  // FixedText. With 3 decimals, 0.000002 is below 0.0005 and becomes "2.0E-6".
  if (!(value != 0) || !std::isfinite(value) || std::fabs(value) >= 0.5 * std::pow(10.0, -decimals))
    return FixedText(value, decimals, sep);
  // "2.0E-06" -> "2.0E-6"
  QString text = QString::number(value, 'E', 1);
  const qsizetype e = text.indexOf(QLatin1Char('E'));
  // toInt drops the exponent's "+" and leading zeros.
  const int exponent = text.mid(e + 1).toInt();
  text = text.left(e + 1) + QString::number(exponent);
  text.replace(QLatin1Char('.'), sep);
  return text;
}

QString RecordedDigitsText(double value, QChar sep) {
  if (!(value != 0) || !std::isfinite(value)) return FixedText(value, 0, sep);
  char buffer[64];
  double shortest = value;
  int digits = 12;
  // Looks for the fewest significant digits whose decimal maps to the same 6-byte real. When none
  // up to 12 does, the value itself is kept with 12 digits.
  for (int d = 1; d <= 12; ++d) {
    std::snprintf(buffer, sizeof buffer, "%.*e", d - 1, value);
    const double candidate = std::strtod(buffer, nullptr);
    if (RoundToReal6(candidate) == RoundToReal6(value)) {
      shortest = candidate;
      digits = d;
      break;
    }
  }
  const int lead = int(std::floor(std::log10(std::fabs(shortest))));
  // The decimals shown are digits - 1 - lead. 1.25 (3 digits, lead 0) shows 2 decimals, and 1250
  // (lead 3) shows none.
  return FixedText(shortest, std::max(0, digits - 1 - lead), sep);
}

QString RecordedFixedText(double value, int digits, QChar sep) {
  // The value is a 6-byte real: start from the shortest decimal that the
  // format maps to the same value (the decimal it was made from), so that the
  // binary noise beyond the format's ~12 digits does not show as digits.
  char buffer[128];
  // long double keeps the chosen decimal closer to its text when it is printed again below.
  long double decimal = value;
  int used = digits;
  for (int d = 1; d <= digits; ++d) {
    std::snprintf(buffer, sizeof buffer, "%.*Le", d - 1, static_cast<long double>(value));
    const long double candidate = std::strtold(buffer, nullptr);
    if (RoundToReal6(double(candidate)) == RoundToReal6(value)) {
      decimal = candidate;
      used = d;
      break;
    }
  }
  // Fixed decimals where they hold the value to its significant digits
  // (aligned on the decimal point); exponent form for a value they would
  // show as zero or cut short, such as uranium's 2.66E-11 %.
  if (decimal != 0 && std::fabs(decimal) < 1e-4L) {
    // Prints the digits found above in exponent form, for example 2.66e-11, which becomes
    // "2.66E-11".
    std::snprintf(buffer, sizeof buffer, "%.*Le", used - 1, decimal);
    const QString printed = QString::fromLatin1(buffer);
    QString text = printed.section(QLatin1Char('e'), 0, 0) + QLatin1Char('E') +
                   QString::number(printed.section(QLatin1Char('e'), 1).toInt());
    text.replace(QLatin1Char('.'), sep);
    return text;
  }
  // Every other value gets ten decimals, so that columns line up on the point: 0.72 becomes
  // "0.7200000000".
  std::snprintf(buffer, sizeof buffer, "%.10Lf", decimal);
  QString text = QString::fromLatin1(buffer);
  text.replace(QLatin1Char('.'), sep);
  return text;
}

QString RoundedFixedText(double v, int decimals) {
  // The clamp keeps even the largest finite double (309 integer digits) plus 30 decimals within
  // the 400-byte buffer.
  decimals = std::clamp(decimals, 0, 30);
  char buf[400];
  // Rounds to 5 significant digits before fixing the decimals: 1234.5678 with 2 decimals becomes
  // "1234.60".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, RoundSignificant(v, 5));
  QString text = QString::fromLatin1(buf);
  if (text.startsWith(QLatin1Char('-'))) {
    bool allZero = true;
    for (QChar c : text)
      if (c.isDigit() && c != QLatin1Char('0')) allZero = false;
    // A value that rounds to zero loses its sign: "-0.00" becomes "0.00".
    if (allZero) text.remove(0, 1);
  }
  return text;
}

QString ShortExponentText(double v) {
  char buf[64];
  // "%.1E" writes a signed exponent of at least two digits, as in "1.5E+03". The exponent is cut
  // to "1.5E+3" below.
  std::snprintf(buf, sizeof buf, "%.1E", v);
  QString text = QString::fromLatin1(buf);
  const int e = text.indexOf(QLatin1Char('E'));
  // A text with no 'E' (such as "INF" or "NAN") is returned as printed.
  if (e < 0 || e + 2 > text.size()) return text;
  QString exponent = text.mid(e + 2);
  while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
  return text.left(e + 2) + exponent;
}

}  // namespace halvora
