#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdint>
#include <limits>
#include <string>

#include "server/drivers/RealDecimal.h"
#include "tests/support/Property.h"

namespace {

using core::Decimal;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

TEST(RealDecimal, ADoubleReadsAsTheDecimalItStandsFor) {
  EXPECT_EQ(server::DecimalOfReal(0.1 + 0.2), D("0.3"));
  EXPECT_EQ(server::DecimalOfReal(123456789012.3456), D("123456789012.3456"));
  EXPECT_EQ(server::DecimalOfReal(-0.0001), D("-0.0001"));
  EXPECT_EQ(server::DecimalOfReal(1e-5), D("0.00001"));
  EXPECT_EQ(server::DecimalOfReal(1.0 / 3), D("0.3333333333"));
  EXPECT_EQ(server::DecimalOfReal(1e20), D("100000000000000000000"));
  EXPECT_FALSE(server::DecimalOfReal(1e30));
  EXPECT_FALSE(server::DecimalOfReal(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(server::DecimalOfReal(std::numeric_limits<double>::quiet_NaN()));
}

TEST(RealDecimal, OnlyADoubleWithAnExactDecimalAddsToAnExactSum) {
  EXPECT_EQ(server::ExactDecimalOfReal(3.3000000000000003), D("3.3"));  // 1.1 + 2.2
  EXPECT_EQ(server::ExactDecimalOfReal(1234567890123.4567), D("1234567890123.4568"));
  EXPECT_EQ(server::ExactDecimalOfReal(0.0000000001), D("0.0000000001"));
  EXPECT_FALSE(server::ExactDecimalOfReal(1.0 / 15000));
  EXPECT_FALSE(server::ExactDecimalOfReal(1e-12));
  EXPECT_FALSE(server::ExactDecimalOfReal(1e30));
}

TEST(RealDecimal, ADoubleHoldsFifteenSignificantDigits) {
  EXPECT_TRUE(server::FitsReal(D("99999999999.9999")));
  EXPECT_TRUE(server::FitsReal(D("-0.000123456789012345")));
  EXPECT_TRUE(server::FitsReal(D("120000000000000000000000")));
  EXPECT_FALSE(server::FitsReal(D("100000000001.9998")));
  EXPECT_FALSE(server::FitsReal(D("999999999999999.9999")));
}

TEST(RealDecimal, EveryDecimalOfFifteenDigitsComesBackFromItsNearestDouble) {
  testsupport::CheckProperty([] {
    // Up to fifteen significant digits, the point anywhere within Decimal's places.
    int digits = *rc::gen::inRange(1, 16);
    int64_t limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    int64_t whole = *rc::gen::inRange<int64_t>(-limit + 1, limit);
    int places = *rc::gen::inRange(0, 11);
    std::string text = std::to_string(whole < 0 ? -whole : whole);
    if (static_cast<int>(text.size()) <= places) text.insert(0, places + 1 - text.size(), '0');
    if (places > 0) text.insert(text.size() - places, ".");
    Decimal value = *Decimal::Parse((whole < 0 ? "-" : "") + text);
    RC_ASSERT(server::FitsReal(value));
    RC_ASSERT(server::DecimalOfReal(server::NearestReal(value)) == std::optional<Decimal>(value));
    RC_ASSERT(server::ExactDecimalOfReal(server::NearestReal(value)) ==
              std::optional<Decimal>(value));
  });
}

}  // namespace
