/*
 * Turns NUBASE half-life columns and ENDF half-lives in seconds into the fixed-width half-life
 * text, together with an uncertainty in that text's unit. NUBASE units outside the program's set
 * are folded through kUnits into the number's decimal scale. ENDF values take the largest unit the
 * value reaches. Both paths end in Compose, which fits qualifier, number, blank and unit into
 * kHalfLifeWidth by dropping significant digits. The uncertainty functions choose the unit the
 * same way as the text functions, so their numbers match the written text.
 */
#include "HalfLifeText.h"

#include <array>
#include <cmath>

#include "NumberText.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

// Maps a NUBASE unit to a program unit plus a shift of the decimal scale: "5.70" in "ky" is digits
// 570 at scale -2, and the shift of 3 makes scale 1, which is 5700 y.
struct UnitFold {
  const char* source;
  const char* unit;
  int exponent;
};

// NUBASE units and how they are written with the program's units.
constexpr std::array<UnitFold, 21> kUnits{{
    {"ys", "ps", -12}, {"zs", "ps", -9}, {"as", "ps", -6}, {"fs", "ps", -3}, {"ps", "ps", 0}, {"ns", "ns", 0},
    {"us", "us", 0},   {"ms", "ms", 0},  {"s", "s", 0},    {"m", "m", 0},    {"h", "h", 0},   {"d", "d", 0},
    {"y", "y", 0},     {"ky", "y", 3},   {"My", "y", 6},   {"Gy", "y", 9},   {"Ty", "y", 12}, {"Py", "y", 15},
    {"Ey", "y", 18},   {"Zy", "y", 21},  {"Yy", "y", 24},
}};

// Writes number + blank + unit into the field, dropping digits when needed.
HalfLifeResult Compose(const std::string& qualifier, const Decimal& number, bool exponentForm, const std::string& unit,
                       PlainRange range) {
  HalfLifeResult result;
  // The room left for the number itself: with qualifier "~" and unit "ps" it is 12 - 1 - 1 - 2 = 8
  // characters.
  const int width = kHalfLifeWidth - int(qualifier.size()) - 1 - int(unit.size());
  if (exponentForm) {
    Decimal d = number;
    std::string text = ExponentText(d);
    // Drops one digit at a time; once a single digit is left the text is kept even if it is still
    // wider than the field.
    while (int(text.size()) > width && d.SignificantDigits() > 1) {
      d = RoundSignificant(d, d.SignificantDigits() - 1);
      text = ExponentText(d);
      result.shortened = true;
    }
    result.text = qualifier + text + " " + unit;
  } else {
    // NumberText switches to exponent form by itself when the number's leading exponent falls
    // outside `range`.
    result.text = qualifier + NumberText(number, width, &result.shortened, range) + " " + unit;
  }
  return result;
}

}  // namespace

std::optional<HalfLifeResult> NubaseHalfLifeText(std::string_view value, std::string_view unit) {
  std::string raw;
  for (char c : value)
    if (c != ' ') raw += c;
  if (raw == "stbl") return HalfLifeResult{"stable", false};
  if (raw == "p-unst") return HalfLifeResult{"p-unst", false};  // particle-unbound: no half-life to give
  std::string qualifier;
  bool systematic = false;
  std::string number;
  for (char c : raw) {
    // Only the first qualifier is kept; any later qualifier character is still removed from the
    // number.
    if (c == '<' || c == '>' || c == '~') {
      if (qualifier.empty()) qualifier = std::string(1, c);
    } else if (c == '#') {
      systematic = true;
    } else {
      number += c;
    }
  }
  // A systematics mark gives "~" only when the value has no qualifier of its own, so ">1.2#" stays
  // ">".
  if (qualifier.empty() && systematic) qualifier.assign(1, '~');
  const auto d = ParseDecimal(number);
  if (!d) return std::nullopt;
  const std::string u = Trim(unit);
  for (const auto& fold : kUnits) {
    if (u != fold.source) continue;
    // Without a shift the NUBASE digits are written unchanged, so trailing zeros such as those in
    // "5.70" survive; Compose reformats only when that text is too long.
    if (fold.exponent == 0) {
      // The number as written: NUBASE gives it in its own digits.
      const std::string text = qualifier + number + " " + fold.unit;
      if (int(text.size()) <= kHalfLifeWidth) return HalfLifeResult{text, false};
      return Compose(qualifier, *d, false, fold.unit, {-3, 4});
    }
    Decimal folded = *d;
    folded.scale += fold.exponent;
    // Fractions of a picosecond always in exponent form; thousands of years
    // plainly below 100000 y (5.70 ky is 5700 y), beyond in exponent form.
    if (fold.exponent < 0) return Compose(qualifier, folded, true, fold.unit, {});
    return Compose(qualifier, folded, false, fold.unit, {-3, 4});
  }
  // Reached for a blank unit or one that is not in kUnits.
  return std::nullopt;
}

namespace {

struct EndfUnit {
  const char* name;
  double seconds;
};

// The largest unit in which the half-life is at least 1.
const EndfUnit* EndfUnitOf(double seconds) {
  static constexpr EndfUnit kScale[] = {
      {"y", 365.25 * 86400}, {"d", 86400}, {"h", 3600},  {"m", 60},     {"s", 1},
      {"ms", 1e-3},          {"us", 1e-6}, {"ns", 1e-9}, {"ps", 1e-12},
  };
  // The 1e-9 allowance lets a value just under a boundary because of rounding, such as 3599.999999
  // s, still take "h".
  for (const auto& u : kScale)
    if (seconds >= u.seconds * (1 - 1e-9)) return &u;
  // Anything below 1 ps is written in ps.
  return &kScale[std::size(kScale) - 1];
}

}  // namespace

HalfLifeResult EndfHalfLifeText(double seconds, double uncertainty, bool stable) {
  if (stable) return {"stable", false};
  // The negated comparison also catches NaN and negative values, not only 0.
  if (!(seconds > 0)) return {"?", false};
  const EndfUnit* unit = EndfUnitOf(seconds);
  const double value = seconds / unit->seconds;
  // Example: 5400 s gives "h" and the value 1.5; the uncertainty is scaled by the same 3600 before
  // digits are chosen.
  const Decimal d = ValueWithUncertainty(value, uncertainty / unit->seconds, 4);
  // Years from 100000 on and picoseconds below 0.001 take the exponent form.
  return Compose("", d, false, unit->name, {-3, 4});
}

halvora::Uncertainty EndfHalfLifeUncertainty(double seconds, double uncertainty, bool stable) {
  if (stable || !(seconds > 0) || !(uncertainty > 0)) return {};
  return halvora::Uncertainty::Of(uncertainty / EndfUnitOf(seconds)->seconds);
}

halvora::Uncertainty NubaseHalfLifeUncertainty(std::string_view value, std::string_view unit,
                                               std::string_view uncertainty) {
  using halvora::Uncertainty, halvora::UncertaintyKind;
  std::string raw;
  for (char c : value)
    if (c != ' ') raw += c;
  // Also guards the raw[0] read below against an empty value.
  if (raw == "stbl" || raw == "p-unst" || raw.empty()) return {};
  Uncertainty u;
  u.systematics = raw.find('#') != std::string::npos;
  // Only the first character sets the kind; a qualifier placed later in the value does not.
  switch (raw[0]) {
    case '<':
      u.kind = UncertaintyKind::UpperLimit;
      break;
    case '>':
      u.kind = UncertaintyKind::LowerLimit;
      break;
    case '~':
      u.kind = UncertaintyKind::Approximate;
      break;
    default:
      break;
  }
  // Limits and approximate values carry no numeric uncertainty.
  if (u.kind != UncertaintyKind::None) return u;
  const std::string source = Trim(unit);
  const UnitFold* fold = nullptr;
  for (const auto& f : kUnits)
    if (source == f.source) fold = &f;
  std::string number;
  for (char c : uncertainty)
    if (c != ' ' && c != '#') number += c;
  const auto d = ParseDecimal(number);
  // A bound in the uncertainty column such as ">300" keeps its mark, fails to parse, and so yields
  // only the kind and systematics flag.
  if (!fold || !d || d->IsZero() || d->negative) return u;
  // Scales into the text's unit: "0.03" with "ky" gives 0.03 × 10^3 = 30 y.
  return Uncertainty::Of(d->ToDouble() * std::pow(10.0, fold->exponent), u.systematics);
}

}  // namespace mkdata
