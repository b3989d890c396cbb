#include "app/PageFormat.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/Real6.h"

namespace halvora {

QString FixedText(double value, int decimals, QChar sep) {
  QString text;
  if (std::isfinite(value) && std::fabs(value) < 1e10) {
    text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) &&
        text.mid(1).count(QLatin1Char('0')) + (decimals > 0 ? 1 : 0) == text.size() - 1)
      text.remove(0, 1);  // no "-0.000" for values that round to zero
  } else {
    text = QString::number(value, 'E', std::max(decimals, 1));
  }
  text.replace(QLatin1Char('.'), sep);
  return text;
}

QString NonZeroFixedText(double value, int decimals, QChar sep) {
  if (!(value != 0) || !std::isfinite(value) || std::fabs(value) >= 0.5 * std::pow(10.0, -decimals))
    return FixedText(value, decimals, sep);
  // "2.0E-06" -> "2.0E-6"
  QString text = QString::number(value, 'E', 1);
  const qsizetype e = text.indexOf(QLatin1Char('E'));
  const int exponent = text.mid(e + 1).toInt();
  text = text.left(e + 1) + QString::number(exponent);
  text.replace(QLatin1Char('.'), sep);
  return text;
}

QString RecordedDigitsText(double value, QChar sep) {
  if (!(value != 0) || !std::isfinite(value)) return FixedText(value, 0, sep);
  char buffer[64];
  double shortest = value;
  int digits = 12;
  for (int d = 1; d <= 12; ++d) {
    std::snprintf(buffer, sizeof buffer, "%.*e", d - 1, value);
    const double candidate = std::strtod(buffer, nullptr);
    if (RoundToReal6(candidate) == RoundToReal6(value)) {
      shortest = candidate;
      digits = d;
      break;
    }
  }
  const int lead = int(std::floor(std::log10(std::fabs(shortest))));
  return FixedText(shortest, std::max(0, digits - 1 - lead), sep);
}

QChar UserDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString PadLeft(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

QString PadRight(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }

}  // namespace halvora
