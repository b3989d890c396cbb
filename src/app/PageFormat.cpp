/*
 * Pads text with blanks on the left or right up to a width; longer text stays whole.
 */
#include "app/PageFormat.h"

namespace halvora {

QString PadLeft(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

QString PadRight(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }

}  // namespace halvora
