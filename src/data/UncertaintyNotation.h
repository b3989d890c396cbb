#pragma once
// The compact notation of a value and its uncertainty, as the evaluations
// print them: the uncertainty in units of the value's last digit in brackets,
// "661.657(3)", "5.46(10)E-5", "12.3(+3-2)" for an asymmetric one, "<1.2" and
// ">1.2" for limits, "~1.2" for an approximate value, and "#" after a value
// from systematics, "60(30)#". Texts use '.' as the decimal point.
#include <string>
#include <string_view>

#include "data/Uncertainty.h"

namespace halvora {

// The power of ten at which a value with this uncertainty is rounded: the
// uncertainty keeps one digit, two when they read 10 to 19 (0.003 -> -3,
// 0.1 -> -2, 0.0096 -> -2, 250 -> 2). The uncertainty must be positive.
int UncertaintyDigitPlace(double uncertainty);

// The value with the digits its uncertainty supports and the uncertainty in
// brackets: plain when its leading digit stands between 10^-4 and 10^6, else
// in exponent form ("5.46(10)E-5"). A limit or approximate value is written
// with its sign and at most 4 significant digits; a value without an
// uncertainty the same way without a sign.
std::string NumberWithUncertainty(double value, const Uncertainty& u);

// The uncertainty put into a value text as a page shows it, such as
// "30.04 y", "~11 ms" or "4.468E9 y": an optional sign ("~", "<", ">"), the
// number, then anything after it (the unit). The uncertainty is in the units
// of the number and is counted in its last digit: "30.04 y" with 0.04 gives
// "30.04(4) y". A value from systematics loses its "~" and gets a "#"
// ("~11 ms" gives "11# ms"). When the text has fewer digits than the
// uncertainty needs, the number is written again with those digits. A text
// that does not start with a number, or an uncertainty with nothing to show,
// gives the text unchanged.
std::string TextWithUncertainty(std::string_view shown, const Uncertainty& u);

// The uncertainty alone, for a column beside the value: "0.003", "+0.3-0.2",
// "<", ">", "~", and a trailing "#" for systematics; empty when there is none.
std::string UncertaintyColumnText(const Uncertainty& u);

}  // namespace halvora
