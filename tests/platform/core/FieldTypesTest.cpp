#include "platform/core/FieldTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Picture.h"
#include "platform/core/Utf8.h"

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

// Texts of five characters in other scripts, and one character more.
namespace scripts {
constexpr const char* kChinese5 = "供应商发票";
constexpr const char* kChinese6 = "供应商发票供";
}  // namespace scripts

TEST(STRING, HoldsItsWidthInCharactersOfAnyScript) {
  core::STRING<5> code(scripts::kChinese5);
  EXPECT_EQ(code.View(), scripts::kChinese5) << "five characters need no padding";
  core::STRING<5> copy = code;
  EXPECT_EQ(copy.View(), scripts::kChinese5);
  code = "供应";
  EXPECT_EQ(code.View(), "供应   ") << "padded to five characters, not to five bytes";
  EXPECT_EQ(code.Clipped(), "供应");
  EXPECT_TRUE(code == "供应 ");
  copy = code;
  EXPECT_TRUE(copy == code);
  EXPECT_THROW(code = scripts::kChinese6, core::ValueError);
  EXPECT_EQ(code.View(), "供应   ") << "a refused text leaves the field unchanged";
  code = std::string(scripts::kChinese5) + "   ";  // blanks beyond the width are padding
  EXPECT_EQ(code.View(), scripts::kChinese5);
  EXPECT_TRUE(core::STRING<2>("é") < core::STRING<2>("供"));
  code = std::string_view();
  EXPECT_EQ(code.View(), "     ");
}

TEST(TextFields, AssignCutKeepsWholeCharacters) {
  struct Case {
    const char* text;
    const char* kept;  // the first five characters
  } cases[] = {
      {"ABCDEFGH", "ABCDE"},
      {"供应商发票供应商", scripts::kChinese5},
      {"ÀÉÎÕÜÇ", "ÀÉÎÕÜ"},
      {"😀😀😀😀😀😀", "😀😀😀😀😀"},
      {"AB供😀éX", "AB供😀é"},
      {"供应", "供应"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    core::STRING<5> fixed;
    fixed.AssignCut(c.text);
    EXPECT_EQ(fixed.Clipped(), c.kept);
    core::CSTRING<6> counted;
    counted.AssignCut(c.text);
    EXPECT_EQ(counted.Str(), c.kept);
  }
}

TEST(TextFields, InvalidUtf8IsRefusedSayingWhere) {
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"a lone continuation byte", "AB\x80", "text is not valid UTF-8 (at byte 3 of 3)"},
      {"a character cut short", "A\xE4\xBE", "text is not valid UTF-8 (at byte 2 of 3)"},
      {"an overlong slash", "\xC0\xAF", "text is not valid UTF-8 (at byte 1 of 2)"},
      {"a surrogate", "\xED\xA0\x80", "text is not valid UTF-8 (at byte 1 of 3)"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "text is not valid UTF-8 (at byte 1 of 4)"},
      {"a byte no character has", "AB\xFF", "text is not valid UTF-8 (at byte 3 of 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::STRING<5> fixed("OLD");
    core::CSTRING<6> counted("OLD");
    EXPECT_FALSE(core::STRING<5>::Fits(c.text));
    EXPECT_FALSE(core::CSTRING<6>::Fits(c.text));
    try {
      fixed = c.text;
      ADD_FAILURE() << "STRING took it";
    } catch (const core::ValueError& e) {
      EXPECT_EQ(std::string(e.what()), c.why);
    }
    EXPECT_THROW(counted = c.text, core::ValueError);
    EXPECT_THROW(fixed.AssignCut(c.text), core::ValueError);
    EXPECT_THROW(counted.AssignCut(c.text), core::ValueError);
    EXPECT_EQ(counted.TryAssign(c.text).Error(), c.why);
    EXPECT_EQ(fixed.Clipped(), "OLD");
    EXPECT_EQ(counted.Str(), "OLD");
    auto parsed = core::Picture::Of("@s5").ParseString(c.text);
    ASSERT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.Error(), c.why);
  }
}

// What fits five characters, by STRING(5), CSTRING(6) and the picture @s5 alike.
TEST(TextFields, FiveCharactersOfAnyScriptFitAndASixthDoesNot) {
  struct Case {
    const char* text;
    bool fits;
  } cases[] = {
      {"ABCDE", true},
      {"ABCDEF", false},
      {"ÀÉÎÕÜ", true},
      {"ÀÉÎÕÜÇ", false},
      {scripts::kChinese5, true},
      {scripts::kChinese6, false},
      {"😀😀😀😀😀", true},
      {"😀😀😀😀😀😀", false},
      {"A é供😀", true},
      {"A é供😀X", false},
      {"供应商发票   ", true},  // blanks beyond the limit are padding
      {"供应商发 票", false},
  };
  core::Picture picture = core::Picture::Of("@s5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::STRING<5>::Fits(c.text), c.fits);
    EXPECT_EQ(core::CSTRING<6>::Fits(c.text), c.fits);
    EXPECT_EQ(picture.ParseString(c.text).Ok(), c.fits);
    core::STRING<5> fixed;
    core::CSTRING<6> counted;
    if (c.fits) {
      fixed = c.text;
      counted = c.text;
      EXPECT_EQ(fixed.Clipped(), core::Clip(c.text));
      EXPECT_EQ(core::CharacterCount(fixed.View()), 5u) << "padded to five characters";
      EXPECT_EQ(counted, c.text);
      EXPECT_EQ(picture.Format(c.text), core::Clip(c.text));
    } else {
      std::string clipped(core::Clip(c.text));
      std::string why =
          "text of " + std::to_string(core::CharacterCount(clipped)) + " characters does not fit ";
      EXPECT_EQ(fixed.TryAssign(c.text).Error(), why + "STRING(5)");
      EXPECT_EQ(counted.TryAssign(c.text).Error(), why + "CSTRING(6)");
      EXPECT_THROW(fixed = c.text, core::ValueError);
      EXPECT_TRUE(fixed.IsBlank());
      // The picture shows the first five characters, never part of one.
      EXPECT_EQ(picture.Format(c.text), core::FirstCharacters(c.text, 5));
    }
  }
}
