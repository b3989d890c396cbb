#pragma once
// The rows of the element list in its three orders. Each row carries the
// atomic number at its end, read back from characters 20 to 23.
#include <QString>
#include <QStringList>

#include "data/NuclearData.h"

namespace halvora {

enum class ElementOrder { Name = 1, Symbol = 2, Number = 3 };

// Name order: Name padded to 15, then Symbol, the whole padded to 20, then Z.
// Symbol and number orders: Symbol padded to 4, then Name, the whole padded
// to 20, then Z. Padding only adds blanks.
QString ElementRow(const ElementRecord& element, int z, ElementOrder order);

// The 111 rows in the order: by a case-insensitive comparison of the whole
// row for the name and symbol orders, by atomic number for the number order.
QStringList ElementRows(const NuclearData& data, ElementOrder order);

// The atomic number in characters 20 to 23 of a row (counted from 1), or 0
// when they do not read as a number.
int RowAtomicNumber(const QString& row);

// The caption of the sort button for an order.
QString ElementOrderCaption(ElementOrder order);

// The next order of the sort button's cycle: name -> symbol -> number -> name.
ElementOrder NextElementOrder(ElementOrder order);

}  // namespace halvora
