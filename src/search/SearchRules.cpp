#include "search/SearchRules.h"

#include <QDir>
#include <cmath>

#include "data/Real6.h"
#include "platform/NumberFormat.h"
#include "platform/RecordText.h"

namespace halvora {

QString EmissionKindWord(EmissionKind kind) {
  switch (kind) {
    case kAlpha:
      return QStringLiteral("Alpha");
    case kBeta:
      return QStringLiteral("Beta");
    case kGamma:
      return QStringLiteral("Gamma");
    case kXray:
      return QStringLiteral("X-Ray");
    default:
      return {};
  }
}

SearchBounds MakeSearchBounds(double energy, double range, double probability) {
  SearchBounds b;
  b.energy = RoundToReal6(energy);
  b.range = RoundToReal6(range);
  b.probability = RoundToReal6(probability);
  const long double e = b.energy, r = b.range;
  b.low = RoundToReal6(double(e - r));
  b.high = RoundToReal6(double(e + r));
  return b;
}

SearchInputCheck CheckSearchInput(const QString& energyText, const QString& rangeText, const QString& probabilityText) {
  SearchInputCheck check;
  const QString energyCaption = QStringLiteral("Energy Input Error");
  auto fail = [&](const char* message, const QString& caption) {
    check.problem = SearchProblem{QString::fromLatin1(message), caption};
    return check;
  };
  const std::optional<double> energy = ParseNumber(energyText);
  if (!energy) return fail("Particle Energy has Incorrect Format", energyCaption);
  const std::optional<double> range = ParseNumber(rangeText);
  if (!range) return fail("Energy Range has Incorrect Format", energyCaption);
  const std::optional<double> probability = ParseNumber(probabilityText);
  if (!probability) return fail("Probability has Incorrect Format", energyCaption);
  if (*energy < 0.001 || *energy > 50000) return fail("Particle Energy is outside allowable range", energyCaption);
  if (*range < 0.0001 || *range > 1000) return fail("Energy Range is outside allowable range", energyCaption);
  if (*probability > 100)
    return fail("Probability is outside allowable range", QStringLiteral("Percentage Input Error"));
  check.bounds = MakeSearchBounds(*energy, *range, *probability);
  return check;
}

bool LineMatches(const EmissionLine& line, const SearchBounds& bounds) {
  return bounds.low < line.Energy && line.Energy < bounds.high && line.Intensity > bounds.probability;
}

QString MissingSearchFileMessage(const std::filesystem::path& file) {
  const QString path = QDir::toNativeSeparators(QString::fromStdString(file.string()));
  return QStringLiteral("Unable to find required Data File:\r") + path + QStringLiteral("\r") + QStringLiteral("\r") +
         QStringLiteral("Please place ALL files (Executable and Record files, *.rec) ") + QStringLiteral("\r") +
         QStringLiteral("in the same directory.");
}

QString NuclideRowText(const NuclearData& data, int index) {
  return QStringLiteral("%1  %2").arg(index + 1, 5).arg(FromRecord(data.Nuclide(index).Name));
}

QStringList AllNuclideRows(const NuclearData& data) {
  QStringList rows;
  rows.reserve(data.NuclideCount());
  for (int i = 0; i < data.NuclideCount(); ++i) rows.append(NuclideRowText(data, i));
  return rows;
}

int NuclideIndexOfRow(const QString& row) {
  bool ok = false;
  const int number = row.left(5).trimmed().toInt(&ok);
  return ok ? number - 1 : -1;
}

QString SearchListClipboardText(int tag, const QString& energyText, const QString& rangeText, const QStringList& rows) {
  const QString lead =
      tag == 1 ? QStringLiteral("Elements Found with Emssions: ") : QStringLiteral("Elements to Search for Emssions: ");
  const QString crlf = QStringLiteral("\r\n");
  QString text = lead + energyText + QStringLiteral(" +/-") + rangeText + QStringLiteral(" keV") + crlf;
  for (const QString& row : rows) text += row + crlf;
  return text;
}

int SearchGaugePercent(int row, int rowCount) {
  if (rowCount <= 0) return 0;
  return int((long long)row * 100 / rowCount);
}

NuclideMatch SearchNuclide(EmissionFile& file, const NuclideRecord& nuclide, EmissionKind kind,
                           const SearchBounds& bounds) {
  const bool found = file.FindFirst(nuclide.EmissionRange(kind),
                                    [&bounds](const EmissionLine& line) { return LineMatches(line, bounds); });
  if (found) return NuclideMatch::Found;
  return file.error().empty() ? NuclideMatch::NotFound : NuclideMatch::ReadError;
}

SearchRunResult RunEmissionSearch(const NuclearData& data, EmissionFile& file, EmissionKind kind,
                                  const SearchBounds& bounds, const QStringList& rows,
                                  const std::function<bool(int row, bool found)>& afterRow) {
  SearchRunResult result;
  bool keepGoing = true;
  for (int i = 0; i < int(rows.size()) && keepGoing; ++i) {
    const int index = NuclideIndexOfRow(rows[i]);
    bool found = false;
    if (index >= 0 && index < data.NuclideCount()) {
      const NuclideMatch match = SearchNuclide(file, data.Nuclide(index), kind, bounds);
      if (match == NuclideMatch::ReadError) {
        result.error = file.error();
        return result;
      }
      found = match == NuclideMatch::Found;
    }
    if (found) result.found.append(rows[i]);
    result.searched = i + 1;
    if (afterRow) keepGoing = afterRow(i, found);
  }
  return result;
}

}  // namespace halvora
