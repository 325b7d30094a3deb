#include <gtest/gtest.h>

#include "platform/runtime/ListFormat.h"

using runtime::ListFormat;

namespace {

TEST(ListFormat, ColumnsReadTheirFieldsInOrder) {
  auto f = ListFormat::Parse(
      "40L(2)|M~Type~@s5@80R(2)|M*~Amount~C(0)@n-21.2@20L(2)I~Ok~@s1@"
      "30L#9#~Sys~@n-14@");
  ASSERT_TRUE(f.Ok()) << f.Error();
  const auto& c = f->Columns();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].width, 40);
  EXPECT_EQ(c[0].alignment, 'L');
  EXPECT_EQ(c[0].indent, 2);
  EXPECT_TRUE(c[0].rightBorder && c[0].resizable);
  EXPECT_EQ(c[0].header, "Type");
  EXPECT_EQ(c[0].picture, "@s5");
  EXPECT_EQ(c[0].valueField, 1u);
  // The amount column carries four colour fields after its value.
  EXPECT_EQ(c[1].alignment, 'R');
  EXPECT_EQ(c[1].headerAlignment, 'C');
  EXPECT_EQ(c[1].valueField, 2u);
  EXPECT_EQ(c[1].colourField, 3u);
  // The icon column reads its icon number after its value.
  EXPECT_EQ(c[2].valueField, 7u);
  EXPECT_EQ(c[2].iconField, 8u);
  // An explicit field number.
  EXPECT_EQ(c[3].valueField, 9u);
  EXPECT_EQ(f->FieldsUsed(), 9u);

  auto again = ListFormat::Parse(f->Text());
  ASSERT_TRUE(again.Ok()) << again.Error();
  EXPECT_EQ(again->Text(), f->Text());
}

TEST(ListFormat, BadFormatsSayWhere) {
  struct Case {
    const char* format;
    const char* error;
  } cases[] = {
      {"", "no columns"},
      {"L~Type~", "at 1: a column starts with its width"},
      {"40X~Type~", "unknown alignment"},
      {"40L~Type", "unclosed header"},
      {"40L~Type~@s5", "unclosed picture"},
      {"40L(2~Type~", "unclosed indent"},
      {"40L%~Type~", "unknown modifier '%'"},
  };
  for (const auto& c : cases) {
    auto f = ListFormat::Parse(c.format);
    ASSERT_FALSE(f.Ok()) << c.format;
    EXPECT_NE(f.Error().find(c.error), std::string::npos) << f.Error();
  }
}

}  // namespace
