#pragma once
// Readability of text on a ground colour: the WCAG 2 contrast ratio.
#include <QColor>

namespace halvora {

// The contrast level text must reach (WCAG AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// The WCAG 2 contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour to use on a ground: `text` itself when it reaches
// kReadableContrast there, else `text` darkened step by step (black at the
// end) until it does.
QColor ReadableTextColour(const QColor& text, const QColor& ground);

}  // namespace halvora
