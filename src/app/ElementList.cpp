/*
 * Builds the element list as fixed-width text rows in three orders and reads the atomic number
 * back from a row. The sort button steps through the orders with NextElementOrder and takes its
 * caption from ElementOrderCaption. Because rows are plain padded text, sorting is a text
 * comparison, and RowAtomicNumber parses the number from the place ElementRow put it.
 */
#include "app/ElementList.h"

#include <algorithm>

#include "app/PageFormat.h"
#include "platform/RecordText.h"

namespace halvora {

QString ElementRow(const ElementRecord& e, int z, ElementOrder order) {
  const QString name = FromRecord(e.Name);
  const QString symbol = FromRecord(e.Symbol);
  // Example: "Iron" padded to 15, then "Fe", padded to 20, then "26". The number starts at index
  // 20.
  if (order == ElementOrder::Name) return PadRight(PadRight(name, 15) + symbol, 20) + QString::number(z);
  // In number order the number leads, where the narrow list shows it.
  if (order == ElementOrder::Number) return QStringLiteral("%1 ").arg(z, 3) + PadRight(symbol, 3) + name;
  return PadRight(PadRight(symbol, 4) + name, 20) + QString::number(z);
}

QStringList ElementRows(const NuclearData& data, ElementOrder order) {
  QStringList rows;
  rows.reserve(kElementCount);
  for (int z = 1; z <= kElementCount; ++z) rows.append(ElementRow(data.Element(z), z, order));
  // Number order keeps the loop's order by z. The other orders sort whole rows, so the leading
  // name or symbol decides.
  if (order != ElementOrder::Number)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return rows;
}

int RowAtomicNumber(const QString& row) {
  bool ok = false;
  // A digit in the first three characters marks a number-order row. " 26" trims to "26", and "100"
  // fills all three characters.
  if (const QString lead = row.left(3).trimmed(); !lead.isEmpty() && lead.front().isDigit()) {
    const int z = lead.toInt(&ok);
    return ok ? z : 0;
  }
  // Four characters from index 19 take the last padding blank and up to three digits. Text that
  // does not parse gives 0.
  const int z = row.mid(19, 4).trimmed().toInt(&ok);
  return ok ? z : 0;
}

QString ElementOrderCaption(ElementOrder order) {
  switch (order) {
    case ElementOrder::Name:
      return QStringLiteral("Atomic Name");
    case ElementOrder::Symbol:
      return QStringLiteral("Atomic Symbol");
    case ElementOrder::Number:
      return QStringLiteral("Atomic Number");
  }
  return {};
}

ElementOrder NextElementOrder(ElementOrder order) {
  switch (order) {
    case ElementOrder::Name:
      return ElementOrder::Symbol;
    case ElementOrder::Symbol:
      return ElementOrder::Number;
    case ElementOrder::Number:
      return ElementOrder::Name;
  }
  return ElementOrder::Name;
}

}  // namespace halvora
