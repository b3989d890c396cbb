#include <gtest/gtest.h>

#include <QImage>

#include "app/CommandLine.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;

namespace {
struct Outcome {
  int status = -1;
  QString out, err;
};

// Parses the words (after the program name) and runs the mode, as the program does.
Outcome Halvora(const QStringList& words) {
  Outcome r;
  QTextStream out(&r.out), err(&r.err);
  CommandLine command;
  r.status = ParseCommandLine(QStringList{"halvora"} + words, command, out, err);
  if (r.status >= 0) return r;
  if (command.dataDir.isEmpty()) command.dataDir = QStringLiteral(HALVORA_RECORD_DIR);
  r.status = command.Headless() ? RunHeadless(command, out, err) : -1;
  out.flush();
  err.flush();
  return r;
}
}  // namespace

TEST(CommandLine, BadOptionsAndArgumentsGiveStatus2) {
  for (const QStringList& words :
       {QStringList{"--bogus"}, QStringList{"stray"}, QStringList{"--dump"}, QStringList{"--dump", "element", "112"},
        QStringList{"--dump", "nowhere"}, QStringList{"--dump", "element", "1", "--render", "chart"}}) {
    const Outcome r = Halvora(words);
    EXPECT_EQ(r.status, 2) << words.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("Usage:")) << r.err.toStdString();
  }
  EXPECT_EQ(Halvora({"--version"}).status, 0);
}

TEST(CommandLine, MissingDataIsAFailureNamingTheFile) {
  halvora::testing::TempDir empty;
  const Outcome r = Halvora({"--data-dir", QString::fromStdString(empty.path().string()), "--dump", "element", "26"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains("Table.rec")) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
}

TEST(CommandLine, PagesAndDrawingsOfTheRealData) {
  REQUIRE_REAL_DATA();
  const Outcome iron = Halvora({"--dump", "element", "26"});
  EXPECT_EQ(iron.status, 0) << iron.err.toStdString();
  EXPECT_TRUE(iron.out.startsWith("Iron\n\nAtomic Symbol :\t\tFe\n")) << iron.out.toStdString();

  const Outcome cobalt = Halvora({"--dump", "nuclide", "Co-60", "gammas", "--sort", "intensity"});
  EXPECT_EQ(cobalt.status, 0);
  const QStringList lines = cobalt.out.split('\n');
  const int first = int(lines.indexOf("     (%)    \t     (keV)   \t  Mode  ")) + 2;
  ASSERT_GE(first, 2);
  EXPECT_TRUE(lines[first].contains("1332.49"));
  EXPECT_TRUE(lines[first + 1].contains("1173.23"));

  EXPECT_EQ(Halvora({"--dump", "nuclide", "No-such"}).status, 1);
  EXPECT_TRUE(Halvora({"--dump", "series", "U-238"}).out.contains("Pb-206"));
  EXPECT_TRUE(Halvora({"--dump", "search", "gamma", "661.66", "1", "0.01"}).out.contains("Ba-137m"));

  halvora::testing::TempDir dir;
  const QString png = QString::fromStdString((dir.path() / "chart.png").string());
  const Outcome chart = Halvora({"--render", "chart", png, "640x480", "--scroll", "0,100"});
  EXPECT_EQ(chart.status, 0) << chart.err.toStdString();
  EXPECT_EQ(QImage(png).size(), QSize(640, 480));
}
