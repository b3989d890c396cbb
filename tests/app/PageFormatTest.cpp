// Number texts of the pages: a value that is not zero never reads as zero,
// and an abundance keeps the digits of the evaluation.
#include <gtest/gtest.h>

#include "app/PageFormat.h"
#include "data/Real6.h"

using namespace halvora;

TEST(PageFormat, PositiveValueBelowTheLastDecimalTakesTheExponentForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.0e-6, "2.0E-6"},  {0.00001, "1.0E-5"},   {0.000049, "4.9E-5"}, {1.5e-10, "1.5E-10"}, {-3e-6, "-3.0E-6"},
      {0.00005, "0.0001"}, {0.0000996, "0.0001"}, {12.5, "12.5000"},    {0, "0.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(NonZeroFixedText(c.value, 4, QLatin1Char('.')), c.text) << c.value;
  EXPECT_EQ(NonZeroFixedText(2.0e-6, 4, QLatin1Char(',')), "2,0E-6");
  EXPECT_LE(NonZeroFixedText(1.234e-300, 4, QLatin1Char('.')).size(), 10);  // within the column
}

TEST(PageFormat, AbundanceKeepsTheDigitsOfTheEvaluation) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0002, "0.0002"},  // He-3: not "0.000"
      {0.0054, "0.0054"},  // U-234
      {0.0117, "0.0117"},  // K-40
      {99.9885, "99.9885"}, {100, "100"}, {7.59, "7.59"}, {0.012, "0.012"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordedDigitsText(RoundToReal6(c.value), QLatin1Char('.')), c.text) << c.value;
  EXPECT_EQ(RecordedDigitsText(RoundToReal6(7.854), QLatin1Char(',')), "7,854");
}
