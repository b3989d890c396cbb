/*
 * A Decimal holds a sign, a digit string and a power-of-ten scale, so its value is digits ×
 * 10^scale. Text is parsed into it directly, and doubles go through printf-style rounding. Digits
 * are rounded half-up, and the value is written either plainly or in "E" form within a width.
 * ValueWithUncertainty picks how many significant digits a value keeps, from its uncertainty or
 * from a cap. Several functions here chain together: a double becomes a Decimal with 7 digits, has
 * trailing zeros removed, is rounded, and is then passed to NumberText.
 */
#include "NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mkdata {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps at least one digit. Example: "0050" at scale -1 becomes "50", which is 5.0. Any zero gets
// scale 0 and no sign.
Decimal Normalised(bool negative, std::string digits, int scale) {
  std::size_t nz = 0;
  while (nz + 1 < digits.size() && digits[nz] == '0') ++nz;
  digits.erase(0, nz);
  if (digits.empty()) digits.assign(1, '0');
  Decimal d;
  d.digits = digits;
  d.scale = digits == "0" ? 0 : scale;
  d.negative = digits == "0" ? false : negative;
  return d;
}

}  // namespace

// Goes through strtod on "digits e scale" text, so a value too large for a double comes back as
// infinity; callers test for this with isfinite.
double Decimal::ToDouble() const {
  std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(scale);
  return std::strtod(text.c_str(), nullptr);
}

std::optional<Decimal> ParseDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t i = 0;
  bool negative = false;
  // Example: "-1.25E+3" gives digits 125 and scale -2 + 3 = 1, which is -1250.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  int scale = 0;
  bool anyDigit = false;
  while (i < text.size() && IsDigit(text[i])) digits += text[i++], anyDigit = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++], --scale, anyDigit = true;
  }
  // A sign or a point with no digits is not a number.
  if (!anyDigit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    int exponent = 0;
    while (i < text.size() && IsDigit(text[i])) {
      exponent = exponent * 10 + (text[i++] - '0');
      // Stops before the int can overflow; 10^400 already lies outside the range of a double.
      if (exponent > 400) return std::nullopt;
    }
    scale += expNegative ? -exponent : exponent;
  }
  // Any characters left over, such as "#" or a unit, reject the whole text.
  if (i != text.size()) return std::nullopt;
  return Normalised(negative, digits, scale);
}

Decimal DecimalFromDouble(double value, int sig) {
  if (sig < 1) sig = 1;
  if (value == 0 || !std::isfinite(value)) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", sig - 1, value);
  // Dereferences without a check because the "%e" output of a finite value always parses.
  return *ParseDecimal(buffer);
}

Decimal DecimalRoundedAt(double value, int decimals) {
  if (value == 0 || !std::isfinite(value)) return {};
  if (decimals >= 0) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return *ParseDecimal(buffer);
  }
  // Round to a power of ten above the units: through the significant digits.
  const int lead = int(std::floor(std::log10(std::fabs(value))));
  // Example: 12345 rounded to hundreds (decimals -2) has lead 4, so it keeps 4 - 2 + 1 = 3 digits
  // and becomes 12300.
  const int sig = lead + decimals + 1;
  // Example: 40 rounded to hundreds gives the default Decimal because 40 < 50, while 60 gives
  // digit 1 at scale 2, which is 100.
  if (sig < 1) {
    // Smaller than half the rounding unit rounds to zero, else to one unit.
    const double unit = std::pow(10.0, -decimals);
    if (std::fabs(value) < unit / 2) return {};
    Decimal d;
    d.negative = value < 0;
    d.digits = "1";
    d.scale = -decimals;
    return d;
  }
  Decimal d = DecimalFromDouble(value, sig);
  return d;
}

Decimal CleanDecimal(double value) { return WithoutTrailingZeros(DecimalFromDouble(value, 12)); }

Decimal WithoutTrailingZeros(Decimal d) {
  if (d.IsZero()) return d;
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.scale;
  }
  return d;
}

Decimal RoundSignificant(const Decimal& d, int sig) {
  if (sig < 1) sig = 1;
  // Rounds half-up on the first dropped digit only. Example: digits 12345 at scale -4 with sig 3
  // keeps "123" at scale -2, which is 1.23.
  if (d.IsZero() || d.SignificantDigits() <= sig) return d;
  const int drop = d.SignificantDigits() - sig;
  std::string kept = d.digits.substr(0, std::size_t(sig));
  const bool up = d.digits[std::size_t(sig)] >= '5';
  if (up) {
    int k = int(kept.size()) - 1;
    while (k >= 0 && kept[std::size_t(k)] == '9') kept[std::size_t(k--)] = '0';
    // Example: 9.96 at 2 digits carries through "99", becomes "100", drops a digit to "10" and
    // raises the scale to 0, which is 10.
    if (k < 0) {
      // 999 -> 1000: one more digit; keep the same count of significant digits.
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      return Normalised(d.negative, kept, d.scale + drop + 1);
    }
    ++kept[std::size_t(k)];
  }
  return Normalised(d.negative, kept, d.scale + drop);
}

std::string PlainText(const Decimal& d) {
  std::string s = d.negative ? "-" : "";
  if (d.scale >= 0) return s + d.digits + std::string(std::size_t(d.scale), '0');
  const int fraction = -d.scale;
  if (int(d.digits.size()) > fraction) {
    const std::size_t point = d.digits.size() - std::size_t(fraction);
    return s + d.digits.substr(0, point) + "." + d.digits.substr(point);
  }
  // Example: digit 5 at scale -3 gives "0.005".
  return s + "0." + std::string(std::size_t(fraction) - d.digits.size(), '0') + d.digits;
}

std::string ExponentText(const Decimal& d) {
  std::string s = d.negative ? "-" : "";
  s += d.digits[0];
  // Writes one digit before the point, so 544 at scale -7 reads "5.44E-5"; an exponent of zero is
  // left out.
  if (d.digits.size() > 1) s.append(".").append(d.digits, 1);
  const int exponent = d.IsZero() ? 0 : d.LeadingExponent();
  if (exponent != 0) s.append("E").append(std::to_string(exponent));
  return s;
}

// Writes plainly when the leading exponent is within `range` and the text fits; otherwise it
// writes E form. When neither fits, it drops a digit and tries again.
std::string NumberText(const Decimal& d, int maxWidth, bool* shortened, PlainRange range) {
  if (shortened) *shortened = false;
  Decimal current = d;
  for (;;) {
    const int lead = current.LeadingExponent();
    const bool plainRange = current.IsZero() || (lead >= range.minLead && lead <= range.maxLead);
    if (plainRange) {
      std::string plain = PlainText(current);
      if (int(plain.size()) <= maxWidth) return plain;
    }
    std::string exponent = ExponentText(current);
    if (int(exponent.size()) <= maxWidth) return exponent;
    if (current.SignificantDigits() <= 1) return exponent;  // nothing left to drop
    // Zeros left at the end of a shortened form say nothing: drop them.
    current = WithoutTrailingZeros(RoundSignificant(current, current.SignificantDigits() - 1));
    if (shortened) *shortened = true;
  }
}

int UncertaintyPlace(double uncertainty) {
  if (!(uncertainty > 0) || !std::isfinite(uncertainty)) return 0;
  // The uncertainty as given, not rounded first (9.8E-4 stays at the fourth
  // decimal, 0.0199 starts with 1); five digits take the conversion noise out
  // of ENDF numbers (1.999988E-3 is 0.002).
  const Decimal given = DecimalFromDouble(uncertainty, 5);
  // Gives the power of ten of the last digit to keep; a leading 1 keeps one more digit. Example:
  // 0.0199 gives -3, and 0.0035 gives -3 too.
  return given.digits[0] == '1' ? given.LeadingExponent() - 1 : given.LeadingExponent();
}

int WrittenDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return 1;
  // 7 digits match what an ENDF field holds: 0.947 gives 3.
  return WithoutTrailingZeros(DecimalFromDouble(value, 7)).SignificantDigits();
}

Decimal ValueWithUncertainty(double value, double uncertainty, int maxDigitsWithoutUncertainty) {
  if (value == 0 || !std::isfinite(value)) return {};
  const Decimal written = WithoutTrailingZeros(DecimalFromDouble(value, 7));
  int sig = written.SignificantDigits();
  if (uncertainty > 0 && std::isfinite(uncertainty)) {
    const int place = UncertaintyPlace(uncertainty);
    // Example: 0.947 with uncertainty 0.005 has place -3 and leading exponent -1, so it keeps -1 +
    // 3 + 1 = 3 digits.
    const int fromUncertainty = written.LeadingExponent() - place + 1;
    if (fromUncertainty < sig) sig = fromUncertainty;
  } else {
    // Without an uncertainty, digits past maxDigits are conversion noise
    // (2.999990E-5 stands for 3E-5); zeros the rounding leaves are dropped.
    if (sig > maxDigitsWithoutUncertainty) sig = maxDigitsWithoutUncertainty;
    return WithoutTrailingZeros(RoundSignificant(written, sig));
  }
  // An uncertainty larger than the value can push the count to zero or below: 2 ± 30 gives 0 - 1 +
  // 1 = 0, which is raised to 1.
  if (sig < 1) sig = 1;
  return RoundSignificant(written, sig);
}

}  // namespace mkdata
