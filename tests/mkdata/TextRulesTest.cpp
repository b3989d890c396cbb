// The texts the builder writes: half-lives, branching fractions, decay-mode
// codes and element properties.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "DecayModes.h"
#include "ElementTables.h"
#include "FractionText.h"
#include "HalfLifeText.h"
#include "NumberText.h"
#include "Report.h"
#include "SourceError.h"
#include "support/Fixtures.h"

using namespace mkdata;

namespace {

// Each case pairs a NUBASE value field and a two-character unit field, padding included, with the
// text expected. Units above years fold into years and units below a picosecond become ps with an
// exponent. For example, "5.70" ky gives 5700 y and "86" ys gives 8.6E-11 ps. A "#" turns into "~"
// unless the value already carries its own "<" or ">".
TEST(HalfLifeText, FromNubaseColumns) {
  struct Case {
    const char* value;
    const char* unit;
    const char* text;
  };
  const Case cases[] = {
      {"  4.468  ", "Gy", "4.468E9 y"},  // units above years fold into the number
      {" 30.04   ", "y ", "30.04 y"},    // as written
      {"  2.552  ", "m ", "2.552 m"},    {"  5.70   ", "ky", "5700 y"},     {"245.5    ", "ky", "2.455E5 y"},
      {" 56      ", "Ey", "5.6E19 y"},   {"  5      ", "fs", "5E-3 ps"},  // below a picosecond: ps with an exponent
      {" 86      ", "ys", "8.6E-11 ps"}, {"  1.25   ", "as", "1.25E-6 ps"}, {">4.6     ", "zs", ">4.6E-9 ps"},
      {"100#     ", "ms", "~100 ms"},  // from systematics
      {">300#    ", "ns", ">300 ns"},  // its own qualifier wins
      {"<1.2     ", "us", "<1.2 us"},    {" ~4      ", "s ", "~4 s"},       {"stbl     ", "  ", "stable"},
      {"120      ", "ps", "120 ps"},
  };
  for (const auto& c : cases) {
    const auto r = NubaseHalfLifeText(c.value, c.unit);
    ASSERT_TRUE(r.has_value()) << c.value << c.unit;
    EXPECT_EQ(r->text, c.text) << c.value << c.unit;
    // Every text produced must stay within 12 characters.
    EXPECT_LE(r->text.size(), 12u);
  }
  // "p-unst" passes through as its own text, while an all-blank value and an unknown unit "xx"
  // both give no result.
  EXPECT_EQ(NubaseHalfLifeText("p-unst   ", "  ")->text, "p-unst");  // particle-unbound: no half-life
  EXPECT_FALSE(NubaseHalfLifeText("         ", "  "));
  EXPECT_FALSE(NubaseHalfLifeText("  3.5    ", "xx"));
}

// The digits follow the uncertainty once it is converted to the chosen unit. Cs-137's 2.84e6 s is
// about 0.09 y, so 30.08 y keeps two decimals. For 6.4e13 s, 1e12 s is about 3.2e4 y, so 2.028E6 y
// is cut to the ten-thousands, giving 2.03E6.
TEST(HalfLifeText, FromEndfSecondsWithTheDigitsTheUncertaintyGives) {
  struct Case {
    double seconds, uncertainty;
    const char* text;
  };
  const Case cases[] = {
      {9.492526e8, 2.840184e6, "30.08 y"},  // Cs-137: 0.09 y
      {153.12, 0.06, "2.552 m"},
      {9000, 0, "2.5 h"},  // no uncertainty: at most 4 digits, zeros dropped
      {5.8e-6, 0, "5.8 us"},
      {6.4e13, 1e12, "2.03E6 y"},  // 2.028E6 y +- 3.2E4 y
      {1e-16, 0, "1E-4 ps"},
      {86400, 0, "1 d"},
  };
  for (const auto& c : cases) EXPECT_EQ(EndfHalfLifeText(c.seconds, c.uncertainty, false).text, c.text) << c.seconds;
  // Zero seconds reads "stable" only when the third argument says so, and "?" otherwise.
  EXPECT_EQ(EndfHalfLifeText(0, 0, true).text, "stable");
  EXPECT_EQ(EndfHalfLifeText(0, 0, false).text, "?");
}

// The half-life's uncertainty in the unit of the text NubaseHalfLifeText
// writes: "5.70 ky" is "5700 y", so its 0.03 ky is 30 y; "5 fs" is "5E-3 ps".
TEST(HalfLifeText, UncertaintyInTheUnitOfTheText) {
  using halvora::Uncertainty, halvora::UncertaintyKind;
  struct Case {
    const char *value, *unit, *uncertainty;
    Uncertainty expected;
  } cases[] = {
      {" 30.04 ", "y", "0.04", Uncertainty::Of(0.04)},
      {"  5.70 ", "ky", "0.03", Uncertainty::Of(30)},
      {"  5    ", "fs", "2", Uncertainty::Of(2e-3)},
      {"  60#  ", "ms", "30#", Uncertainty::Of(30, true)},
      {"  11#  ", "ms", ">300ns", {UncertaintyKind::None, true, 0, 0}},
      {"  >5   ", "zs", "", Uncertainty::Limit(UncertaintyKind::LowerLimit)},
      {" <26   ", "ns", "", Uncertainty::Limit(UncertaintyKind::UpperLimit)},
      {"  ~40  ", "ns", "", Uncertainty::Limit(UncertaintyKind::Approximate)},
      {" stbl  ", "", "", Uncertainty{}},
  };
  // The uncertainty is rescaled to the unit the text uses, and a "#" on it sets systematics. A
  // non-numeric uncertainty such as ">300ns" gives kind None but keeps the systematics flag from
  // the "11#" value. A "<", ">" or "~" on the value gives a limit kind with no plus.
  for (const Case& c : cases) {
    const Uncertainty u = mkdata::NubaseHalfLifeUncertainty(c.value, c.unit, c.uncertainty);
    EXPECT_EQ(u.kind, c.expected.kind) << c.value;
    EXPECT_EQ(u.systematics, c.expected.systematics) << c.value;
    // The tolerance scales with 1 + plus so that small and large expected values both compare
    // closely.
    EXPECT_NEAR(u.plus, c.expected.plus, 1e-12 * (1 + c.expected.plus)) << c.value;
  }
  // ENDF: 2.4 h = 8640 s with 36 s is 0.01 h.
  EXPECT_NEAR(mkdata::EndfHalfLifeUncertainty(8640, 36, false).plus, 0.01, 1e-12);
  // A zero uncertainty gives a default Uncertainty rather than one of zero size.
  EXPECT_EQ(mkdata::EndfHalfLifeUncertainty(8640, 0, false), Uncertainty{});
}

// A branching fraction goes in and percent text comes out, with its decimals set by the
// uncertainty taken unrounded. Ga-73's 0.0981 % allows two decimals (1.48, 98.52), whereas
// rounding it first to 0.1 % would allow one. Sr-97's 1.998 % allows one decimal (85.1, 14.9),
// whereas 2 % would allow none.
TEST(FractionText, PercentWithTheDigitsOfTheEvaluation) {
  struct Case {
    double br, dbr;
    const char* text;
  };
  const Case cases[] = {
      {0.9469945, 0.001999988, "94.7"},  // Cs-137 to Ba-137m
      {0.05300549, 0.001999988, "5.3"},
      {1.0, 0.0, "100"},
      {5.46e-7, 1e-8, "5.46E-5"},  // U-238 SF: an uncertainty of "10" keeps two digits
      {2.99999e-5, 0.0, "0.003"},  // conversion noise without an uncertainty
      {0.998, 0.0003, "99.8"},     // never more digits than BR is written with
      {0.0025, 0.0005, "0.25"},
      {0.3, 0.5, "30"},  // an uncertainty above the value keeps one digit
      // The uncertainty as given, not rounded first: Ga-73 (9.813033E-4) and Sr-97 (1.997943E-2).
      {1.476900e-2, 9.813033e-4, "1.48"},
      {9.852310e-1, 9.813033e-4, "98.52"},
      {8.511098e-1, 1.997943e-2, "85.1"},
      {1.486901e-1, 1.997943e-2, "14.9"},
  };
  for (const auto& c : cases) {
    const FractionResult r = FractionText(c.br, c.dbr);
    EXPECT_EQ(r.text, c.text) << c.br << " +- " << c.dbr;
    // None of these cases may need cutting to fit.
    EXPECT_FALSE(r.shortened);
  }
  // The input is already a percent and the second argument is a count of significant digits: 96.73
  // gives 96.7.
  EXPECT_EQ(FractionTextWithDigits(100 * 0.9673, 3).text, "96.7");
  EXPECT_EQ(FractionTextWithDigits(100 * 0.0327, 3).text, "3.27");
}

// The flag starts true, so the first check also shows that NumberText clears it. The output is
// plain where it fits in the width and uses an exponent otherwise. When digits are cut, the flag
// is set: 13.598434599702 in 10 characters gives 13.5984346.
TEST(NumberText, PlainOrExponentAndShortenedToFit) {
  bool shortened = true;
  EXPECT_EQ(NumberText(*ParseDecimal("8.2e-05"), 10, &shortened), "0.000082");
  EXPECT_FALSE(shortened);
  EXPECT_EQ(NumberText(*ParseDecimal("1.5e-14"), 10, &shortened), "1.5E-14");
  EXPECT_EQ(NumberText(*ParseDecimal("1400"), 10, &shortened), "1400");
  EXPECT_EQ(NumberText(*ParseDecimal("13.598434599702"), 10, &shortened), "13.5984346");
  EXPECT_TRUE(shortened);
  EXPECT_EQ(NumberText(*ParseDecimal("5.391714996"), 8, &shortened), "5.391715");  // zeros left over dropped
  // Rounding 999.96 to fit five characters carries into a new digit, giving 1000.
  EXPECT_EQ(NumberText(*ParseDecimal("999.96"), 5, &shortened), "1000");
  EXPECT_EQ(NumberText(*ParseDecimal("-0.5"), 10, &shortened), "-0.5");
  // ParseDecimal rejects an exponent without digits, a lone point, and trailing letters.
  EXPECT_FALSE(ParseDecimal("1e"));
  EXPECT_FALSE(ParseDecimal("."));
  EXPECT_FALSE(ParseDecimal("12a"));
}

// Each RTYP value maps to a code and changes in A and Z, with each further decimal digit chaining
// another emission. For example, 1.55 is beta-minus (dZ +1) followed by two neutrons (dA -2).
// Modes ending in fission have no daughter.
TEST(DecayModes, CodesAndChangesOfEveryRtypInTheLibrary) {
  struct Case {
    double rtyp;
    const char* code;
    int dA, dZ;
    bool daughter;
  };
  const Case cases[] = {
      {1, "b-", 0, 1, true},        {2, "e", 0, -1, true},         {3, "IT", 0, 0, true},
      {4, "a", -4, -2, true},       {5, "n", -1, 0, true},         {6, "SF", 0, 0, false},
      {7, "p", -1, -1, true},       {1.1, "b-b-", 0, 2, true},     {2.2, "e e", 0, -2, true},
      {1.4, "b-a", -4, -1, true},   {1.5, "b-n", -1, 1, true},     {1.55, "b-2n", -2, 1, true},
      {1.555, "b-3n", -3, 1, true}, {1.5555, "b-4n", -4, 1, true}, {2.4, "e a", -4, -3, true},
      {2.6, "e SF", 0, -1, false},  {2.7, "e p", -1, -2, true},    {2.77, "e 2p", -2, -3, true},
      {5.5, "2n", -2, 0, true},     {7.7, "2p", -2, -2, true},
  };
  for (const auto& c : cases) {
    const auto mode = ModeOfRtyp(c.rtyp);
    ASSERT_TRUE(mode) << c.rtyp;
    EXPECT_EQ(mode->code, c.code) << c.rtyp;
    EXPECT_EQ(mode->dA, c.dA) << c.rtyp;
    EXPECT_EQ(mode->dZ, c.dZ) << c.rtyp;
    EXPECT_EQ(mode->hasDaughter, c.daughter) << c.rtyp;
    EXPECT_LE(mode->code.size(), 12u);
  }
  // The second argument makes RTYP 2 read "b+" instead of "e". Values 0 and 8, and an unused digit
  // such as 1.9, give no mode.
  EXPECT_EQ(ModeOfRtyp(2, true)->code, "b+");
  EXPECT_EQ(MeaningOf(*ModeOfRtyp(1.55)), "Beta emission, then emission of 2 neutrons");
  EXPECT_FALSE(ModeOfRtyp(0));
  EXPECT_FALSE(ModeOfRtyp(8));
  EXPECT_FALSE(ModeOfRtyp(1.9));
}

// Celsius is the kelvin text minus 273.15, keeping the source's decimals. 234.321 keeps three
// decimals (-38.829), while 1560.15 gives 1287 because its .15 only cancels the offset.
// 4.22199999999998 is trimmed to -268.928 without counting as shortened.
TEST(ElementTables, CelsiusFromKelvinWithTheSourceDecimals) {
  const std::pair<const char*, const char*> cases[] = {
      {"234.321", "-38.829"},                                    // mercury
      {"1560.15", "1287"},                                       // beryllium: the .15 only undoes the conversion
      {"453.65", "180.5"},    {"4.22199999999998", "-268.928"},  // exported binary noise
      {"273.15", "0"},        {"9340.15", "9067"},
  };
  for (const auto& [kelvin, celsius] : cases) {
    bool shortened = true;
    EXPECT_EQ(CelsiusText(kelvin, 10, &shortened), celsius) << kelvin;
    EXPECT_FALSE(shortened);
  }
}

TEST(ElementTables, PotassiumHeatsMendedOnlyWhereTheSourceSwapsThem) {
  // A replacement comes only for potassium and only when the pair reads {102.5, 2.33}.
  EXPECT_EQ(MendedHeats("K", {"102.5", "2.33"}), (HeatTexts{"2.33", "76.9"}));
  EXPECT_FALSE(MendedHeats("K", {"2.33", "76.9"}));  // a corrected source stays as it is
  EXPECT_FALSE(MendedHeats("Na", {"102.5", "2.33"}));
}

TEST(ElementTables, StateAndTableCell) {
  // The arguments are melting and boiling points in kelvin, compared with 25 C. Gallium's 302.9 K
  // melting point lies above it, so gallium is solid. With no melting point, the boiling point
  // alone decides. With no boiling point, a melting point below 25 C means liquid.
  EXPECT_EQ(StateAt25C(234.321, 629.769), 'L');   // mercury
  EXPECT_EQ(StateAt25C(302.9146, 2502.15), 'S');  // gallium melts at 29.8 C
  EXPECT_EQ(StateAt25C(54.36, 90.188), 'G');
  EXPECT_EQ(StateAt25C(std::nullopt, 4.222), 'G');    // helium
  EXPECT_EQ(StateAt25C(std::nullopt, 4098.15), 'S');  // carbon sublimes
  EXPECT_EQ(StateAt25C(294.15, std::nullopt), 'L');   // francium
  EXPECT_EQ(StateAt25C(std::nullopt, std::nullopt), ' ');

  struct Cell {
    int z, period;
    std::optional<int> group;
    int column, row;
  };
  // Column is group minus one and row is the period. Group-less elements go to row 8 (lanthanides)
  // or row 9 (actinides), with the column rising with Z from 4 to 17. La and Ac keep their group-3
  // cell.
  const Cell cells[] = {{1, 1, 1, 0, 1},     {2, 1, 18, 17, 1},  {57, 6, 3, 2, 6}, {58, 6, {}, 4, 8},
                        {71, 6, {}, 17, 8},  {72, 6, 4, 3, 6},   {89, 7, 3, 2, 7}, {90, 7, {}, 4, 9},
                        {103, 7, {}, 17, 9}, {111, 7, 11, 10, 7}};
  for (const auto& c : cells) {
    // Both outputs are written through references, and starting at 0 shows that they were set.
    std::uint8_t column = 0, row = 0;
    TableCell(c.z, c.period, c.group, column, row);
    EXPECT_EQ(column, c.column) << c.z;
    EXPECT_EQ(row, c.row) << c.z;
  }
}

TEST(ElementTables, SolarPercentFromLogEps) {
  const auto p = SolarPercent({12.0, 10.93, std::nullopt, 8.69});
  ASSERT_TRUE(p[0] && p[1] && p[3]);
  EXPECT_FALSE(p[2]);
  EXPECT_NEAR(*p[0] + *p[1] + *p[3], 100.0, 1e-9);
  EXPECT_NEAR(*p[1] / *p[0], std::pow(10.0, 10.93 - 12), 1e-12);
}

// One value beyond any abundance in the solar table (it would make every
// other element's share 0) is an error naming the file and the element.
TEST(ElementTables, AnAbundanceOutsideTheScaleIsAnErrorNamingTheFile) {
  // The test builds a copy of the elements directory with every file linked except the solar
  // table. That table is rewritten with helium's abundance set to 1e308.
  halvora::testing::TempDir dir;
  const std::filesystem::path real = std::filesystem::path(HALVORA_NUCDATA_DIR) / "elements";
  for (const auto& entry : std::filesystem::directory_iterator(real))
    if (entry.path().filename() != "asplund2009-solar.tsv")
      std::filesystem::create_symlink(entry.path(), dir.path() / entry.path().filename());
  std::ifstream in(real / "asplund2009-solar.tsv");
  std::ofstream out(dir.path() / "asplund2009-solar.tsv");
  for (std::string line; std::getline(in, line);)
    out << (line.rfind("2\tHe\t10.93", 0) == 0 ? "2\tHe\t1e308" : line) << "\n";
  // Closing flushes the file before ReadElementRecords reads it.
  out.close();
  Report report;
  try {
    // Reading must throw a SourceError, so reaching the next line counts as a failure.
    ReadElementRecords(dir.path(), 111, report);
    ADD_FAILURE() << "the table was read";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("asplund2009-solar.tsv, Z 2: the abundance"), std::string::npos) << e.what();
  }
}

}  // namespace
