/*
 * Formats values with their uncertainties for the pages. The notation is built with '.' and the
 * user's separator is swapped in at the end. PointAligned then lines a cell up on its decimal
 * point, or on the end of its integer part.
 */
#include "app/UncertaintyCells.h"

#include "app/PageFormat.h"
#include "data/UncertaintyNotation.h"

namespace halvora {

QString NotationText(const std::string& notation, QChar sep) {
  QString text = QString::fromStdString(notation);
  // Every '.' in the text is replaced, not only the first.
  if (sep != QLatin1Char('.')) text.replace(QLatin1Char('.'), sep);
  return text;
}

QString ValueWithUncertainty(double value, const Uncertainty& u, int decimals, QChar sep) {
  // The value's own notation is used only when the uncertainty has numbers and a positive larger
  // part. Otherwise the fixed text is built with '.' so that the separator is swapped only once,
  // in NotationText.
  if (u.HasNumbers() && u.Larger() > 0) return NotationText(NumberWithUncertainty(value, u), sep);
  const QString fixed = FixedText(value, decimals, QLatin1Char('.'));
  return NotationText(TextWithUncertainty(fixed.toStdString(), u), sep);
}

// With width 16 and point column 6, "12.5(3)" has its point at 2, so 4 blanks go before it and the
// rest is padded to 16. For "<5" the scan passes '<' and the digit, so the point is taken at 2.
QString PointAligned(const QString& text, int width, int pointColumn, QChar sep) {
  qsizetype point = text.indexOf(sep);
  if (point < 0) {
    point = 0;
    while (point < text.size() && !text[point].isDigit()) ++point;
    while (point < text.size() && text[point].isDigit()) ++point;
  }
  const qsizetype before = pointColumn - point;
  // A point too far right for the column, or a text that would overrun the width, falls back to
  // right alignment.
  if (before < 0 || before + text.size() > width) return PadLeft(text, width);
  return PadRight(QString(before, QLatin1Char(' ')) + text, width);
}

}  // namespace halvora
