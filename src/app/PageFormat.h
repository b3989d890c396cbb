#pragma once
// Padding rules shared by the text pages; their number texts come from
// platform/NumberFormat.h.
#include <QChar>
#include <QString>

#include "platform/NumberFormat.h"

namespace halvora {

// Blanks added in front (PadLeft) or behind (PadRight) up to width; a longer
// text is never cut.
QString PadLeft(const QString& text, int width);
QString PadRight(const QString& text, int width);

}  // namespace halvora
