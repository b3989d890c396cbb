/*
 * Resolves typed text to an element number or a nuclide index of the loaded NuclearData, with a
 * message when it fails. LookUpName sends text without digits or hyphens to the element tables, by
 * symbol and then by name, and everything else to LookUpNuclide. LookUpNuclide strips whitespace,
 * takes candidate parses from Readings and tries each in order, rebuilding the stored name form
 * and searching with FindNuclide. The first reading found wins; otherwise the message names the
 * first missing nuclide, or else the first unknown symbol. FinderNames lists the data's nuclide
 * and element names together.
 */
#include "names/NuclideNames.h"

#include <QRegularExpression>
#include <optional>

#include "data/NuclearData.h"
#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

// The element whose symbol is `symbol`, letter case ignored; 0 when none.
int ElementOfSymbol(const NuclearData& data, const QString& symbol) {
  // A linear scan over z 1..kElementCount of the trimmed record text, so the lowest matching z is
  // returned.
  for (int z = 1; z <= kElementCount; ++z)
    if (FromRecord(Trimmed(data.Element(z).Symbol)).compare(symbol, Qt::CaseInsensitive) == 0) return z;
  return 0;
}

int ElementOfName(const NuclearData& data, const QString& name) {
  for (int z = 1; z <= kElementCount; ++z)
    if (FromRecord(Trimmed(data.Element(z).Name)).compare(name, Qt::CaseInsensitive) == 0) return z;
  return 0;
}

// One way of reading the text: a symbol, a mass number and an isomer mark.
struct Reading {
  QString symbol;
  QString mass;
  QString isomer;  // "", "m", "m1", "m2", ...
};

// The stored name of a reading: "Tc-99m" for Tc, 99, "m" or "m1".
QString StoredName(const QString& symbol, const QString& mass, const QString& isomer) {
  // toInt drops leading zeros, so mass "060" gives "Co-60".
  QString name = symbol + QLatin1Char('-') + QString::number(mass.toInt());
  if (isomer.isEmpty()) return name;
  // "m" alone and "m1" both mean level 1 and are stored as "m"; "m2" stays "m2".
  const int level = isomer.size() > 1 ? isomer.mid(1).toInt() : 1;
  name += QLatin1Char('m');
  if (level > 1) name += QString::number(level);
  return name;
}

// Every reading of the text as symbol-first or mass-first, most likely first.
// An isomer level is 1 to 9 ("m0" is no isomer).
std::vector<Reading> Readings(const QString& text) {
  // The symbol-first and mass-first patterns cannot both match, because one starts with a letter
  // and the others with a digit; a mass has at most three digits.
  static const QRegularExpression symbolFirst(QStringLiteral("^([A-Za-z]{1,3})-?(\\d{1,3})([mM][1-9]?)?$"));
  static const QRegularExpression massFirst(QStringLiteral("^(\\d{1,3})([mM][1-9]?)?-?([A-Za-z]{1,3})$"));
  static const QRegularExpression massFirstPlain(QStringLiteral("^(\\d{1,3})-?([A-Za-z]{1,3})$"));
  std::vector<Reading> readings;
  if (const auto m = symbolFirst.match(text); m.hasMatch())
    readings.push_back({m.captured(1), m.captured(2), m.captured(3).toLower()});
  // "60mo" may be molybdenum-60 or an isomer of oxygen-60: the plain reading first.
  if (const auto m = massFirstPlain.match(text); m.hasMatch()) readings.push_back({m.captured(2), m.captured(1), {}});
  // "99mTc" also matches massFirstPlain, with "mTc" as the symbol; that reading is tried first and
  // finds nothing unless an element has the symbol "mTc", so the isomer reading is tried next.
  if (const auto m = massFirst.match(text); m.hasMatch() && !m.captured(2).isEmpty())
    readings.push_back({m.captured(3), m.captured(1), m.captured(2).toLower()});
  return readings;
}

}  // namespace

NameLookup LookUpNuclide(const NuclearData& data, const QString& text) {
  NameLookup result;
  QString compact = text;
  // Whitespace is removed so that "Co 60" reads as "Co60"; the messages quote the trimmed original
  // text.
  compact.remove(QRegularExpression(QStringLiteral("\\s")));
  if (compact.isEmpty()) {
    result.problem = QStringLiteral("no name given");
    return result;
  }
  const std::vector<Reading> readings = Readings(compact);
  if (readings.empty()) {
    // digitsOnly matches "60" or "99m" and lettersOnly "Co-"; "1234Co" matches neither, since a
    // mass has at most three digits, and gets the general message.
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+[mM]?\\d?$"));
    static const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+-?$"));
    if (digitsOnly.match(compact).hasMatch())
      result.problem = QStringLiteral("\"%1\" has no element symbol").arg(text.trimmed());
    else if (lettersOnly.match(compact).hasMatch())
      result.problem = QStringLiteral("\"%1\" has no mass number").arg(text.trimmed());
    else
      result.problem = QStringLiteral("\"%1\" is not a nuclide name such as Co-60, 60Co or Tc-99m").arg(text.trimmed());
    return result;
  }
  QString unknownSymbol;
  QString missingNuclide;
  for (const Reading& r : readings) {
    const int z = ElementOfSymbol(data, r.symbol);
    if (z == 0) {
      if (unknownSymbol.isEmpty()) unknownSymbol = r.symbol;
      continue;
    }
    // The name is built from the data's own symbol, so "co-60" is searched as "Co-60".
    const QString name = StoredName(FromRecord(Trimmed(data.Element(z).Symbol)), r.mass, r.isomer);
    const int i = FindNuclide(data, ToRecord(name));
    if (i >= 0) {
      result.kind = NameLookup::Kind::Nuclide;
      result.nuclide = i;
      result.z = data.Nuclide(i).AtomicNumber;
      return result;
    }
    // Only the first failure of each sort is kept, so the message names the earliest, most likely
    // reading.
    if (missingNuclide.isEmpty()) missingNuclide = name;
  }
  // A missing nuclide is reported before an unknown symbol, because it means a reading's element
  // was found.
  result.problem = !missingNuclide.isEmpty()
                       ? QStringLiteral("there is no nuclide %1 in the data").arg(missingNuclide)
                       : QStringLiteral("there is no element with the symbol \"%1\"").arg(unknownSymbol);
  return result;
}

NameLookup LookUpName(const NuclearData& data, const QString& text) {
  QString compact = text;
  compact.remove(QRegularExpression(QStringLiteral("\\s")));
  // Text with no digit and no hyphen is looked up only as an element, so "Co" gives cobalt, while
  // "Co-" reaches LookUpNuclide and reports no mass number.
  if (!compact.isEmpty() && !compact.contains(QRegularExpression(QStringLiteral("[\\d-]")))) {
    // A match by symbol is preferred over a match by element name.
    const int z = ElementOfSymbol(data, compact) ? ElementOfSymbol(data, compact) : ElementOfName(data, compact);
    NameLookup result;
    if (z > 0) {
      result.kind = NameLookup::Kind::Element;
      result.z = z;
    } else {
      result.problem = QStringLiteral("there is no element or nuclide named \"%1\"").arg(text.trimmed());
    }
    return result;
  }
  return LookUpNuclide(data, text);
}

QStringList FinderNames(const NuclearData& data) {
  QStringList names;
  names.reserve(data.NuclideCount() + kElementCount);
  // Nuclides come in data order, then elements 1..kElementCount; the reserve covers exactly that
  // total.
  for (const NuclideRecord& n : data.Nuclides()) names.append(FromRecord(Trimmed(n.Name)));
  for (int z = 1; z <= kElementCount; ++z) names.append(FromRecord(Trimmed(data.Element(z).Name)));
  return names;
}

}  // namespace halvora
