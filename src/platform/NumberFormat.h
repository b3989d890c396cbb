#pragma once
// Reading and writing numbers, the one place where number text is made: the
// calculator, the date dialog and the graph settings read and write them with
// FormatGeneral and FormatFixed; the pages write fixed decimals in the user's
// locale with FixedText and its kin; the plot labels its axes with
// RoundedFixedText and ShortExponentText. Fields are always read and written
// with '.' as the decimal point, so that a value written into one field can be
// read back from it.
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace halvora {

// Reads a number: leading blanks, an optional sign, digits with an optional
// '.', and an optional exponent ('E' or 'e', an optional sign, at least one
// digit). Anything else is an error, an empty text and trailing characters
// (trailing blanks too) included. A number too large for a double reads as an
// infinity of its sign (the caller reports the overflow); one too small reads
// as 0.
std::optional<double> ParseNumber(QStringView text);

// The whole-number form: leading blanks, an optional sign and digits; an empty
// text, any other character or a value beyond the int range is an error.
std::optional<int> ParseInteger(QStringView text);

// Rounds to p significant digits and drops trailing zeros. Plain decimal
// notation unless the rounded number has more than p integer digits or is
// smaller than 0.0001 in magnitude; then one digit, the fraction, "E", a minus
// sign only for negative exponents and the exponent without leading zeros:
// 123456 with p = 5 gives "1.2346E5", 0.00005 gives "5E-5", 0 gives "0".
// NaN and infinities come out as "NAN", "INF" and "-INF".
QString FormatGeneral(double x, int p);

// Rounds to p significant digits, and at most d decimals, and writes exactly
// d decimals (12.5 with p = 5, d = 2 gives "12.50"). A number with more than
// p integer digits is written as FormatGeneral(x, p) writes it.
QString FormatFixed(double x, int p, int d);

// The pages' fixed-point text: exactly d decimals, the given decimal separator, at
// least one digit before it and no thousands separators; a value that needs
// more than 10 digits before the point is written in exponent form instead.
QString FixedText(double value, int decimals, QChar decimalSeparator);

// A column number with d decimals (FixedText) that never reads as zero when
// it is not: a value below the last decimal is written in exponent form with
// two digits, "2.0E-6" (the exponent without "+" or leading zeros).
QString NonZeroFixedText(double value, int decimals, QChar decimalSeparator);

// A value of a record's 6-byte real with the digits it was made from: the
// shortest decimal the format maps to the same value, plainly ("0.0002",
// "99.9885", "100").
QString RecordedDigitsText(double value, QChar decimalSeparator);

// A value held as a 6-byte real, reduced to the shortest decimal of at most
// significantDigits significant digits that the format holds as the same
// value, then written with exactly 10 decimals; a value below 1E-4, which 10
// decimals would cut short or show as zero, in exponent form with the digits
// found ("2.66E-11"). The abundance tables' cells.
QString RecordedFixedText(double value, int significantDigits, QChar decimalSeparator);

// The plot's axis labels, with '.' as the decimal point. Fixed notation with
// exactly `decimals` decimals (0..30) after rounding to 5 significant digits,
// and no minus sign on a value that shows as zero.
QString RoundedFixedText(double value, int decimals);
// One digit, '.', one digit, "E", the exponent's sign and the exponent without
// leading zeros ("1.5E+12", "2.0E-5").
QString ShortExponentText(double value);

// The decimal separator of the user's locale.
QChar UserDecimalSeparator();

}  // namespace halvora
