#pragma once
// The reference tables of the Data menu: densities of common substances and
// the element abundance table.
#include <QChar>
#include <QString>

#include "data/NuclearData.h"
#include "platform/RichPage.h"

namespace halvora {

RichPage BuildDensityTable();
inline constexpr int kDensityNameWidth = 26;  // the name column of the density table

enum class AbundanceColumn { Solar = 1, Surface = 2, Ocean = 3 };

struct AbundanceTable {
  RichPage page;
  QString error;  // an abundance text that is not a number: no table
};

// The 111 elements sorted by one abundance column, largest first (stable:
// equal values keep atomic-number order; missing values last).
AbundanceTable BuildAbundanceTable(const NuclearData& data, AbundanceColumn column, QChar decimalSeparator);

// A value held as a 6-byte real, reduced to the shortest decimal of at most
// the given significant digits that the format holds as the same value, then
// written with exactly 10 decimals; a value below 1E-4, which 10 decimals
// would cut short or show as zero, in exponent form ("2.66E-11").
QString AbundanceCell(double value, int significantDigits, QChar decimalSeparator);

}  // namespace halvora
