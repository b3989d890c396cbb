// Text fields held in place in the records.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "data/RecordCodec.h"
#include "data/Records.h"
#include "data/StoredText.h"

using namespace halvora;

TEST(StoredText, ReadsLikeAString) {
  StoredText<8> name = std::string("Am-242m");
  EXPECT_EQ(name.size(), 7u);
  EXPECT_EQ(name, "Am-242m");
  EXPECT_EQ(name, std::string("Am-242m"));
  EXPECT_NE(name, "Am-242");
  EXPECT_EQ(name + "!", "Am-242m!");
  EXPECT_EQ("<" + name + ">", "<Am-242m>");
  EXPECT_EQ(name.find('-'), 2u);
  EXPECT_EQ(name.substr(3), "242m");
  EXPECT_EQ(name.back(), 'm');
  const std::string copy = name;
  EXPECT_EQ(copy, "Am-242m");
  std::map<std::string, int> byName{{name, 1}};
  EXPECT_EQ(byName.count("Am-242m"), 1u);
  EXPECT_LT(StoredText<8>("Am-241"), name);

  // A shorter text after a longer one leaves nothing of the longer behind.
  name = "U-238";
  EXPECT_EQ(name.view(), "U-238");
  name = "";
  EXPECT_TRUE(name.empty());
}

TEST(StoredText, TooLongATextIsMarkedAndTheEncoderNamesItsField) {
  NuclideRecord n;
  n.Name = "Xx-123";
  n.HalfLife = "123456789012";          // exactly the 12 characters of the field
  n.SpinParity = "(1/2,3/2,5/2)-,7/2";  // 18 characters: two too many
  EXPECT_FALSE(n.HalfLife.Overlong());
  EXPECT_TRUE(n.SpinParity.Overlong());
  EXPECT_EQ(n.SpinParity.size(), 16u);
  std::uint8_t bytes[kNuclideRecSize];
  EXPECT_EQ(EncodeNuclide(n, bytes), "SpinParity");
  n.SpinParity = "1/2+";
  EXPECT_EQ(EncodeNuclide(n, bytes), "");

  // Decoded back, every field is as written; the record takes no more room
  // than its bytes in the file, bar the wider numbers.
  const NuclideRecord back = DecodeNuclide(bytes);
  EXPECT_EQ(back.Name, "Xx-123");
  EXPECT_EQ(back.HalfLife, "123456789012");
  EXPECT_EQ(back.SpinParity, "1/2+");

  ElementRecord e;
  e.Symbol = "Uuox";
  std::uint8_t element[kElementRecSize];
  EXPECT_EQ(EncodeElement(e, element), "Symbol");
  e.Symbol = "U";
  e.OceanAbundance = "3.2E-7 ppm!";  // 11 of 10
  EXPECT_EQ(EncodeElement(e, element), "OceanAbundance");

  BranchRecord b;
  b.Fraction = "0.0000012%";  // 10 of 9
  std::uint8_t branch[kDaughterRecSize];
  EXPECT_EQ(EncodeDaughter(b, branch), "Fraction");
}

TEST(StoredText, ALengthByteBeyondTheFieldReadsAsTheWholeField) {
  // The loader refuses such a file; the decoder alone still reads nothing
  // outside the field.
  std::uint8_t bytes[kDaughterRecSize] = {};
  bytes[0] = 200;
  std::memcpy(bytes + 1, "Bi-212ab", 8);
  EXPECT_STREQ(OverlongDaughterField(bytes), "ParentName");
  EXPECT_EQ(DecodeDaughter(bytes).ParentName, "Bi-212ab");
}
