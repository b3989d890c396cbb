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

}  // namespace halvora
