#include "series/SeriesModes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>

#include "series/SeriesDraw.h"
#include "series/SeriesWalk.h"

namespace halvora {

namespace {
const char* const kDumpUsage = "usage: halvora --dump series NAME";
const char* const kRenderUsage = "usage: halvora --render series NAME chain|chart FILE.png [WIDTHxHEIGHT]";
constexpr int kMaxRenderSide = 16000;
}  // namespace

int DumpSeries(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err) {
  if (args.size() != 1) {
    err << kDumpUsage << Qt::endl;
    return 2;
  }
  const int index = FindSeriesNuclide(data, args[0]);
  if (index < 0) {
    err << "halvora: no nuclide named \"" << args[0] << "\"" << Qt::endl;
    return 1;
  }
  const SeriesTextLines text = SeriesTextWalk(data, index);
  for (const QString& line : text.Lines) out << line << '\n';
  out.flush();
  if (!text.Problem.isEmpty()) {
    err << "halvora: the series of " << args[0] << " is incomplete: " << text.Problem << Qt::endl;
    return 1;
  }
  return 0;
}

int RenderSeries(const NuclearData& data, const QStringList& args, QTextStream& err) {
  if (args.size() < 3 || args.size() > 4) {
    err << kRenderUsage << Qt::endl;
    return 2;
  }
  SeriesViewState state;
  const QString view = args[1].toLower();
  if (view == QLatin1String("chain")) {
    state.View = SeriesViewKind::Chain;
  } else if (view == QLatin1String("chart")) {
    state.View = SeriesViewKind::Chart;
  } else {
    err << "halvora: unknown series view \"" << args[1] << "\" (chain or chart)" << Qt::endl
        << kRenderUsage << Qt::endl;
    return 2;
  }
  QSize client(575, 470);
  if (args.size() == 4) {
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = sizePattern.match(args[3]);
    const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > kMaxRenderSide || h > kMaxRenderSide) {
      err << "halvora: bad picture size \"" << args[3] << "\" (WIDTHxHEIGHT, each 1.." << kMaxRenderSide << ")"
          << Qt::endl
          << kRenderUsage << Qt::endl;
      return 2;
    }
    client = QSize(w, h);
  }
  const int index = FindSeriesNuclide(data, args[0]);
  if (index < 0) {
    err << "halvora: no nuclide named \"" << args[0] << "\"" << Qt::endl;
    return 1;
  }
  const std::optional<SeriesRoot> root = SeriesRootOf(data, index);
  if (!root) {
    err << "halvora: the name of nuclide \"" << args[0] << "\" has no mass number" << Qt::endl;
    return 1;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    err << "halvora: drawing needs the graphical application" << Qt::endl;
    return 1;
  }
  state.Root = *root;
  const SeriesScroll ranges = SeriesScrollRanges(state.View, client, state.Root);
  state.HorzPos = 0;
  state.VertPos = InitialVertPos(state.View, ranges);
  SeriesDrawResult drawn;
  const QImage picture = SeriesPicture(client, data, state, &drawn);
  QImageWriter writer(args[2], "png");
  if (!writer.write(picture)) {
    err << "halvora: cannot write " << QDir::toNativeSeparators(args[2]) << ": " << writer.errorString() << Qt::endl;
    return 1;
  }
  if (!drawn.Problem.isEmpty()) {
    err << "halvora: the series of " << args[0] << " is incomplete: " << drawn.Problem << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace halvora
