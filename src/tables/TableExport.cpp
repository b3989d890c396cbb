/*
 * Builds export tables from the record tables. Each public function fills a DataTable header, then
 * walks nuclides, emission lines, series members or the lines of a rendered reference page,
 * turning each into a row of text cells. Numbers pass through RecordNumber or CsvNumber, so cells
 * hold full-precision decimals instead of the screen's rounding. Uncertainty columns are inserted
 * into finished headers and rows at matching positions, highest position first, which keeps every
 * row aligned with its header. Emission reads return early with the reader's error; the series
 * table keeps its rows and carries the walk's problem as its error.
 */
#include "tables/TableExport.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/NuclidePages.h"
#include "chain/SourceLineUncertainties.h"
#include "chain/SourceLines.h"
#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/NuclideQueries.h"
#include "data/Real6.h"
#include "data/TextField.h"
#include "data/UncertaintyNotation.h"
#include "platform/RecordText.h"
#include "series/SeriesWalk.h"

namespace halvora {

namespace {

QString Text(const std::string& field) { return FromRecord(Trimmed(field)); }

// A positive value, or an empty cell for the "not given" of the records.
QString Positive(double value) { return value > 0 ? RecordNumber(value) : QString(); }

// The half-life in seconds as a CSV number, or an empty cell when HalfLifeSeconds cannot read the
// text (such as "stable").
QString HalfLifeCell(const QString& text) {
  const std::optional<double> seconds = HalfLifeSeconds(text);
  return seconds ? CsvNumber(*seconds) : QString();
}

// The isomer number of a name: 0 for a ground state, 1 for "m", n for "mn".
int IsomerNumber(const QString& name) {
  // A dash, digits, "m" and at most one digit must end the name: "Tc-99m" gives 1, "Hf-178m2"
  // gives 2, "Co-60" gives 0. A name ending in two digits after "m" does not match and gives 0.
  static const QRegularExpression pattern(QStringLiteral("-\\d+m(\\d?)$"));
  const QRegularExpressionMatch m = pattern.match(name);
  if (!m.hasMatch()) return 0;
  return m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
}

// One part per daughter branch record of nuclide i, as "mode fraction% daughter", joined by "; ".
// The fraction text is copied as written, so a qualifier such as "~" stays. A nuclide without
// branches gives an empty cell.
QString Branches(const NuclearData& data, int i) {
  QStringList parts;
  const IndexRange range = DaughterBranchesOf(data, i);
  for (int b = range.First; b < range.End; ++b) {
    const BranchRecord& branch = data.Branch(b);
    parts.append(Text(branch.DecayMode) + QLatin1Char(' ') + Text(branch.Fraction) + QStringLiteral("% ") +
                 FromRecord(DaughterName(data, b)));
  }
  return parts.join(QStringLiteral("; "));
}

// The positions here are the ones the uncertainty insertions rely on: half-life (s) at 5,
// abundance at 6, S(n) at 8, S(p) at 9 and decay branches at 10.
const QStringList kNuclideHeader = {QStringLiteral("Nuclide"),
                                    QStringLiteral("Z"),
                                    QStringLiteral("A"),
                                    QStringLiteral("Isomer"),
                                    QStringLiteral("Half-life"),
                                    QStringLiteral("Half-life (s)"),
                                    QStringLiteral("Abundance (%)"),
                                    QStringLiteral("Spin-parity"),
                                    QStringLiteral("S(n) (keV)"),
                                    QStringLiteral("S(p) (keV)"),
                                    QStringLiteral("Decay branches")};

// Builds the cells in kNuclideHeader order. A stays empty when the name has no numeric mass
// number, and abundance, S(n) and S(p) stay empty when the record holds zero or less.
QStringList NuclideRow(const NuclearData& data, int i) {
  const NuclideRecord& n = data.Nuclide(i);
  const QString name = Text(n.Name);
  const std::optional<int> a = MassNumberOf(Trimmed(n.Name));
  const QString halfLife = Text(n.HalfLife);
  return {name,
          QString::number(n.AtomicNumber),
          a ? QString::number(*a) : QString(),
          QString::number(IsomerNumber(name)),
          halfLife,
          HalfLifeCell(halfLife),
          Positive(n.Abundance),
          Text(n.SpinParity),
          Positive(n.Sn),
          Positive(n.Sp),
          Branches(data, i)};
}

// Both tables are indexed by EmissionKind. The second kind is headed as an endpoint energy, and
// the last kind's label column is an assignment rather than a mode.
const char* const kEnergyHeader[kEmissionKindCount] = {"Energy (keV)", "Endpoint energy (keV)", "Energy (keV)",
                                                       "Energy (keV)"};
const char* const kLabelHeader[kEmissionKindCount] = {"Mode", "Mode", "Mode", "Assignment"};

QString UncertaintyCell(const Uncertainty& u) { return QString::fromStdString(UncertaintyColumnText(u)); }

// The half-life's uncertainty in seconds: its size in the unit of the text
// scaled as the text's number is to its seconds.
QString HalfLifeUncertaintyCell(const QString& text, const Uncertainty& u) {
  // Without numbers (a limit mark, an approximation or nothing), the uncertainty text carries no
  // unit and is passed through unchanged.
  if (!u.HasNumbers()) return UncertaintyCell(u);
  const std::optional<double> seconds = HalfLifeSeconds(text);
  // The number is the first space-separated token with its leading non-digits removed, so "~1.5
  // ms" gives 1.5. For "24.1 d" the scale is 2082240 / 24.1 = 86400, and an uncertainty of 0.2
  // becomes 17280 s.
  QString number = text.trimmed().section(QLatin1Char(' '), 0, 0);
  while (!number.isEmpty() && !number[0].isDigit()) number.remove(0, 1);
  const double value = number.toDouble();
  // With no seconds, or a number that is zero or not positive, there is no scale to apply and the
  // cell stays empty.
  if (!seconds || !(value > 0)) return {};
  const double scale = *seconds / value;
  Uncertainty inSeconds = u;
  inSeconds.plus *= scale;
  inSeconds.minus *= scale;
  return UncertaintyCell(inSeconds);
}

// The header and a row with the uncertainty columns put beside their values.
QStringList WithNuclideUncertainties(QStringList row, const NuclearData& data, int i, const EvaluatedUncertainties& u) {
  const QString halfLife = Text(data.Nuclide(i).HalfLife);
  // From the back, so that the positions before stay as they are.
  row.insert(10, UncertaintyCell(u.Nuclide(i, kSpUncertainty)));
  row.insert(9, UncertaintyCell(u.Nuclide(i, kSnUncertainty)));
  row.insert(7, UncertaintyCell(u.Nuclide(i, kAbundanceUncertainty)));
  // Index 6 falls right after "Half-life (s)", so the uncertainty sits beside the seconds it is
  // expressed in, not beside the text.
  row.insert(6, HalfLifeUncertaintyCell(halfLife, u.Nuclide(i, kHalfLifeUncertainty)));
  return row;
}
// This must make the same insertions as WithNuclideUncertainties, at the same positions and in the
// same order. Otherwise the header and the rows drift apart.
QStringList NuclideHeader(bool withUncertainties) {
  QStringList header = kNuclideHeader;
  if (!withUncertainties) return header;
  header.insert(10, QStringLiteral("S(p) uncertainty (keV)"));
  header.insert(9, QStringLiteral("S(n) uncertainty (keV)"));
  header.insert(7, QStringLiteral("Abundance uncertainty (%)"));
  header.insert(6, QStringLiteral("Half-life uncertainty (s)"));
  return header;
}

// Energy, intensity (empty when not positive) and label. Alpha lines always show "a" instead of
// their label text.
QStringList LineRow(EmissionKind kind, const EmissionLine& line) {
  return {RecordNumber(line.Energy), Positive(line.Intensity), kind == kAlpha ? QStringLiteral("a") : Text(line.Label)};
}

}  // namespace

// Tries 1 to 16 significant digits and returns the first decimal that rounds to the same 6-byte
// real as the value. For example, 1332.4920000005513 gives "1332.492" at 7 digits, because every
// shorter form rounds to a different real. If no length matches, the value is written in full.
QString RecordNumber(double value) {
  if (!std::isfinite(value)) return {};
  const double held = RoundToReal6(value);
  for (int digits = 1; digits < 17; ++digits) {
    const double shorter = QString::number(value, 'g', digits).toDouble();
    if (RoundToReal6(shorter) == held) return CsvNumber(shorter);  // "1400", not "1.4e+03"
  }
  return CsvNumber(value);
}

std::optional<double> HalfLifeSeconds(const QString& halfLifeText) {
  // The whole trimmed text must match: at most one qualifier character that is neither a digit nor
  // a point, a number with an optional exponent, whitespace, then a unit. "m" means minutes, and
  // "ms" is still matched because the end anchor forces the two-letter alternative.
  static const QRegularExpression pattern(
      QStringLiteral("^[^0-9.]?\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s+(y|d|h|m|s|ms|us|ns|ps)$"));
  const QRegularExpressionMatch m = pattern.match(halfLifeText.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = m.captured(1).toDouble(&ok);
  if (!ok) return std::nullopt;
  // A year is 365.25 days, so "2 h" gives 7200 and "1 y" gives 31557600.
  static const std::array<std::pair<const char*, double>, 9> kUnits = {{{"y", 365.25 * 86400.0},
                                                                        {"d", 86400.0},
                                                                        {"h", 3600.0},
                                                                        {"m", 60.0},
                                                                        {"s", 1.0},
                                                                        {"ms", 1e-3},
                                                                        {"us", 1e-6},
                                                                        {"ns", 1e-9},
                                                                        {"ps", 1e-12}}};
  for (const auto& [unit, seconds] : kUnits)
    if (m.captured(2) == QLatin1String(unit)) {
      // 15 digits: the product's last bit is noise ("24.1 d" is 2082240 s, not 2082240.0000000002).
      return QString::number(value * seconds, 'g', 15).toDouble();
    }
  return std::nullopt;
}

// The header depends only on whether u is given, and every row gets the same insertions, so one
// table never mixes widths. Rows follow the nuclide index.
DataTable NuclideDataTable(const NuclearData& data, const EvaluatedUncertainties* u) {
  DataTable table{NuclideHeader(u != nullptr), {}};
  table.rows.reserve(data.NuclideCount());
  for (int i = 0; i < data.NuclideCount(); ++i)
    table.rows.append(u ? WithNuclideUncertainties(NuclideRow(data, i), data, i, *u) : NuclideRow(data, i));
  return table;
}

// The same rows as NuclideDataTable, limited to the index run NuclidesOfElement returns for z.
DataTable ElementNuclidesDataTable(const NuclearData& data, int z, const EvaluatedUncertainties* u) {
  DataTable table{NuclideHeader(u != nullptr), {}};
  const IndexRange run = NuclidesOfElement(data, z);
  for (int i = run.First; i < run.End; ++i)
    table.rows.append(u ? WithNuclideUncertainties(NuclideRow(data, i), data, i, *u) : NuclideRow(data, i));
  return table;
}

TableResult EmissionDataTable(const NuclearData& data, const std::filesystem::path& dataDir, int i, EmissionKind kind,
                              bool byEnergy, const SourceView& source, const EvaluatedUncertainties* u) {
  TableResult result;
  result.table.header = {QLatin1String(kEnergyHeader[kind]), QStringLiteral("Intensity (%)"),
                         QLatin1String(kLabelHeader[kind])};
  // Inserting at 2 before 1 yields energy, energy uncertainty, intensity, intensity uncertainty,
  // label.
  if (u) {
    result.table.header.insert(2, QStringLiteral("Intensity uncertainty (%)"));
    result.table.header.insert(1, QStringLiteral("Energy uncertainty (keV)"));
  }
  const bool withDescendants = source.WithDescendants();
  if (withDescendants) result.table.header.append(QStringLiteral("Emitter"));
  const std::vector<SourceMember> members = SourceMembers(data, i, source);
  const SourceLinesResult read = ReadSourceLines(dataDir, data, kind, members);
  if (!read.ok()) {
    result.error = QString::fromStdString(read.error);
    return result;
  }
  // The uncertainty entries are read for the same members as the lines and are matched to them by
  // position in read.lines.
  const LineUncertaintyRead sizes = u ? ReadSourceLineUncertainties(*u, data, kind, members) : LineUncertaintyRead{};
  if (!sizes.ok()) {
    result.error = QString::fromStdString(sizes.error);
    return result;
  }
  // The page orders its lines by their text, last first: keep that order.
  std::vector<std::pair<QString, const SourceLine*>> lines;
  lines.reserve(read.lines.size());
  for (const SourceLine& l : read.lines) {
    // The sort key is the page's own line text, with a point as separator and the same
    // energy/intensity choice. With descendants the emitter name is appended, so equal lines are
    // ordered by emitter as on the page.
    QString text =
        EmissionLineText(kind, l.line.Energy, l.line.Intensity, FromRecord(l.line.Label), byEnergy, QLatin1Char('.'));
    if (withDescendants) text += QStringLiteral("\t   ") + Text(data.Nuclide(l.emitter).Name);
    lines.emplace_back(text, &l);
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& c) { return a.first.compare(c.first, Qt::CaseInsensitive) < 0; });
  // Walking the ascending, case-insensitive sort backwards gives the page's last-first order. The
  // stable sort keeps equal texts in reading order.
  for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
    QStringList row = LineRow(kind, it->second->line);
    if (u) {
      // The line's index is found by pointer difference. This is valid because `lines` points into
      // read.lines, which is not changed after it is filled. A line without an uncertainty entry
      // gets an empty LineUncertainty.
      const std::size_t k = std::size_t(it->second - read.lines.data());
      const LineUncertainty none;
      const LineUncertainty& s = k < sizes.lines.size() ? sizes.lines[k] : none;
      row.insert(2, UncertaintyCell(s.intensity));
      row.insert(1, UncertaintyCell(s.energy));
    }
    if (withDescendants) row.append(Text(data.Nuclide(it->second->emitter).Name));
    result.table.rows.append(row);
  }
  return result;
}

// Opens the emission file once and reuses it for every found nuclide. Indices outside the table
// are skipped. A failed read returns at once with the rows built so far and the error.
TableResult SearchResultsDataTable(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
                                   const SearchBounds& bounds, const std::vector<int>& found, bool withDescendants) {
  TableResult result;
  result.table.header = {QStringLiteral("Nuclide"), QStringLiteral("Z"), QLatin1String(kEnergyHeader[kind]),
                         QStringLiteral("Intensity (%)"), QLatin1String(kLabelHeader[kind])};
  if (withDescendants) result.table.header.append(QStringLiteral("Emitter"));
  EmissionFile file;
  if (!file.Open(dataDir, kind)) {
    result.error = QString::fromStdString(file.error());
    return result;
  }
  for (const int i : found) {
    if (i < 0 || i >= data.NuclideCount()) continue;
    const NuclideRecord& n = data.Nuclide(i);
    // Without descendants only the nuclide's own lines are read. With them, its equilibrium
    // members are read, and each line also names the member that emits it.
    const SourceLinesResult read =
        ReadSourceLines(file, data, kind, withDescendants ? EquilibriumMembers(data, i) : OwnMembers(i));
    if (!read.ok()) {
      result.error = QString::fromStdString(read.error);
      return result;
    }
    for (const SourceLine& l : read.lines)
      if (LineMatches(l.line, bounds)) {
        QStringList cells = QStringList{Text(n.Name), QString::number(n.AtomicNumber)} + LineRow(kind, l.line);
        if (withDescendants) cells.append(Text(data.Nuclide(l.emitter).Name));
        result.table.rows.append(cells);
      }
  }
  return result;
}

// Rows follow the chain walk, so the order and the set of followed branches match the chain view
// for the same threshold. An incomplete walk still yields its members, and the problem text goes
// to error.
TableResult SeriesDataTable(const NuclearData& data, int i, int threshold) {
  TableResult result;
  result.table.header = {QStringLiteral("Member"),       QStringLiteral("Generation"),
                         QStringLiteral("Parent"),       QStringLiteral("Branch from parent (%)"),
                         QStringLiteral("Decay mode"),   QStringLiteral("Half-life"),
                         QStringLiteral("Half-life (s)")};
  const SeriesWalk walk = ChainWalk(data, i, threshold);
  for (const SeriesMember& m : walk.members) {
    const NuclideRecord& n = data.Nuclide(m.nuclide);
    QString parent, percent, mode;
    // Only the root lacks a parent, so its parent, percent and mode cells stay empty.
    if (m.parent >= 0 && m.branch >= 0) {
      parent = Text(data.Nuclide(walk.members[std::size_t(m.parent)].nuclide).Name);
      const BranchRecord& branch = data.Branch(m.branch);
      // Only the numeric percent is used, so the locale of the label does not matter. A fraction
      // too short or unreadable counts as 100.
      percent = CsvNumber(BranchPercent(branch.Fraction, BranchView::Chain).percent);
      mode = Text(branch.DecayMode);
    }
    const QString halfLife = Text(n.HalfLife);
    result.table.rows.append(
        {Text(n.Name), QString::number(m.depth), parent, percent, mode, halfLife, HalfLifeCell(halfLife)});
  }
  result.error = walk.problem;
  return result;
}

// Parses the rendered density page. A line not ending in the unit is a group heading (blank lines
// are ignored). Otherwise the last space-separated token is the value and the rest is the
// substance. For example, "  Water  1000  kg/m³" gives group so far, "Water" and 1000. Rows whose
// value is not a number are skipped.
DataTable DensityDataTable() {
  DataTable table{{QStringLiteral("Group"), QStringLiteral("Substance"), QStringLiteral("Density (kg/m3)")}, {}};
  // The page's rows are "  name  value  kg/m3" under the group headings.
  const QString unit = QStringLiteral("  kg/m") + QChar(0x00B3);
  QString group;
  for (const RichLine& line : BuildDensityTable().lines) {
    if (!line.text.endsWith(unit)) {
      if (!line.text.trimmed().isEmpty()) group = line.text.trimmed();
      continue;
    }
    const QString body = line.text.chopped(unit.size()).trimmed();
    const QString value = body.section(QLatin1Char(' '), -1);
    bool ok = false;
    const double density = value.toDouble(&ok);
    if (!ok) continue;
    table.rows.append({group, body.chopped(value.size()).trimmed(), CsvNumber(density)});
  }
  return table;
}

TableResult AbundanceDataTable(const NuclearData& data, AbundanceColumn column) {
  TableResult result;
  result.table.header = {QStringLiteral("Element"), QStringLiteral("Z"), QStringLiteral("Solar system (%)"),
                         QStringLiteral("Earth surface (mg/kg)"), QStringLiteral("Earth ocean (mg/L)")};
  // The page reports a text that is not a number; so does the table.
  const AbundanceTable page = BuildAbundanceTable(data, column, QLatin1Char('.'));
  if (!page.error.isEmpty()) {
    result.error = page.error;
    return result;
  }
  struct Entry {
    int z;
    std::array<double, 3> values;  // -1: not given
  };
  std::vector<Entry> entries;
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    Entry entry{z, {}};
    const StoredText<10>* texts[3] = {&e.SolarAbundance, &e.SurfaceAbundance, &e.OceanAbundance};
    // A text shorter than 2 characters counts as not given, stored as -1. That value sorts below
    // every given value and shows as an empty cell through Positive.
    for (std::size_t c = 0; c < 3; ++c) entry.values[c] = texts[c]->size() < 2 ? -1 : Text(*texts[c]).toDouble();
    entries.push_back(entry);
  }
  // The column's value less one selects the slot, so a column of 2 sorts on the surface values.
  // The sort is descending and stable, so ties keep Z order.
  const std::size_t key = std::size_t(int(column) - 1);
  std::stable_sort(entries.begin(), entries.end(),
                   [key](const Entry& a, const Entry& b) { return a.values[key] > b.values[key]; });
  for (const Entry& e : entries)
    result.table.rows.append({Text(data.Element(e.z).Name), QString::number(e.z), Positive(e.values[0]),
                              Positive(e.values[1]), Positive(e.values[2])});
  return result;
}

}  // namespace halvora
