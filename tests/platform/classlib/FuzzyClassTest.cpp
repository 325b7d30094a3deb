#include <gtest/gtest.h>

#include "platform/classlib/FuzzyClass.h"

namespace {

TEST(FuzzyClass, ScoresWordsFoundWholeStartedInsideOrMisspelt) {
  classlib::FuzzyClass fuzzy;
  fuzzy.Init();
  fuzzy.SetOption(classlib::FuzzyClass::kIgnoreCase, 1);
  fuzzy.SetOption(classlib::FuzzyClass::kWordOnly, 0);
  struct Case {
    const char* query;
    const char* text;
    int score;
  } cases[] = {
      {"sumber", "PT Sumber Makmur", 100},
      {"sum", "PT Sumber Makmur", 80},
      {"akm", "PT Sumber Makmur", 60},
      {"sumbre", "PT Sumber Makmur", 0},   // two letters swapped are two changes
      {"sumbar", "PT Sumber Makmur", 50},  // one letter wrong
      {"sumber jaya", "PT Sumber Makmur", 50},
      {"", "PT Sumber Makmur", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fuzzy.Match(c.query, c.text), c.score) << c.query;
  fuzzy.SetOption(classlib::FuzzyClass::kWordOnly, 1);
  EXPECT_EQ(fuzzy.Match("sum", "PT Sumber Makmur"), 0);
  fuzzy.SetOption(classlib::FuzzyClass::kIgnoreCase, 0);
  EXPECT_EQ(fuzzy.Match("sumber", "PT Sumber Makmur"), 50);
  EXPECT_EQ(fuzzy.GetOption(classlib::FuzzyClass::kWordOnly), 1);
}

}  // namespace
