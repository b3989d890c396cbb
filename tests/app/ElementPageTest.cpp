/*
 * Checks BuildElementPage, which turns one element's record into a RichPage of styled lines, and
 * BuildNuclideOverview, which lays out an element's nuclides with their half-lives and abundances.
 * The fixtures set element fields as strings, and the tests look lines up by their leading text,
 * so line order matters only where a test indexes lines directly. An empty or placeholder property
 * drops its line, and values appear exactly as their strings give them. The last test reads the
 * real record files through REQUIRE_REAL_DATA and RealData.
 */
#include <gtest/gtest.h>

#include "app/ElementPage.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;

namespace {
// The line whose text starts with prefix, or nullptr.
const RichLine* LineStarting(const RichPage& page, const QString& prefix) {
  // Returns the first match, so when two lines share a prefix only the earlier one is found.
  for (const RichLine& l : page.lines)
    if (l.text.startsWith(prefix)) return &l;
  return nullptr;
}

// The elements array is indexed by atomic number minus one: iron (26) at 25 gets every property,
// fermium (100) at 99 only a weight, an unknown density, a synthetic state and a melting point,
// and mercury (80) at 79 a negative melting point and the liquid state.
Fixture IronAndFermium() {
  Fixture f;
  ElementRecord& fe = f.elements[25];
  fe.AtomicWeight = "55.845";
  fe.Density = "7.874";
  fe.State = 'S';
  fe.IonisingPotential = "7.9024";
  fe.MeltingPoint = "1538";
  fe.BoilingPoint = "2861";
  fe.SpecificHeat = "0.449";
  fe.HeatOfFusion = "13.81";
  fe.HeatOfVaporisation = "340";
  fe.SolarAbundance = "0.003";
  fe.SurfaceAbundance = "56300";
  fe.OceanAbundance = "0.002";
  ElementRecord& fm = f.elements[99];
  fm.AtomicWeight = "257";
  fm.Density = "-";  // a one-character placeholder: unknown
  fm.State = 'C';
  fm.MeltingPoint = "1527";
  ElementRecord& hg = f.elements[79];
  hg.MeltingPoint = "-38.83";
  hg.State = 'L';
  f.AddNuclide("Fe-56", 26);
  return f;
}
}  // namespace

TEST(ElementPage, FullElementHasEveryLineWithItsLabelColour) {
  const NuclearData data = IronAndFermium().Build();
  const ElementPage page = BuildElementPage(data, 26);
  EXPECT_EQ(page.currentElement, "Iron");
  ASSERT_FALSE(page.page.lines.isEmpty());
  const RichLine& title = page.page.lines.first();
  EXPECT_EQ(title.text, "Iron");
  EXPECT_EQ(title.style.size, 24);
  EXPECT_EQ(title.style.color, colors::Navy);
  EXPECT_TRUE(title.style.bold);

  // label is the number of leading characters styled as the label: through the colon, plus the
  // blank after it where the text has one, e.g. 15 for "Atomic Symbol :" and 10 for "Density : ".
  struct Expect {
    const char* text;
    int label;
  } expected[] = {
      {"Atomic Symbol :\t\tFe", 15},
      {"Atomic Number :\t\t26", 15},
      {"Atomic Weight :\t\t55.845  a.m.u", 15},
      {"Density : \t\t\t7.874  g/cm\u00b3      (\u00d71000 for kg/m\u00b3)", 10},
      {"State :\t\t\tSolid", 7},
      {"Ionising Potential :\t\t7.9024  eV", 20},
      {"Melting Point : \t\t1538  \u00b0C", 15},
      {"Boiling Point : \t\t2861  \u00b0C", 15},
      {"Specific Heat :\t\t0.449  J/g K      (\u00d71000 for J/kg K)", 15},
      {"Heat of Fusion :\t\t13.81  kJ/mol ", 16},
      {"Heat of Vaporisation :\t\t340  kJ/mol ", 23},
      {"\tSolar System : \t0.003  %", 16},
      {"\tEarth's Surface : \t56300  mg/kg", 19},
      {"\tEarth's Ocean : \t0.002  mg/L", 16},
  };
  // Every property line shares one body style of size 12 in black; only the label length differs
  // from line to line.
  for (const Expect& e : expected) {
    const RichLine* line = LineStarting(page.page, QString::fromUtf8(e.text));
    ASSERT_NE(line, nullptr) << e.text;
    EXPECT_EQ(line->text, QString::fromUtf8(e.text));
    EXPECT_EQ(line->labelChars, e.label) << e.text;
    EXPECT_EQ(line->style.size, 12) << e.text;
    EXPECT_EQ(line->style.color, colors::Black) << e.text;
  }
  const RichLine* heading = LineStarting(page.page, "Element Abundance ");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->style.color, colors::Maroon);
  const RichLine* reference = LineStarting(page.page, "Reference:");
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->style.size, 8);
  EXPECT_TRUE(reference->style.italic);
  // The note on digits is the very last line, after the reference block.
  EXPECT_EQ(page.page.lines.last().text, "(Values are shown with the digits their sources give)");
  // The block names the sources the values come from.
  const QString text = page.page.PlainText();
  // The plain text must name the current sources, and must not contain the strings checked by the
  // two EXPECT_FALSE lines that follow.
  EXPECT_TRUE(text.contains("mendeleev")) << text.toStdString();
  EXPECT_TRUE(text.contains("Asplund")) << text.toStdString();
  EXPECT_FALSE(text.contains("1995")) << text.toStdString();
  EXPECT_FALSE(text.contains("Kaye")) << text.toStdString();
}

TEST(ElementPage, MissingPropertiesDropTheirLines) {
  const NuclearData data = IronAndFermium().Build();
  // Fermium's one-character density counts as unknown and drops its line, and with no abundances
  // there is no abundance heading either.
  const RichPage page = BuildElementPage(data, 100).page;
  EXPECT_EQ(LineStarting(page, "Density"), nullptr);
  EXPECT_EQ(LineStarting(page, "Element Abundance"), nullptr);
  EXPECT_EQ(LineStarting(page, "\tSolar"), nullptr);
  ASSERT_NE(LineStarting(page, "State :\t\t\tSynthetic"), nullptr);
  // With neither abundances nor heats, the reference block follows the
  // spacer after the heat lines and the two empty lines.
  int ref = -1;
  for (int i = 0; i < page.lines.size(); ++i)
    if (page.lines[i].text == "Reference:") ref = i;
  ASSERT_GE(ref, 3);
  EXPECT_EQ(page.lines[ref - 1].text, "");
  EXPECT_EQ(page.lines[ref - 2].text, "");
  EXPECT_EQ(page.lines[ref - 3].text, "");
  EXPECT_EQ(page.lines[ref - 3].style.size, 6);  // the spacer
  EXPECT_EQ(page.lines[ref - 4].style.size, 6);  // the spacer after the phase points
  // The melting point is fermium's last property line: no boiling point, heats or abundances
  // follow it.
  EXPECT_EQ(page.lines[ref - 5].text, "Melting Point : \t\t1527  \u00b0C");
}

TEST(ElementPage, ValuesAreShownVerbatim) {
  const NuclearData data = IronAndFermium().Build();
  // Mercury's string -38.83 passes through untouched, sign and all, and state 'L' reads as Liquid.
  const RichPage page = BuildElementPage(data, 80).page;
  ASSERT_NE(LineStarting(page, "Melting Point"), nullptr);
  EXPECT_EQ(LineStarting(page, "Melting Point")->text, QString::fromUtf8("Melting Point : \t\t-38.83  \u00b0C"));
  ASSERT_NE(LineStarting(page, "State"), nullptr);
  EXPECT_EQ(LineStarting(page, "State")->text, "State :\t\t\tLiquid");
}

TEST(ElementPage, TitleKeepsTrailingBlanksButCurrentElementIsTrimmed) {
  Fixture f;
  // Index 88 is actinium (89); the two trailing blanks show the title keeping the name as stored
  // while currentElement is trimmed.
  f.elements[88].Name = "Actinium  ";
  const NuclearData data = f.Build();
  const ElementPage page = BuildElementPage(data, 89);
  EXPECT_EQ(page.page.lines.first().text, "Actinium  ");
  EXPECT_EQ(page.currentElement, "Actinium");
}

TEST(NuclideOverview, RowsLineUpHalfLivesAndMarkStableOnesRed) {
  Fixture f;
  // AddNuclide returns the new nuclide's index in the fixture, used here to set its abundance.
  const int c12 = f.AddNuclide("C-12", 6);
  f.nuclides[std::size_t(c12)].Abundance = 98.93;
  f.AddNuclide("C-14", 6, "5700 y");
  f.AddNuclide("C-22", 6, "?");
  f.AddNuclide("C-9", 6, "126.5 ms");
  const NuclearData data = f.Build();
  // The character passed in is the decimal separator, so the abundance 98.93 prints as 98,93.
  const NuclideOverview o = BuildNuclideOverview(data, 6, QLatin1Char(','));
  // Carbon's nuclides are the only ones in this fixture, so they start at index 0 of the nuclide
  // table.
  EXPECT_EQ(o.elementStart, 0);
  EXPECT_EQ(o.nuclideNames, QStringList({"C-12", "C-14", "C-22", "C-9"}));
  // Four lines come before the nuclide rows, the title at 0 and the column header at 2, then one
  // row per nuclide.
  ASSERT_EQ(o.page.lines.size(), 4 + 4);
  EXPECT_EQ(o.page.lines[0].text, "NUCLIDE LIST");
  EXPECT_EQ(o.page.lines[2].text, " Nuclide       Half-Life      Abundance");
  EXPECT_EQ(o.page.lines[2].style.color, colors::Maroon);
  const RichLine& stable = o.page.lines[4];
  auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
  // C-12 was given no half-life, so its row reads Stable, shows the abundance with a percent sign
  // and is drawn red.
  EXPECT_EQ(stable.text, " C-12" + blanks(12) + "Stable" + blanks(9) + "98,93 %");
  EXPECT_EQ(stable.style.color, colors::Red);
  // The half-life part starts at character 13 and its blank stands at its position 10.
  EXPECT_EQ(o.page.lines[5].text, " C-14" + blanks(12) + "5700 y");
  // mid(12) starts at the 13th character and indexOf counts from 0, so 9 here is position 10 of
  // the part. Each half-life is shifted so that its blank lands at row index 21: "5700 y" starts
  // at 17 and "126.5 ms" at 16, while "?" has no blank and starts after 10 blanks, at 22.
  EXPECT_EQ(o.page.lines[5].text.mid(12).indexOf(QLatin1String(" y")), 9);
  EXPECT_EQ(o.page.lines[5].style.color, colors::Black);
  EXPECT_EQ(o.page.lines[6].text, " C-22" + blanks(7 + 10) + "?");  // no blank: 10 leading blanks
  EXPECT_EQ(o.page.lines[7].text, " C-9" + blanks(8 + 4) + "126.5 ms");
}

TEST(ElementPage, RealElementsFromTheData) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const RichPage iron = BuildElementPage(data, 26).page;
  EXPECT_EQ(iron.lines.first().text, "Iron");
  EXPECT_NE(LineStarting(iron, "Density : \t\t\t"), nullptr);
  EXPECT_NE(LineStarting(iron, "Element Abundance "), nullptr);
  const RichPage mercury = BuildElementPage(data, 80).page;
  const RichLine* melting = LineStarting(mercury, "Melting Point : \t\t");
  ASSERT_NE(melting, nullptr);
  // Rounding to two places lets the data give any number of digits and still match -38.83.
  const QString value = melting->text.mid(17).section("  ", 0, 0);  // shown verbatim before the unit
  EXPECT_EQ(QString::number(value.toDouble(), 'f', 2), "-38.83") << value.toStdString();
  EXPECT_NE(LineStarting(mercury, "State :\t\t\tLiquid"), nullptr);
  // A synthetic element: a predicted density, no phase points, no heats, no abundance block.
  const RichPage darmstadtium = BuildElementPage(data, 110).page;
  EXPECT_NE(LineStarting(darmstadtium, "State :			Synthetic"), nullptr);
  EXPECT_NE(LineStarting(darmstadtium, "Density"), nullptr);
  EXPECT_EQ(LineStarting(darmstadtium, "Melting Point"), nullptr);
  EXPECT_EQ(LineStarting(darmstadtium, "Element Abundance"), nullptr);
  // Technetium has no stable isotope: the mass number of Tc-97 (4.21 My) in brackets.
  EXPECT_NE(LineStarting(BuildElementPage(data, 43).page, "Atomic Weight :\t\t[97]  a.m.u"), nullptr);
  // Promethium (61), like technetium, shows a bracketed mass number in place of a weight.
  EXPECT_NE(LineStarting(BuildElementPage(data, 61).page, "Atomic Weight :\t\t[145]  a.m.u"), nullptr);
  // Carbon sublimes: no melting point, its sublimation point not called a boiling point.
  const RichPage carbon = BuildElementPage(data, 6).page;
  EXPECT_EQ(LineStarting(carbon, "Melting Point"), nullptr);
  EXPECT_EQ(LineStarting(carbon, "Boiling Point"), nullptr);
  EXPECT_NE(LineStarting(carbon, "Sublimes : \t\t\t3825  \u00b0C"), nullptr);
  // Potassium's heats as the CRC Handbook gives them (the source swaps them).
  const RichPage potassium = BuildElementPage(data, 19).page;
  EXPECT_NE(LineStarting(potassium, "Heat of Fusion :\t\t2.33  kJ/mol"), nullptr);
  EXPECT_NE(LineStarting(potassium, "Heat of Vaporisation :\t\t76.9  kJ/mol"), nullptr);
  // Helium has no melting point but is a gas: its boiling point stays one.
  EXPECT_NE(LineStarting(BuildElementPage(data, 2).page, "Boiling Point : \t\t-268.928"), nullptr);
}
