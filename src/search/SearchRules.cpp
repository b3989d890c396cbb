/*
 * Implements the search rules: turning the three input texts into bounds held at the record files'
 * 6-byte precision, formatting list rows and clipboard text, and running the loop that reads each
 * nuclide's lines from an open EmissionFile and keeps its strongest matching line. Without
 * descendants, each nuclide is matched on its own through SearchNuclide. With descendants,
 * WindowLines reads each nuclide's lines at most once per run, and SearchSource combines a
 * nuclide's equilibrium members, scaling descendants' lines by their activity ratio before
 * applying the intensity bound. RunEmissionSearch drives either path, keeps found rows and hits in
 * step, and reports each row to its callback.
 */
#include "search/SearchRules.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "app/PageFormat.h"
#include "chain/SourceMembers.h"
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
  // Each parameter is rounded first, and the window is then formed from these rounded values, not
  // from the numbers as typed.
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
  // Setting the problem and returning the whole check lets each test return at once, with the
  // bounds left at their defaults.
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
  // All three format checks come before any limit check. So energy "0" together with probability
  // "x" reports the probability's format, not the energy's range.
  if (*energy < 0.001 || *energy > 50000) return fail("Particle Energy is outside allowable range", energyCaption);
  if (*range < 0.0001 || *range > 1000) return fail("Energy Range is outside allowable range", energyCaption);
  // Probability has only an upper limit. Because the test in LineMatches is strict, a probability
  // of 0 lets any line with positive intensity match.
  if (*probability > 100)
    return fail("Probability is outside allowable range", QStringLiteral("Percentage Input Error"));
  check.bounds = MakeSearchBounds(*energy, *range, *probability);
  return check;
}

bool LineMatches(const EmissionLine& line, const SearchBounds& bounds) {
  // All the comparisons are strict: with energy 100 and range 1, lines at exactly 99 or 101 keV do
  // not match.
  return bounds.low < line.Energy && line.Energy < bounds.high && line.Intensity > bounds.probability;
}

QString MissingSearchFileMessage(const std::filesystem::path& file) {
  const QString path = QDir::toNativeSeparators(QString::fromStdString(file.string()));
  // The line breaks are CR alone, with an empty line between the path and the advice.
  return QStringLiteral("Unable to find required Data File:\r") + path + QStringLiteral("\r") + QStringLiteral("\r") +
         QStringLiteral("Please place ALL files (Executable and Record files, *.rec) ") + QStringLiteral("\r") +
         QStringLiteral("in the same directory.");
}

QString NuclideRowText(const NuclearData& data, int index) {
  // Index 0 gives "    1" followed by two spaces and the name: the number is 1-based and
  // right-aligned in 5.
  return QStringLiteral("%1  %2").arg(index + 1, 5).arg(FromRecord(data.Nuclide(index).Name));
}

QStringList AllNuclideRows(const NuclearData& data) {
  QStringList rows;
  rows.reserve(data.NuclideCount());
  for (int i = 0; i < data.NuclideCount(); ++i) rows.append(NuclideRowText(data, i));
  return rows;
}

std::vector<int> AllNuclides(const NuclearData& data) {
  std::vector<int> nuclides(std::size_t(data.NuclideCount()));
  std::iota(nuclides.begin(), nuclides.end(), 0);
  return nuclides;
}

QString SearchListClipboardText(int tag, const QString& energyText, const QString& rangeText, const QStringList& rows) {
  // Tag 1 selects the found-list heading; any other value selects the heading of the list to
  // search.
  const QString lead =
      tag == 1 ? QStringLiteral("Elements Found with Emssions: ") : QStringLiteral("Elements to Search for Emssions: ");
  const QString crlf = QStringLiteral("\r\n");
  QString text = lead + energyText + QStringLiteral(" +/-") + rangeText + QStringLiteral(" keV") + crlf;
  for (const QString& row : rows) text += row + crlf;
  return text;
}

int SearchGaugePercent(int row, int rowCount) {
  // A row count of zero or less gives 0, which avoids a division by zero.
  if (rowCount <= 0) return 0;
  // The product is formed in long long so that large rows cannot overflow; row 3 of 7 gives 300 /
  // 7 = 42.
  return int((long long)row * 100 / rowCount);
}

NuclideMatch SearchNuclide(EmissionFile& file, const NuclideRecord& nuclide, EmissionKind kind,
                           const SearchBounds& bounds, SearchHit* hit) {
  std::vector<EmissionLine> lines;
  // A read failure returns before any matching, leaving hit untouched.
  if (!file.ReadRange(nuclide.EmissionRange(kind), lines)) return NuclideMatch::ReadError;
  const EmissionLine* best = nullptr;
  for (const EmissionLine& l : lines)
    if (LineMatches(l, bounds) && (!best || l.Intensity > best->Intensity)) best = &l;
  if (!best) return NuclideMatch::NotFound;
  if (hit) {
    hit->energy = best->Energy;
    hit->intensity = best->Intensity;
  }
  return NuclideMatch::Found;
}

namespace {

// The strongest line of each nuclide inside the energy window whatever its
// intensity, read once per nuclide: a source's strongest matching line is
// the largest of its members' strongest lines times their activity ratios.
class WindowLines {
 public:
  // Every nuclide starts as kUnread with zero energy and intensity; the vectors are indexed by
  // nuclide index.
  WindowLines(const NuclearData& data, EmissionFile& file, EmissionKind kind, const SearchBounds& bounds)
      : data_(data),
        file_(file),
        kind_(kind),
        bounds_(bounds),
        state_(std::size_t(data.NuclideCount()), kUnread),
        energy_(state_.size(), 0),
        intensity_(state_.size(), 0) {}

  // False on a read failure (file.error() says why).
  bool Strongest(int nuclide, double& energy, double& intensity) {
    const std::size_t i = std::size_t(nuclide);
    if (state_[i] == kUnread) {
      // The state is set to kNone before reading, so each nuclide's range is read at most once.
      state_[i] = kNone;
      if (!file_.ReadRange(data_.Nuclide(nuclide).EmissionRange(kind_), lines_)) return false;
      // Only a positive intensity is required here, not the probability bound. SearchSource
      // applies that bound after scaling, because a descendant's activity ratio changes the
      // intensity.
      for (const EmissionLine& l : lines_)
        if (bounds_.low < l.Energy && l.Energy < bounds_.high && l.Intensity > 0 &&
            (state_[i] == kNone || l.Intensity > intensity_[i])) {
          state_[i] = kSome;
          energy_[i] = l.Energy;
          intensity_[i] = l.Intensity;
        }
    }
    energy = energy_[i];
    // A nuclide with no line in the window reports energy 0 and intensity 0.
    intensity = state_[i] == kSome ? intensity_[i] : 0;
    return true;
  }

 private:
  enum : unsigned char { kUnread, kNone, kSome };
  const NuclearData& data_;
  EmissionFile& file_;
  EmissionKind kind_;
  SearchBounds bounds_;
  std::vector<unsigned char> state_;
  std::vector<double> energy_, intensity_;
  std::vector<EmissionLine> lines_;
};

NuclideMatch SearchSource(const NuclearData& data, WindowLines& window, int nuclide, const SearchBounds& bounds,
                          SearchHit& hit) {
  bool found = false;
  for (const SourceMember& m : EquilibriumMembers(data, nuclide)) {
    double energy = 0, intensity = 0;
    if (!window.Strongest(m.nuclide, energy, intensity)) return NuclideMatch::ReadError;
    // The nuclide's own lines are not scaled. A descendant's intensity of 85 with an activity
    // ratio of 0.9 gives 76.5 per decay of the nuclide searched.
    const double scaled = m.nuclide == nuclide ? intensity : intensity * m.activityRatio;
    // Ties keep the member that came first in EquilibriumMembers order, and hit.emitter records
    // which member that is.
    if (scaled > bounds.probability && (!found || scaled > hit.intensity)) {
      found = true;
      hit.emitter = m.nuclide;
      hit.energy = energy;
      hit.intensity = scaled;
    }
  }
  return found ? NuclideMatch::Found : NuclideMatch::NotFound;
}

}  // namespace

SearchRunResult RunEmissionSearch(const NuclearData& data, EmissionFile& file, EmissionKind kind,
                                  const SearchBounds& bounds, const std::vector<int>& nuclides,
                                  const std::function<bool(int row, bool found)>& afterRow, bool withDescendants) {
  SearchRunResult result;
  std::optional<WindowLines> window;
  // The cache exists only for descendant searches and lasts for this one run.
  if (withDescendants) window.emplace(data, file, kind, bounds);
  bool keepGoing = true;
  for (int i = 0; i < int(nuclides.size()) && keepGoing; ++i) {
    const int index = nuclides[std::size_t(i)];
    bool found = false;
    // An index outside the table is counted as searched and not found, and afterRow is still
    // called for it.
    if (index >= 0 && index < data.NuclideCount()) {
      SearchHit hit;
      hit.nuclide = hit.emitter = index;
      const NuclideMatch match = window ? SearchSource(data, *window, index, bounds, hit)
                                        : SearchNuclide(file, data.Nuclide(index), kind, bounds, &hit);
      if (match == NuclideMatch::ReadError) {
        // Rows and hits found before the failure are kept, and searched is not advanced for the
        // failing nuclide.
        result.error = file.error();
        return result;
      }
      found = match == NuclideMatch::Found;
      if (found) result.hits.push_back(hit);
    }
    if (found) result.found.append(NuclideRowText(data, index));
    // Searched is set before the callback, so a row that ends in a stop is still counted.
    result.searched = i + 1;
    if (afterRow) keepGoing = afterRow(i, found);
  }
  return result;
}

QString FoundRowText(const NuclearData& data, const SearchHit& hit, QChar sep) {
  QString row = NuclideRowText(data, hit.nuclide);
  // Columns are padded to fixed widths: the row to 16, the energy to 9 with two decimals, and the
  // intensity to 7. The caller's separator is used as the decimal point.
  row = PadRight(row, 16) + PadLeft(FixedText(hit.energy, 2, sep), 9) + QStringLiteral(" keV ") +
        PadLeft(NonZeroFixedText(hit.intensity, 2, sep), 7) + QStringLiteral(" %  ") +
        PadRight(FromRecord(data.Nuclide(hit.nuclide).HalfLife), 10);
  if (hit.emitter != hit.nuclide) row += QStringLiteral(" via ") + FromRecord(data.Nuclide(hit.emitter).Name);
  while (row.endsWith(QLatin1Char(' '))) row.chop(1);
  return row;
}

std::vector<SearchHit> HitsByIntensity(std::vector<SearchHit> hits) {
  // The sort is stable, so hits of equal intensity stay in the order they were searched.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SearchHit& a, const SearchHit& b) { return a.intensity > b.intensity; });
  return hits;
}

}  // namespace halvora
