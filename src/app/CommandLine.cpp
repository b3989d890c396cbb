/*
 * Runs the program without a window. ParseCommandLine reads the arguments into a CommandLine.
 * RunHeadless loads the record set and hands the --dump or --render words to RunMode, which picks
 * an entry of the mode table by dump flag and name. A mode checks its words with the readers of
 * CommandArguments and prints a page or a CSV table, or saves a picture; a BadArgument thrown
 * anywhere in a mode becomes exit status 2 with that mode's usage line. ParseCommandLine returns
 * -1 when the program should go on, and an exit status when it has already answered or refused.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include "app/CommandArguments.h"
#include "app/ElementPage.h"
#include "app/NuclidePages.h"
#include "app/PageFormat.h"
#include "app/Progeny.h"
#include "app/ReferenceTables.h"
#include "calc/CalcDump.h"
#include "calc/DecayGraph.h"
#include "chain/Inventory.h"
#include "chain/InventoryDump.h"
#include "chain/SourceView.h"
#include "charts/NuclideChart.h"
#include "charts/PeriodicTable.h"
#include "data/NuclearData.h"
#include "data/NuclideValues.h"
#include "data/RecordSetStamp.h"
#include "data/Records.h"
#include "search/SearchDump.h"
#include "search/SearchRules.h"
#include "series/SeriesModes.h"
#include "series/SeriesWalk.h"
#include "tables/TableExport.h"

namespace halvora {

namespace {

// One mode of --dump or --render: its name, the words it takes (for the
// usage line), how many, whether it writes a table (and so takes --format
// csv), and what it does with them.
struct Mode {
  // True for a --dump page, false for a --render drawing. "series" and "inventory" names occur on
  // both sides, so the pair of flag and name selects a mode.
  bool dump;
  const char* name;
  // The usage text shown after the name; an empty string adds nothing to the usage line.
  const char* words;
  // Bounds on the number of words after the mode name. RunMode checks them before run is called,
  // so a mode may index args up to fewest - 1 without checking.
  int fewest;
  int most;
  // RunMode refuses --format csv for a mode whose table is false.
  bool table;
  // Returns an exit status and may throw BadArgument, which RunMode turns into status 2.
  std::function<int(const ModeContext&, const QStringList&)> run;
};

// These are pages 2..5 of --dump nuclide. A page indexes kEmissionKinds as page - 2, so both lists
// must keep the same order.
const QStringList kEmissionPages = {QStringLiteral("alphas"), QStringLiteral("betas"), QStringLiteral("gammas"),
                                    QStringLiteral("xrays")};

// Throws BadArgument for any format other than text or csv, so every table mode refuses a bad
// --format as soon as it asks.
bool WantsCsv(const ModeContext& c) { return CsvFormatArgument(c.format); }

int WriteCsv(const ModeContext& c, const DataTable& table) {
  c.out << CsvText(table);
  return kExitOk;
}

// A table, or its error on standard error and status 1 (what was read is still written).
int WriteCsv(const ModeContext& c, const TableResult& result) {
  // Any error gives status 1. Only an error that came with no rows at all writes nothing to
  // standard output.
  if (!result.error.isEmpty() && result.table.rows.isEmpty()) {
    c.err << "halvora: " << result.error << '\n';
    return kExitFailed;
  }
  WriteCsv(c, result.table);
  if (result.error.isEmpty()) return kExitOk;
  // Flushing the output first puts the partial table ahead of the error when both streams go to
  // the same terminal.
  c.out.flush();
  c.err << "halvora: " << result.error << '\n';
  return kExitFailed;
}

int DumpElement(const ModeContext& c, const QStringList& args) {
  // Atomic numbers run 1..kElementCount; "0" or "abc" is refused with that range in the message.
  const int z = IntegerArgument(args[0], 1, kElementCount, QStringLiteral("atomic number"));
  c.out << BuildElementPage(c.data, z).page.PlainText() << '\n';
  return kExitOk;
}

// The source of --descendants: own lines when it is not given.
SourceView DescendantsArgument(const ModeContext& c) {
  if (c.descendants.isEmpty()) return {};
  const std::optional<SourceView> view = SourceViewFromText(c.descendants);
  if (!view)
    throw BadArgument(
        QStringLiteral("cannot read \"%1\" after --descendants: \"equilibrium\" or a source age, a number not below 0 "
                       "and a unit (y, d, h, m, s, ms, us, ns, ps), such as \"30 d\"")
            .arg(c.descendants));
  return *view;
}

int DumpNuclide(const ModeContext& c, const QStringList& args) {
  const int i = NuclideArgument(c.data, args[0]);
  // Page indices are 0 for properties, 1 for ref and 2..5 for the emission kinds. Without a second
  // word the page is properties.
  const int page = ChoiceArgument(args.value(1, QStringLiteral("properties")),
                                  QStringList{QStringLiteral("properties"), QStringLiteral("ref")} + kEmissionPages,
                                  QStringLiteral("nuclide page"));
  // This is read before the page check, so a malformed --descendants is reported even for the
  // properties page.
  const SourceView source = DescendantsArgument(c);
  if (!c.descendants.isEmpty() && page < 2)
    throw BadArgument(QStringLiteral("--descendants is for the emission pages (alphas, betas, gammas, xrays)"));
  bool byEnergy = true;
  // Without --sort, emission lines are ordered by energy.
  if (!c.sort.isEmpty())
    byEnergy = ChoiceArgument(c.sort, {QStringLiteral("energy"), QStringLiteral("intensity")},
                              QStringLiteral("order for --sort")) == 0;
  if (WantsCsv(c)) {
    if (page == 1)
      throw BadArgument(QStringLiteral("the reference page is not a table; --format csv needs another page"));
    if (page == 0) {
      DataTable one = NuclideDataTable(c.data, c.uncertainties);
      // Keeps only row i, taken as the named nuclide's row of the full table.
      one.rows = {one.rows.at(i)};
      return WriteCsv(c, one);
    }
    return WriteCsv(c, EmissionDataTable(c.data, c.dataDir, i, kEmissionKinds[std::size_t(page - 2)], byEnergy, source,
                                         c.uncertainties));
  }
  if (page == 0) {
    c.out << BuildNuclideProperties(c.data, i, UserDecimalSeparator(), c.uncertainties).PlainText() << '\n';
  } else if (page == 1) {
    c.out << BuildReferencePage().PlainText() << '\n';
  } else {
    // The page is printed even when its emissions could not all be read; the error and status 1
    // follow it.
    const EmissionPage e = BuildEmissionPage(c.data, c.dataDir, i, kEmissionKinds[std::size_t(page - 2)], byEnergy,
                                             UserDecimalSeparator(), source, c.uncertainties);
    c.out << e.page.PlainText() << '\n';
    if (!e.error.isEmpty()) {
      c.err << "halvora: " << e.error << '\n';
      return kExitFailed;
    }
  }
  return kExitOk;
}

int DumpDensities(const ModeContext& c, const QStringList&) {
  if (WantsCsv(c)) return WriteCsv(c, DensityDataTable());
  c.out << BuildDensityTable().PlainText() << '\n';
  return kExitOk;
}

int DumpAbundance(const ModeContext& c, const QStringList& args) {
  const int column = ChoiceArgument(
      args[0], {QStringLiteral("solar"), QStringLiteral("surface"), QStringLiteral("ocean")}, QStringLiteral("table"));
  // The choice is shifted by one: solar, surface and ocean become AbundanceColumn values 1, 2 and
  // 3, in that order.
  if (WantsCsv(c)) return WriteCsv(c, AbundanceDataTable(c.data, static_cast<AbundanceColumn>(column + 1)));
  const AbundanceTable table =
      BuildAbundanceTable(c.data, static_cast<AbundanceColumn>(column + 1), UserDecimalSeparator());
  // On an error the text page prints nothing to standard output and returns status 1.
  if (!table.error.isEmpty()) {
    c.err << "halvora: " << table.error << '\n';
    return kExitFailed;
  }
  c.out << table.page.PlainText() << '\n';
  return kExitOk;
}

int DumpDecayMode(const ModeContext& c, const QStringList& args) {
  const DecayArguments a = DecayArgumentsFrom(args);
  return DumpDecay(a, c.out, c.err);
}

int DumpDatesMode(const ModeContext& c, const QStringList& args) {
  // Day, month and year may be separated by "/", "." or "-". Each date must split into exactly
  // three parts, read in the system's day/month order.
  static const QRegularExpression kSeparators(QStringLiteral("[/.\\-]"));
  const bool dayFirst = SystemDayFirst();
  const QString order = dayFirst ? QStringLiteral("d/m/y") : QStringLiteral("m/d/y");
  const QStringList start = args[0].split(kSeparators);
  const QStringList end = args[1].split(kSeparators);
  if (start.size() != 3)
    throw BadArgument(QStringLiteral("the starting date \"%1\" is not %2, the order of the system's date format")
                          .arg(args[0], order));
  if (end.size() != 3)
    throw BadArgument(
        QStringLiteral("the final date \"%1\" is not %2, the order of the system's date format").arg(args[1], order));
  // The six fields are passed on as text; dayFirst tells DumpDates which of the first two is the
  // day.
  return DumpDates(dayFirst, SystemDateSeparator(), {start[0], start[1], start[2], end[0], end[1], end[2]}, c.out,
                   c.err);
}

int DumpSearchMode(const ModeContext& c, const QStringList& args) {
  // There are five spellings for four kinds; the min below folds "x-ray", the last choice, onto
  // kXray.
  const int kind = ChoiceArgument(args[0],
                                  {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"),
                                   QStringLiteral("xray"), QStringLiteral("x-ray")},
                                  QStringLiteral("emission kind"));
  // CheckSearchInput checks the three numeric words together, and its problem message becomes the
  // BadArgument text.
  const SearchInputCheck input = CheckSearchInput(args[1], args[2], args[3]);
  if (!input.ok()) throw BadArgument(input.problem->message);
  const EmissionKind emission = static_cast<EmissionKind>(std::min(kind, int(kXray)));
  const SourceView source = DescendantsArgument(c);
  // Only the equilibrium form is accepted. The search receives just whether descendants are
  // included, so a source age is refused rather than ignored.
  if (source.mode == SourceMode::Age)
    throw BadArgument(QStringLiteral("the search takes descendants in equilibrium only; give --descendants alone"));
  const bool withDescendants = source.WithDescendants();
  if (WantsCsv(c)) return DumpSearchCsv(c.data, c.dataDir, emission, input.bounds, c.out, c.err, withDescendants);
  return DumpSearch(c.data, c.dataDir, emission, input.bounds, c.out, c.err, withDescendants);
}

int DumpSeriesMode(const ModeContext& c, const QStringList& args) {
  if (WantsCsv(c)) {
    const int i = NuclideArgument(c.data, args[0]);
    // An incomplete series is still written row by row. Its error is prefixed with the word naming
    // the series, and the status is 1.
    TableResult result = SeriesDataTable(c.data, i, kFilterOffThreshold);
    if (!result.error.isEmpty())
      result.error = QStringLiteral("the series of %1 is incomplete: %2").arg(args[0], result.error);
    return WriteCsv(c, result);
  }
  // A bad name throws from NuclideArgument before DumpSeries starts.
  return DumpSeries(c.data, NuclideArgument(c.data, args[0]), c.out, c.err);
}

int DumpNuclidesMode(const ModeContext& c, const QStringList&) {
  const DataTable table = NuclideDataTable(c.data, c.uncertainties);
  if (WantsCsv(c)) return WriteCsv(c, table);
  c.out << TabSeparatedText(table);
  return kExitOk;
}

int RenderDecayGraphMode(const ModeContext& c, const QStringList& args) {
  // args[0] is the picture file; the remaining words are the same as for --dump decay.
  const DecayArguments a = DecayArgumentsFrom(args.mid(1));
  DecayGraphRequest request;
  QString error;
  // A request the graph cannot draw is reported as a bad argument, so the user also sees the usage
  // line.
  if (!MakeDecayGraphRequest(a, request, error)) throw BadArgument(error);
  return RenderDecayGraph(request, args[0], c.err);
}

int RenderSeriesMode(const ModeContext& c, const QStringList& args) {
  const int nuclide = NuclideArgument(c.data, args[0]);
  const int view =
      ChoiceArgument(args[1], {QStringLiteral("chain"), QStringLiteral("chart")}, QStringLiteral("series view"));
  const QSize size = args.size() > 3 ? PictureSizeArgument(args[3]) : QSize(575, 470);
  return RenderSeries(c.data, nuclide, view == 0 ? SeriesViewKind::Chain : SeriesViewKind::Chart, args[2], size, c.err);
}

int RenderPeriodicTableMode(const ModeContext& c, const QStringList& args) {
  // Without this check, a first word such as "-x" would be taken as the name of the picture file.
  if (args[0].startsWith(QLatin1Char('-'))) throw BadArgument(QStringLiteral("unknown option \"%1\"").arg(args[0]));
  return RenderPeriodicTable(c.data, args[0], c.err);
}

// TIME NAME AMOUNT UNIT [NAME AMOUNT UNIT ...] of the inventory modes.
struct InventoryArguments {
  double seconds = 0;
  std::vector<InventoryEntry> entries;
};

InventoryArguments InventoryArgumentsFrom(const NuclearData& data, const QStringList& words) {
  // Valid word counts are 4, 7, 10 and so on: the time followed by whole triples. Five words are
  // refused because (5 - 1) % 3 = 1.
  if (words.size() < 4 || (words.size() - 1) % 3 != 0)
    throw BadArgument(QStringLiteral("expected a decay time, then a nuclide, an amount and a unit, once or more"));
  InventoryArguments a;
  const auto seconds = DecayTimeSeconds(words[0]);
  if (!seconds)
    throw BadArgument(
        QStringLiteral("cannot read the decay time \"%1\": a number not below 0 and a unit (y, d, h, m, s, ms, us, "
                       "ns, ps), such as \"30 d\"")
            .arg(words[0]));
  a.seconds = *seconds;
  if (a.seconds > kLongestDecaySeconds)
    throw BadArgument(QStringLiteral("the decay time \"%1\" is longer than 1E30 y").arg(words[0]));
  // k steps over the triples. Because the count check above leaves only complete triples, the k +
  // 2 bound never drops one.
  for (qsizetype k = 1; k + 2 < words.size(); k += 3) {
    InventoryEntry e;
    e.nuclide = NuclideArgument(data, words[k]);
    e.amount = NumberArgument(words[k + 1], QStringLiteral("amount of %1").arg(words[k]));
    // Zero is allowed; only negative amounts are refused, since NumberArgument has already ensured
    // the value is finite.
    if (e.amount < 0)
      throw BadArgument(QStringLiteral("the amount \"%1\" of %2 is below 0").arg(words[k + 1], words[k]));
    const auto unit = AmountUnitFromText(words[k + 2]);
    if (!unit)
      throw BadArgument(
          QStringLiteral("unknown unit \"%1\" (%2)").arg(words[k + 2], AmountUnitNames().join(QStringLiteral(", "))));
    e.unit = *unit;
    a.entries.push_back(e);
  }
  return a;
}

// The calculation of the inventory: mass units without the per-nuclide value
// file fail (exit 1), the other faults of an entry are bad arguments.
std::unique_ptr<InventoryCalculation> InventoryOf(const ModeContext& c, const InventoryArguments& a,
                                                  NuclideValues& values) {
  // The values are loaded before the entries are looked at. A failed load only matters once some
  // entry uses a mass unit.
  LoadNuclideValues(c.dataDir, c.data, values);
  for (const InventoryEntry& e : a.entries)
    if (IsMassUnit(e.unit) && !values.IsLoaded()) {
      c.err << "halvora: mass units are unavailable: " << QString::fromStdString(values.Unavailable()) << '\n';
      return nullptr;
    }
  // An InventoryError from the calculation is treated as a fault in the user's entries and
  // rethrown as BadArgument, which gives status 2.
  try {
    return std::make_unique<InventoryCalculation>(c.data, values, a.entries);
  } catch (const InventoryError& e) {
    throw BadArgument(e.message());
  }
}

int DumpInventoryMode(const ModeContext& c, const QStringList& args) {
  const InventoryArguments a = InventoryArgumentsFrom(c.data, args);
  NuclideValues values;
  const auto calc = InventoryOf(c, a, values);
  if (!calc) return kExitFailed;
  // The inventory takes the flag itself, not the uncertainty files that ModeContext may carry.
  calc->SetWithUncertainties(c.uncertaintiesAsked);
  if (WantsCsv(c)) return WriteCsv(c, InventoryDataTable(calc->At(a.seconds)));
  c.out << InventoryTable(calc->At(a.seconds));
  return kExitOk;
}

int RenderInventoryGraphMode(const ModeContext& c, const QStringList& args) {
  const InventoryArguments a = InventoryArgumentsFrom(c.data, args.mid(1));
  // The !(x > 0) form also refuses NaN. A zero decay time is accepted for the table but not for a
  // graph.
  if (!(a.seconds > 0)) throw BadArgument(QStringLiteral("the decay time of a graph must be above 0"));
  NuclideValues values;
  const auto calc = InventoryOf(c, a, values);
  if (!calc) return kExitFailed;
  // The inventory graph is always drawn at 800 by 500 pixels.
  return RenderInventoryGraph(*calc, a.seconds, args[0], QSize(800, 500), c.err);
}

ChartScroll ScrollArgument(const NuclearData& data, const QString& word) {
  // At most nine digits each keeps toInt from overflowing. Negative positions cannot match the
  // pattern, so only the upper bounds need checking.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9}),(\\d{1,9})$"));
  const QRegularExpressionMatch match = pattern.match(word);
  if (!match.hasMatch()) throw BadArgument(QStringLiteral("\"%1\" is not a scroll position B,S").arg(word));
  ChartScroll scroll;
  scroll.bot = match.captured(1).toInt();
  scroll.side = match.captured(2).toInt();
  // The mass bound depends on the loaded data, while the atomic-number bound is fixed.
  const int massMax = ChartMassScrollMax(data);
  if (scroll.bot > massMax)
    throw BadArgument(QStringLiteral("the mass scroll position %1 is outside 0..%2").arg(scroll.bot).arg(massMax));
  if (scroll.side > kChartZScrollMax)
    throw BadArgument(
        QStringLiteral("the atomic-number scroll position %1 is outside 0..%2").arg(scroll.side).arg(kChartZScrollMax));
  return scroll;
}

// FILE.png [WIDTHxHEIGHT] [--scroll B,S]; the scroll position may also
// come as the option --scroll of the whole command line.
int RenderChartMode(const ModeContext& c, const QStringList& args) {
  QString file;
  std::optional<QSize> size;
  std::optional<ChartScroll> scroll;
  // Both places a scroll can come from share this setter, so a global --scroll together with one
  // among the mode words counts as given twice.
  const auto setScroll = [&](const QString& text) {
    if (scroll) throw BadArgument(QStringLiteral("--scroll given twice"));
    scroll = ScrollArgument(c.data, text);
  };
  // The global option is applied first; a second --scroll among the mode words then throws.
  if (!c.scroll.isEmpty()) setScroll(c.scroll);
  for (int k = 0; k < args.size(); ++k) {
    const QString& word = args[k];
    if (word == QLatin1String("--scroll")) {
      if (k + 1 >= args.size()) throw BadArgument(QStringLiteral("--scroll needs B,S"));
      setScroll(args[++k]);
    } else if (word.startsWith(QLatin1String("--scroll="))) {
      // 9 is the length of "--scroll=".
      setScroll(word.mid(9));
    } else if (word.startsWith(QLatin1Char('-'))) {
      throw BadArgument(QStringLiteral("unknown option \"%1\"").arg(word));
    } else if (file.isEmpty()) {
      file = word;
    } else if (!size) {
      size = PictureSizeArgument(word);
    } else {
      throw BadArgument(QStringLiteral("unexpected argument \"%1\"").arg(word));
    }
  }
  if (file.isEmpty()) throw BadArgument(QStringLiteral("no output file given"));
  // Missing values fall back to kChartDefaultSize and a default-constructed ChartScroll.
  return RenderChart(c.data, file, size.value_or(kChartDefaultSize), scroll.value_or(ChartScroll{}), c.err);
}

// An inventory of up to 1000 nuclides.
constexpr int kMostInventoryWords = 1 + 3 * 1000;

const std::vector<Mode>& Modes() {
  // RunMode takes the first entry whose flag and name match. The counts of the render modes
  // include the file name, so inventory-graph allows kMostInventoryWords + 1 words.
  static const std::vector<Mode> modes = {
      {true, "element", "Z", 1, 1, false, DumpElement},
      {true, "nuclide",
       "NAME [properties|alphas|betas|gammas|xrays|ref] [--sort energy|intensity] [--descendants equilibrium|AGE] "
       "[--uncertainties]",
       1, 2, true, DumpNuclide},
      {true, "nuclides", "[--uncertainties]", 0, 0, true, DumpNuclidesMode},
      {true, "densities", "", 0, 0, true, DumpDensities},
      {true, "abundance", "solar|surface|ocean", 1, 1, true, DumpAbundance},
      {true, "decay", "HALFLIFE A0 [Y D H M S]", 2, 7, false, DumpDecayMode},
      {true, "dates", "D1 D2", 2, 2, false, DumpDatesMode},
      {true, "search", "alpha|beta|gamma|xray E R P [--descendants]", 4, 4, true, DumpSearchMode},
      {true, "series", "NAME", 1, 1, true, DumpSeriesMode},
      {true, "inventory", "TIME NAME AMOUNT UNIT [NAME AMOUNT UNIT ...] [--uncertainties]", 4, kMostInventoryWords,
       true, DumpInventoryMode},
      {false, "decay-graph", "FILE.png HALFLIFE A0 [Y D H M S]", 3, 8, false, RenderDecayGraphMode},
      {false, "series", "NAME chain|chart FILE.png [WIDTHxHEIGHT]", 3, 4, false, RenderSeriesMode},
      {false, "periodic-table", "FILE.png", 1, 1, false, RenderPeriodicTableMode},
      {false, "chart", "FILE.png [WIDTHxHEIGHT] [--scroll B,S]", 1, 5, false, RenderChartMode},
      {false, "inventory-graph", "FILE.png TIME NAME AMOUNT UNIT [NAME AMOUNT UNIT ...]", 5, kMostInventoryWords + 1,
       false, RenderInventoryGraphMode},
  };
  return modes;
}

// The pages that show the evaluated uncertainties with --uncertainties.
bool TakesUncertainties(const QString& name) {
  return name == QLatin1String("nuclide") || name == QLatin1String("nuclides") || name == QLatin1String("inventory");
}

QString UsageLine(const Mode& m) {
  // For example, the periodic-table entry gives "halvora --render periodic-table FILE.png".
  QString line = QStringLiteral("halvora %1 %2").arg(m.dump ? "--dump" : "--render", m.name);
  // *m.words tests for an empty string, so the line of a mode without words ends at its name.
  if (*m.words) line += QLatin1Char(' ') + QLatin1String(m.words);
  if (m.table) line += QStringLiteral(" [--format text|csv]");
  return line;
}

int Usage(QTextStream& err, const QString& problem) {
  // Prints the full list of modes after the problem and returns status 2 for the caller to pass
  // on.
  err << "halvora: " << problem << "\nUsage:\n" << ModeUsage();
  err.flush();
  return kExitBadArgument;
}

}  // namespace

QString ModeUsage() {
  QString text = QStringLiteral("  halvora [--data-dir DIR] [--quit-after-startup]\n");
  for (const Mode& m : Modes()) text += QStringLiteral("  ") + UsageLine(m) + QLatin1Char('\n');
  text += QStringLiteral("  halvora --export-progeny FILE\n");
  return text;
}

int RunMode(const ModeContext& context, bool dump, const QStringList& words) {
  // value(0) gives an empty name for an empty list; that name matches no mode and ends in Usage.
  const QString name = words.value(0);
  for (const Mode& m : Modes()) {
    if (m.dump != dump || name != QLatin1String(m.name)) continue;
    const QStringList args = words.mid(1);
    try {
      // These option checks run before the word count, so a misplaced option is reported first.
      if (!context.descendants.isEmpty() && name != QLatin1String("nuclide") && name != QLatin1String("search"))
        throw BadArgument(QStringLiteral("--descendants is for --dump nuclide and --dump search"));
      if (context.uncertaintiesAsked && !TakesUncertainties(name))
        throw BadArgument(QStringLiteral("--uncertainties is for --dump nuclide, nuclides and inventory"));
      // The message shows the mode's words, or says that the mode takes none.
      if (args.size() < m.fewest || args.size() > m.most)
        throw BadArgument(m.fewest == m.most && m.fewest == 0
                              ? QStringLiteral("%1 takes no words").arg(name)
                              : QStringLiteral("%1 takes %2").arg(name, QLatin1String(m.words)));
      if (CsvFormatArgument(context.format) && !m.table)
        throw BadArgument(QStringLiteral("%1 is not a table; --format csv is for the tabular pages").arg(name));
      const int status = m.run(context, args);
      context.out.flush();
      // A mode that returns status 2 without throwing also gets its usage line.
      if (status == kExitBadArgument) context.err << "usage: " << UsageLine(m) << '\n';
      context.err.flush();
      return status;
    } catch (const BadArgument& e) {
      // Flushing the output first keeps anything the mode already printed ahead of the error.
      context.out.flush();
      context.err << "halvora: " << e.message() << "\nusage: " << UsageLine(m) << '\n';
      context.err.flush();
      return kExitBadArgument;
    }
  }
  return Usage(context.err, dump ? QStringLiteral("unknown page for --dump: %1").arg(name)
                                 : QStringLiteral("unknown drawing for --render: %1").arg(name));
}

int ParseCommandLine(const QStringList& arguments, CommandLine& result, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Halvora: radioactive decay data reference"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Read the record files from <dir>."),
                                   QStringLiteral("dir"));
  const QCommandLineOption quit(QStringLiteral("quit-after-startup"),
                                QStringLiteral("Exit right after the main window's first show."));
  const QCommandLineOption dump(QStringLiteral("dump"), QStringLiteral("Print the plain text of a page."));
  const QCommandLineOption render(QStringLiteral("render"), QStringLiteral("Save a drawing as a PNG file."));
  const QCommandLineOption sort(QStringLiteral("sort"),
                                QStringLiteral("Emission order for --dump: energy or intensity."),
                                QStringLiteral("order"));
  const QCommandLineOption scroll(QStringLiteral("scroll"), QStringLiteral("Scroll positions B,S for --render chart."),
                                  QStringLiteral("B,S"));
  const QCommandLineOption format(QStringLiteral("format"),
                                  QStringLiteral("Output of the tabular --dump pages: text or csv."),
                                  QStringLiteral("format"));
  const QCommandLineOption progeny(QStringLiteral("export-progeny"),
                                   QStringLiteral("Write the decay branches with their predicted daughters to <file>."),
                                   QStringLiteral("file"));
  const QCommandLineOption uncertainties(QStringLiteral("uncertainties"),
                                         QStringLiteral("Print the --dump pages with the evaluated uncertainties."));
  for (const auto& o : {dataDir, quit, dump, render, sort, scroll, format, progeny, uncertainties}) parser.addOption(o);
  parser.addPositionalArgument(QStringLiteral("args"), QStringLiteral("The words of --dump or --render."),
                               QStringLiteral("[args...]"));

  // --descendants takes a value only when one follows ("equilibrium" or an
  // age such as "30 d", also given as two words); alone it means equilibrium.
  // The parser knows no options with an optional value: it is taken out here.
  QStringList rest;
  bool descendantsGiven = false;
  // A negative number ("-5", "-.5") is an argument, not a short option: it
  // passes the parser as a stand-in and is put back afterwards.
  QStringList negatives;
  // The marker is the 0x1F character followed by the word's index in negatives; the first negative
  // word becomes 0x1F then "0".
  const auto standIn = [](qsizetype k) { return QStringLiteral("\x1F%1").arg(k); };
  const auto putBack = [&](const QString& word) {
    // Words without the marker come back unchanged. Every value taken from the parser passes
    // through here before use.
    return word.startsWith(QChar(0x1F)) ? negatives.value(word.mid(1).toLongLong()) : word;
  };
  for (qsizetype k = 0; k < arguments.size(); ++k) {
    const QString& word = arguments[k];
    // Word 0 is the program name. "-5" and "-.5" qualify here, while "-x" and "-." do not, so real
    // short options still reach the parser.
    if (k > 0 && word.size() > 1 && word[0] == QLatin1Char('-') &&
        (word[1].isDigit() || (word[1] == QLatin1Char('.') && word.size() > 2 && word[2].isDigit()))) {
      rest.append(standIn(negatives.size()));
      negatives.append(word);
      continue;
    }
    // Word 0 and every word other than --descendants go to the parser as they are.
    if (k == 0 || (word != QLatin1String("--descendants") && !word.startsWith(QLatin1String("--descendants=")))) {
      rest.append(word);
      continue;
    }
    if (descendantsGiven) return Usage(err, QStringLiteral("--descendants given twice."));
    descendantsGiven = true;
    result.descendants = QStringLiteral("equilibrium");
    if (word.startsWith(QLatin1String("--descendants="))) {
      // 14 is the length of "--descendants=". An explicit value is kept even if it cannot be read,
      // so DescendantsArgument reports it later.
      result.descendants = word.mid(14);
    } else if (k + 1 < arguments.size() && SourceViewFromText(arguments[k + 1])) {
      result.descendants = arguments[++k];
    } else if (k + 2 < arguments.size() && SourceViewFromText(arguments[k + 1] + QLatin1Char(' ') + arguments[k + 2])) {
      result.descendants = arguments[k + 1] + QLatin1Char(' ') + arguments[k + 2];
      k += 2;
    }
  }
  const QCommandLineOption descendants(QStringLiteral("descendants"),
                                       QStringLiteral("Emission pages and the search with the nuclide's descendants: "
                                                      "equilibrium (the default) or a source age such as \"30 d\"."),
                                       QStringLiteral("equilibrium|age"));
  parser.addOption(descendants);  // for --help only

  // The parser sees rest, which has --descendants removed and negative numbers replaced by
  // markers.
  if (!parser.parse(rest)) return Usage(err, parser.errorText());
  if (parser.isSet(help)) {
    // The parser names the program after the application object, which does
    // not exist yet here.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype options = text.indexOf(QLatin1String(" [options]"));
    // Replaces the program name that the parser wrote before " [options]" on the first line with
    // "Usage: halvora".
    if (options >= 0 && options < firstLineEnd) text.replace(0, options, QStringLiteral("Usage: halvora"));
    out << text << "\nModes:\n" << ModeUsage();
    return kExitOk;
  }
  if (parser.isSet(version)) {
    out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
    return kExitOk;
  }
  if (parser.isSet(dump) && parser.isSet(render))
    return Usage(err, QStringLiteral("--dump and --render cannot be used together."));
  // An option with a value given twice is refused instead of letting one of the values win.
  for (const QCommandLineOption& once : {dataDir, sort, scroll, format, progeny})
    if (parser.values(once).size() > 1)
      return Usage(err, QStringLiteral("--%1 given more than once.").arg(once.names().constFirst()));
  if (parser.isSet(progeny) && parser.value(progeny).isEmpty())
    return Usage(err, QStringLiteral("--export-progeny needs a file name."));

  // --data-dir wins over HALVORA_DATA_DIR; with neither, result.dataDir is left untouched.
  const QByteArray env = qgetenv("HALVORA_DATA_DIR");
  if (parser.isSet(dataDir))
    result.dataDir = putBack(parser.value(dataDir));
  else if (!env.isEmpty())
    result.dataDir = QString::fromLocal8Bit(env);

  result.quitAfterStartup = parser.isSet(quit);
  result.sort = putBack(parser.value(sort));
  result.scroll = putBack(parser.value(scroll));
  result.format = putBack(parser.value(format));
  // --format, --descendants and --uncertainties apply only to --dump and are refused without it.
  if (parser.isSet(format) && !parser.isSet(dump)) return Usage(err, QStringLiteral("--format is for --dump."));
  if (descendantsGiven && !parser.isSet(dump)) return Usage(err, QStringLiteral("--descendants is for --dump."));
  result.uncertainties = parser.isSet(uncertainties);
  if (result.uncertainties && !parser.isSet(dump)) return Usage(err, QStringLiteral("--uncertainties is for --dump."));
  result.exportProgeny = putBack(parser.value(progeny));
  QStringList words = parser.positionalArguments();
  // The words are restored before they are handed on, so modes see "-5" rather than markers.
  for (QString& word : words) word = putBack(word);
  if (parser.isSet(dump))
    result.dump = words;
  else if (parser.isSet(render))
    result.render = words;
  else if (!words.isEmpty())
    return Usage(err, QStringLiteral("unexpected argument: %1").arg(words.first()));
  if (parser.isSet(dump) && words.isEmpty()) return Usage(err, QStringLiteral("--dump needs a page."));
  if (parser.isSet(render) && words.isEmpty()) return Usage(err, QStringLiteral("--render needs a drawing."));
  // -1 means the caller should go on; any other return value is an exit status that has already
  // been reported.
  return -1;
}

int RunHeadless(const CommandLine& command, QTextStream& out, QTextStream& err) {
  NuclearData data;
  // A relative data directory is made absolute against the current directory before loading.
  const std::filesystem::path dataDir = QDir(command.dataDir).absolutePath().toStdString();
  const LoadResult loaded = LoadRecordSet(dataDir, data);
  if (!loaded.ok()) {
    err << "halvora: " << QString::fromStdString(loaded.message) << '\n';
    return kExitFailed;
  }
  // The uncertainty files only when asked for: without them a page prints as it always has.
  EvaluatedUncertainties uncertainties;
  // Uncertainty files are read only with --uncertainties. If that finds none, it is a warning on
  // standard error, not a failure.
  if (command.uncertainties) {
    const LoadResult read = LoadUncertainties(dataDir, data, uncertainties);
    if (!read.ok()) {
      err << "halvora: " << QString::fromStdString(read.message) << '\n';
      return kExitFailed;
    }
    if (uncertainties.IsEmpty())
      err << "halvora: no uncertainty files in " << QString::fromStdString(dataDir.string())
          << "; the pages are printed without uncertainties.\n";
  }
  // The uncertainties are passed as null when none were loaded, so pages print without them; the
  // last field still records whether the flag was given.
  const ModeContext context{data,
                            dataDir,
                            command.sort,
                            command.scroll,
                            command.format,
                            out,
                            err,
                            command.descendants,
                            uncertainties.IsEmpty() ? nullptr : &uncertainties,
                            command.uncertainties};
  // Precedence is --dump, then --export-progeny, then --render; parsing has already refused --dump
  // together with --render.
  if (!command.dump.isEmpty()) return RunMode(context, true, command.dump);
  if (!command.exportProgeny.isEmpty()) {
    const QString error = WriteProgenyFile(command.exportProgeny, ProgenyLines(data));
    if (error.isEmpty()) return kExitOk;
    err << "halvora: " << error << '\n';
    return kExitFailed;
  }
  if (!command.render.isEmpty()) return RunMode(context, false, command.render);
  // Reached when the arguments asked for none of the headless actions.
  return Usage(err, QStringLiteral("nothing to do."));
}

}  // namespace halvora
