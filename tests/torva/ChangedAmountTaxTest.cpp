// The tax of a changed adjustment amount as a table: the rounding method on the company's
// rounding unit (whole units and hundreds), the units' places, the tax calculations that
// bear no tax, and the roundings at negative places both ways of zero.

#include <gtest/gtest.h>

#include "torva/adjustment/ChangedAmountTax.h"

namespace {

using core::Decimal;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

TEST(ChangedAmountTax, TheMethodRoundsTheTenthOnTheUnitsPlaces) {
  struct Case {
    const char *taxCalc, *taxable, *method;
    int places;
    const char* tax;
  } cases[] = {
      {"E", "1234.5", "U", 0, "124"},     {"E", "1234.5", "D", 0, "123"},
      {"E", "1234.5", "N", 0, "123"},     {"I", "1234.5", "U", 0, "124"},
      {"E", "12345", "U", -2, "1300"},    {"E", "12345", "D", -2, "1200"},
      {"E", "12345", "N", -2, "1200"},    {"E", "12355", "N", -2, "1200"},
      {"E", "1234.56", "N", 2, "123.46"}, {"E", "-1234.5", "U", 0, "-123"},
      {"E", "-1234.5", "D", 0, "-124"},   {"N", "1234.5", "U", 0, "0"},
      {" ", "1234.5", "N", 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.taxCalc) + " " + c.taxable + " " + c.method);
    EXPECT_EQ(torva::ChangedAmountTax(c.taxCalc, D(c.taxable), c.method, c.places), D(c.tax));
  }
}

TEST(ChangedAmountTax, AUnitGivesThePlacesOfItsPowerOfTen) {
  struct Case {
    const char* unit;
    std::optional<int> places;
  } cases[] = {{"1", 0},   {"0.01", 2},         {"100", -2},          {"50", -1},
               {"0.5", 1}, {"0", std::nullopt}, {"-10", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(torva::RoundTaxPlaces(D(c.unit)), c.places);
  }
  EXPECT_EQ(torva::CeilingToPlaces(D("1201"), -2), D("1300"));
  EXPECT_EQ(torva::FloorToPlaces(D("-1201"), -2), D("-1300"));
  EXPECT_EQ(torva::RoundToPlaces(D("1250"), -2), D("1300"));
}

}  // namespace
