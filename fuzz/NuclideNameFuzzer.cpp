// The reader of typed nuclide and element names, against the real record
// set (HALVORA_RECORD_DIR). A name found is a nuclide of the table whose
// stored name has the element's symbol, the mass number and the isomer level
// the text gives; the stored name and its other spellings find the same
// nuclide; letter case and blanks change nothing; a refusal says why.
#include <QRegularExpression>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/NuclearData.h"
#include "data/TextField.h"
#include "names/NuclideNames.h"
#include "platform/RecordText.h"

using halvora::NameLookup;
using halvora::fuzz::Expect;
using halvora::fuzz::Fail;

namespace {

const halvora::NuclearData* gData = nullptr;

QString StoredName(int i) { return halvora::FromRecord(halvora::Trimmed(gData->Nuclide(i).Name)); }
QString Symbol(int z) { return halvora::FromRecord(halvora::Trimmed(gData->Element(z).Symbol)); }

bool SameLookup(const NameLookup& a, const NameLookup& b) {
  return a.kind == b.kind && a.nuclide == b.nuclide && a.z == b.z;
}

QString SwappedAsciiCase(const QString& text) {
  QString swapped = text;
  for (QChar& c : swapped) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 32);
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
      c = QChar(c.unicode() + 32);
  }
  return swapped;
}

QString Spaced(const QString& text) {
  QString spaced = QStringLiteral(" ");
  for (const QChar c : text) spaced += c + QStringLiteral(" ");
  return spaced;
}

// The nuclide `found` must be the one the typed text spells.
void CheckNuclide(const NameLookup& found, const QString& text, const std::string& what) {
  Expect(found.nuclide >= 0 && found.nuclide < gData->NuclideCount(), what + ": an index of the nuclide table");
  const int z = gData->Nuclide(found.nuclide).AtomicNumber;
  Expect(found.z == z && z >= 1 && z <= halvora::kElementCount, what + ": the nuclide's element, inside the table");
  Expect(found.problem.isEmpty(), what + ": no problem told for a name found");

  const QString stored = StoredName(found.nuclide);
  static const QRegularExpression storedForm(QStringLiteral("\\A([A-Z][a-z]{0,2})-([1-9][0-9]{0,2})(m([2-9])?)?\\z"));
  const auto s = storedForm.match(stored);
  Expect(s.hasMatch(), what + ": the stored name " + stored.toStdString() + " is Symbol-A or Symbol-Am[n]");
  const int mass = s.captured(2).toInt();
  const int level = s.captured(3).isEmpty() ? 0 : s.captured(4).isEmpty() ? 1 : s.captured(4).toInt();
  Expect(s.captured(1) == Symbol(z), what + ": the stored name has the element's symbol");
  Expect(mass >= z, what + ": a mass number not below the atomic number");

  // The text itself: blanks, ASCII letters, digits and at most one hyphen,
  // read symbol first or mass first; "99mo" may be Mo-99 or O-99m, so the
  // nuclide must be one of the readings the text allows.
  QString compact = text;
  compact.remove(QRegularExpression(QStringLiteral("\\s")));
  static const QRegularExpression symbolFirst(QStringLiteral("\\A([A-Za-z]{1,3})-?([0-9]{1,3})(([mM])([0-9])?)?\\z"));
  static const QRegularExpression massFirst(QStringLiteral("\\A([0-9]{1,3})(([mM])([0-9])?)?-?([A-Za-z]{1,3})\\z"));
  static const QRegularExpression massFirstPlain(QStringLiteral("\\A([0-9]{1,3})-?([A-Za-z]{1,3})\\z"));
  struct Reading {
    QString symbol;
    int mass;
    int level;
  };
  const auto levelOf = [](const QRegularExpressionMatch& m, int marker) {
    return m.capturedLength(marker) == 0 ? 0 : m.capturedLength(marker + 1) == 0 ? 1 : m.captured(marker + 1).toInt();
  };
  std::vector<Reading> readings;
  if (const auto m = symbolFirst.match(compact); m.hasMatch())
    readings.push_back({m.captured(1), m.captured(2).toInt(), levelOf(m, 4)});
  if (const auto m = massFirst.match(compact); m.hasMatch())
    readings.push_back({m.captured(5), m.captured(1).toInt(), levelOf(m, 3)});
  if (const auto m = massFirstPlain.match(compact); m.hasMatch())
    readings.push_back({m.captured(2), m.captured(1).toInt(), 0});
  bool spelt = false;
  for (const Reading& r : readings)
    spelt = spelt || (r.symbol.compare(Symbol(z), Qt::CaseInsensitive) == 0 && r.mass == mass && r.level == level);
  Expect(spelt, what + ": the text spells the symbol, mass number and isomer level of " + stored.toStdString() +
                    " with ASCII letters and digits");

  // Other spellings of the same nuclide.
  const QString isomer = level == 0 ? QString() : level == 1 ? QStringLiteral("m") : QStringLiteral("m%1").arg(level);
  const QString spellings[] = {stored, QString::number(mass) + isomer + Symbol(z),
                               Symbol(z).toUpper() + QString::number(mass) + isomer};
  for (const QString& spelling : spellings) {
    const NameLookup again = halvora::LookUpNuclide(*gData, spelling);
    Expect(again.IsNuclide() && again.nuclide == found.nuclide,
           what + ": the spelling " + spelling.toStdString() + " finds " + stored.toStdString());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static halvora::NuclearData data;
  const char* dir = std::getenv("HALVORA_RECORD_DIR");
  if (!dir || !*dir) Fail("HALVORA_RECORD_DIR must name a directory of record files");
  const halvora::LoadResult loaded = halvora::LoadRecordFiles(dir, data);
  if (!loaded.ok()) Fail("the record files of HALVORA_RECORD_DIR: " + loaded.message);
  gData = &data;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size > 256) return 0;  // nobody types a longer name; the readers are regular expressions
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), qsizetype(size));
  const std::string what = "\"" + text.toStdString() + "\"";
  const NameLookup name = halvora::LookUpName(*gData, text);
  const NameLookup nuclide = halvora::LookUpNuclide(*gData, text);

  Expect(name.kind == NameLookup::Kind::None ? !name.problem.isEmpty() && name.nuclide == -1 : name.problem.isEmpty(),
         what + ": a reason exactly when nothing is found");
  Expect(nuclide.kind != NameLookup::Kind::Element, what + ": a place that wants a nuclide gets no element");
  if (name.IsNuclide()) {
    Expect(SameLookup(name, nuclide), what + ": the same nuclide whether or not an element was allowed");
    CheckNuclide(name, text, what);
  } else if (name.IsElement()) {
    Expect(name.z >= 1 && name.z <= halvora::kElementCount, what + ": an element of the table");
    Expect(!nuclide.IsNuclide(), what + ": an element name is no nuclide");
  } else {
    Expect(!nuclide.IsNuclide(), what + ": what names nothing names no nuclide");
  }

  Expect(SameLookup(halvora::LookUpName(*gData, SwappedAsciiCase(text)), name), what + ": letter case changes nothing");
  if (size <= 64) Expect(SameLookup(halvora::LookUpName(*gData, Spaced(text)), name), what + ": blanks change nothing");
  return 0;
}
