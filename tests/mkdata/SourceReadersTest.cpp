// The source readers on small inline snippets: ENDF numbers and records,
// NUBASE2020 rows, AME2020 rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AmeReader.h"
#include "EndfReader.h"
#include "NubaseReader.h"
#include "SpinParityText.h"

using namespace mkdata;

namespace {

// ENDF fields may drop the exponent letter, with a sign after the mantissa starting the exponent,
// so " 1.794460+5" is 179446. A blank field reads 0, a blank inside a number is skipped (" 1.5 +3"
// is 1500), and overflow, nan, inf and hex forms give no value.
TEST(EndfFloat, ReadsNumbersWithAndWithoutExponentLetter) {
  struct Case {
    const char* field;
    double value;
  };
  const Case cases[] = {
      {" 1.794460+5", 1.794460e5}, {" 7.91040-11", 7.91040e-11}, {" -1.00000+0", -1.0}, {" 9.99826-10", 9.99826e-10},
      {"3.00800E+03", 3008.0},     {"7.95357E+00", 7.95357},     {" 1.0000E+00", 1.0},  {"           ", 0.0},
      {" 0.000000+0", 0.0},        {"-1.55200-12", -1.552e-12},  {" 2.5        ", 2.5}, {" 1.5 +3", 1500.0},
  };
  for (const auto& c : cases) {
    const auto v = ParseEndfFloat(c.field);
    ASSERT_TRUE(v.has_value()) << c.field;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.field;
  }
  // Beyond a double's range, or what strtod takes besides ENDF numbers.
  for (const char* bad : {"1.2.3", "abc", "1.0+", "--1", " 1+0   4 84", "1.0+999", "nan", " inf", "0x1p3"})
    EXPECT_FALSE(ParseEndfFloat(bad).has_value()) << bad;
}

// One ENDF line: six 11-column fields, then MAT, MF, MT and a line number.
std::string Line(const std::string& fields, int mf, int mt) {
  // The 14 columns after the data: MAT 1800 in four, MF in two, MT in three and a sequence number
  // of 1 in five, so each line is 80 columns plus a newline.
  char tail[32];
  std::snprintf(tail, sizeof tail, "%4d%2d%3d%5d\n", 1800, mf, mt, 1);
  std::string text = fields;
  // Padding or cutting to exactly 66 characters puts MAT at column 67 whatever text was given.
  text.resize(66, ' ');
  return text + tail;
}
std::string Fields(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  char buffer[80];
  // Each value is right-aligned in 11 columns; six fill 66 characters, which with the terminator
  // fit the 80-byte buffer.
  std::snprintf(buffer, sizeof buffer, "%11s%11s%11s%11s%11s%11s", a, b, c, d, e, f);
  return buffer;
}

// A Cs-137-like material: two modes, a beta spectrum with a continuous part
// (which the reader must step over), then a gamma spectrum.
std::string DecayFile(bool withE) {
  std::string t = " ENDF/B-VIII.1 test tape                                             0  0\n";
  // MF 1, MT 451 head: ZA 55137, that is Z 55 times 1000 plus A 137.
  t += Line(Fields("5.513700+4", "1.357310+2", "-1", "0", "0", "0"), 1, 451);
  // The first field, 661659 eV, is read as elis and the fourth, 1, as liso.
  t += Line(Fields("6.616590+5", "1.000000+0", "2", "1", "0", "6"), 1, 451);
  t += Line(" 55-Cs-137  description line", 1, 451);
  // MF 8, MT 457 head; its last field, 2, is the count of spectra the test expects.
  t += Line(Fields(withE ? "5.51370E+04" : "5.513700+4", "1.357310+2", "0", "1", "0", "2"), 8, 457);
  // Half-life and uncertainty in seconds, then 6 values on the next line. The E form holds one
  // digit fewer, 9.49253E+08 against 9.492526+8, 400 s apart, hence the 1e3 tolerance below.
  t += Line(Fields(withE ? "9.49253E+08" : "9.492526+8", withE ? "2.84018E+06" : "2.840184+6", "0", "0", "6", "0"), 8,
            457);
  t += Line(Fields("1.794460+5", "6.469703+2", "1.644300+0", "2.268007-1", "0.000000+0", "0.000000+0"), 8, 457);
  // Spin 3.5 and parity +1, then 12 values for 2 decay modes, six per mode on the next two lines.
  t += Line(Fields("3.500000+0", "1.000000+0", "0", "0", "12", "2"), 8, 457);
  // First mode: type 1, final state 1, Q 513971 eV, branching 0.9469945, each number followed by
  // its uncertainty.
  t += Line(Fields("1.000000+0", "1.000000+0", "5.139710+5", "1.700265+2", "9.469945-1", "1.999988-3"), 8, 457);
  // A type of 1.5 is checked to come through as a fractional double, not cut to an int.
  t += Line(Fields("1.500000+0", "0.000000+0", "1.175630+6", "1.700000+2", "5.300549-2", "1.999988-3"), 8, 457);
  // Beta spectrum, LCON = 2: one discrete line and a continuous table (NR 1, NP 4).
  t += Line(Fields("0.000000+0", "1.000000+0", "2", "0", "6", "1"), 8, 457);
  // The head above gives type 1, LCON 2 and one discrete line; this line holds the spectrum's
  // normalisation before the line record.
  t += Line(Fields("1.000000+0", "0.000000+0", "1.794460+5", "6.469703+2", "0.000000+0", "0.000000+0"), 8, 457);
  // Discrete line at 513971 eV with 6 values next; it is the only line the test expects from this
  // spectrum.
  t += Line(Fields("5.139710+5", "1.700265+2", "0", "0", "6", "0"), 8, 457);
  t += Line(Fields("1.000000+0", "1.000000+0", "9.470000-1", "2.000000-3", "0.000000+0", "0.000000+0"), 8, 457);
  // Continuous table with one range (NR 1) and four points (NP 4): one range pair and four point
  // pairs over the next three lines, all of which the reader must pass to find the gamma
  // spectrum's head.
  t += Line(Fields("1.000000+0", "0.000000+0", "0", "0", "1", "4"), 8, 457);
  t += Line(Fields("4", "2", "", "", "", ""), 8, 457);
  t += Line(Fields("0.000000+0", "1.000000-6", "1.000000+5", "2.000000-6", "3.000000+5", "1.000000-6"), 8, 457);
  t += Line(Fields("5.139710+5", "0.000000+0", "", "", "", ""), 8, 457);
  // Gamma spectrum, discrete, one line with 12 values.
  t += Line(Fields("0.000000+0", "0.000000+0", "0", "0", "6", "1"), 8, 457);
  // FD 0.94 and its uncertainty, which the test reads as the gamma spectrum's fd.
  t += Line(Fields("9.400000-1", "1.000000-3", "0.000000+0", "0.000000+0", "0.000000+0", "0.000000+0"), 8, 457);
  // Gamma line at 661657 eV with 12 values, so its record runs over the next two lines.
  t += Line(Fields("6.616570+5", "3.000000+0", "0", "0", "12", "0"), 8, 457);
  // Type 3 and relative intensity 0.899, read as the line's rtyp and ri.
  t += Line(Fields("3.000000+0", "0.000000+0", "8.990000-1", "1.400000-3", "0.000000+0", "0.000000+0"), 8, 457);
  t += Line(Fields("1.124000-1", "1.121027-3", "9.143928-2", "1.223640-3", "1.648576-2", "2.336040-4"), 8, 457);
  // An MT 0 line closes the section after the last spectrum.
  t += Line("", 8, 0);
  return t;
}

// Both number forms must yield the same material; the trace names the form that failed.
TEST(EndfDecay, ReadsHeaderModesAndSpectraStepsOverContinuousPart) {
  for (bool withE : {false, true}) {
    SCOPED_TRACE(withE ? "floats with E" : "floats without E");
    const EndfMaterial m = ParseEndfDecay(DecayFile(withE), "test.endf");
    EXPECT_EQ(m.z(), 55);
    EXPECT_EQ(m.a(), 137);
    EXPECT_EQ(m.liso, 1);
    EXPECT_DOUBLE_EQ(m.elis, 661659.0);
    EXPECT_NEAR(m.halfLife, 9.492526e8, 1e3);
    EXPECT_DOUBLE_EQ(m.spi, 3.5);
    ASSERT_EQ(m.modes.size(), 2u);
    EXPECT_DOUBLE_EQ(m.modes[1].rtyp, 1.5);
    EXPECT_DOUBLE_EQ(m.modes[0].rfs, 1.0);
    EXPECT_DOUBLE_EQ(m.modes[0].br, 0.9469945);
    ASSERT_EQ(m.spectra.size(), 2u);
    EXPECT_EQ(m.spectra[0].styp, 1);
    EXPECT_EQ(m.spectra[0].lcon, 2);
    ASSERT_EQ(m.spectra[0].lines.size(), 1u);
    EXPECT_DOUBLE_EQ(m.spectra[0].lines[0].er, 513971.0);
    const EndfSpectrum& gamma = m.spectra[1];
    EXPECT_EQ(gamma.styp, 0);
    EXPECT_DOUBLE_EQ(gamma.fd, 0.94);
    ASSERT_EQ(gamma.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(gamma.lines[0].er, 661657.0);
    EXPECT_DOUBLE_EQ(gamma.lines[0].rtyp, 3.0);
    EXPECT_DOUBLE_EQ(gamma.lines[0].ri, 0.899);
  }
}

TEST(EndfDecay, TruncatedOrBrokenFileNamesFileAndLine) {
  std::string text = DecayFile(false);
  // Cut inside the gamma spectrum.
  const std::string cut = text.substr(0, text.find("6.616570+5"));
  // The cut falls before the gamma line's energy, partway through a line, so the text ends inside
  // a spectrum; the error must still name the file.
  try {
    ParseEndfDecay(cut, "dec-055_Cs_137.endf");
    FAIL() << "a truncated file was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("dec-055_Cs_137.endf"), std::string::npos) << e.what();
  }
  std::string broken = text;
  broken.replace(broken.find("9.470000-1"), 10, "9.47x000-1");
  try {
    ParseEndfDecay(broken, "x.endf");
    FAIL() << "a broken number was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("x.endf, line 14"), std::string::npos) << e.what();
  }
  // A continuous table whose count of ranges doubles past an int.
  std::string huge = text;
  const std::string tab = Fields("1.000000+0", "0.000000+0", "0", "0", "1", "4");
  // NR 1.5e9 ranges need 2 × 1.5e9 = 3e9 numbers, more than an int's 2147483647; the message gives
  // that doubled count.
  huge.replace(huge.find(tab), tab.size(), Fields("1.000000+0", "0.000000+0", "0", "0", "1500000000", "4"));
  try {
    ParseEndfDecay(huge, "y.endf");
    FAIL() << "a table of 3e9 numbers was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("a table length of 3000000000 is not valid"), std::string::npos) << e.what();
  }
  // Text with no section at all is also an error.
  EXPECT_THROW(ParseEndfDecay("no sections here\n", "empty.endf"), SourceError);
  // A spectrum type far beyond an int (the beta spectrum's head).
  std::string hugeStyp = text;
  const std::string betaHead = Fields("0.000000+0", "1.000000+0", "2", "0", "6", "1");
  // The beta head's second field, its spectrum type, becomes 9.46728e13.
  hugeStyp.replace(hugeStyp.find(betaHead), betaHead.size(), Fields("0.000000+0", "9.46728+13", "2", "0", "6", "1"));
  try {
    ParseEndfDecay(hugeStyp, "styp.endf");
    FAIL() << "a spectrum type of 9.47E13 was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("styp.endf, line"), std::string::npos) << e.what();
  }
  // A ZA far beyond an int (the decay section's head is its second "5.513700+4").
  std::string hugeZa = text;
  // The search starts past the first match, in the MF 1 head, so the MF 8 head's ZA is the one
  // replaced.
  hugeZa.replace(hugeZa.find("5.513700+4", hugeZa.find("5.513700+4") + 1), 10, "1.41000+17");
  try {
    ParseEndfDecay(hugeZa, "za.endf");
    FAIL() << "a ZA of 1.41E17 was accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("za.endf, line"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("is not valid"), std::string::npos) << e.what();
  }
}

// The fourth digit of "0561" is the state, 1, after Z 56; the spin's '*' is dropped and, with no
// "IS=", there is no abundance.
TEST(Nubase, ReadsStateExcitationHalfLifeSpinAndAbundance) {
  const auto bam = ParseNubaseRow(
      "137 0561   137Bam -87059.74       0.25      661.659      0.003          2.552  m 0.001  11/2-*        07"
      "          1965 IT=100");
  ASSERT_TRUE(bam);
  EXPECT_EQ(bam->z, 56);
  EXPECT_EQ(bam->a, 137);
  EXPECT_EQ(bam->state, 1);
  ASSERT_TRUE(bam->excitation);
  EXPECT_DOUBLE_EQ(*bam->excitation, 661.659);
  EXPECT_EQ(bam->unit, "m");
  EXPECT_EQ(NubaseSpinParity(bam->spinParity), "11/2-");
  EXPECT_FALSE(bam->abundance);

  // Only the value after "IS=" is taken, not its uncertainty 10; the unit stays as the text "Gy".
  const auto u = ParseNubaseRow(
      "238 0920   238U    47307.7        1.5                                   4.463 Gy 0.003  0+            15"
      "          1896 IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=2.2e-10 3");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->state, 0);
  ASSERT_TRUE(u->abundance);
  EXPECT_DOUBLE_EQ(*u->abundance, 99.2742);
  EXPECT_EQ(u->unit, "Gy");

  EXPECT_FALSE(ParseNubaseRow("# comment line"));
  EXPECT_FALSE(ParseNubaseRow(""));
}

// Every test row is Z 25, A 62; only states above 0 get an excitation, so a ground row has none.
NubaseRow Row(int state, const char* halfLife, const char* unit, const char* uncertainty, double excitation) {
  NubaseRow r;
  r.z = 25;
  r.a = 62;
  r.state = state;
  r.halfLife = halfLife;
  r.unit = unit;
  r.halfLifeUncertainty = uncertainty;
  if (state > 0) r.excitation = excitation;
  return r;
}

TEST(Nubase, StatesOrderedDifferentlyAreMatchedByHalfLife) {
  NubaseTable table;
  table.Add(Row(0, "92", "ms", "13", 0));
  table.Add(Row(1, "671", "ms", "5", 346));
  table.Add(Row(2, "354", "ns", "69", 700));
  // ENDF calls the 671 ms state the ground state: the two swap.
  auto m = table.Match(25, 62, {{0, 0, 0.671, 0.005, false}, {1, 0, 0.092, 0.013, false}});
  ASSERT_TRUE(m[0].row && m[1].row);
  EXPECT_EQ(m[0].row->state, 1);
  EXPECT_EQ(m[0].rule, MatchRule::HalfLife);
  EXPECT_EQ(m[1].row->state, 0);
  // Agreeing half-lives keep the natural rows.
  m = table.Match(25, 62, {{0, 0, 0.095, 0.01, false}, {1, 346, 0.6, 0.1, false}});
  EXPECT_EQ(m[0].row->state, 0);
  EXPECT_EQ(m[0].rule, MatchRule::GroundState);
  EXPECT_EQ(m[1].row->state, 1);
  // A ground-state half-life without an uncertainty (a placeholder) that
  // happens to lie near an isomer's does not move the ground state.
  m = table.Match(25, 62, {{0, 0, 3e-7, 0, false}});
  EXPECT_EQ(m[0].row->state, 0);
  EXPECT_EQ(m[0].rule, MatchRule::GroundStateAlone);
  // "Stable" agrees only with stable or practically stable states.
  NubaseTable stable;
  NubaseRow pb = Row(0, "stbl", "", "", 0);
  stable.Add(pb);
  stable.Add(Row(1, "490", "ns", "10", 2185));
  // 4.4e24 s agrees with the "stbl" row, not with the 490 ns isomer.
  m = stable.Match(25, 62, {{0, 0, 4.4e24, 1e24, false}});
  EXPECT_EQ(m[0].row->state, 0);
  EXPECT_EQ(m[0].rule, MatchRule::GroundState);
}

NubaseRow Level(int state, double excitation, const char* spin, const char* halfLife, const char* unit,
                const char* uncertainty) {
  NubaseRow r = Row(state, halfLife, unit, uncertainty, excitation);
  r.spinParity = spin;
  return r;
}

// An isomer is found by excitation energy and spin first, then by half-life;
// a state that energy, spin and half-life do not support is never taken.
TEST(Nubase, IsomerMatchedByEnergyAndSpinThenHalfLife) {
  NubaseTable table;
  table.Add(Level(0, 0, "7/2+*", "6.6443", "d", "0.0009"));
  table.Add(Level(1, 150.3984, "9/2-", "130.1", "ns", "2.4"));
  table.Add(Level(2, 569.6721, "1/2+", "155", "us", "7"));
  table.Add(Level(3, 970.1757, "23/2-*", "160.4", "d", "0.3"));
  table.Add(Level(4, 1273.4, "21/2-", "11.8", "ms", "1.4"));
  table.Add(Level(5, 271.9, "4+*", "1.77", "s", "0.02"));
  table.Add(Level(6, 130, "(4-)", "7.7", "m", "0.1"));
  table.Add(Level(7, 53, "5+#", "4.41", "s", "0.2"));
  struct Case {
    const char* what;
    StateToMatch state;  // isomer number, keV, seconds, uncertainty, stable, J
    int row;             // NUBASE state, -1 none
    MatchRule rule;
  };
  // The last value is J, -1 when unknown; 11.5 is "23/2-". Agreeing spin carries an energy 15.4
  // keV off (1258 against 1273.4); without a spin it fails. A differing bracketed spin, "(4-)"
  // against 2, still lets the half-life decide, while a plain one, "4+*" against 0, rules the row
  // out. An isomer may take the ground row: 5.74e5 s is about 6.64 d.
  const Case cases[] = {
      {"energy and spin", {1, 970.2, 1.39e7, 1e5, false, 11.5}, 3, MatchRule::EnergyAndSpin},
      {"energy and spin, ENDF spin unknown", {1, 150.4, 1.3e-7, 0, false, -1}, 1, MatchRule::EnergyAndSpin},
      {"energy 15 keV off with agreeing spin, half-lives differing",
       {1, 1258, 2e-3, 0, false, 10.5},
       4,
       MatchRule::EnergyAndSpin},
      {"energy 15 keV off without a spin: no support", {1, 1258, 2e-3, 0, false, -1}, -1, MatchRule::None},
      {"energy and half-life, spins differing", {1, 271.9, 1.77, 0.02, false, 3}, 5, MatchRule::EnergyAndHalfLife},
      {"energy alone, spin and half-life differing", {1, 271.9, 90, 1, false, 3}, -1, MatchRule::None},
      {"half-life and spin, ENDF energy rough", {1, 1000, 467, 10, false, 4}, 6, MatchRule::HalfLifeAndSpin},
      {"half-life and spin of the ground state: the evaluations swap",
       {1, 0, 5.74e5, 1e3, false, 3.5},
       0,
       MatchRule::HalfLifeAndSpin},
      {"half-life alone, nothing else to compare", {1, 0, 4.5, 0.5, false, -1}, 7, MatchRule::HalfLife},
      {"half-life agrees but the spin differs", {1, 0, 1.77, 0.02, false, 0}, -1, MatchRule::None},
      {"half-life agrees, a tentative spin differs", {1, 0, 462, 10, false, 2}, 6, MatchRule::HalfLife},
      {"not the isomer of that number: no NUBASE state fits", {2, 2700, 39, 6, false, 19.5}, -1, MatchRule::None},
      {"half-life differing, no energy or spin", {2, 0, 20, 1, false, -1}, -1, MatchRule::None},
  };
  for (const auto& c : cases) {
    const auto m = table.Match(25, 62, {c.state});
    // Match returns one result for each state passed in.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rule, c.rule) << c.what;
    EXPECT_EQ(m[0].row ? m[0].row->state : -1, c.row) << c.what;
  }
  // Two states at one estimated energy: the one whose spin agrees (Ag-122m).
  NubaseTable same;
  same.Add(Level(1, 80, "(1-)", "550", "ms", "50"));
  same.Add(Level(2, 80, "(9-)", "200", "ms", "50"));
  // Both rows sit at 80 keV; J 9 picks the "(9-)" row, state 2.
  const auto ag = same.Match(25, 62, {{1, 80, 0.2, 0, false, 9}});
  EXPECT_EQ(ag[0].row ? ag[0].row->state : -1, 2);
  // Ground states swapped, spins telling them apart (Tl-190: ENDF's ground
  // state is NUBASE's 7+ isomer although the half-lives are within 1.5).
  NubaseTable tl;
  tl.Add(Level(0, 0, "2-*", "2.6", "m", "0.3"));
  tl.Add(Level(1, 70, "7+*", "3.6", "m", "0.3"));
  // 222 ± 18 s lies near 3.6 m (216 s) and 156 s equals 2.6 m; J 7 takes the 7+ isomer and J 2 the
  // 2- ground row.
  const auto swapped = tl.Match(25, 62, {{0, 0, 222, 18, false, 7}, {1, 0, 156, 18, false, 2}});
  EXPECT_EQ(swapped[0].row ? swapped[0].row->state : -1, 1);
  EXPECT_EQ(swapped[1].row ? swapped[1].row->state : -1, 0);
  EXPECT_EQ(swapped[1].rule, MatchRule::HalfLifeAndSpin);
  // A row serves one state: the stronger match keeps it.
  const auto m = table.Match(25, 62, {{1, 0, 4.4, 0.3, false, -1}, {2, 53.5, 20, 1, false, 5}});
  EXPECT_EQ(m[1].row ? m[1].row->state : -1, 7);
  EXPECT_EQ(m[1].rule, MatchRule::EnergyAndSpin);
  EXPECT_EQ(m[0].row, nullptr);
}

TEST(Nubase, LongestLivedMassNumberAndAbundance) {
  NubaseTable table;
  auto add = [&](int a, int state, const char* halfLife, const char* unit) {
    NubaseRow r = Row(state, halfLife, unit, "", 100);
    r.z = 43;
    r.a = a;
    table.Add(r);
  };
  add(97, 0, "4.21", "My");
  add(97, 1, "91.1", "d");
  add(98, 0, "4.2", "My");
  add(99, 0, "211.1", "ky");
  add(100, 0, "", "");  // no half-life given
  // 4.21 My beats Tc-98's 4.2 My and Tc-99's 211.1 ky, and the row without a half-life does not
  // win.
  EXPECT_EQ(table.LongestLivedMassNumber(43), 97);
  // No rows exist for Z 44 yet, and no Tc row carries an abundance.
  EXPECT_FALSE(table.LongestLivedMassNumber(44));
  EXPECT_FALSE(table.HasAbundance(43));
  NubaseRow ru = Row(0, "stbl", "", "", 0);
  ru.z = 44;
  ru.a = 102;
  ru.abundance = 31.55;
  table.Add(ru);
  EXPECT_TRUE(table.HasAbundance(44));
  EXPECT_FALSE(table.HasAbundance(43));
}

TEST(Nubase, HalfLifeBeyondADoubleOrNegativeIsNoTime) {
  // A damaged half-life is none, and a damaged uncertainty none either: an
  // infinite one would let every half-life agree.
  EXPECT_FALSE(Row(0, "1e999", "s", "", 0).HalfLifeSeconds());
  // A finite 1e300 still passes a double's range once taken into seconds.
  EXPECT_FALSE(Row(0, "1e300", "Yy", "", 0).HalfLifeSeconds());
  EXPECT_FALSE(Row(0, "-14.0", "ms", "", 0).HalfLifeSeconds());
  const NubaseRow row = Row(1, "4.1", "m", "9e999", 50);
  // An uncertainty of 9e999 reads as 0 s, so 600 s does not agree with 4.1 m, which is 246 s.
  EXPECT_EQ(row.HalfLifeUncertaintySeconds(), 0.0);
  EXPECT_FALSE(HalfLivesAgree(row, {1, 50, 600, 0, false, -1}));
}

// Numbers beyond a double in a damaged row are no numbers: an excitation
// energy of NUBASE2020, a separation energy of AME2020.
TEST(SourceRows, NumbersBeyondADoubleAreNone) {
  std::string bam =
      "137 0561   137Bam -87059.74       0.25      661.659      0.003          2.552  m 0.001  11/2-*        07"
      "          1965 IT=100";
  // Nine characters replace nine, so later columns stay put; the row is still read, with no
  // excitation.
  bam.replace(bam.find("661.659  "), 9, "1e400    ");
  const auto row = ParseNubaseRow(bam);
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->excitation);
  std::string cs112 =
      " 112 Cs  55   11586#      231#       -816.2864    4.0687      *                 16219#      153#";
  // Six for six: S(n) becomes none while S(p), in later columns, is still read.
  cs112.replace(cs112.find("11586#"), 6, "1e400 ");
  const auto ame = ParseAmeRct2Row(cs112);
  ASSERT_TRUE(ame);
  EXPECT_FALSE(ame->energies.sn);
  EXPECT_DOUBLE_EQ(*ame->energies.sp, -816.2864);
}

TEST(Nubase, SpinsOfASpinParityText) {
  // Half-integer spins read as x.5 and a list gives each spin; an estimated '#' spin, a bound like
  // ">3" or text without a number gives none, and "T=1" is ignored.
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"7/2+*", {3.5}},           {"(3/2+)", {1.5}}, {"(1,2)-", {1, 2}}, {"10-", {10}}, {"(1/2+,3/2+)", {0.5, 1.5}},
      {"0+      T=1", {0}},       {"2-#", {}},       {"(>3-)", {}},      {"low", {}},   {"", {}},
      {"(1,99999999999/2+)", {}},  // a damaged text: no spin has that many digits
  };
  for (const auto& [text, spins] : cases) EXPECT_EQ(NubaseSpins(text), spins) << text;
}

// NUBASE texts keep brackets and '#' but lose '*' and the isospin; isospin alone or a word like
// "am" leaves empty text.
TEST(SpinParity, NubaseKeepsBracketsAndHashDropsStarAndIsospin) {
  const std::pair<const char*, const char*> cases[] = {
      {"7/2+*         ", "7/2+"},        {"(19/2-)       ", "(19/2-)"}, {"2-#           ", "2-#"},
      {"0+      T=1   ", "0+"},          {"T=3/2         ", ""},        {"am            ", ""},
      {"(1/2+,3/2+)   ", "(1/2+,3/2+)"}, {"              ", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NubaseSpinParity(in), out) << in;
  // ENDF parity +1 or -1 adds a sign and 0 adds none; a negative spin gives empty text.
  EXPECT_EQ(EndfSpinParity(3.5, 1), "7/2+");
  EXPECT_EQ(EndfSpinParity(5.5, -1), "11/2-");
  EXPECT_EQ(EndfSpinParity(0, 1), "0+");
  EXPECT_EQ(EndfSpinParity(2, 0), "2");
  EXPECT_EQ(EndfSpinParity(-77.777, 1), "");
}

TEST(Ame, ReadsSeparationEnergiesWithEstimatesAndGaps) {
  const auto h2 = ParseAmeRct2Row(
      "0  2 H    1    2224.5662    0.0004   2224.5662    0.0004      *                 23846.5299    0.0002");
  ASSERT_TRUE(h2);
  EXPECT_EQ(h2->z, 1);
  EXPECT_EQ(h2->a, 2);
  EXPECT_DOUBLE_EQ(*h2->energies.sn, 2224.5662);
  const auto cs112 = ParseAmeRct2Row(
      " 112 Cs  55   11586#      231#       -816.2864    4.0687      *                 16219#      153#");
  ASSERT_TRUE(cs112);
  // A '#' estimate is still read as a number, 11586 for S(n).
  EXPECT_DOUBLE_EQ(*cs112->energies.sn, 11586.0);
  EXPECT_DOUBLE_EQ(*cs112->energies.sp, -816.2864);
  const auto he3 = ParseAmeRct2Row(
      "   3 He   2       *                  5493.4751    0.0001      *                 18353.0548    0.0002");
  ASSERT_TRUE(he3);
  // A '*' stands where no value exists, so He-3 has no S(n); the header row is not a row at all.
  EXPECT_FALSE(he3->energies.sn);
  EXPECT_FALSE(ParseAmeRct2Row("1 A  elt  Z        S(n)                  S(p)"));
}

}  // namespace
