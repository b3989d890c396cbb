/*
 * Builds two reference pages: a density table from fixed lists, and an element abundance table
 * from the element records, sorted by a chosen column. Both go through RichPageBuilder, with the
 * rows set in Courier New so that padded columns line up. BuildDensityTable cannot fail.
 * BuildAbundanceTable stops at the first field that does not parse and returns only an error,
 * leaving page as default-built.
 */
#include "app/ReferenceTables.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/PageFormat.h"
#include "data/Real6.h"
#include "data/TextField.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {
struct Density {
  const char* name;   // "[deg]" stands for the degree sign
  const char* value;  // kg/m3, one style: no thousands separators, a decimal point
};

// One row in a fixed-pitch face: the name, the value right-aligned in its
// column, the unit; so every value stands in one column.
QString DensityRow(const Density& d) {
  QString name = QString::fromUtf8(d.name);
  // The placeholder is replaced before padding, so the width counts the shown sign: "[deg]" is
  // five characters and the sign is one.
  name.replace(QLatin1String("[deg]"), QString(QChar(0x00B0)));  // the degree sign
  // E.g. "998" is right-aligned in 8 as five blanks and "998"; each row ends with "kg/m" and a
  // superscript three.
  return QStringLiteral("  ") + PadRight(name, kDensityNameWidth) + PadLeft(QString::fromLatin1(d.value), 8) +
         QStringLiteral("  kg/m") + QChar(0x00B3);
}
}  // namespace

RichPage BuildDensityTable() {
  // Values are kept as text, so each is shown exactly as written, "1E-20" included.
  static const Density kGases[] = {{"Interstellar Space", "1E-20"},
                                   {"Best Laboratory Vacuum", "1E-17"},
                                   {"Air", "1.2293"},
                                   {"Carbon Monoxide", "1.225"},
                                   {"Carbon Dioxide", "1.9977"}};
  static const Density kLiquids[] = {{"Gasoline", "700"},
                                     {"Ethanol", "785"},
                                     {"Benzene", "880"},
                                     {"Water (at 20[deg]C)", "998"},
                                     {"Water (at 4[deg]C)", "1000"},
                                     {"Sea Water (at 20[deg]C)", "1025"},
                                     {"Milk", "1030"},
                                     {"Whole blood", "1060"}};
  static const Density kSolids[] = {{"Copper (Pure)", "8900"},
                                    {"Brass", "8550"},
                                    {"Bronze (11% Tin)", "8100"},
                                    {"Stainless steel", "8010"},
                                    {"Steel (average)", "7860"},
                                    {"Earth (average)", "5500"},
                                    {"Glass (Silicon dioxide)", "2600"},
                                    {"Quartz (Silicon dioxide)", "2200"},
                                    {"Salt (NaCl)", "2160"},
                                    {"Table sugar", "1590"},
                                    {"Coal (Coke)", "1201"},
                                    {"Human fat", "940"},
                                    {"Paper", "929"},
                                    {"Ice (at 0[deg]C)", "920"},
                                    {"Wood (Mahogany)", "705"},
                                    {"Cork (average)", "240"},
                                    {"Balsa wood", "120"},
                                    {"Styrofoam", "100"},
                                    {"Rubber", "1506"}};

  RichPageBuilder b({QString(), 12, colors::Black, true});
  b.Size(18).Color(colors::Navy).Bold(true).Add(QStringLiteral("DENSITIES OF COMMON SUBSTANCES"));
  b.Size(6).Add({});
  // Each group sets its heading in the default face at 12 in maroon, then its rows in Courier New
  // at 10; the generic lambda takes arrays of any length.
  auto group = [&b](const QString& heading, const auto& rows) {
    b.Face(QString()).Size(12).Color(colors::Maroon).Add(heading).Color(colors::Black);
    b.Face(QStringLiteral("Courier New")).Size(10);
    for (const Density& d : rows) b.Add(DensityRow(d));
  };
  group(QStringLiteral("Gases at STP"), kGases);
  b.Add({});
  group(QStringLiteral("Liquids"), kLiquids);
  b.Add({});
  group(QStringLiteral("Solids"), kSolids);
  // The face is reset before the reference note so it does not stay fixed-pitch.
  b.Face(QString()).Size(12).Add({}).Add({});
  b.Size(8).Italic(true).Bold(false);
  b.Add(QStringLiteral("Reference:"));
  b.Add(QStringLiteral("1. G. W. C. Kaye and T. H. Laby, \"Tables of Physical and Chemical Constants\","));
  b.Add(QStringLiteral("   14th. Edition, Longman Press, ISBN 0-582-46326-2, 1973."));
  b.Add(QStringLiteral("(Many of the above values are averages)"));
  return b.Take();
}

AbundanceTable BuildAbundanceTable(const NuclearData& data, AbundanceColumn column, QChar sep) {
  struct Entry {
    QString name;
    std::array<double, 3> values;  // solar, surface, ocean
  };
  static const char* const kColumnNames[3] = {"solar-system abundance", "earth surface abundance",
                                              "earth ocean abundance"};
  AbundanceTable result;
  std::vector<Entry> entries;
  entries.reserve(kElementCount);
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    // Names are cut to 15 characters; values stay in Z order until the sort.
    Entry entry{FromRecord(e.Name).left(15), {}};
    const decltype(e.SolarAbundance)* texts[3] = {&e.SolarAbundance, &e.SurfaceAbundance, &e.OceanAbundance};
    for (int c = 0; c < 3; ++c) {
      // A field shorter than 2 characters counts as missing and is stored as -1, which sorts below
      // every real value and prints as blanks.
      if (texts[c]->size() < 2) {
        entry.values[std::size_t(c)] = -1;
        continue;
      }
      const QString text = FromRecord(Trimmed(*texts[c]));
      bool ok = false;
      const double v = text.toDouble(&ok);
      // The error names the text, the column, the element and its Z, and the rest of the elements
      // are not read.
      if (!ok) {
        result.error = QStringLiteral("'%1' is not a valid number: the %2 of %3 (element %4) in Table.rec.")
                           .arg(text, QLatin1String(kColumnNames[c]), FromRecord(Trimmed(e.Name)))
                           .arg(z);
        return result;
      }
      entry.values[std::size_t(c)] = RoundToReal6(v);
    }
    entries.push_back(entry);
  }
  // int(column) - 1 indexes values, so a column whose value is 2 sorts by surface abundance.
  const std::size_t key = std::size_t(int(column) - 1);
  // Descending and stable: equal values, including missing ones, keep their Z order.
  std::stable_sort(entries.begin(), entries.end(),
                   [key](const Entry& a, const Entry& b) { return a.values[key] > b.values[key]; });

  RichPageBuilder b({QStringLiteral("Times New Roman"), 12, colors::Black, true});
  b.Face(QStringLiteral("Times New Roman"))
      .Size(18)
      .Color(colors::Navy)
      .Bold(true)
      .Add(QStringLiteral("ELEMENT ABUNDANCE TABLE"));
  b.Size(6).Add(QStringLiteral(" "));
  // The headings in the rows' fixed-pitch face, each over its column.
  b.Size(12)
      .Color(colors::Maroon)
      .Face(QStringLiteral("Courier New"))
      .Add(PadRight(QStringLiteral("Element"), 14) + PadLeft(QStringLiteral("Solar (%)"), 13) +
           PadLeft(QStringLiteral("Surface (mg/kg)"), 20) + PadLeft(QStringLiteral("Ocean (mg/L)"), 20));
  b.Size(6).Add(QStringLiteral(" "));
  b.Color(colors::Black).Face(QStringLiteral("Courier New")).Size(12);
  // Only positive values print; anything else becomes five blanks right-aligned in the cell width.
  auto cell = [sep](double v, int digits, int width) {
    return PadLeft(v > 0 ? RecordedFixedText(v, digits, sep) : QStringLiteral("     "), width);
  };
  for (const Entry& e : entries)
    b.Add(PadRight(e.name, 14) + cell(e.values[0], 15, 13) + cell(e.values[1], 18, 20) + cell(e.values[2], 18, 20));
  result.page = b.Take();
  return result;
}

}  // namespace halvora
