#pragma once
// Number and padding rules shared by the text pages.
#include <QChar>
#include <QString>

namespace halvora {

// Fixed-point text with exactly d decimals, the given decimal separator, at
// least one digit before it and no thousands separators; a value that needs
// more than 10 digits before the point is written in exponent form instead.
QString FixedText(double value, int decimals, QChar decimalSeparator);

// The decimal separator of the user's locale.
QChar UserDecimalSeparator();

// Blanks added in front (PadLeft) or behind (PadRight) up to width; a longer
// text is never cut.
QString PadLeft(const QString& text, int width);
QString PadRight(const QString& text, int width);

}  // namespace halvora
