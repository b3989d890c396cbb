#pragma once
// The rules of the emission search: reading and checking the three input
// fields, the energy window, the nuclide rows of the two lists, the matching
// of lines and the loop over the nuclides to search.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EmissionReader.h"
#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/Records.h"

namespace halvora {

// "Alpha", "Beta", "Gamma" or "X-Ray" for kinds 0 to 3 (empty otherwise).
QString EmissionKindWord(EmissionKind kind);

// A message box the search shows for bad input.
struct SearchProblem {
  QString message;
  QString caption;
};

// The search parameters, each held in the 6-byte real format of the record
// files, as are the window bounds low = energy - range and high = energy + range.
struct SearchBounds {
  double energy = 0;       // keV
  double range = 0;        // half-width of the window, keV
  double probability = 0;  // minimum intensity, percent (exclusive)
  double low = 0;
  double high = 0;
};

// The parameters held in the 6-byte format, and the window bounds formed in
// extended precision from the held values and then held in the same format.
SearchBounds MakeSearchBounds(double energy, double range, double probability);

struct SearchInputCheck {
  std::optional<SearchProblem> problem;  // the first problem found, if any
  SearchBounds bounds;                   // valid only when there is no problem
  bool ok() const { return !problem.has_value(); }
};

// Reads the three fields and checks them in order, stopping at the first
// problem: energy, range and probability text; energy within 0.001..50000 keV;
// range within 0.0001..1000 keV; probability not above 100 %. The limits are
// compared with the numbers as typed; the accepted values are then held in
// the 6-byte format.
SearchInputCheck CheckSearchInput(const QString& energyText, const QString& rangeText, const QString& probabilityText);

// True when Low < Energy < High and Intensity > Probability (all strict).
bool LineMatches(const EmissionLine& line, const SearchBounds& bounds);

// The error text for an emission file that is not in the data directory.
QString MissingSearchFileMessage(const std::filesystem::path& file);

// A nuclide row of the search lists: the 1-based nuclide number right-aligned
// in 5 characters, two spaces, the nuclide's name.
QString NuclideRowText(const NuclearData& data, int index);
// Every nuclide of the table, in table order: the rows, and their indexes.
QStringList AllNuclideRows(const NuclearData& data);
std::vector<int> AllNuclides(const NuclearData& data);

// The clipboard text of a list: a heading, then the rows, each line ending
// in CR LF. Tag 1 is the found list, tag 2 the list to search.
QString SearchListClipboardText(int tag, const QString& energyText, const QString& rangeText, const QStringList& rows);

// The gauge value after row i of n: (i * 100) div n.
int SearchGaugePercent(int row, int rowCount);

enum class NuclideMatch { NotFound, Found, ReadError };

// The strongest line of a nuclide found by a search.
struct SearchHit {
  int nuclide = -1;      // the nuclide found
  int emitter = -1;      // the nuclide the line belongs to: the one found, or one of its descendants
  double energy = 0;     // keV
  double intensity = 0;  // percent per decay of the nuclide found
};

// Reads the nuclide's lines of the file's kind and keeps in hit the
// strongest that matches (energy and intensity; nuclide and emitter are left
// as they are). ReadError leaves the reason in file.error().
NuclideMatch SearchNuclide(EmissionFile& file, const NuclideRecord& nuclide, EmissionKind kind,
                           const SearchBounds& bounds, SearchHit* hit = nullptr);

struct SearchRunResult {
  QStringList found;            // the rows (NuclideRowText) of the nuclides found, in the order searched
  std::vector<SearchHit> hits;  // the strongest matching line of each nuclide found
  int searched = 0;             // nuclides finished (a read failure ends the run before its nuclide is finished)
  std::string error;            // a read failure: names the file and the record
};

// The search loop: for every nuclide index, while afterRow keeps returning
// true, looks for a matching line of the nuclide. afterRow(row, found) is
// called once the nuclide at position row is finished; returning false stops
// the loop there (the stop flag). An index outside the table is not found.
// A read failure ends the loop with the error set. With descendants, a
// nuclide is found when a line of its source in equilibrium (its own and its
// descendants', EquilibriumMembers) matches with its intensity per decay of
// the nuclide.
SearchRunResult RunEmissionSearch(const NuclearData& data, EmissionFile& file, EmissionKind kind,
                                  const SearchBounds& bounds, const std::vector<int>& nuclides,
                                  const std::function<bool(int row, bool found)>& afterRow = {},
                                  bool withDescendants = false);

// The row of the found list: the nuclide's row (NuclideRowText), the line's
// energy and intensity, the nuclide's half-life and, for a descendant's line,
// "via" and the descendant.
QString FoundRowText(const NuclearData& data, const SearchHit& hit, QChar decimalSeparator);

// The hits strongest line first (ties in the order searched).
std::vector<SearchHit> HitsByIntensity(std::vector<SearchHit> hits);

}  // namespace halvora
