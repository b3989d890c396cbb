#include "search/SearchDump.h"

#include "data/EmissionReader.h"
#include "search/SearchRules.h"

namespace halvora {

namespace {
// Message texts may hold CR line breaks; a terminal wants LF.
QString Flatten(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int KindOfWord(const QString& word) {
  const QString w = word.toLower();
  if (w == QLatin1String("alpha")) return kAlpha;
  if (w == QLatin1String("beta")) return kBeta;
  if (w == QLatin1String("gamma")) return kGamma;
  if (w == QLatin1String("xray") || w == QLatin1String("x-ray")) return kXray;
  return -1;
}
}  // namespace

int DumpSearch(const NuclearData& data, const std::filesystem::path& dataDir, const QStringList& args, QTextStream& out,
               QTextStream& err) {
  const int kind = args.size() == 4 ? KindOfWord(args[0]) : -1;
  if (kind < 0) {
    err << "usage: halvora --dump search alpha|beta|gamma|xray ENERGY RANGE PROBABILITY\n";
    err.flush();
    return 2;
  }
  const SearchInputCheck input = CheckSearchInput(args[1], args[2], args[3]);
  if (!input.ok()) {
    err << input.problem->message << '\n';
    err.flush();
    return 1;
  }
  if (!FindEmissionFile(dataDir, kind)) {
    err << Flatten(MissingSearchFileMessage(dataDir / EmissionFileName(kind))) << '\n';
    err.flush();
    return 1;
  }
  EmissionFile file;
  if (!file.Open(dataDir, kind)) {
    err << QString::fromStdString(file.error()) << '\n';
    err.flush();
    return 1;
  }
  const SearchRunResult result = RunEmissionSearch(data, file, kind, input.bounds, AllNuclideRows(data));
  for (const QString& row : result.found) out << row << '\n';
  out.flush();
  if (!result.error.empty()) {
    err << QString::fromStdString(result.error) << '\n';
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace halvora
