/*
 * Writes a value and its uncertainty in the bracket notation by two routes. NumberWithUncertainty
 * builds the text from a double and picks the rounding place with UncertaintyDigitPlace from the
 * deciding side. TextWithUncertainty keeps a value text as already shown and puts the bracket
 * after its last digit, falling back to NumberWithUncertainty when that digit cannot carry the
 * uncertainty. Both use Bracket, DecidingSide and UsableNumbers, and an uncertainty that fails
 * UsableNumbers gives no bracket, with the kind's sign only when it has no numbers.
 */
#include "data/UncertaintyNotation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace halvora {

namespace {

// "1.5e-03" -> -3.
int ExponentOf(const char* text) {
  // atoi reads the sign and digits after 'e', so "e-03" gives -3 and "e+02" gives 2; a text
  // without 'e' counts as exponent 0.
  const char* e = std::strchr(text, 'e');
  return e ? std::atoi(e + 1) : 0;
}

// Upper-case E with no plus sign and no leading zeros: -5 gives "E-5" and 9 gives "E9".
std::string ExponentSuffix(int exponent) {
  std::string s(1, 'E');
  s.append(std::to_string(exponent));
  return s;
}

// The uncertainty in units of 10^place, never rounded below 1 when it is not zero.
long long Counted(double u, int place) { return std::llround(u / std::pow(10.0, place)); }

std::string Bracket(const Uncertainty& u, int place) {
  std::string s(1, '(');
  if (u.kind == UncertaintyKind::Asymmetric)
    s.append(1, '+')
        .append(std::to_string(Counted(u.plus, place)))
        .append(1, '-')
        .append(std::to_string(Counted(u.minus, place)));
  else
    s.append(std::to_string(Counted(u.plus, place)));
  return s.append(1, ')');
}

// The side that decides the digits: the smaller positive one.
double DecidingSide(const Uncertainty& u) {
  // A symmetric kind reads only plus; an asymmetric one with a zero side is decided by the other
  // side, so (+3-0) counts with 3.
  if (u.kind != UncertaintyKind::Asymmetric) return u.plus;
  if (u.plus > 0 && u.minus > 0) return std::min(u.plus, u.minus);
  return std::max(u.plus, u.minus);
}

bool UsableNumbers(const Uncertainty& u) {
  const double side = DecidingSide(u);
  // Both sides must be finite and not negative, and the deciding side above zero, before
  // UncertaintyDigitPlace is given that side.
  return u.HasNumbers() && side > 0 && std::isfinite(u.plus) && std::isfinite(u.minus) && u.plus >= 0 && u.minus >= 0;
}

const char* Sign(UncertaintyKind kind) {
  switch (kind) {
    case UncertaintyKind::UpperLimit:
      return "<";
    case UncertaintyKind::LowerLimit:
      return ">";
    case UncertaintyKind::Approximate:
      return "~";
    default:
      return "";
  }
}

// At most 4 significant digits, trailing zeros dropped, exponent form outside 10^-4 .. 10^6.
std::string ShortNumber(double value) {
  char text[48];
  // "%.4g" of 0.000015 gives "1.5e-05", which is reshaped to "1.5E-5".
  std::snprintf(text, sizeof text, "%.4g", value);
  std::string s = text;
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  return s.substr(0, e) + ExponentSuffix(std::atoi(s.c_str() + e + 1));
}

}  // namespace

int UncertaintyDigitPlace(double uncertainty) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1e", uncertainty);
  // "%.1e" shows the leading digits after rounding: 0.015 prints "1.5e-02" and keeps two digits,
  // place -3; 0.0096 prints "9.6e-03", and "%.0e" then rounds it to "1e-02", place -2.
  if (text[0] == '1') return ExponentOf(text) - 1;
  std::snprintf(text, sizeof text, "%.0e", uncertainty);
  return ExponentOf(text);
}

std::string NumberWithUncertainty(double value, const Uncertainty& u) {
  const std::string mark = u.systematics ? "#" : "";
  if (!UsableNumbers(u) || !std::isfinite(value)) {
    std::string s = u.HasNumbers() ? "" : Sign(u.kind);
    return s.append(ShortNumber(value)).append(mark);
  }
  const int place = UncertaintyDigitPlace(DecidingSide(u));
  // The value rounded at the place first, so that a carry into the next power
  // of ten (9.9996E-8 -> 1.0000E-7) is measured on the rounded value.
  const double unit = std::pow(10.0, place);
  const double rounded = std::round(value / unit) * unit;
  char text[64];
  std::snprintf(text, sizeof text, "%.12e", rounded);
  // "%.12e" of zero gives exponent 0, so a value that rounds to zero takes the uncertainty's place
  // instead: 0 with 3e-8 gives place -8 and is written "0(3)E-8".
  const int exponent = rounded == 0 ? place : ExponentOf(text);
  if (exponent >= -4 && exponent <= 6) {
    const int decimals = std::max(0, -place);
    // With 661.6573 and 0.003 the place is -3, so three decimals give "661.657" and the bracket
    // counts 0.003 in 10^-3 as "(3)".
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    // A place above the units is counted in units: 12300(300).
    Uncertainty counted = u;
    // Rounding the sides to the place keeps the bracket at the digits shown: 340 at place 2 is
    // written (300), not (340).
    if (place > 0) {
      counted.plus = std::round(u.plus / unit) * unit;
      counted.minus = std::round(u.minus / unit) * unit;
    }
    return text + Bracket(counted, -decimals) + mark;
  }
  // 5.4612e-5 with 1.0e-6: place -7, rounded 5.46e-5, exponent -5, so two decimals give mantissa
  // "5.46", bracket 10 and "5.46(10)E-5".
  const int decimals = std::max(0, exponent - place);
  std::snprintf(text, sizeof text, "%.*e", decimals, rounded);
  std::string mantissa = text;
  // The printf exponent is cut off here and replaced by ExponentSuffix.
  mantissa.erase(mantissa.find('e'));
  return mantissa + Bracket(u, exponent - decimals) + ExponentSuffix(exponent) + mark;
}

std::string TextWithUncertainty(std::string_view shown, const Uncertainty& u) {
  if (!u.IsShown()) return std::string(shown);
  std::size_t i = 0;
  std::string sign;
  // The sign is kept apart from the mantissa so that the bracket follows the digits and a "~" can
  // be dropped for systematics.
  if (i < shown.size() && (shown[i] == '~' || shown[i] == '<' || shown[i] == '>')) sign = std::string(1, shown[i++]);
  const std::size_t start = i;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < shown.size() && shown[i] >= '0' && shown[i] <= '9') ++i;
    return i - from;
  };
  // A sign of the number itself stays inside the mantissa.
  if (i < shown.size() && (shown[i] == '-' || shown[i] == '+')) ++i;
  std::size_t count = digits();
  int decimals = 0;
  if (i < shown.size() && shown[i] == '.') {
    ++i;
    decimals = int(digits());
    count += std::size_t(decimals);
  }
  // A text with no digit before the unit, such as "-" or "stable", is returned unchanged.
  if (count == 0) return std::string(shown);
  const std::string mantissa(shown.substr(start, i - start));
  int exponent = 0;
  std::string exponentText;
  // The exponent is taken only when digits follow the E, so "5eV" keeps "eV" as the rest.
  if (i + 1 < shown.size() && (shown[i] == 'E' || shown[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < shown.size() && (shown[j] == '-' || shown[j] == '+')) ++j;
    const std::size_t from = j;
    while (j < shown.size() && shown[j] >= '0' && shown[j] <= '9') ++j;
    if (j > from) {
      exponent = std::atoi(std::string(shown.substr(i + 1, j - i - 1)).c_str());
      exponentText = std::string(shown.substr(i, j - i));
      i = j;
    }
  }
  const std::string rest(shown.substr(i));
  const std::string mark = u.systematics ? "#" : "";
  if (u.systematics && sign == "~") sign.clear();

  if (!UsableNumbers(u)) {
    if (sign.empty() && !u.HasNumbers()) sign.append(Sign(u.kind));
    return sign + mantissa + exponentText + mark + rest;
  }
  // "4.468E9 y" gives 9 - 3 = 6, so the uncertainty is counted in units of 10^6.
  const int place = exponent - decimals;
  const double scale = std::pow(10.0, place);
  const double smaller = DecidingSide(u) / scale;
  const double larger = std::max(u.plus, u.minus) / scale;
  // "30.04 y" with 0.04 counts 4 on both sides and gives "30.04(4) y"; "30 y" with 0.04 rounds the
  // smaller side to 0, so the number is rewritten as "30.00(4) y".
  if (std::llround(smaller) == 0 || std::llround(larger) > 99) {
    // The text's digits do not suit the uncertainty: the number is written again.
    const double value = std::strtod((mantissa + exponentText).c_str(), nullptr);
    Uncertainty plain = u;
    // Systematics is cleared so that the "#" is added only once, after the rewritten number and
    // before the rest.
    plain.systematics = false;
    return sign + NumberWithUncertainty(value, plain) + mark + rest;
  }
  return sign + mantissa + Bracket(u, place) + exponentText + mark + rest;
}

std::string UncertaintyColumnText(const Uncertainty& u) {
  const std::string mark = u.systematics ? "#" : "";
  // Without usable numbers the column shows only "#", or the kind's sign when the uncertainty has
  // no numbers, which may be empty.
  if (!UsableNumbers(u)) return u.HasNumbers() ? mark : std::string(Sign(u.kind)).append(mark);
  const auto number = [](double x) {
    char text[48];
    // "%.10g" prints the sides as stored, without rounding them to a place: 0.003 gives "0.003".
    std::snprintf(text, sizeof text, "%.10g", x);
    return std::string(text);
  };
  std::string s;
  if (u.kind == UncertaintyKind::Asymmetric)
    s.append(1, '+').append(number(u.plus)).append(1, '-').append(number(u.minus));
  else
    s = number(u.plus);
  return s.append(mark);
}

}  // namespace halvora
