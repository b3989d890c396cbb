#pragma once
// Numbers as text: decimal values held as digit strings (so that the digits a
// source gives are kept exactly), rounding to the digits an uncertainty
// supports, and the plain or exponent forms the record files store.
#include <optional>
#include <string>
#include <string_view>

namespace mkdata {

// A decimal number: (-1)^negative x digits x 10^scale, digits without leading
// zeros ("0" for zero). 4.463 is {"4463", -3}; 1400 may be {"14", 2} or
// {"1400", 0}: trailing zeros are significant digits and are kept.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int scale = 0;

  bool IsZero() const { return digits == "0"; }
  int SignificantDigits() const { return int(digits.size()); }
  // Power of ten of the leading digit: 4.463 -> 0, 0.0082 -> -3, 1400 -> 3.
  int LeadingExponent() const { return int(digits.size()) - 1 + scale; }
  double ToDouble() const;
};

// Reads "[sign]digits[.digits][(e|E)[sign]digits]"; blanks around it are
// allowed. Empty for anything else.
std::optional<Decimal> ParseDecimal(std::string_view text);

// The value rounded to sig significant digits (sig >= 1), as a Decimal.
Decimal DecimalFromDouble(double value, int sig);
// The value rounded to the given number of decimal places (may be negative:
// -2 rounds to hundreds).
Decimal DecimalRoundedAt(double value, int decimals);
// A double shown with at most 12 significant digits: removes the binary noise
// of exported values (4.22199999999998 -> 4.222).
Decimal CleanDecimal(double value);

Decimal WithoutTrailingZeros(Decimal d);
// Rounds a decimal to sig significant digits (half away from zero).
Decimal RoundSignificant(const Decimal& d, int sig);

// "1400", "0.000082", "-38.829"; every digit of d is written.
std::string PlainText(const Decimal& d);
// "4.463E9", "5.44E-5", "1.60E5": one digit before the point, every digit of
// d, the exponent without "+" or leading zeros.
std::string ExponentText(const Decimal& d);

// Which numbers are written plainly: those whose leading digit stands at a
// power of ten from minLead to maxLead (and zero); the others in exponent form.
struct PlainRange {
  int minLead = -5;  // 0.00001
  int maxLead = 9;   // 9999999999
};

// The text a record stores for a number: plain within `range` when it fits in
// maxWidth, else the exponent form. When neither fits, significant digits are
// dropped until one does (and zeros left at its end with them); `shortened`
// then says so.
std::string NumberText(const Decimal& d, int maxWidth, bool* shortened = nullptr, PlainRange range = {});

// The decimal place (power of ten) where a value with this uncertainty is
// rounded: the leading digit of the uncertainty as given, or its second digit
// when the uncertainty starts with 1 (as evaluators quote "5.46(10)"); the
// uncertainty is read to five significant digits and never rounded before:
// 0.0199 -> -3, 9.8E-4 -> -4, 7E-9 -> -9, 4 -> 0, 1E-8 -> -9, 1.999988E-3 -> -3.
int UncertaintyPlace(double uncertainty);

// Significant digits the written form of a value carries, read from its
// shortest form of at most 7 digits (the width of an ENDF number): 1.0 -> 1,
// 0.947 -> 3, 0.9469945 -> 7.
int WrittenDigits(double value);

// The value with the significant digits its uncertainty supports (rounded at
// the place UncertaintyPlace gives), never more than the value's own written
// digits and never fewer than one. Without an uncertainty (<= 0) the written
// digits are used, at most maxDigitsWithoutUncertainty, trailing zeros dropped.
Decimal ValueWithUncertainty(double value, double uncertainty, int maxDigitsWithoutUncertainty = 4);

}  // namespace mkdata
