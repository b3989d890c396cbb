#pragma once
// The half-life text of a nuclide record: "stable", "?", or a number, one
// blank and a unit (y, d, h, m, s, ms, us, ns, ps), with an optional leading
// qualifier ("~", "<", ">"); at most 12 characters.
#include <optional>
#include <string>
#include <string_view>

#include "data/Uncertainty.h"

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

// The uncertainty of the half-life NubaseHalfLifeText writes, in the unit of
// that text ("5.70 ky" with "0.03" is 30 y): symmetric from the uncertainty
// column ("0.04", "30#"), a limit for "<" and ">", approximate for "~", and
// marked as systematics for a "#" value. A limit in the uncertainty column
// (">300ns", a bound on a value from systematics) gives no numbers.
halvora::Uncertainty NubaseHalfLifeUncertainty(std::string_view value, std::string_view unit,
                                               std::string_view uncertainty);

// The uncertainty of the half-life EndfHalfLifeText writes, in its unit.
halvora::Uncertainty EndfHalfLifeUncertainty(double seconds, double uncertainty, bool stable);

}  // namespace mkdata
