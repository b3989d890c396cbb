#pragma once
// The half-life text of a nuclide record: "stable", "?", or a number, one
// blank and a unit (y, d, h, m, s, ms, us, ns, ps), with an optional leading
// qualifier ("~", "<", ">"); at most 12 characters.
#include <optional>
#include <string>
#include <string_view>

namespace mkdata {

constexpr int kHalfLifeWidth = 12;

struct HalfLifeResult {
  std::string text;
  bool shortened = false;  // digits had to be dropped to fit the field
};

// From the NUBASE half-life columns (value as written, such as ">1.2#" or
// "4.463", and its unit, such as "Gy"). "stbl" gives "stable". Units beyond
// the program's are folded into the number: "4.468 Gy" -> "4.468E9 y",
// "5.70 ky" -> "5700 y" (plain below 100000 y), "5 fs" -> "5E-3 ps". A value from systematics ("#") is marked "~"
// unless it has a qualifier of its own. Empty when the row gives no half-life (blank, "p-unst", an unknown unit).
std::optional<HalfLifeResult> NubaseHalfLifeText(std::string_view value, std::string_view unit);

// From an ENDF half-life in seconds with its uncertainty: the largest unit in
// which the value is at least 1, with the significant digits the uncertainty
// supports (at most 4 without one). "stable" for a stable state, "?" when the
// half-life is not given (0).
HalfLifeResult EndfHalfLifeText(double seconds, double uncertainty, bool stable);

}  // namespace mkdata
