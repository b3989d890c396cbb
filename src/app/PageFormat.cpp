#include "app/PageFormat.h"

#include <QLocale>
#include <cmath>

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

QChar UserDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString PadLeft(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

QString PadRight(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }

}  // namespace halvora
