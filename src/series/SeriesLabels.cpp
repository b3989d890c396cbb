/*
 * Finds a free place for each text of a drawing by testing its cell against every cell already
 * taken, trying the given downward shifts in order and keeping the first cell that overlaps
 * nothing.
 */
#include "series/SeriesLabels.h"

namespace halvora {

QRect TextPlacer::Cell(const QFontMetrics& metrics, QPoint at, const QString& text) {
  return QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

std::optional<QPoint> TextPlacer::Place(const QFontMetrics& metrics, QPoint at, const QString& text,
                                        std::initializer_list<int> shifts) {
  // An empty text takes no cell and gets no place.
  if (text.isEmpty()) return std::nullopt;
  for (int shift : shifts) {
    const QPoint place = at + QPoint(0, shift);
    const QRect cell = Cell(metrics, place, text);
    bool free = true;
    for (const QRect& other : taken_)
      if (other.intersects(cell)) {
        free = false;
        break;
      }
    if (free) {
      taken_.append(cell);
      return place;
    }
  }
  return std::nullopt;
}

}  // namespace halvora
