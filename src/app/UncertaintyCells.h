#pragma once
// Values with their evaluated uncertainties as the pages show them: the
// compact notation in the user's decimal separator, and cells aligned on the
// decimal point so that a column of values with different digits still reads
// straight down.
#include <QChar>
#include <QString>
#include <string>

#include "data/Uncertainty.h"

namespace halvora {

// Width of a number cell when the uncertainties are shown, and the column of
// its decimal point (counted from 0).
constexpr int kUncertainCellWidth = 16;
constexpr int kUncertainCellPoint = 6;

// A notation text of data/UncertaintyNotation.h with the decimal separator.
QString NotationText(const std::string& notation, QChar decimalSeparator);

// The value with its uncertainty when it has one with numbers, else the
// page's own fixed text with `decimals` (and the limit sign or "#" mark the
// uncertainty carries).
QString ValueWithUncertainty(double value, const Uncertainty& u, int decimals, QChar decimalSeparator);

// The text padded into `width` characters with its decimal point (or the end
// of its integer part) at `pointColumn`; a text that does not fit so is
// right-aligned, and one longer than width is never cut.
QString PointAligned(const QString& text, int width, int pointColumn, QChar decimalSeparator);

}  // namespace halvora
