#pragma once
// The decay series of a nuclide: the nuclide and everything reached from it by
// following decay-branch records, parent to daughter. Nothing is stored: each
// rendering (chain view, chart view, text copy) walks the tables afresh.
//
// All three walks go depth first, pre-order: a member comes before its
// descendants, its branch records are taken in table order, and the whole
// subtree of one branch comes before the next record is looked at. Paths are
// not merged: a nuclide reached along two routes is visited once per route,
// with its whole subtree each time.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "data/NuclearData.h"
#include "data/Records.h"

namespace halvora {

// BranchThreshold (in percent, a branch of at least this much is drawn) while
// the branch filter is on, and while it is off.
constexpr int kFilterOnThreshold = 2;
constexpr int kFilterOffThreshold = -99;

// Guards against damaged tables (a loop in the branches, or a walk that
// explodes): a walk descends at most this many generations below its root and
// visits at most this many members. The shipped tables stay far below both.
constexpr int kMaxSeriesDepth = 200;
constexpr int kMaxSeriesMembers = 20000;

// The two drawings label branch percentages differently.
enum class BranchView { Chain, Chart };

struct BranchPercentage {
  double percent = 100;  // used by the filter; 100 when the text gives no number
  QString label;         // the text drawn beside the arrow
};

// A branch percentage as a label: `decimals` decimals in the decimal separator
// of locale, ending in "%"; but a value below 100 never reads "100%" (more
// decimals until it does not: 99.84 with 0 decimals gives "99.8%"), and a value
// that is not zero never reads as zero (its significant digits: 2.1E-4 gives
// "2.1E-4%").
QString PercentLabelText(double value, int decimals, const QLocale& locale);

// Reads a Fraction text: trimmed; under 2 characters it is its own label and
// counts as 100 %; otherwise a leading non-digit (a qualifier such as "~" or
// "<") is dropped and the rest read as a decimal number. The chain label has
// 0 decimals above 99.9 and 2 otherwise, in the decimal separator of locale;
// the chart label has 0 decimals; both by PercentLabelText. A text that does
// not read as a number has an empty label and counts as 100 %.
BranchPercentage BranchPercent(const std::string& fraction, BranchView view, const QLocale& locale = QLocale());

// True when a branch is followed by the drawings: it names a daughter (index
// above 0; record 0 of the table is never shown as a daughter) and its
// percentage is at least the threshold.
bool BranchPasses(const BranchRecord& branch, double percent, int threshold);

// The root of a series: the nuclide, its atomic number and its mass number.
struct SeriesRoot {
  int nuclide = 1;
  int z = 80;
  int a = 200;
};

// The root for nuclide `index`, or nothing when the index is outside the
// table or its name has no numeric mass number (then no series window opens).
std::optional<SeriesRoot> SeriesRootOf(const NuclearData& data, int index);

// The window caption of a series: "Decay Series for " + element name + " : "
// + nuclide name, such as "Decay Series for Uranium : U-238".
QString SeriesCaption(const NuclearData& data, const SeriesRoot& root);

// The caption with the reason a walk was incomplete added, when there is one.
QString CaptionWithProblem(const QString& caption, const QString& problem);

// The pen colours of the chart arrows, by the ordinal of the branch record
// within its parent's range: first red, second fuchsia, third olive, fourth
// blue. From the fifth record on the colour is not changed.
enum class BranchColour { Red, Fuchsia, Olive, Blue };

// One visited member of a series, in visiting order.
struct SeriesMember {
  int nuclide = -1;
  int depth = 0;     // 0 for the root
  int parent = -1;   // position of the parent in the member list; -1 for the root
  int branch = -1;   // the branch record it was reached through; -1 for the root
  int ordinal = -1;  // that record's place in the parent's range, from 0
  QString label;     // the branch label text (chain or chart rules)

  // Chain view.
  int row = 0;             // its own row
  bool showLabel = false;  // the label is drawn: a later record, or the first of several
  int fromRow = 0;         // later record: the row the connector comes down from

  // Chart view.
  int a = 0;
  int z = 0;
  BranchColour colour = BranchColour::Red;  // pen colour in force when it is drawn
};

struct SeriesWalk {
  std::vector<SeriesMember> members;
  int rowCount = 0;  // chain walk: rows used
  // Why the walk is incomplete (a loop in the branches, too many members, an
  // index outside a table, a daughter without a mass number); empty when the
  // series is complete. The walk never throws.
  QString problem;
};

// The chain walk: rows by the row counter (the first followed record that is
// the first of its range stays on its parent's row; every other followed
// record opens a new row below all rows used so far).
SeriesWalk ChainWalk(const NuclearData& data, int root, int threshold);

// The chart walk: each member with its A (from its name) and Z (from its
// record) and the branch colour in force. The root takes A and Z from `root`.
SeriesWalk ChartWalk(const NuclearData& data, const SeriesRoot& root, int threshold);

// The text walk: every branch with a daughter is followed, whatever its
// percentage. Each line is a run of 10-character cells ("  " + name for the
// root, "= " + name for the others, cut or padded to 10); the first branch
// continues the line, a later one starts a new line indented to the column of
// its parent's first daughter.
struct SeriesTextLines {
  QStringList lines;
  QString problem;  // as in SeriesWalk
};
SeriesTextLines SeriesTextWalk(const NuclearData& data, int root);

// The text walk as Copy as Text gives it: each cell also holds the member's
// half-life and, below the root, the percentage of its branch
// ("= Th-234 (24.1 d, 100%)"); cells are as wide as the widest.
SeriesTextLines SeriesDetailWalk(const NuclearData& data, int root);

// The clipboard text of a series: every line followed by CR LF.
QString SeriesText(const QStringList& lines);

}  // namespace halvora
