#pragma once
// Keeping the texts of a series drawing apart: the chart view places every
// symbol first, then each half-life and branch label where it overlaps no text
// already placed, moved a line down or up if need be, and leaves out a text
// that has no free place.
#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>

namespace halvora {

class TextPlacer {
 public:
  // The cell a text takes with its top-left corner at `at`.
  static QRect Cell(const QFontMetrics& metrics, QPoint at, const QString& text);

  // Marks a cell as taken (a symbol, whose place is fixed).
  void Reserve(const QRect& cell) { taken_.append(cell); }

  // The first of `at` moved down by each of the shifts (in pixels, 0 for
  // `at` itself) whose cell overlaps nothing taken; the cell is then taken.
  // Nothing when every place overlaps.
  std::optional<QPoint> Place(const QFontMetrics& metrics, QPoint at, const QString& text,
                              std::initializer_list<int> shifts);

  const QList<QRect>& Taken() const { return taken_; }

 private:
  QList<QRect> taken_;
};

}  // namespace halvora
