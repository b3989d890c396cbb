/*
 * Walks the decay branches of a nuclide depth first in four ways: the chain walk gives each member
 * a depth and a row, the chart walk its mass and atomic numbers and a colour, and the two text
 * walks build lines of fixed-width cells or of cells as wide as the widest. The walkers share a
 * base that counts visits, stops at the member and depth limits, caches branch percentages and
 * keeps the first problem met. A DataError thrown by the tables ends a walk with its reason noted.
 * BranchPercent turns a branch fraction into the number compared with the threshold and the label
 * drawn beside the branch.
 */
#include "series/SeriesWalk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "platform/NumberFormat.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

// A decimal real number as a whole: optional sign, digits with an optional
// point and fraction (at least one digit), optional exponent.
bool ReadDecimal(const std::string& text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto digit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(text[k])); };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  // Digits before and after the point count together, so ".5" and "5." pass but "." alone does
  // not.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" fail.
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  // Any character left over, such as a percent sign, rejects the whole text.
  if (i != n) return false;
  bool ok = false;
  // The C locale reads the point as the decimal separator whatever the user's locale; a result
  // that is not finite is rejected.
  value = QLocale::c().toDouble(QString::fromLatin1(text.data(), qsizetype(n)), &ok);
  return ok && std::isfinite(value);
}

QString NameOf(const NuclearData& data, int nuclide) { return FromRecord(data.Nuclide(nuclide).Name); }

// What the three walks share: the tables, the member list and the guards.
class Walker {
 public:
  explicit Walker(const NuclearData& data) : data_(data) {}

  // True when the member may be visited; false (with the reason noted once)
  // when the walk has reached one of its guards.
  bool MayVisit(int depth, int parentNuclide) {
    // Once the member limit has been hit, every later call fails, so the whole walk unwinds
    // without adding members.
    if (stopped_) return false;
    if (visited_ >= kMaxSeriesMembers) {
      Note(QStringLiteral("cut short after %1 members").arg(kMaxSeriesMembers));
      stopped_ = true;
      return false;
    }
    // Unlike the member limit, the depth limit only refuses this child; siblings nearer the root
    // are still visited.
    if (depth > kMaxSeriesDepth) {
      Note(QStringLiteral("cut short at %1, %2 generations down (the decay branches loop)")
               .arg(NameOf(data_, parentNuclide))
               .arg(kMaxSeriesDepth));
      return false;
    }
    // Only visits that pass count towards the member limit.
    ++visited_;
    return true;
  }

  void Note(const QString& problem) {
    // Only the first problem is kept, so a later guard cannot hide the first cause.
    if (problem_.isEmpty()) problem_ = problem;
  }

  // Runs a walk; an index outside a table ends it with the reason noted.
  template <typename F>
  void Run(F&& walk) {
    // A DataError unwinds the whole recursion at once; members pushed before it stay in the
    // result.
    try {
      walk();
    } catch (const DataError& e) {
      Note(QStringLiteral("damaged decay data: %1").arg(QString::fromStdString(e.what())));
    }
  }

  const QString& Problem() const { return problem_; }

 protected:
  // The percentage of branch record i in one view, read once per walk: a
  // large series passes the same records thousands of times.
  const BranchPercentage& PercentOf(int i, const BranchRecord& branch, BranchView view) {
    // The cache is keyed by the record index alone, so one walker must always ask for one view;
    // the chain walker asks for Chain and the chart walker for Chart.
    auto it = percents_.find(i);
    if (it == percents_.end()) it = percents_.emplace(i, BranchPercent(branch.Fraction, view)).first;
    return it->second;
  }

  const NuclearData& data_;

 private:
  std::unordered_map<int, BranchPercentage> percents_;
  QString problem_;
  int visited_ = 0;
  bool stopped_ = false;
};

class ChainWalker : public Walker {
 public:
  ChainWalker(const NuclearData& data, int threshold) : Walker(data), threshold_(threshold) {}

  void Visit(int n, int ownRow, int depth, SeriesMember member) {
    const IndexRange range = data_.Nuclide(n).Branches;  // checks n before it is kept
    member.nuclide = n;
    member.depth = depth;
    member.row = ownRow;
    // self is this member's index in the list, stored as the parent of each child.
    const int self = int(result.members.size());
    result.members.push_back(std::move(member));

    if (range.IsEmpty()) return;
    // several counts records, not passing branches: a parent with two records of which one is
    // filtered out still shows the label.
    const bool several = range.End - 1 > range.First;
    // p is the row the next branch hangs from. The first record keeps the parent's row; each later
    // one takes a new row below every row used so far, with fromRow the row of the previous later
    // branch (the parent's for the first of them). Example: a parent on row 0 with three passing
    // branches, the first subtree using rows 0 to 1; the second daughter goes to row 2 with
    // fromRow 0, and, if its subtree adds no rows, the third to row 3 with fromRow 2.
    int p = ownRow;
    for (int i = range.First; i < range.End; ++i) {
      const BranchRecord& branch = data_.Branch(i);
      const BranchPercentage& pct = PercentOf(i, branch, BranchView::Chain);
      if (!BranchPasses(branch, pct.percent, threshold_)) continue;
      if (!MayVisit(depth + 1, n)) continue;
      SeriesMember child;
      child.parent = self;
      child.branch = i;
      child.ordinal = i - range.First;
      child.label = pct.label;
      // If the first record fails the threshold, the first passing one takes the else path and
      // opens a new row.
      if (i == range.First) {
        child.showLabel = several;
        Visit(branch.DaughterIndex, p, depth + 1, std::move(child));
      } else {
        ++currentRow_;
        child.showLabel = true;
        child.fromRow = p;
        p = currentRow_;
        Visit(branch.DaughterIndex, p, depth + 1, std::move(child));
      }
    }
  }

  SeriesWalk result;
  // The last row handed out; ChainWalk reports one more than it as the row count.
  int currentRow_ = 0;

 private:
  int threshold_;
};

constexpr BranchColour kOrdinalColours[] = {BranchColour::Red, BranchColour::Fuchsia, BranchColour::Olive,
                                            BranchColour::Blue};

class ChartWalker : public Walker {
 public:
  ChartWalker(const NuclearData& data, int threshold) : Walker(data), threshold_(threshold) {}

  // label: the label of the branch the member was reached through (empty for
  // the root, and for the only branch of a parent).
  void Visit(int n, int a, int z, int depth, int parent, int branchIndex, int ordinal, const QString& label) {
    const IndexRange range = data_.Nuclide(n).Branches;  // checks n before it is kept
    SeriesMember member;
    member.nuclide = n;
    member.depth = depth;
    member.parent = parent;
    member.branch = branchIndex;
    member.ordinal = ordinal;
    member.label = label;
    member.a = a;
    member.z = z;
    member.colour = colour_;
    const int self = int(result.members.size());
    result.members.push_back(std::move(member));

    if (range.IsEmpty()) return;
    // single counts records, not passing branches, so a parent's one record gets no label.
    const bool single = range.First == range.End - 1;
    for (int i = range.First; i < range.End; ++i) {
      const int k = i - range.First;
      // colour_ is walker state: the first four records set it by their place, records past the
      // fourth keep whatever colour_ holds then, and each daughter takes the value colour_ has
      // when its own visit starts.
      if (k < 4) colour_ = kOrdinalColours[k];
      const BranchRecord& branch = data_.Branch(i);
      const BranchPercentage& pct = PercentOf(i, branch, BranchView::Chart);
      if (!BranchPasses(branch, pct.percent, threshold_)) continue;
      const NuclideRecord& daughter = data_.Nuclide(branch.DaughterIndex);
      const std::optional<int> mass = MassOf(branch.DaughterIndex, daughter);
      // A daughter without a mass number is noted and skipped; its siblings are still visited.
      if (!mass) {
        Note(QStringLiteral("%1 has no mass number and is left out").arg(FromRecord(daughter.Name)));
        continue;
      }
      if (!MayVisit(depth + 1, n)) continue;
      Visit(branch.DaughterIndex, *mass, daughter.AtomicNumber, depth + 1, self, i, k, single ? QString() : pct.label);
    }
  }

  SeriesWalk result;

 private:
  // The mass number of nuclide n, read once per walk.
  std::optional<int> MassOf(int n, const NuclideRecord& rec) {
    auto it = masses_.find(n);
    // Absent masses are cached too, so each name is read once.
    if (it == masses_.end()) it = masses_.emplace(n, MassNumberOf(rec.Name)).first;
    return it->second;
  }

  int threshold_;
  BranchColour colour_ = BranchColour::Red;
  std::unordered_map<int, std::optional<int>> masses_;
};

class TextWalker : public Walker {
 public:
  explicit TextWalker(const NuclearData& data) : Walker(data) {}

  void Visit(int n, int depth) {
    // Each cell is ten characters, the name cut or padded: the root is marked with two spaces and
    // each daughter with "= ".
    QString cell = (depth == 1 ? QStringLiteral("  ") : QStringLiteral("= ")) + NameOf(data_, n);
    line += cell.left(10).leftJustified(10, QLatin1Char(' '));
    const IndexRange range = data_.Nuclide(n).Branches;
    if (range.IsEmpty()) return;
    for (int i = range.First; i < range.End; ++i) {
      const BranchRecord& branch = data_.Branch(i);
      // Records without a daughter are skipped before the guard, so they neither count as visits
      // nor start a line.
      if (branch.DaughterIndex <= 0) continue;
      if (!MayVisit(depth, n)) continue;  // depth counts from 1 here
      // A later branch closes the current line and starts the next with depth times ten blanks, so
      // the daughter lines up in the column after its parent's.
      if (i != range.First) {
        lines.append(line);
        line = QString(depth * 10, QLatin1Char(' '));
      }
      Visit(branch.DaughterIndex, depth + 1);
    }
  }

  QStringList lines;
  QString line;
};

// The text walk with each member's half-life and the percentage of the
// branch it was reached through, in cells as wide as the widest one.
class DetailWalker : public Walker {
 public:
  explicit DetailWalker(const NuclearData& data) : Walker(data) {}

  void Visit(int n, int depth, const QString& percent) {
    QStringList facts;
    if (const QString halfLife = FromRecord(data_.Nuclide(n).HalfLife).trimmed(); !halfLife.isEmpty())
      facts << halfLife;
    if (!percent.isEmpty()) facts << percent;
    QString cell = (depth == 1 ? QStringLiteral("  ") : QStringLiteral("= ")) + NameOf(data_, n);
    if (!facts.isEmpty()) cell += QStringLiteral(" (") + facts.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Each cell keeps its line and column; the text is laid out only in Lines, once the widest
    // cell is known.
    cells.push_back({line, depth - 1, cell});
    const IndexRange range = data_.Nuclide(n).Branches;
    if (range.IsEmpty()) return;
    for (int i = range.First; i < range.End; ++i) {
      const BranchRecord& branch = data_.Branch(i);
      if (branch.DaughterIndex <= 0) continue;
      if (!MayVisit(depth, n)) continue;
      // The first branch continues the parent's line; each later one moves to a new line.
      if (i != range.First) ++line;
      // The label is read here for each record without the cache, in the chain view's form.
      Visit(branch.DaughterIndex, depth + 1, BranchPercent(branch.Fraction, BranchView::Chain).label);
    }
  }

  QStringList Lines() const {
    qsizetype width = 0;
    // Each column is the widest cell plus two spaces of gap.
    for (const Cell& c : cells) width = std::max(width, c.text.size() + 2);
    // line is the index of the last line used, so there are line + 1 lines.
    QStringList lines(line + 1);
    for (const Cell& c : cells) {
      QString& text = lines[c.line];
      // Pads the line to the cell's column, then appends the padded cell. Example: width 12 puts a
      // cell of column 2 at character 24.
      text = text.leftJustified(c.column * width, QLatin1Char(' ')) + c.text.leftJustified(width, QLatin1Char(' '));
    }
    return lines;
  }

 private:
  struct Cell {
    int line;
    int column;
    QString text;
  };
  std::vector<Cell> cells;
  int line = 0;
};

}  // namespace

QString PercentLabelText(double value, int decimals, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  // Whole numbers round half to the even neighbour, as the default rounding mode does.
  QString text = decimals == 0 ? plain.toString(std::nearbyint(value), 'f', 0) : plain.toString(value, 'f', decimals);
  // Below 100 % never reads "100%": more decimals until it does not.
  while (value < 100 && std::fabs(plain.toDouble(text)) >= 100 && decimals < 9)
    text = plain.toString(value, 'f', ++decimals);
  // A branch that is not nothing never reads 0: its significant digits.
  if (value != 0 && plain.toDouble(text) == 0) {
    // Example: 0.001 at two decimals reads "0.00", so it is written by FormatGeneral with 2
    // instead, with its point replaced by the locale's decimal point.
    text = FormatGeneral(value, 2);
    text.replace(QLatin1Char('.'), plain.decimalPoint());
  }
  return text + QLatin1Char('%');
}

BranchPercentage BranchPercent(const std::string& fraction, BranchView view, const QLocale& locale) {
  BranchPercentage result;
  const std::string s = Trimmed(fraction);
  // A trimmed fraction shorter than two characters is shown as it stands and keeps the default
  // percent.
  if (s.size() < 2) {
    result.label = FromRecord(s);
    return result;
  }
  std::string rest = s;
  // One leading character that is not a digit is dropped before the number is read.
  if (!std::isdigit(static_cast<unsigned char>(rest.front()))) rest.erase(0, 1);
  double value = 0;
  // An unreadable number leaves both the percent and the label at their defaults.
  if (!ReadDecimal(Trimmed(rest), value)) return result;
  result.percent = value;
  // The chain view uses the user's locale with two decimals, and whole numbers above 99.9; the
  // chart view always uses whole numbers in the C locale. Example: 45.678 reads "45.68%" in the
  // chain and "46%" in the chart.
  if (view == BranchView::Chain)
    result.label = PercentLabelText(value, value > 99.9 ? 0 : 2, locale);
  else
    result.label = PercentLabelText(value, 0, QLocale::c());
  return result;
}

bool BranchPasses(const BranchRecord& branch, double percent, int threshold) {
  // The threshold compares against the percent as read, not the rounded label.
  return branch.DaughterIndex > 0 && percent >= threshold;
}

std::optional<SeriesRoot> SeriesRootOf(const NuclearData& data, int index) {
  // Nothing for an index outside the table or a name without a mass number.
  if (index < 0 || index >= data.NuclideCount()) return std::nullopt;
  const NuclideRecord& rec = data.Nuclide(index);
  const std::optional<int> mass = MassNumberOf(rec.Name);
  if (!mass) return std::nullopt;
  return SeriesRoot{index, rec.AtomicNumber, *mass};
}

QString SeriesCaption(const NuclearData& data, const SeriesRoot& root) {
  QString element = QStringLiteral("????");
  QString nuclide = QStringLiteral("????");
  try {
    element = FromRecord(data.Element(root.z).Name);
  } catch (const DataError&) {
  }
  try {
    nuclide = FromRecord(data.Nuclide(root.nuclide).Name);
  } catch (const DataError&) {
  }
  return QStringLiteral("Decay Series for ") + element + QStringLiteral(" : ") + nuclide;
}

QString CaptionWithProblem(const QString& caption, const QString& problem) {
  if (problem.isEmpty()) return caption;
  return caption + QStringLiteral(" - incomplete: ") + problem;
}

SeriesWalk ChainWalk(const NuclearData& data, int root, int threshold) {
  ChainWalker walker(data, threshold);
  walker.Run([&] {
    // The root's visit counts against the member limit like every other member's.
    walker.MayVisit(0, root);
    walker.Visit(root, 0, 0, SeriesMember{});
  });
  // An empty member list, from a walk ended at once, gives zero rows.
  walker.result.rowCount = walker.result.members.empty() ? 0 : walker.currentRow_ + 1;
  walker.result.problem = walker.Problem();
  return std::move(walker.result);
}

SeriesWalk ChartWalk(const NuclearData& data, const SeriesRoot& root, int threshold) {
  ChartWalker walker(data, threshold);
  walker.Run([&] {
    walker.MayVisit(0, root.nuclide);
    // The root has no parent, branch or ordinal (-1 each) and no label.
    walker.Visit(root.nuclide, root.a, root.z, 0, -1, -1, -1, QString());
  });
  walker.result.problem = walker.Problem();
  return std::move(walker.result);
}

SeriesTextLines SeriesTextWalk(const NuclearData& data, int root) {
  TextWalker walker(data);
  walker.Run([&] {
    walker.MayVisit(0, root);
    // The text walks count depth from 1 and pass the parent's depth to the guard.
    walker.Visit(root, 1);
  });
  SeriesTextLines result;
  result.lines = walker.lines;
  // The last line is still open when the walk returns, so it is appended here.
  result.lines.append(walker.line);
  result.problem = walker.Problem();
  return result;
}

SeriesTextLines SeriesDetailWalk(const NuclearData& data, int root) {
  DetailWalker walker(data);
  walker.Run([&] {
    walker.MayVisit(0, root);
    walker.Visit(root, 1, QString());
  });
  SeriesTextLines result;
  result.lines = walker.Lines();
  for (QString& line : result.lines) {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  }
  result.problem = walker.Problem();
  return result;
}

QString SeriesText(const QStringList& lines) {
  QString text;
  // Each line, the last too, ends with a carriage return and line feed.
  for (const QString& line : lines) text += line + QLatin1String("\r\n");
  return text;
}

}  // namespace halvora
