#pragma once
// The pictures of the search window: the progress gauge, the plus-minus sign
// and the small pictures on its buttons.
#include <QImage>
#include <QPainter>
#include <QSize>

namespace halvora {

// The progress gauge: a single-line border, white background, lime fill from
// the left for percent (clamped to 0..100) and "percent%" in navy in the middle.
void DrawSearchGauge(QPainter& painter, QSize size, int percent);

constexpr int kPlusMinusWidth = 17;
constexpr int kPlusMinusHeight = 22;
// The plus-minus sign beside the range field (transparent background).
QImage PlusMinusPicture();

enum class SearchButtonPicture { Search, Transfer, Remove, ReplaceAll, Stop, Close };
constexpr int kButtonPictureSize = 16;
// A 16 x 16 picture for a button (transparent background).
QImage SearchButtonImage(SearchButtonPicture which);

}  // namespace halvora
