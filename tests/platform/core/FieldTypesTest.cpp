#include "platform/core/FieldTypes.h"

#include <gtest/gtest.h>

TEST(STRING, IsBlankPaddedToItsWidth) {
  core::STRING<5> type("AB");
  EXPECT_EQ(type.View(), "AB   ");
  EXPECT_EQ(type.Clipped(), "AB");
  EXPECT_TRUE(type == "AB");
  EXPECT_TRUE(type == "AB  ");
  EXPECT_FALSE(type == "ABC");
  type = "ABCDE   ";  // trailing blanks beyond the width are padding
  EXPECT_EQ(type.View(), "ABCDE");
  EXPECT_THROW(type = "ABCDEF", core::ValueError);
  EXPECT_EQ(type.View(), "ABCDE") << "a refused text leaves the field unchanged";
  type.AssignCut("123456789");
  EXPECT_EQ(type.View(), "12345");
  EXPECT_TRUE(core::STRING<5>().IsBlank());
  EXPECT_TRUE(core::STRING<3>("A") < core::STRING<3>("B"));
}

TEST(CSTRING, HoldsAtMostOneCharacterLessThanItsSize) {
  core::CSTRING<6> type("AB");
  EXPECT_EQ(type.Str(), "AB");
  type = "ABCDE";
  EXPECT_EQ(type.Length(), 5u);
  EXPECT_THROW(type = "ABCDEF", core::ValueError);
  type = "ABC      ";  // blanks beyond the limit are padding
  EXPECT_EQ(type.Str(), "ABC");
  EXPECT_TRUE(type == "ABC  ");
  type.AssignCut("ABCDEFGHIJ");
  EXPECT_EQ(type.Str(), "ABCDE");
  EXPECT_TRUE(core::CSTRING<13>::Fits("LOGIN12CHARS"));
  EXPECT_FALSE(core::CSTRING<13>::Fits("LOGIN13CHARSX"));
}

TEST(Text, ClipSubAndComparisons) {
  EXPECT_EQ(core::Clip("AB  "), "AB");
  EXPECT_EQ(core::Clip("   "), "");
  EXPECT_EQ(core::Trim("  AB  "), "AB");
  EXPECT_EQ(core::Sub("2024", 3, 2), "24");
  EXPECT_EQ(core::Sub("2024", 5, 2), "");
  EXPECT_EQ(core::PadRight("AB", 4), "AB  ");
  EXPECT_EQ(core::TextCompare("AB", "AB  "), 0);
  EXPECT_LT(core::TextCompare("AB", "AB C"), 0);
  EXPECT_TRUE(core::EqualsIgnoreCase("rpt1:TrType", "RPT1:TRTYPE"));
}
