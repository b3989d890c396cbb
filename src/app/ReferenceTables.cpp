#include "app/ReferenceTables.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/PageFormat.h"
#include "data/Real6.h"
#include "data/TextField.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {
const QString kCubedUnit = QStringLiteral("\tkg/m") + QChar(0x00B3);

QString DensityRow(const char* text) {
  QString row = QString::fromUtf8(text);
  row.replace(QLatin1String("[deg]"), QString(QChar(0x00B0)));  // the degree sign
  return row + kCubedUnit;
}
}  // namespace

RichPage BuildDensityTable() {
  static const char* const kGases[] = {"\tInterstellar Space\t\t1E-20\t", "\tBest Laboratory Vacuum\t1E-17\t",
                                       "\tAir\t\t\t\t1.2293\t", "\tCarbon Monoxide\t\t1.225\t",
                                       "\tCarbon Dioxide\t\t1.9977\t"};
  static const char* const kLiquids[] = {"\tGasoline\t\t\t700\t",
                                         "\tEthanol\t\t\t785\t",
                                         "\tBenzene\t\t\t880\t",
                                         "\tWater (at 20[deg]C)\t\t998\t",
                                         "\tWater (at 4[deg]C)\t\t1,000.0",
                                         "\tSea Water (at 20[deg]C)\t\t1,025\t",
                                         "\tMilk\t\t\t\t1,030\t",
                                         "\tWhole blood\t\t\t1,060\t"};
  static const char* const kSolids[] = {"\tCopper (Pure)\t\t\t8,900\t",
                                        "\tBrass\t\t\t\t8,550\t",
                                        "\tBronze (11% Tin)\t\t8,100\t",
                                        "\tStainless steel\t\t8,010\t",
                                        "\tSteel (average)\t\t7,860\t",
                                        "\tEarth (average)\t\t5,500\t",
                                        "\tGlass (Silicon dioxide)\t2,600\t",
                                        "\tQuartz (Silicon dioxide)\t2,200\t",
                                        "\tSalt (NaCl)\t\t\t2,160\t",
                                        "\tTable sugar\t\t\t1,590\t",
                                        "\tCoal (Coke)\t\t\t1,201\t",
                                        "\tHuman fat\t\t\t940\t",
                                        "\tPaper\t\t\t\t929\t",
                                        "\tIce (at 0[deg]C)\t\t\t920\t",
                                        "\tWood (Mahogony)\t\t705\t",
                                        "\tCork (average)\t\t240\t",
                                        "\tBalsa wood\t\t\t120\t",
                                        "\tStyrofoam\t\t\t100\t",
                                        "\tRubber\t\t\t1.506\t"};

  RichPageBuilder b({QString(), 12, colors::Black, true});
  b.Size(18).Color(colors::Navy).Bold(true).Add(QStringLiteral("DENSITIES OF COMMON SUBSTANCES"));
  b.Size(6).Add({});
  b.Size(12).Color(colors::Maroon).Add(QStringLiteral("Gases at STP")).Color(colors::Black);
  for (const char* row : kGases) b.Add(DensityRow(row));
  b.Add({}).Color(colors::Maroon).Add(QStringLiteral("Liquids")).Color(colors::Black);
  for (const char* row : kLiquids) b.Add(DensityRow(row));
  b.Add({}).Color(colors::Maroon).Add(QStringLiteral("Solids")).Color(colors::Black);
  for (const char* row : kSolids) b.Add(DensityRow(row));
  b.Add({}).Add({});
  b.Size(8).Italic(true).Bold(false);
  b.Add(QStringLiteral("Reference:"));
  b.Add(QStringLiteral("1. G. W. C. Kaye and T. H. Laby, \"Tables of Physical and Chemical Constants\","));
  b.Add(QStringLiteral("   14th. Edition, Longman Press, ISBN 0-582-46326-2, 1973."));
  b.Add(QStringLiteral("(Many of the above values are averages)"));
  return b.Take();
}

QString AbundanceCell(double value, int digits, QChar sep) {
  // The value is a 6-byte real: start from the shortest decimal that the
  // format maps to the same value (the decimal it was made from), so that the
  // binary noise beyond the format's ~12 digits does not show as digits.
  char buffer[128];
  long double decimal = value;
  for (int d = 1; d <= digits; ++d) {
    std::snprintf(buffer, sizeof buffer, "%.*Le", d - 1, static_cast<long double>(value));
    const long double candidate = std::strtold(buffer, nullptr);
    if (RoundToReal6(double(candidate)) == RoundToReal6(value)) {
      decimal = candidate;
      break;
    }
  }
  std::snprintf(buffer, sizeof buffer, "%.10Lf", decimal);
  QString text = QString::fromLatin1(buffer);
  text.replace(QLatin1Char('.'), sep);
  return text;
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
    Entry entry{FromRecord(e.Name).left(15), {}};
    const std::string* texts[3] = {&e.SolarAbundance, &e.SurfaceAbundance, &e.OceanAbundance};
    for (int c = 0; c < 3; ++c) {
      if (texts[c]->size() < 2) {
        entry.values[std::size_t(c)] = -1;
        continue;
      }
      const QString text = FromRecord(Trimmed(*texts[c]));
      bool ok = false;
      const double v = text.toDouble(&ok);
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
  const std::size_t key = std::size_t(int(column) - 1);
  std::stable_sort(entries.begin(), entries.end(),
                   [key](const Entry& a, const Entry& b) { return a.values[key] > b.values[key]; });

  RichPageBuilder b({QStringLiteral("Times New Roman"), 12, colors::Black, true});
  b.Face(QStringLiteral("Times New Roman"))
      .Size(18)
      .Color(colors::Navy)
      .Bold(true)
      .Add(QStringLiteral("ELEMENT ABUNDANCE TABLE"));
  b.Size(6).Add(QStringLiteral(" "));
  b.Size(12)
      .Color(colors::Maroon)
      .Add(QStringLiteral("\t\t\t  Solar System (%)\t      Earth's Surface (mg/kg)\t\tEarth's Ocean (mg/L)"));
  b.Size(6).Add(QStringLiteral(" "));
  b.Color(colors::Black).Face(QStringLiteral("Courier New")).Size(12);
  auto cell = [sep](double v, int digits, int width) {
    return PadLeft(v > 0 ? AbundanceCell(v, digits, sep) : QStringLiteral("     "), width);
  };
  for (const Entry& e : entries)
    b.Add(PadRight(e.name, 14) + cell(e.values[0], 15, 13) + cell(e.values[1], 18, 20) + cell(e.values[2], 18, 20));
  result.page = b.Take();
  return result;
}

}  // namespace halvora
