#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstring>

#include "app/ElementPage.h"
#include "app/NuclidePages.h"
#include "app/PageFormat.h"
#include "app/Progeny.h"
#include "app/ReferenceTables.h"
#include "calc/CalcDump.h"
#include "calc/DecayGraph.h"
#include "charts/NuclideChartWindow.h"
#include "charts/PeriodicTableDialog.h"
#include "data/NuclearData.h"
#include "data/NuclideQueries.h"
#include "platform/RecordText.h"
#include "search/SearchDump.h"
#include "series/SeriesModes.h"

namespace halvora {

namespace {
const char* const kUsage =
    "  halvora [--data-dir DIR] [--quit-after-startup]\n"
    "  halvora --dump element Z\n"
    "  halvora --dump nuclide NAME [properties|alphas|betas|gammas|xrays|ref] [--sort energy|intensity]\n"
    "  halvora --dump densities\n"
    "  halvora --dump abundance solar|surface|ocean\n"
    "  halvora --dump decay HALFLIFE A0 [Y D H M S]\n"
    "  halvora --dump dates D1 D2\n"
    "  halvora --dump search alpha|beta|gamma|xray E R P\n"
    "  halvora --dump series NAME\n"
    "  halvora --render decay-graph FILE.png HALFLIFE A0 [Y D H M S]\n"
    "  halvora --render series NAME chain|chart FILE.png [WIDTHxHEIGHT]\n"
    "  halvora --render periodic-table FILE.png\n"
    "  halvora --render chart FILE.png [WIDTHxHEIGHT] [--scroll B,S]\n"
    "  halvora --export-progeny FILE\n";

int Usage(QTextStream& err, const QString& problem) {
  err << "halvora: " << problem << "\nUsage:\n" << kUsage;
  err.flush();
  return 2;
}

int DumpElement(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err) {
  bool ok = false;
  const int z = args.value(0).toInt(&ok);
  if (args.size() != 1 || !ok || z < 1 || z > kElementCount)
    return Usage(err, QStringLiteral("--dump element needs one atomic number from 1 to 111."));
  out << BuildElementPage(data, z).page.PlainText() << '\n';
  return 0;
}
int DumpNuclide(const NuclearData& data, const CommandLine& command, const QStringList& args, QTextStream& out,
                QTextStream& err) {
  if (args.isEmpty() || args.size() > 2)
    return Usage(err, QStringLiteral("--dump nuclide needs a nuclide name and at most one page."));
  const int i = FindNuclide(data, ToRecord(args[0]));
  if (i < 0) {
    err << "halvora: there is no nuclide named " << args[0] << " in the data.\n";
    return 1;
  }
  const QString page = args.value(1, QStringLiteral("properties"));
  const QStringList kinds = {QStringLiteral("alphas"), QStringLiteral("betas"), QStringLiteral("gammas"),
                             QStringLiteral("xrays")};
  bool byEnergy = true;
  if (command.sort == QLatin1String("intensity"))
    byEnergy = false;
  else if (!command.sort.isEmpty() && command.sort != QLatin1String("energy"))
    return Usage(err, QStringLiteral("--sort takes energy or intensity."));
  if (page == QLatin1String("properties")) {
    out << BuildNuclideProperties(data, i, UserDecimalSeparator()).PlainText() << '\n';
  } else if (page == QLatin1String("ref")) {
    out << BuildReferencePage().PlainText() << '\n';
  } else if (kinds.contains(page)) {
    const EmissionPage e = BuildEmissionPage(data, QDir(command.dataDir).absolutePath().toStdString(), i,
                                             int(kinds.indexOf(page)), byEnergy, UserDecimalSeparator());
    out << e.page.PlainText() << '\n';
    if (!e.error.isEmpty()) {
      err << "halvora: " << e.error << '\n';
      return 1;
    }
  } else {
    return Usage(err, QStringLiteral("unknown nuclide page: %1").arg(page));
  }
  return 0;
}
int DumpAbundance(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err) {
  const QStringList columns = {QStringLiteral("solar"), QStringLiteral("surface"), QStringLiteral("ocean")};
  if (args.size() != 1 || !columns.contains(args[0]))
    return Usage(err, QStringLiteral("--dump abundance takes solar, surface or ocean."));
  const AbundanceTable table =
      BuildAbundanceTable(data, static_cast<AbundanceColumn>(columns.indexOf(args[0]) + 1), UserDecimalSeparator());
  if (!table.error.isEmpty()) {
    err << "halvora: " << table.error << '\n';
    return 1;
  }
  out << table.page.PlainText() << '\n';
  return 0;
}
}  // namespace

int ParseCommandLine(const QStringList& arguments, CommandLine& result, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Halvora: radioactive decay data reference"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Read the record files from <dir>."),
                                   QStringLiteral("dir"));
  const QCommandLineOption quit(QStringLiteral("quit-after-startup"),
                                QStringLiteral("Exit right after the main window's first show."));
  const QCommandLineOption dump(QStringLiteral("dump"), QStringLiteral("Print the plain text of a page: element Z."));
  const QCommandLineOption render(QStringLiteral("render"), QStringLiteral("Save a drawing as a PNG file."));
  const QCommandLineOption sort(QStringLiteral("sort"),
                                QStringLiteral("Emission order for --dump: energy or intensity."),
                                QStringLiteral("order"));
  const QCommandLineOption scroll(QStringLiteral("scroll"), QStringLiteral("Scroll positions B,S for --render chart."),
                                  QStringLiteral("B,S"));
  const QCommandLineOption progeny(QStringLiteral("export-progeny"),
                                   QStringLiteral("Write the decay branches with their predicted daughters to <file>."),
                                   QStringLiteral("file"));
  for (const auto& o : {dataDir, quit, dump, render, sort, scroll, progeny}) parser.addOption(o);
  parser.addPositionalArgument(QStringLiteral("args"), QStringLiteral("The words of --dump or --render."),
                               QStringLiteral("[args...]"));

  if (!parser.parse(arguments)) return Usage(err, parser.errorText());
  if (parser.isSet(help)) {
    out << parser.helpText() << "\nModes:\n" << kUsage;
    return 0;
  }
  if (parser.isSet(version)) {
    out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
    return 0;
  }
  if (parser.isSet(dump) && parser.isSet(render))
    return Usage(err, QStringLiteral("--dump and --render cannot be used together."));

  const QByteArray env = qgetenv("HALVORA_DATA_DIR");
  if (parser.isSet(dataDir))
    result.dataDir = parser.value(dataDir);
  else if (!env.isEmpty())
    result.dataDir = QString::fromLocal8Bit(env);

  result.quitAfterStartup = parser.isSet(quit);
  result.sort = parser.value(sort);
  result.scroll = parser.value(scroll);
  result.exportProgeny = parser.value(progeny);
  const QStringList words = parser.positionalArguments();
  if (parser.isSet(dump))
    result.dump = words;
  else if (parser.isSet(render))
    result.render = words;
  else if (!words.isEmpty())
    return Usage(err, QStringLiteral("unexpected argument: %1").arg(words.first()));
  if (parser.isSet(dump) && words.isEmpty()) return Usage(err, QStringLiteral("--dump needs a page."));
  if (parser.isSet(render) && words.isEmpty()) return Usage(err, QStringLiteral("--render needs a drawing."));
  return -1;
}

int RunHeadless(const CommandLine& command, QTextStream& out, QTextStream& err) {
  NuclearData data;
  const LoadResult loaded = LoadRecordFiles(QDir(command.dataDir).absolutePath().toStdString(), data);
  if (!loaded.ok()) {
    err << "halvora: " << QString::fromStdString(loaded.message) << '\n';
    return 1;
  }
  if (!command.dump.isEmpty()) {
    const QString what = command.dump.first();
    const QStringList args = command.dump.mid(1);
    if (what == QLatin1String("element")) return DumpElement(data, args, out, err);
    if (what == QLatin1String("nuclide")) return DumpNuclide(data, command, args, out, err);
    if (what == QLatin1String("densities") && args.isEmpty()) {
      out << BuildDensityTable().PlainText() << '\n';
      return 0;
    }
    if (what == QLatin1String("abundance")) return DumpAbundance(data, args, out, err);
    if (what == QLatin1String("decay")) return DumpDecay(data, args, out, err);
    if (what == QLatin1String("series")) return DumpSeries(data, args, out, err);
    if (what == QLatin1String("dates")) return DumpDates(data, args, out, err);
    if (what == QLatin1String("search"))
      return DumpSearch(data, QDir(command.dataDir).absolutePath().toStdString(), args, out, err);
    return Usage(err, QStringLiteral("unknown page for --dump: %1").arg(what));
  }
  if (!command.exportProgeny.isEmpty()) {
    const QString error = WriteProgenyFile(command.exportProgeny, ProgenyLines(data));
    if (error.isEmpty()) return 0;
    err << "halvora: " << error << '\n';
    return 1;
  }
  if (!command.render.isEmpty()) {
    const QString what = command.render.first();
    const QStringList args = command.render.mid(1);
    if (what == QLatin1String("decay-graph")) {
      DecayGraphRequest request;
      QString error;
      if (args.size() < 3)
        return Usage(err, QStringLiteral("--render decay-graph needs FILE.png HALFLIFE A0 [Y D H M S]."));
      if (!DecayGraphRequestFromArgs(args.mid(1), request, error)) {
        err << "halvora: " << error << '\n';
        return 1;
      }
      return RenderDecayGraph(request, args[0], err);
    }
    if (what == QLatin1String("periodic-table")) return RenderPeriodicTable(data, args, err);
    if (what == QLatin1String("series")) return RenderSeries(data, args, err);
    if (what == QLatin1String("chart")) {
      QStringList chartArgs = args;
      if (!command.scroll.isEmpty()) chartArgs << QStringLiteral("--scroll=") + command.scroll;
      return RenderChart(data, chartArgs, err);
    }
    return Usage(err, QStringLiteral("unknown drawing for --render: %1").arg(what));
  }
  return Usage(err, QStringLiteral("nothing to do."));
}

}  // namespace halvora
