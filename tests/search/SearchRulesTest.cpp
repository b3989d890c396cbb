/*
 * Tests for the emission search: CheckSearchInput turns the three typed strings into SearchBounds
 * or a single problem, EmissionFile opens the record file for one emission kind, and
 * RunEmissionSearch walks a list of nuclide indices against those bounds, collecting rows made by
 * NuclideRowText. The input tests pin the order of checks and the exact message and caption texts.
 * The matching tests build small fixtures whose lines sit exactly on, just inside or just outside
 * the window, and check that both bounds and the probability are strict. Further tests cover row
 * and clipboard text, the missing-file message, and lines that must be found in the real data.
 */
#include <gtest/gtest.h>

#include "data/Real6.h"
#include "platform/NumberFormat.h"
#include "search/SearchRules.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {

// The strings are given as typed. A null message means the input is accepted, and caption is the
// title expected with the message.
struct InputCase {
  const char* energy;
  const char* range;
  const char* probability;
  const char* message;  // nullptr: accepted
  const char* caption;
};

// Format errors and the energy and range limits share this caption; only the probability limit has
// its own.
const char* const kEnergyError = "Energy Input Error";

TEST(SearchInput, ChecksInOrderAndReportsOnlyTheFirstProblem) {
  const InputCase cases[] = {
      {"661.66", "1", "0.01", nullptr, nullptr},
      // Formats, in order: an empty energy is reported alone.
      {"", "", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"", "1", "", "Particle Energy has Incorrect Format", kEnergyError},
      {"661.66", "", "0.01", "Energy Range has Incorrect Format", kEnergyError},
      {"661.66", "", "", "Energy Range has Incorrect Format", kEnergyError},
      {"661.66", "1", "", "Probability has Incorrect Format", kEnergyError},
      // The number rule: leading spaces, sign, point, exponent; nothing after.
      {"   661.66", "  1", " 0.01", nullptr, nullptr},
      {"661.66 ", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"661.66", "1 ", "0.01", "Energy Range has Incorrect Format", kEnergyError},
      {"661,66", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"661.66keV", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"\t661.66", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {".", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"1e", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"e3", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"- 5", "1", "0.01", "Particle Energy has Incorrect Format", kEnergyError},
      {"+6.6166E+2", "1.", ".01", nullptr, nullptr},
      // Formats are checked before any range.
      {"99999", "1", "x", "Probability has Incorrect Format", kEnergyError},
      // Energy limits 0.001 .. 50000 keV, both accepted.
      {"0.001", "1", "0.01", nullptr, nullptr},
      {"50000", "1", "0.01", nullptr, nullptr},
      {"50000.001", "1", "0.01", "Particle Energy is outside allowable range", kEnergyError},
      {"0.00099", "1", "0.01", "Particle Energy is outside allowable range", kEnergyError},
      {"-661.66", "1", "0.01", "Particle Energy is outside allowable range", kEnergyError},
      {"1e999", "1", "0.01", "Particle Energy is outside allowable range", kEnergyError},
      {"1e-999", "1", "0.01", "Particle Energy is outside allowable range", kEnergyError},
      // Range limits 0.0001 .. 1000 keV.
      {"661.66", "0.0001", "0.01", nullptr, nullptr},
      {"661.66", "1000", "0.01", nullptr, nullptr},
      {"661.66", "1000.01", "0.01", "Energy Range is outside allowable range", kEnergyError},
      {"661.66", "0.00009", "0.01", "Energy Range is outside allowable range", kEnergyError},
      // The energy range check comes before the range and probability checks.
      {"60000", "5000", "200", "Particle Energy is outside allowable range", kEnergyError},
      {"661.66", "5000", "200", "Energy Range is outside allowable range", kEnergyError},
      // Probability: at most 100, no lower limit.
      {"661.66", "1", "100", nullptr, nullptr},
      {"661.66", "1", "100.0000001", "Probability is outside allowable range", "Percentage Input Error"},
      {"661.66", "1", "0", nullptr, nullptr},
      {"661.66", "1", "-5", nullptr, nullptr},
  };
  for (const InputCase& c : cases) {
    // Each case's three inputs are named in any failure.
    SCOPED_TRACE(std::string("E='") + c.energy + "' R='" + c.range + "' P='" + c.probability + "'");
    const SearchInputCheck check = CheckSearchInput(c.energy, c.range, c.probability);
    if (!c.message) {
      // The streamed text is evaluated only on failure, when problem is set.
      EXPECT_TRUE(check.ok()) << check.problem->message.toStdString();
      continue;
    }
    // ASSERT ends the whole test on failure, because problem is dereferenced on the next lines.
    ASSERT_FALSE(check.ok());
    EXPECT_EQ(check.problem->message, QString::fromLatin1(c.message));
    EXPECT_EQ(check.problem->caption, QString::fromLatin1(c.caption));
  }
}

TEST(SearchInput, ValuesAreReadWhateverTheLocaleAndHeldInTheSixByteFormat) {
  // The parse accepts leading spaces, a sign, an exponent in either case and leading zeros.
  EXPECT_EQ(ParseNumber(u"  -2.5e-1"), -0.25);
  EXPECT_EQ(ParseNumber(u"1E3"), 1000.0);
  EXPECT_EQ(ParseNumber(u"007"), 7.0);

  const SearchInputCheck check = CheckSearchInput("661.66", "1", "0.01");
  ASSERT_TRUE(check.ok());
  const SearchBounds& b = check.bounds;
  // The bound is the 6-byte value rounded back to a double, which differs from the literal 661.66.
  EXPECT_EQ(b.energy, RoundToReal6(661.66));
  EXPECT_NE(b.energy, 661.66);  // the 6-byte value, not the double
  EXPECT_EQ(b.probability, RoundToReal6(0.01));
  // The bounds are the held values a record file would store for 660.66 and
  // 662.66, so lines stored at those energies fall on them exactly.
  EXPECT_EQ(b.low, RoundToReal6(660.66));
  EXPECT_EQ(b.high, RoundToReal6(662.66));
}

// Nuclides around the 661.66 keV window (R = 1, P = 0.01).
struct WindowFixture {
  // The window is 660.66..662.66 with P = 0.01. atHigh and atLow sit exactly on the bounds, and
  // atProbability has exactly P. justAbove is inside with 0.0101. secondLine's second line,
  // 660.661, is inside. alphaOnly has only an alpha line, and noIntensity has a gamma line with
  // intensity 0.
  Fixture f;
  int atHigh, atLow, atProbability, justAbove, secondLine, alphaOnly, noIntensity;
  WindowFixture() {
    atHigh = f.AddNuclide("Cs-137", 55);
    f.AddLine(atHigh, kGamma, 662.66, 50);
    atLow = f.AddNuclide("Cs-138", 55);
    f.AddLine(atLow, kGamma, 660.66, 50);
    atProbability = f.AddNuclide("Ba-136", 56);
    f.AddLine(atProbability, kGamma, 661.0, 0.01);
    justAbove = f.AddNuclide("Ba-137m", 56);
    f.AddLine(justAbove, kGamma, 662.659, 0.0101);
    secondLine = f.AddNuclide("Co-60", 27);
    f.AddLine(secondLine, kGamma, 1173.2, 99.85);
    f.AddLine(secondLine, kGamma, 660.661, 2);
    alphaOnly = f.AddNuclide("Am-241", 95);
    f.AddLine(alphaOnly, kAlpha, 661.66, 80);
    noIntensity = f.AddNuclide("Eu-152", 63);
    f.AddLine(noIntensity, kGamma, 661.5, 0);
  }
};

SearchRunResult Search(const NuclearData& data, const std::filesystem::path& dir, EmissionKind kind, const char* p,
                       const std::vector<int>& nuclides) {
  // Energy and range are fixed at 661.66 ± 1; only the probability varies.
  const SearchInputCheck input = CheckSearchInput("661.66", "1", p);
  EXPECT_TRUE(input.ok());
  EmissionFile file;
  EXPECT_TRUE(file.Open(dir, kind)) << file.error();
  return RunEmissionSearch(data, file, kind, input.bounds, nuclides);
}

TEST(SearchMatching, BoundsAndProbabilityAreStrict) {
  TempDir dir;
  WindowFixture w;
  w.f.Write(dir.path());
  const NuclearData data = w.f.Build();
  const std::vector<int> all = AllNuclides(data);

  const SearchRunResult gamma = Search(data, dir.path(), kGamma, "0.01", all);
  EXPECT_TRUE(gamma.error.empty()) << gamma.error;
  EXPECT_EQ(gamma.searched, data.NuclideCount());
  // Only the two lines strictly inside both bounds and strictly above P are found, in table order
  // (indices 3 and 4).
  EXPECT_EQ(gamma.found, (QStringList{NuclideRowText(data, w.justAbove), NuclideRowText(data, w.secondLine)}));

  // A probability below zero accepts lines without an intensity; one of 100
  // accepts none of these.
  const SearchRunResult negative = Search(data, dir.path(), kGamma, "-1", all);
  // With P = -1, intensities of 0 and of 0.01 both pass. With 100, every line in the window fails.
  EXPECT_TRUE(negative.found.contains(NuclideRowText(data, w.noIntensity)));
  EXPECT_TRUE(negative.found.contains(NuclideRowText(data, w.atProbability)));
  EXPECT_TRUE(Search(data, dir.path(), kGamma, "100", all).found.isEmpty());

  // The kind picks the file: the alpha line is found only by an alpha search.
  EXPECT_EQ(Search(data, dir.path(), kAlpha, "0.01", all).found, QStringList{NuclideRowText(data, w.alphaOnly)});
}

TEST(SearchMatching, LoopFollowsTheSearchListAndTheStopFlag) {
  TempDir dir;
  WindowFixture w;
  w.f.Write(dir.path());
  const NuclearData data = w.f.Build();
  const SearchInputCheck input = CheckSearchInput("661.66", "1", "0.01");
  EmissionFile file;
  ASSERT_TRUE(file.Open(dir.path(), kGamma));

  // An empty list ends at once.
  int calls = 0;
  // The callback is never called when the list is empty.
  const SearchRunResult empty = RunEmissionSearch(data, file, kGamma, input.bounds, {}, [&](int, bool) {
    ++calls;
    return true;
  });
  EXPECT_TRUE(empty.found.isEmpty());
  EXPECT_EQ(empty.searched, 0);
  EXPECT_EQ(calls, 0);

  // Only the listed nuclides are searched, in list order; the stop flag ends
  // the loop after the row it was raised on. An index outside the table is
  // searched as not found.
  const std::vector<int> listed{w.atHigh, data.NuclideCount(), w.secondLine, w.justAbove};
  std::vector<std::pair<int, bool>> seen;
  const SearchRunResult stopped = RunEmissionSearch(data, file, kGamma, input.bounds, listed, [&](int row, bool found) {
    seen.emplace_back(row, found);
    return row < 2;
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}));
  EXPECT_EQ(stopped.found, QStringList{NuclideRowText(data, w.secondLine)});
  ASSERT_EQ(stopped.hits.size(), 1u);
  // hits hold table indices, so the one hit is secondLine itself.
  EXPECT_EQ(stopped.hits[0].nuclide, w.secondLine);
  EXPECT_EQ(stopped.searched, 3);
}

TEST(SearchMatching, ReadFailureEndsTheRunWithTheFileNamed) {
  TempDir dir;
  WindowFixture w;
  w.f.Write(dir.path());
  NuclearData good = w.f.Build();
  std::vector<NuclideRecord> nuclides = good.Nuclides();
  // Only alphaOnly's gamma entry is changed; the other records come from the good build.
  nuclides[std::size_t(w.alphaOnly)].Emission[kGamma] = {2, 500};  // past the end of Gammas.rec
  std::vector<ElementRecord> elements = w.f.elements;
  NuclearData data;
  data.Assign(elements, nuclides, good.Branches());

  const SearchRunResult result = Search(data, dir.path(), kGamma, "0.01", AllNuclides(data));
  EXPECT_NE(result.error.find("Gammas.rec"), std::string::npos) << result.error;
  // alphaOnly is index 5, so rows 0..4 were searched and their hits kept before the read failed.
  EXPECT_EQ(result.searched, w.alphaOnly);  // the rows before it were finished
  EXPECT_EQ(result.found, (QStringList{NuclideRowText(data, w.justAbove), NuclideRowText(data, w.secondLine)}));
}

TEST(SearchRows, NumberRightAlignedThenNameAndBack) {
  Fixture f;
  // The row number is index + 1, right-aligned in 5 characters and followed by two spaces, so 1234
  // still fits as " 1234".
  for (int i = 0; i < 1234; ++i) f.AddNuclide("H-" + std::to_string(i + 1), 1);
  const NuclearData data = f.Build();
  EXPECT_EQ(NuclideRowText(data, 0), "    1  H-1");
  EXPECT_EQ(NuclideRowText(data, 1233), " 1234  H-1234");
  EXPECT_EQ(AllNuclideRows(data).size(), 1234);
  const std::vector<int> all = AllNuclides(data);
  ASSERT_EQ(all.size(), 1234u);
  EXPECT_EQ(all.front(), 0);
  EXPECT_EQ(all.back(), 1233);
}

TEST(SearchClipboard, HeadingThenRowsEachEndingInCrLf) {
  const QStringList rows{"    1  H-1", "    2  H-2"};
  // The heading depends on the first argument: 1 gives "Found with", 2 gives "to Search for".
  // Energy and range are inserted as given, so " 661.66" leaves two spaces after the colon and an
  // empty range leaves "+/- keV".
  EXPECT_EQ(SearchListClipboardText(1, " 661.66", "1", rows),
            "Elements Found with Emssions:  661.66 +/-1 keV\r\n    1  H-1\r\n    2  H-2\r\n");
  EXPECT_EQ(SearchListClipboardText(2, "abc", "", {}), "Elements to Search for Emssions: abc +/- keV\r\n");
}

TEST(SearchMessages, MissingFileTextIsExact) {
  // The line breaks are single carriage returns, doubled before the second sentence.
  EXPECT_EQ(MissingSearchFileMessage("/data/dir/Gammas.rec"),
            "Unable to find required Data File:\r/data/dir/Gammas.rec\r\r"
            "Please place ALL files (Executable and Record files, *.rec) \rin the same directory.");
}

// Facts of the real evaluated data.
QStringList RealFound(EmissionKind kind, const char* e, const char* r, const char* p) {
  // Every real nuclide is searched, and the run must end with no read error.
  const NuclearData& data = *halvora::testing::RealData();
  const SearchInputCheck input = CheckSearchInput(e, r, p);
  EXPECT_TRUE(input.ok());
  EmissionFile file;
  EXPECT_TRUE(file.Open(halvora::testing::RecordDir(), kind)) << file.error();
  const SearchRunResult result = RunEmissionSearch(data, file, kind, input.bounds, AllNuclides(data));
  EXPECT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.searched, data.NuclideCount());
  return result.found;
}

TEST(SearchRealData, FindsTheWellKnownLines) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const struct {
    EmissionKind kind;
    const char *e, *r, *p, *nuclide;
  } cases[] = {{kGamma, "661.66", "1", "0.01", "Ba-137m"},
               {kGamma, "1332.5", "0.5", "0.01", "Co-60"},
               {kAlpha, "5485", "2", "0.01", "Am-241"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nuclide);
    // The nuclide must exist in the real table before its row text can be looked for.
    const int index = halvora::testing::RealNuclide(c.nuclide);
    ASSERT_GE(index, 0);
    const QStringList found = RealFound(c.kind, c.e, c.r, c.p);
    EXPECT_TRUE(found.contains(NuclideRowText(data, index))) << found.join('|').toStdString();
  }
}

}  // namespace
