/*
 * Runs the command-line modes in-process through ParseCommandLine and RunHeadless, with standard
 * output and standard error caught in strings. The tests check exit statuses, the start of error
 * messages and the content of pages, tables and pictures. Most need the real record files and read
 * them from HALVORA_RECORD_DIR unless --data-dir is given. Two tests build their data in temporary
 * directories instead. In these cases status 0 is success, 1 a failure to read or write, and 2 a
 * bad argument, which also prints a usage text containing "sage:".
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QImage>

#include "app/CommandLine.h"
#include "data/UncertaintyFiles.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;

namespace {
// The status stays -1 when no mode ran; out and err hold everything the mode printed.
struct Outcome {
  int status = -1;
  QString out, err;
};

// Parses the words (after the program name) and runs the mode, as the program does.
Outcome Halvora(const QStringList& words) {
  Outcome r;
  // These streams write straight into the Outcome's strings, so each test sees exactly what a run
  // would print.
  QTextStream out(&r.out), err(&r.err);
  CommandLine command;
  // The program name is prepended as the first word. A status of 0 or more means parsing already
  // settled the run (help, version or a mistake), so nothing runs.
  r.status = ParseCommandLine(QStringList{"halvora"} + words, command, out, err);
  if (r.status >= 0) return r;
  // Without --data-dir the build's record directory is used, which the real-data tests rely on.
  if (command.dataDir.isEmpty()) command.dataDir = QStringLiteral(HALVORA_RECORD_DIR);
  // A mode that is not headless gives -1 here, so no test opens a window.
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
    // Each of these word lists is a mistake of options or arguments, so each must give status 2
    // together with the usage text.
    const Outcome r = Halvora(words);
    EXPECT_EQ(r.status, 2) << words.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("sage:")) << r.err.toStdString();
  }
  // --version, by contrast, is settled by the parser with status 0.
  EXPECT_EQ(Halvora({"--version"}).status, 0);
}

TEST(CommandLine, MissingDataIsAFailureNamingTheFile) {
  // An empty temporary directory as the data directory holds no record file, so loading must fail.
  halvora::testing::TempDir empty;
  const Outcome r = Halvora({"--data-dir", QString::fromStdString(empty.path().string()), "--dump", "element", "26"});
  EXPECT_EQ(r.status, 1);
  // The error names the first record file that is missing, and nothing reaches standard output.
  EXPECT_TRUE(r.err.contains("Table.rec")) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
}

TEST(CommandLine, PagesAndDrawingsOfTheRealData) {
  REQUIRE_REAL_DATA();
  const Outcome iron = Halvora({"--dump", "element", "26"});
  EXPECT_EQ(iron.status, 0) << iron.err.toStdString();
  // The element page begins with the name, a blank line, then the symbol line.
  EXPECT_TRUE(iron.out.startsWith("Iron\n\nAtomic Symbol :\t\tFe\n")) << iron.out.toStdString();

  const Outcome cobalt = Halvora({"--dump", "nuclide", "Co-60", "gammas", "--sort", "intensity"});
  EXPECT_EQ(cobalt.status, 0);
  const QStringList lines = cobalt.out.split('\n');
  // indexOf gives -1 when the header line is absent; -1 + 2 = 1 fails the check below. The rows of
  // the table start two lines below the header.
  const int first = int(lines.indexOf("     (%)    \t     (keV)   \t  Mode  ")) + 2;
  ASSERT_GE(first, 2);
  // Sorted by intensity, the 1332.49 keV line must come before the 1173.23 keV line.
  EXPECT_TRUE(lines[first].contains("1332.49"));
  EXPECT_TRUE(lines[first + 1].contains("1173.23"));

  // An unknown nuclide is a bad argument (status 2), not a failure to read.
  EXPECT_EQ(Halvora({"--dump", "nuclide", "No-such"}).status, 2);
  EXPECT_TRUE(Halvora({"--dump", "series", "U-238"}).out.contains("Pb-206"));
  EXPECT_TRUE(Halvora({"--dump", "search", "gamma", "661.66", "1", "0.01"}).out.contains("Ba-137m"));

  halvora::testing::TempDir dir;
  const QString png = QString::fromStdString((dir.path() / "chart.png").string());
  // The chart is rendered at 640 by 480 with --scroll 0,100; reading the file back proves it was
  // written at that size.
  const Outcome chart = Halvora({"--render", "chart", png, "640x480", "--scroll", "0,100"});
  EXPECT_EQ(chart.status, 0) << chart.err.toStdString();
  EXPECT_EQ(QImage(png).size(), QSize(640, 480));
}

// Every tabular page as CSV on standard output: one header row, the rows of
// the page, numbers in C form.
TEST(CommandLine, TabularPagesAsCsv) {
  REQUIRE_REAL_DATA();
  // header must be the start of the first line; row must be the start of at least one line.
  const struct {
    QStringList words;
    const char* header;
    const char* row;  // a line that must be there
  } cases[] = {
      {{"--dump", "nuclide", "60co", "gammas"}, "Energy (keV),Intensity (%),Mode", "1332.492,99.9826,b-"},
      {{"--dump", "nuclide", "Co-60"},
       "Nuclide,Z,A,Isomer,Half-life,Half-life (s),Abundance (%),Spin-parity,S(n) (keV),S(p) (keV),Decay branches",
       "Co-60,27,60,0,5.2714 y,166352732.64,,5+,7491.9176,8274.451,b- 100% Ni-60"},
      {{"--dump", "nuclides"}, "Nuclide,Z,A,Isomer", "Tc-99m,43,99,1,"},
      {{"--dump", "search", "gamma", "661.66", "0.5", "5"},
       "Nuclide,Z,Energy (keV),Intensity (%),Mode",
       "Ba-137m,56,661.657,89.9,IT"},
      {{"--dump", "series", "Th-232"},
       "Member,Generation,Parent,Branch from parent (%),Decay mode,Half-life",
       "Ra-228,1,Th-232,100,a,"},
      {{"--dump", "densities"}, "Group,Substance,Density (kg/m3)", "Liquids,Ethanol,785"},
      {{"--dump", "abundance", "solar"}, "Element,Z,Solar system (%)", "Hydrogen,1,92.1,1400,108000"},
      {{"--dump", "inventory", "30 d", "Ra-226", "1", "MBq"},
       "Nuclide,Half-life,Atoms,Activity (Bq),Mass (g),Decays",
       "Ra-226,1600 y,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    const Outcome r = Halvora(c.words + QStringList{"--format", "csv"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // CSV lines end in CR LF, so splitting on CR LF leaves an empty last piece. At least 3 pieces
    // means a header, one row and that empty end.
    const QStringList lines = r.out.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String(c.header))) << lines[0].toStdString();
    EXPECT_TRUE(lines.last().isEmpty());  // every line ends in CR LF
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(c.row); }))
        << r.out.left(2000).toStdString();
  }
  const Outcome all = Halvora({"--dump", "nuclides", "--format", "csv"});
  // 3820 nuclides plus the header row, each ending in CR LF.
  EXPECT_EQ(all.out.count(QStringLiteral("\r\n")), 3820 + 1);
  // Without --format the whole table comes as tab-separated text.
  const Outcome text = Halvora({"--dump", "nuclides"});
  EXPECT_TRUE(text.out.startsWith("Nuclide\tZ\tA\tIsomer\t")) << text.out.left(200).toStdString();
  // The text form has the same count of lines, each ending in a plain LF.
  EXPECT_EQ(text.out.count('\n'), 3820 + 1);
}

// One rule for every mode: arguments -> exit status and the start of standard
// error (empty: nothing on standard error).
TEST(CommandLine, ExitStatusAndFirstWordsOfEveryKindOfMistake) {
  REQUIRE_REAL_DATA();
  halvora::testing::TempDir dir;
  const QString png = QString::fromStdString((dir.path() / "p.png").string());
  // This path lies inside a directory that does not exist, so writing to it must fail with status
  // 1.
  const QString nowhere = QString::fromStdString((dir.path() / "no" / "p.png").string());
  // Names that exist but are no regular files: never replaced by a file.
  const QString folder = QString::fromStdString(dir.path().string());
  const QString pipe = QString::fromStdString((dir.path() / "pipe").string());
  // A named pipe is a name that exists but is no regular file. Writing the progeny list or a
  // picture there must fail, and the pipe must survive every case.
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  struct Case {
    QStringList words;
    int status;
    const char* err;
  };
  // Besides the mistakes, some cases give status 0 on purpose: names in other cases ("co-60",
  // "CS-137", "u-238") and in the forms "60co" and "99mTc", a size written "10X10", and dates with
  // dots and dashes.
  const Case cases[] = {
      {{"--bogus"}, 2, "halvora: Unknown option 'bogus'."},
      {{"--dump", "element", "0"}, 2, "halvora: the atomic number \"0\""},
      {{"--dump", "element", "26", "27"}, 2, "halvora: element takes Z"},
      {{"--dump", "nuclide", "co-60", "gammas"}, 0, ""},
      {{"--dump", "nuclide", "CS-137"}, 0, ""},
      {{"--dump", "nuclide", "60co", "gammas"}, 0, ""},
      {{"--dump", "series", "99mTc"}, 0, ""},
      {{"--dump", "nuclide", "Co-"},
       2,
       "halvora: there is no nuclide named \"Co-\" in the data: \"Co-\" has no mass number"},
      {{"--dump", "nuclide", "Co-60", "spectrum"}, 2, "halvora: unknown nuclide page \"spectrum\""},
      {{"--dump", "nuclide", "Co-60", "gammas", "--sort", "size"}, 2, "halvora: unknown order for --sort"},
      {{"--dump", "nuclide", "Xx-1"}, 2, "halvora: there is no nuclide named \"Xx-1\""},
      {{"--dump", "series", "u-238"}, 0, ""},
      {{"--dump", "abundance", "lunar"}, 2, "halvora: unknown table \"lunar\""},
      {{"--dump", "nuclides", "--format", "csv"}, 0, ""},
      {{"--dump", "nuclides", "Co-60"}, 2, "halvora: nuclides takes no words"},
      {{"--dump", "element", "26", "--format", "csv"}, 2, "halvora: element is not a table"},
      {{"--dump", "nuclide", "Co-60", "ref", "--format", "csv"}, 2, "halvora: the reference page is not a table"},
      {{"--dump", "densities", "--format", "xml"}, 2, "halvora: unknown format for --format \"xml\""},
      {{"--render", "chart", png, "--format", "csv"}, 2, "halvora: --format is for --dump."},
      {{"--dump", "decay", "30.08 y", "lots", "1"}, 2, "halvora: cannot read the activity \"lots\""},
      {{"--dump", "decay", "30.08 y", "1e999", "1"}, 2, "halvora: cannot read the activity \"1e999\": the number is"},
      {{"--dump", "decay", "30.08 y", "1", "0", "0", "0", "0", "1e400"},
       2,
       "halvora: cannot read the decay seconds \"1e400\": the number is too large"},
      {{"--dump", "decay", "stable", "1", "1"}, 2, "halvora: half-life \"stable\": nothing decays"},
      {{"--dump", "dates", "1/1/2000"}, 2, "halvora: dates takes D1 D2"},
      {{"--dump", "dates", "1/1", "1/1/2000"}, 2, "halvora: the starting date \"1/1\""},
      {{"--dump", "dates", "1.1.1900", "1-1-2000"}, 0, ""},
      {{"--dump", "search", "gamma", "661.66", "1", "101"}, 2, "halvora: Probability is outside allowable range"},
      {{"--dump", "search", "neutron", "1", "1", "1"}, 2, "halvora: unknown emission kind \"neutron\""},
      {{"--render", "decay-graph", png, "30.08 y", "lots", "1"}, 2, "halvora: Error in Original Activity!"},
      {{"--render", "decay-graph", png, "x y", "1000", "1"}, 2, "halvora: cannot read the half-life \"x y\""},
      {{"--dump", "decay", "1e999 y", "1000", "1"}, 2, "halvora: cannot read the half-life \"1e999 y\""},
      {{"--dump", "decay", "", "1000", "1"}, 2, "halvora: cannot read the half-life \"\""},
      {{"--dump", "decay", "0 y", "1000", "1"}, 2, "halvora: the half-life \"0 y\" must be greater than zero"},
      {{"--dump", "decay", "1e308 y", "1000", "1"}, 2, "halvora: the half-life \"1e308 y\" is too long"},
      {{"--dump", "search", "gamma", "-5", "1", "0.01"}, 2, "halvora: Particle Energy is outside allowable range"},
      {{"--dump", "dates", "31/2/2000", "1/1/2001"}, 2, "halvora: Error in Starting Day"},
      {{"--render", "chart", png, "--scroll", "1,1", "--scroll", "2,2"}, 2, "halvora: --scroll given more than once."},
      {{"--export-progeny", ""}, 2, "halvora: --export-progeny needs a file name."},
      {{"--export-progeny", folder}, 1, "halvora: the progeny list was not written"},
      {{"--export-progeny", pipe}, 1, "halvora: the progeny list was not written"},
      {{"--render", "chart", pipe}, 1, "halvora: cannot write the picture"},
      {{"--render", "series", "u-238", "chain", png, "10X10"}, 0, ""},
      {{"--render", "series", "U-238", "chain", png, "0x10"}, 2, "halvora: the picture size 0x10"},
      {{"--render", "chart", png, "10X10"}, 0, ""},
      {{"--render", "chart", png, "10by10"}, 2, "halvora: \"10by10\" is not a picture size"},
      {{"--render", "chart", nowhere}, 1, "halvora: cannot write"},
      {{"--render", "hologram", png}, 2, "halvora: unknown drawing for --render: hologram"},
  };
  for (const Case& c : cases) {
    const Outcome r = Halvora(c.words);
    // Checked after every case: no mode replaced the pipe with a regular file.
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << c.words.join(' ').toStdString();
    EXPECT_EQ(r.status, c.status) << c.words.join(' ').toStdString() << "\n" << r.err.toStdString();
    // A case with no expected text requires standard error to stay empty; otherwise standard error
    // must begin with that text.
    if (*c.err) {
      EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.err))) << c.words.join(' ').toStdString() << "\n"
                                                              << r.err.toStdString();
    } else {
      EXPECT_TRUE(r.err.isEmpty()) << c.words.join(' ').toStdString() << "\n" << r.err.toStdString();
    }
    // A bad argument always shows how the mode is called.
    if (c.status == 2) {
      EXPECT_TRUE(r.err.contains("sage:")) << r.err.toStdString();
    }
  }
}

TEST(CommandLine, HelpNamesTheProgram) {
  // --help is settled in the parser with status 0. Its text must name the program and give the
  // full usage line of the chart drawing.
  const Outcome r = Halvora({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.startsWith("Usage: halvora [options]")) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("  halvora --render chart FILE.png [WIDTHxHEIGHT] [--scroll B,S]\n"));
}

// --descendants: equilibrium when alone, a source age as one word or two, on
// the emission pages and the search only.
TEST(CommandLine, DescendantsOnTheEmissionPagesAndTheSearch) {
  REQUIRE_REAL_DATA();
  // --descendants alone means equilibrium: the Cs-137 page then also lists its descendants' lines,
  // each with its emitter, here Ba-137m.
  const Outcome cs = Halvora({"--dump", "nuclide", "Cs-137", "gammas", "--descendants"});
  EXPECT_EQ(cs.status, 0) << cs.err.toStdString();
  EXPECT_TRUE(cs.out.contains("Gamma Emissions with Descendants in Equilibrium:\n")) << cs.out.toStdString();
  EXPECT_TRUE(cs.out.contains("    661.66\t   85.1353\t   IT\t   Ba-137m\n")) << cs.out.toStdString();
  // The source age may be one word, two words, or joined to the option with "=". All three must
  // give the same page.
  for (const QStringList& age : {QStringList{"--descendants", "1 d"}, QStringList{"--descendants", "1", "d"},
                                 QStringList{"--descendants=1 d"}}) {
    const Outcome ra = Halvora(QStringList{"--dump", "nuclide", "Ra-226", "gammas"} + age);
    EXPECT_EQ(ra.status, 0) << ra.err.toStdString();
    EXPECT_TRUE(ra.out.contains("Gamma Emissions at Source Age 1 d:\n")) << ra.out.left(300).toStdString();
    EXPECT_TRUE(ra.out.contains("Bi-214\n"));
  }
  // The CSV table gains an Emitter column when descendants are shown.
  const Outcome csv = Halvora({"--dump", "nuclide", "Cs-137", "gammas", "--descendants", "--format", "csv"});
  EXPECT_TRUE(csv.out.startsWith("Energy (keV),Intensity (%),Mode,Emitter\r\n")) << csv.out.toStdString();
  EXPECT_TRUE(csv.out.contains("\r\n661.657,85.1353")) << csv.out.toStdString();

  // With --descendants the search lists Cs-137 for the 661.657 keV line; without it, the check
  // below shows Cs-137 is absent.
  const Outcome search = Halvora({"--dump", "search", "gamma", "661.66", "1", "1", "--descendants"});
  EXPECT_TRUE(search.out.contains(" Cs-137\t661.657\t85.135")) << search.out.toStdString();
  EXPECT_FALSE(Halvora({"--dump", "search", "gamma", "661.66", "1", "1"}).out.contains(" Cs-137\t"));

  // Each misuse of --descendants is a bad argument with status 2. The search accepts only the bare
  // option, not an age.
  const struct {
    QStringList words;
    const char* err;
  } mistakes[] = {
      {{"--dump", "nuclide", "Cs-137", "--descendants"}, "halvora: --descendants is for the emission pages"},
      {{"--dump", "series", "U-238", "--descendants"}, "halvora: --descendants is for --dump nuclide"},
      {{"--dump", "nuclide", "Cs-137", "gammas", "--descendants=forever"}, "halvora: cannot read \"forever\""},
      {{"--dump", "search", "gamma", "661.66", "1", "1", "--descendants", "1 d"}, "halvora: the search takes"},
      {{"--descendants"}, "halvora: --descendants is for --dump."},
  };
  for (const auto& m : mistakes) {
    const Outcome r = Halvora(m.words);
    EXPECT_EQ(r.status, 2) << m.words.join(' ').toStdString();
    EXPECT_TRUE(r.err.startsWith(QLatin1String(m.err))) << r.err.toStdString();
  }
}

// --uncertainties: the values of the evaluations on the pages and in the CSV
// tables (nubase_4.mas20.txt: Cs-137 "30.04 y 0.04", 0.04 y = 1262304 s;
// dec-027_Co_060.endf: 1332.492 keV, DER 4 eV, RI 0.999826, DRI 6E-6).
TEST(CommandLine, UncertaintiesOnTheDumps) {
  REQUIRE_REAL_DATA();
  const Outcome cs = Halvora({"--dump", "nuclide", "Cs-137", "--uncertainties"});
  EXPECT_EQ(cs.status, 0) << cs.err.toStdString();
  // 30.04(4) y writes the uncertainty 0.04 y as the last digit of the value.
  EXPECT_TRUE(cs.out.contains("Half-Life     :\t30.04(4) y\n")) << cs.out.toStdString();
  // Without the option, the same page shows the plain value.
  EXPECT_TRUE(Halvora({"--dump", "nuclide", "Cs-137"}).out.contains("Half-Life     :\t30.04 y\n"));
  const Outcome co = Halvora({"--dump", "nuclide", "Co-60", "gammas", "--uncertainties"});
  // DER 4 eV = 0.004 keV gives 1332.492(4). RI 0.999826 with DRI 6E-6 gives 99.9826(6) in percent.
  EXPECT_TRUE(co.out.contains("\n  1332.492(4)   \t    99.9826(6)  \t   b-\n")) << co.out.toStdString();
  // The CSV table gains an uncertainty column after the half-life in seconds, after the abundance,
  // and after each of S(n) and S(p).
  const Outcome csv = Halvora({"--dump", "nuclides", "--uncertainties", "--format", "csv"});
  EXPECT_TRUE(
      csv.out.startsWith("Nuclide,Z,A,Isomer,Half-life,Half-life (s),Half-life uncertainty (s),Abundance (%),"
                         "Abundance uncertainty (%),Spin-parity,S(n) (keV),S(n) uncertainty (keV),S(p) (keV),"
                         "S(p) uncertainty (keV),Decay branches\r\n"))
      << csv.out.left(300).toStdString();
  // With the year of 31557600 s: 30.04 y = 947990304 s and 0.04 y = 1262304 s. The abundance and
  // its uncertainty are empty.
  EXPECT_TRUE(csv.out.contains("\r\nCs-137,55,137,0,30.04 y,947990304,1262304,,,7/2+,8278.2353,1.8662,"))
      << csv.out.toStdString().substr(0, 200);

  const struct {
    QStringList words;
    const char* err;
  } mistakes[] = {
      {{"--uncertainties"}, "halvora: --uncertainties is for --dump."},
      {{"--dump", "element", "27", "--uncertainties"}, "halvora: --uncertainties is for --dump nuclide"},
  };
  // Each misuse of --uncertainties must give status 2 and a message that begins with the expected
  // text.
  for (const auto& m : mistakes) {
    const Outcome r = Halvora(m.words);
    EXPECT_EQ(r.status, 2) << m.words.join(' ').toStdString();
    EXPECT_TRUE(r.err.startsWith(QLatin1String(m.err))) << r.err.toStdString();
  }
}

// Without the uncertainty files the pages print as they always have, with a
// note; a damaged one is a failure that names it.
TEST(CommandLine, UncertaintyFilesMissingOrDamaged) {
  halvora::testing::TempDir dir;
  // The fixture writes one nuclide with one branch and no uncertainty files, so Daughter.rec holds
  // one record.
  halvora::testing::Fixture f;
  const int cs = f.AddNuclide("Cs-137", 55, "30.04 y");
  f.AddBranch(cs, f.AddNuclide("Ba-137", 56), "100", "b-");
  f.Write(dir.path());
  const QString data = QString::fromStdString(dir.path().string());
  const Outcome plain = Halvora({"--data-dir", data, "--dump", "nuclide", "Cs-137"});
  const Outcome missing = Halvora({"--data-dir", data, "--dump", "nuclide", "Cs-137", "--uncertainties"});
  EXPECT_EQ(missing.status, 0);
  // With the files absent, --uncertainties changes nothing on standard output; it only adds a note
  // on standard error with status 0.
  EXPECT_EQ(missing.out, plain.out);
  EXPECT_TRUE(missing.err.contains("no uncertainty files")) << missing.err.toStdString();

  // The uncertainty file written here holds no records, while Daughter.rec holds one. That
  // mismatch makes loading fail with status 1, name the file, and print nothing.
  halvora::testing::WriteBytes(dir.path() / kDaughterUncertaintyFile, EncodeUncertaintyFile(1, {}));
  const Outcome damaged = Halvora({"--data-dir", data, "--dump", "nuclide", "Cs-137", "--uncertainties"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(damaged.err.contains("DaughterUncertainties.rec: the file holds 0 records; Daughter.rec holds 1."))
      << damaged.err.toStdString();
  EXPECT_TRUE(damaged.out.isEmpty());
}
