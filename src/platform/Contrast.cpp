/*
 * Computes the WCAG 2 contrast ratio from the relative luminance of sRGB colours, and darkens a
 * text colour until it reaches that ratio on a ground.
 */
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace halvora {

namespace {
double Linear(double channel) {
  const double c = channel / 255.0;
  // The sRGB transfer curve: linear below 0.04045, a 2.4 power above it.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the ratio finite: white on black gives 1.05 / 0.05 = 21, and equal colours give
  // 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColour(const QColor& text, const QColor& ground) {
  QColor c = text;
  // Each step keeps four fifths of every channel in whole numbers (200, 160, 128, ...). Forty
  // steps bound the loop.
  for (int step = 0; step < 40 && ContrastRatio(c, ground) < kReadableContrast; ++step)
    c = QColor(c.red() * 4 / 5, c.green() * 4 / 5, c.blue() * 4 / 5);
  if (ContrastRatio(c, ground) < kReadableContrast) c = Qt::black;
  return c;
}

}  // namespace halvora
