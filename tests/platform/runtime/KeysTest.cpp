#include <gtest/gtest.h>

#include "platform/runtime/Keys.h"

namespace {

TEST(Keys, NamesAndCodesMatchBothWays) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"Ctrl+F8", 631}, {"Ctrl+'", 734}, {"Insert", 45},     {"Delete", 46},
      {"Enter", 13},    {"Esc", 27},     {"MouseLeft2", 5},  {"F1", 112},
      {"F12", 123},     {"A", 65},       {"Shift+Tab", 265}, {"Ctrl+Alt+Delete", 0x600 + 46},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::ParseKey(c.name), c.code) << c.name;
    EXPECT_EQ(runtime::KeyName(c.code), c.name) << c.code;
  }
  EXPECT_EQ(runtime::ParseKey("ctrl+f8"), 631);
  EXPECT_EQ(runtime::ParseKey("631"), 631);
  EXPECT_EQ(runtime::ParseKey("9"), '9');
  EXPECT_EQ(runtime::ParseKey("+"), std::nullopt);
  for (const char* bad : {"", "F13", "Hyper+A", "Ctrl+", "Enterr"}) {
    EXPECT_EQ(runtime::ParseKey(bad), std::nullopt) << bad;
  }
}

}  // namespace
