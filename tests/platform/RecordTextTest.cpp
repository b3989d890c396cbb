/*
 * Checks record-byte conversion in both directions; plain ASCII passes through unchanged, and a
 * character outside the code page becomes '?'.
 */
#include <gtest/gtest.h>

#include "platform/RecordText.h"

using namespace halvora;

TEST(RecordText, CodePageBothWays) {
  EXPECT_EQ(FromRecord("Fe-56"), "Fe-56");
  EXPECT_EQ(FromRecord("\xB3\xD7\xBA\x80\x8A"), QString::fromUtf8("³×º€Š"));
  EXPECT_EQ(ToRecord(QString::fromUtf8("kg/m³ ºC €")),
            "kg/m\xB3 \xBA"
            "C \x80");
  EXPECT_EQ(ToRecord(QString::fromUtf8("α")), "?");  // outside the code page
}
