#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/Real6.h"
#include "data/RecordCodec.h"
#include "data/Records.h"
#include "data/StoredReal.h"
#include "data/TextField.h"

using namespace halvora;

TEST(Real6, DecodesTheDocumentedExample) {
  const std::uint8_t bytes[6] = {0x8A, 0x00, 0x00, 0x00, 0x00, 0x5E};
  EXPECT_EQ(DecodeReal6(bytes), 888.0);
}

TEST(Real6, ExponentZeroIsZeroWhateverTheOtherBytes) {
  const std::uint8_t bytes[6] = {0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(DecodeReal6(bytes), 0.0);
}

TEST(Real6, SignBitNegates) {
  const std::uint8_t bytes[6] = {0x8A, 0x00, 0x00, 0x00, 0x00, 0xDE};
  EXPECT_EQ(DecodeReal6(bytes), -888.0);
}

TEST(Real6, EncodeIsTheExactInverseForRepresentableValues) {
  // Values with at most 40 significant bits and exponents inside the format.
  const double values[] = {888.0,
                           -888.0,
                           1.0,
                           0.5,
                           0.75,
                           3.0,
                           1024.0,
                           100.0,
                           0.125,
                           std::ldexp(1.0, -128),
                           std::ldexp(1.0, 126) * (2 - std::ldexp(1.0, -39)),
                           std::ldexp(1.0 + std::ldexp(1.0, -39), 10),
                           -std::ldexp(1234567.0, -20)};
  for (double v : values) {
    std::uint8_t bytes[6];
    ASSERT_TRUE(EncodeReal6(v, bytes)) << v;
    EXPECT_EQ(DecodeReal6(bytes), v) << v;
  }
  std::uint8_t bytes[6];
  ASSERT_TRUE(EncodeReal6(888.0, bytes));
  const std::uint8_t expected[6] = {0x8A, 0x00, 0x00, 0x00, 0x00, 0x5E};
  EXPECT_TRUE(std::equal(bytes, bytes + 6, expected));
}

TEST(Real6, EncodeRoundsOtherValuesToNearest) {
  for (double v : {0.1, 661.657, 94.7, 1.0 / 3.0, 6.02214076e23, 5.44e-5, -2.5e-7}) {
    const double r = RoundToReal6(v);
    // 39 fraction bits: the relative error is at most half a unit of 2^-39.
    EXPECT_LE(std::fabs(r - v), std::fabs(v) * std::ldexp(1.0, -40)) << v;
  }
  // Just below 2 rounds up into the next exponent.
  EXPECT_EQ(RoundToReal6(2.0 - std::ldexp(1.0, -45)), 2.0);
}

TEST(Real6, ValuesOutsideTheFormat) {
  std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(EncodeReal6(std::ldexp(1.0, 127), bytes));
  EXPECT_FALSE(EncodeReal6(std::numeric_limits<double>::infinity(), bytes));
  EXPECT_FALSE(EncodeReal6(std::nan(""), bytes));
  EXPECT_EQ(bytes[0], 1);  // nothing written
  ASSERT_TRUE(EncodeReal6(std::ldexp(1.0, -140), bytes));
  EXPECT_EQ(DecodeReal6(bytes), 0.0);
}

// A number of a record is held in the file's six bytes: it reads back as the
// value the file holds, a value outside the format reads as 0 and the encoder
// names its field, and a file's zero with stray bytes is plain 0.
TEST(StoredReal, HoldsTheFilesValueAndMarksWhatDoesNotFit) {
  for (double v : {0.0, 99.2742, -6153.7, 1e-30, 7.854e25}) {
    const StoredReal r = v;
    EXPECT_EQ(double(r), RoundToReal6(v)) << v;
    EXPECT_TRUE(r.Fits()) << v;
  }
  NuclideRecord n;
  n.Name = "U-238";
  n.Sn = std::nan("");
  EXPECT_EQ(double(n.Sn), 0.0);
  EXPECT_FALSE(n.Sn.Fits());
  std::uint8_t bytes[kNuclideRecSize];
  EXPECT_EQ(EncodeNuclide(n, bytes), "Sn");
  n.Sn = 0;
  n.Abundance = std::ldexp(1.0, 127);
  EXPECT_EQ(EncodeNuclide(n, bytes), "Abundance");
  n.Abundance = 99.2742;
  n.Sp = 7.5;
  ASSERT_EQ(EncodeNuclide(n, bytes), "");
  const NuclideRecord back = DecodeNuclide(bytes);
  EXPECT_EQ(double(back.Abundance), RoundToReal6(99.2742));
  EXPECT_EQ(double(back.Sp), 7.5);

  const std::uint8_t strayZero[6] = {0, 0, 0, 0, 0, 0xFF};
  StoredReal z;
  z.AssignBytes(strayZero);
  EXPECT_EQ(double(z), 0.0);
  EXPECT_TRUE(z.Fits());
}

TEST(TextField, LengthByteLargerThanTheFieldIsClamped) {
  const std::uint8_t field[5] = {200, 'A', 'B', 'C', 'D'};
  EXPECT_EQ(DecodeText(field, 3), "ABC");
  EXPECT_TRUE(TextLengthOverflows(field, 3));
}

TEST(TextField, EncodeAndDecode) {
  std::uint8_t field[10];
  ASSERT_TRUE(EncodeText("Ba-137m", field, 9));
  EXPECT_EQ(field[0], 7);
  EXPECT_EQ(DecodeText(field, 9), "Ba-137m");
  EXPECT_FALSE(EncodeText("0123456789", field, 9));
  ASSERT_TRUE(EncodeText("", field, 9));
  EXPECT_EQ(DecodeText(field, 9), "");
  // A length of 9 uses all nine bytes.
  ASSERT_TRUE(EncodeText("123456789", field, 9));
  EXPECT_EQ(DecodeText(field, 9), "123456789");
}

TEST(TextField, TrimmedRemovesBlanksOnBothSides) {
  EXPECT_EQ(Trimmed("  C  "), "C");
  EXPECT_EQ(Trimmed(" \t"), "");
}
