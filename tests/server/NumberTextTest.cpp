#include <gtest/gtest.h>

#include "server/drivers/NumberText.h"

namespace {

using server::NumberText;

int Compared(const char* a, const char* b) {
  auto x = NumberText::Scan(a);
  auto y = NumberText::Scan(b);
  if (!x || !y) ADD_FAILURE() << a << " or " << b << " did not scan";
  int c = x && y ? NumberText::Compare(*x, *y) : 99;
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TEST(NumberText, ScansTheSpellingsOfANumberAndNothingElse) {
  for (const char* number : {"0", "-0.0", "12", "+3", ".5", "5.", " 7 ", "1e3", "1.0e-05", "-12.50",
                             "1E+2", "999999999999999.9999"}) {
    EXPECT_TRUE(NumberText::Scan(number)) << number;
  }
  for (const char* other : {"", " ", "abc", "1.2.3", "1e", "1e+", "0x10", "12 3", "--1", "-", ".",
                            "Inf", "1,5", "12abc"}) {
    EXPECT_FALSE(NumberText::Scan(other)) << other;
  }
}

TEST(NumberText, ComparesExactlyWhateverTheSpelling) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } const cases[] = {
      {"1.5", "1.50", 0},
      {"100.0040", "100.004", 0},
      {"100.0041", "100.004", 1},
      {"-0.0001", "0", -1},
      {"-0", "0.000", 0},
      {"999999999999999.9999", "1000000000000000", -1},
      {"999999999999999.9999", "999999999999999.9998", 1},
      {"-999999999999999.9999", "-999999999999999.9998", -1},
      {"1e3", "1000", 0},
      {"1.0e-05", "0.00001", 0},
      {"0.1", "0.09999999999999999999", 1},
      {"12345678901234567890.1", "12345678901234567890.09", 1},
      {"-5", "3", -1},
      {"10", "9", 1},
      {"0.5", "0.05", 1},
      {" 7 ", "7.0", 0},
      {"-1.0e+15", "-999999999999999.9999", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compared(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(Compared(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(NumberText, ConvertsToADecimalRoundingPastTenPlaces) {
  struct Case {
    const char* text;
    const char* decimal;  // nullptr: beyond a Decimal
    long long decimals;
  } const cases[] = {
      {"12.50", "12.5", 1},
      {"1200", "1200", 0},
      {"1.0e-05", "0.00001", 5},
      {"-1.5e1", "-15", 0},
      {"123.456789012345", "123.4567890123", 12},
      {"0.00000000005", "0.0000000001", 11},
      {"-0.00000000005", "-0.0000000001", 11},
      {"4e-12", "0", 12},
      {"999999999999999.9999", "999999999999999.9999", 4},
      {"1e26", "100000000000000000000000000", 0},
      {"1e27", nullptr, 0},
  };
  for (const Case& c : cases) {
    auto number = NumberText::Scan(c.text);
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(number->Decimals(), c.decimals) << c.text;
    auto decimal = number->ToDecimal();
    if (c.decimal) {
      ASSERT_TRUE(decimal) << c.text;
      EXPECT_EQ(decimal->ToString(), c.decimal) << c.text;
    } else {
      EXPECT_FALSE(decimal) << c.text;
    }
  }
}

}  // namespace
