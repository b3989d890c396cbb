// The compact notation of values and their uncertainties, over tables of
// cases worked out by hand from the evaluations' own way of writing them.
#include <gtest/gtest.h>

#include "data/UncertaintyNotation.h"

using namespace halvora;

namespace {
const Uncertainty kNone{};
}

TEST(UncertaintyNotation, NumbersTakeTheDigitsTheirUncertaintySupports) {
  struct Case {
    double value;
    Uncertainty u;
    const char* expected;
  } cases[] = {
      {661.657, Uncertainty::Of(0.003), "661.657(3)"},
      {85.1, Uncertainty::Of(0.2), "85.1(2)"},
      {5.46e-5, Uncertainty::Of(1.0e-6), "5.46(10)E-5"},  // a leading 1 keeps two digits
      {1332.492, Uncertainty::Of(0.004), "1332.492(4)"},
      {99.9826, Uncertainty::Of(0.0006), "99.9826(6)"},
      {30.0417, Uncertainty::Of(0.04), "30.04(4)"},  // the value is rounded at the uncertainty
      {2.5, Uncertainty::Of(0.0196), "2.50(2)"},     // 0.0196 reads 0.02: one digit
      {12345, Uncertainty::Of(300), "12300(300)"},   // a place above the units is counted in units
      {9.996e-5, Uncertainty::Of(1e-8), "9.9960(10)E-5"},
      {9.9996e-8, Uncertainty::Of(3e-11), "1.0000(3)E-7"},  // rounding carries into the next power
      {4.468e9, Uncertainty::Of(3e6), "4.468(3)E9"},
      {-38.83, Uncertainty::Of(0.15), "-38.83(15)"},
      {12.3, Uncertainty::Between(0.3, 0.2), "12.3(+3-2)"},
      {0.45, Uncertainty::Between(0.12, 0.05), "0.45(+12-5)"},
      {60, Uncertainty::Of(30, true), "60(30)#"},
      {1.2, Uncertainty::Limit(UncertaintyKind::UpperLimit), "<1.2"},
      {300, Uncertainty::Limit(UncertaintyKind::LowerLimit), ">300"},
      {40, Uncertainty::Limit(UncertaintyKind::Approximate), "~40"},
      {11, Uncertainty{UncertaintyKind::None, true, 0, 0}, "11#"},
      {3.14159265, kNone, "3.142"},
      {2.0e-7, kNone, "2E-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberWithUncertainty(c.value, c.u), c.expected) << c.value;
}

TEST(UncertaintyNotation, ShownTextsGetTheUncertaintyInTheirLastDigit) {
  struct Case {
    const char* shown;
    Uncertainty u;
    const char* expected;
  } cases[] = {
      {"30.04 y", Uncertainty::Of(0.04), "30.04(4) y"},
      {"5.2714 y", Uncertainty::Of(0.0006), "5.2714(6) y"},
      {"99.9885", Uncertainty::Of(0.0070), "99.9885(70)"},  // the evaluation's two digits stay
      {"4.468E9 y", Uncertainty::Of(3e6), "4.468(3)E9 y"},
      {"5700 y", Uncertainty::Of(30), "5700(30) y"},
      {"~11 ms", Uncertainty{UncertaintyKind::None, true, 0, 0}, "11# ms"},
      {"~60 ms", Uncertainty::Of(30, true), "60(30)# ms"},
      {"12.3 d", Uncertainty::Between(0.3, 0.2), "12.3(+3-2) d"},
      {"<26 ns", Uncertainty::Limit(UncertaintyKind::UpperLimit), "<26 ns"},
      {"1.2 s", Uncertainty::Limit(UncertaintyKind::LowerLimit), ">1.2 s"},
      {"30 y", Uncertainty::Of(0.04), "30.00(4) y"},             // too few digits: written again
      {"8267.5612 keV", Uncertainty::Of(0.5), "8267.6(5) keV"},  // too many: rounded
      {"stable", Uncertainty::Of(1), "stable"},
      {"30.04 y", kNone, "30.04 y"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextWithUncertainty(c.shown, c.u), c.expected) << c.shown;
}

TEST(UncertaintyNotation, ColumnTextAndDigitPlace) {
  EXPECT_EQ(UncertaintyColumnText(Uncertainty::Of(0.003)), "0.003");
  EXPECT_EQ(UncertaintyColumnText(Uncertainty::Between(0.3, 0.2)), "+0.3-0.2");
  EXPECT_EQ(UncertaintyColumnText(Uncertainty::Limit(UncertaintyKind::LowerLimit)), ">");
  EXPECT_EQ(UncertaintyColumnText(Uncertainty::Of(30, true)), "30#");
  EXPECT_EQ(UncertaintyColumnText(kNone), "");
  struct Place {
    double u;
    int place;
  } places[] = {{0.003, -3}, {0.1, -2}, {0.0096, -2}, {250, 2}, {0.0199, -2}, {1.5e-6, -7}, {4, 0}};
  for (const Place& p : places) EXPECT_EQ(UncertaintyDigitPlace(p.u), p.place) << p.u;
}
