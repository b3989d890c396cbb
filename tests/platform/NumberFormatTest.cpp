/*
 * Checks the number text routines against fixed tables. ParseNumber and ParseInteger must accept a
 * whole string with optional leading spaces and a sign, and refuse anything else. FormatGeneral
 * rounds to p significant digits and then picks plain or exponent notation. FormatFixed writes
 * exactly d decimals, but switches to the general form when the integer part needs more than p
 * digits. A last round trip feeds FormatGeneral output back into ParseNumber.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberFormat.h"

using namespace halvora;

// Leading spaces are allowed here but trailing ones are not. A missing integer or fraction part
// ('1.', '.5') still makes a number, and an underflow such as 1e-400 reads as 0.
TEST(ParseNumber, AcceptsTheNumberForms) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},         {"12", 12},     {"  12", 12},         {"+12", 12},     {"-12", -12},
      {"  -1.5", -1.5}, {"1.", 1},      {".5", 0.5},          {"1.5E3", 1500}, {"1.5e3", 1500},
      {"2E+2", 200},    {"2e-2", 0.02}, {"-3.7E10", -3.7e10}, {"007", 7},      {"1e-400", 0},
  };
  for (const auto& c : cases) {
    const auto v = ParseNumber(QString::fromLatin1(c.text));
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

// A tab does not count as a leading space. Hex, inf and nan forms are refused, and so is an
// exponent mark with no digits after it.
TEST(ParseNumber, RejectsEverythingElse) {
  for (const char* text : {"",   " ",   "   ",  "+",   "-",   ".",   "1 ",   "12a", "a12",  "1,5", "1.5.2", "E5",
                           "1E", "1E+", "1e5x", "--1", "+-1", "1 2", "0x10", "\t1", "1e 5", "inf", "nan"}) {
    EXPECT_FALSE(ParseNumber(QString::fromLatin1(text)).has_value()) << '"' << text << '"';
  }
}

// The sign of the mantissa carries into the infinity, so a huge negative mantissa gives minus
// infinity.
TEST(ParseNumber, OverflowReadsAsInfinityOfItsSign) {
  const auto big = ParseNumber(u"1e400");
  ASSERT_TRUE(big.has_value());
  EXPECT_TRUE(std::isinf(*big) && *big > 0);
  const auto negative = ParseNumber(u"-123456789012345678901234567890e300");
  ASSERT_TRUE(negative.has_value());
  EXPECT_TRUE(std::isinf(*negative) && *negative < 0);
  // A long run of leading zeros in the fraction does not count as size.
  EXPECT_DOUBLE_EQ(*ParseNumber(u"0.000000000000000000000000000001e300"), 1e270);
}

// Both ends of the 32-bit int range parse, and one past the top gives no value. The minimum is
// written as -2147483647 - 1 so the expected value stays an int.
TEST(ParseInteger, AcceptsSignedDigitsOnly) {
  EXPECT_EQ(ParseInteger(u"12"), 12);
  EXPECT_EQ(ParseInteger(u"  +7"), 7);
  EXPECT_EQ(ParseInteger(u"-3"), -3);
  EXPECT_EQ(ParseInteger(u"2147483647"), 2147483647);
  EXPECT_EQ(ParseInteger(u"-2147483648"), -2147483647 - 1);
  for (const char16_t* text : {u"", u"  ", u"-", u"1.0", u"1e2", u"12 ", u"x", u"2147483648", u"99999999999999999999"})
    EXPECT_FALSE(ParseInteger(text).has_value()) << QString::fromUtf16(text).toStdString();
}

// Rounding comes before the notation is chosen. 99999.5 at 5 digits becomes 100000 and is written
// 1E5. 9.99996e-5 rounds up to 0.0001 and is written plainly, while 4.9999999e-5 rounds to 5E-5
// and stays in exponent form. Halves round away from zero (2.5 to 3, 0.125 to 0.13), and trailing
// zeros are dropped.
TEST(FormatGeneral, RoundsAndChoosesTheNotation) {
  const struct {
    double x;
    int p;
    const char* text;
  } cases[] = {
      {123456, 5, "1.2346E5"},
      {0.00005, 5, "5E-5"},
      {0, 5, "0"},
      {12345, 5, "12345"},
      {99999.5, 5, "1E5"},
      {0.0001, 5, "0.0001"},
      {0.0864, 5, "0.0864"},
      {7.199999999999999, 5, "7.2"},
      {-2.5, 5, "-2.5"},
      {1.5e-7, 5, "1.5E-7"},
      {-1.23456e-12, 3, "-1.23E-12"},
      {3.7e10, 5, "3.7E10"},
      {1, 8, "1"},
      {0.5, 1, "0.5"},
      {2.5, 1, "3"},
      {0.125, 2, "0.13"},
      {1e300, 5, "1E300"},
      {4.9999999e-5, 5, "5E-5"},
      {9.99996e-5, 5, "0.0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.x, c.p).toStdString(), c.text) << c.x << " p " << c.p;
  // Non-finite values are written as upper-case words.
  EXPECT_EQ(FormatGeneral(INFINITY, 5), "INF");
  EXPECT_EQ(FormatGeneral(NAN, 5), "NAN");
}

// -0.001 at two decimals is written 0.00 with no minus sign, and 99.996 carries up to 100.00.
// 12345.678 with p 5 is first rounded to 12346 and then padded to two decimals. 123456 has six
// integer digits, so it goes to exponent form.
TEST(FormatFixed, WritesExactlyTheDecimals) {
  const struct {
    double x;
    int p, d;
    const char* text;
  } cases[] = {
      {100, 5, 2, "100.00"},
      {50, 5, 2, "50.00"},
      {33.333333, 5, 2, "33.33"},
      {0, 5, 2, "0.00"},
      {0.004, 5, 2, "0.00"},
      {0.005, 5, 2, "0.01"},
      {-0.001, 5, 2, "0.00"},
      {99.996, 5, 2, "100.00"},
      {12345.678, 5, 2, "12346.00"},
      {123456, 5, 2, "1.2346E5"},
      {1000, 10, 3, "1000.000"},
      {-2.5, 10, 3, "-2.500"},
      {7, 5, 0, "7"},
      {0.0006, 5, 3, "0.001"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.x, c.p, c.d).toStdString(), c.text) << c.x << " p " << c.p << " d " << c.d;
}

// The tolerance is relative, 1e-4 of the value, because only five significant digits are written.
TEST(NumberText, WrittenNumbersReadBack) {
  for (double x : {3.7e10, 1.2345e-8, -42.0, 0.0001, 123456.0, 1e300}) {
    const auto v = ParseNumber(FormatGeneral(x, 5));
    ASSERT_TRUE(v.has_value()) << x;
    EXPECT_NEAR(*v, x, std::fabs(x) * 1e-4) << x;
  }
}
