/*
 * Checks the fixed-width text rows of the element list. ElementRow lays out an element's name,
 * symbol and atomic number for each of the three orders, and RowAtomicNumber reads the number back
 * from any such row. ElementRows sorts a fixture's elements into those rows, and NextElementOrder
 * cycles the sort button through the orders.
 */
#include <gtest/gtest.h>

#include "app/ElementList.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;

namespace {
// Sets only the name and symbol, which is all ElementRow reads from the record here; the atomic
// number is passed to ElementRow separately.
ElementRecord Named(std::string name, std::string symbol) {
  ElementRecord e;
  e.Name = std::move(name);
  e.Symbol = std::move(symbol);
  return e;
}
}  // namespace

TEST(ElementList, RowLayoutsOfTheThreeOrders) {
  const ElementRecord h = Named("Hydrogen", "H");
  EXPECT_EQ(ElementRow(h, 1, ElementOrder::Name), "Hydrogen       H    1");
  // Rows are plain fixed-width text, so both the exact string and its length of 21 are pinned for
  // a one-digit number.
  EXPECT_EQ(ElementRow(h, 1, ElementOrder::Name).size(), 21);
  EXPECT_EQ(ElementRow(h, 1, ElementOrder::Symbol), "H   Hydrogen        1");
  // In number order the number comes first, inside the part the list shows.
  EXPECT_EQ(ElementRow(h, 1, ElementOrder::Number), "  1 H  Hydrogen");
  EXPECT_EQ(RowAtomicNumber(ElementRow(h, 1, ElementOrder::Number)), 1);
  const ElementRecord rg = Named("Roentgenium", "Rg");
  const QString row = ElementRow(rg, 111, ElementOrder::Name);
  // A three-digit number occupies the characters from position 19 onward, and RowAtomicNumber
  // still reads 111 from that name-order row.
  EXPECT_EQ(row.mid(19, 4), " 111");
  EXPECT_EQ(RowAtomicNumber(row), 111);
  EXPECT_EQ(RowAtomicNumber(ElementRow(h, 1, ElementOrder::Symbol)), 1);
  // Text too short to hold the number part yields 0 rather than a number.
  EXPECT_EQ(RowAtomicNumber(QStringLiteral("short")), 0);
}

TEST(ElementList, SortOrders) {
  const NuclearData data = Fixture().Build();
  const QStringList byName = ElementRows(data, ElementOrder::Name);
  // Every order lists all 111 elements the fixture builds.
  ASSERT_EQ(byName.size(), 111);
  EXPECT_TRUE(byName.first().startsWith("Actinium"));
  EXPECT_TRUE(byName.last().startsWith("Zirconium"));
  const QStringList bySymbol = ElementRows(data, ElementOrder::Symbol);
  EXPECT_TRUE(bySymbol.first().startsWith("Ac  "));
  EXPECT_TRUE(bySymbol.last().startsWith("Zr  "));
  // "C" sorts before "Ca": the padding blank sorts before letters.
  auto rowOf = [&](const char* prefix) {
    for (int i = 0; i < bySymbol.size(); ++i)
      if (bySymbol[i].startsWith(QLatin1String(prefix))) return i;
    return -1;
  };
  ASSERT_GE(rowOf("C   "), 0);
  EXPECT_EQ(rowOf("Ca  "), rowOf("C   ") + 1);
  const QStringList byNumber = ElementRows(data, ElementOrder::Number);
  EXPECT_EQ(RowAtomicNumber(byNumber.first()), 1);
  EXPECT_EQ(RowAtomicNumber(byNumber.last()), 111);
  // Number order starts at 1 with no gaps, so index 25 holds atomic number 26.
  EXPECT_TRUE(byNumber[25].startsWith(" 26 Fe Iron")) << byNumber[25].toStdString();
}

TEST(ElementList, SortButtonCycle) {
  // Each press moves one step: Name to Symbol to Number and back to Name.
  EXPECT_EQ(NextElementOrder(ElementOrder::Name), ElementOrder::Symbol);
  EXPECT_EQ(NextElementOrder(ElementOrder::Symbol), ElementOrder::Number);
  EXPECT_EQ(NextElementOrder(ElementOrder::Number), ElementOrder::Name);
  EXPECT_EQ(ElementOrderCaption(ElementOrder::Symbol), "Atomic Symbol");
}
