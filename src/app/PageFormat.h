#pragma once
// Number and padding rules shared by the text pages.
#include <QChar>
#include <QString>

namespace halvora {

// Fixed-point text with exactly d decimals, the given decimal separator, at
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

// The decimal separator of the user's locale.
QChar UserDecimalSeparator();

// Blanks added in front (PadLeft) or behind (PadRight) up to width; a longer
// text is never cut.
QString PadLeft(const QString& text, int width);
QString PadRight(const QString& text, int width);

}  // namespace halvora
