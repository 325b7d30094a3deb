#include "platform/core/Decimal.h"

#include <gtest/gtest.h>

#include "platform/core/DecimalField.h"

using core::Decimal;

namespace {

Decimal D(const char* text) { return *Decimal::Parse(text); }

TEST(Decimal, RoundsHalfAwayFromZero) {
  struct Case {
    const char* value;
    int places;
    const char* expected;
  } cases[] = {
      {"2.345", 2, "2.35"},     {"2.344", 2, "2.34"},     {"-2.345", 2, "-2.35"},
      {"-2.344", 2, "-2.34"},   {"0.005", 2, "0.01"},     {"-0.005", 2, "-0.01"},
      {"1.23455", 4, "1.2346"}, {"-1.23455", 4, "-1.2346"}, {"1.23454999", 4, "1.2345"},
      {"9.99995", 4, "10.0000"}, {"0.5", 0, "1"},          {"-0.5", 0, "-1"},
      {"0.0049", 2, "0.00"},    {"-0.0049", 2, "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(D(c.value).Round(c.places).ToString(c.places), c.expected) << c.value << " at " << c.places;
  }
}

TEST(Decimal, ParsesAndPrints) {
  EXPECT_EQ(D("12.50").ToString(), "12.5");
  EXPECT_EQ(D("-3").ToString(), "-3");
  EXPECT_EQ(D("+.25").ToString(), "0.25");
  EXPECT_EQ(D("0.00").ToString(), "0");
  EXPECT_EQ(D("1234567.891").ToString(2), "1234567.89");
  EXPECT_EQ(D("0.00000000005").ToString(), "0.0000000001");  // the eleventh decimal rounds
  for (const char* bad : {"", "-", ".", "1.2.3", "12a", "1,000", " 1", "1e5"}) {
    EXPECT_FALSE(Decimal::Parse(bad).has_value()) << bad;
  }
}

TEST(Decimal, ArithmeticIsExact) {
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  EXPECT_EQ(D("1234.5678") * D("3"), D("3703.7034"));
  EXPECT_EQ(D("-2.5") * D("-2.5"), D("6.25"));
  EXPECT_EQ(D("-2.5") * D("4"), D("-10"));
  EXPECT_EQ(D("10") / D("4"), D("2.5"));
  EXPECT_EQ(D("1") / D("3"), D("0.3333333333"));
  EXPECT_EQ(D("2") / D("3"), D("0.6666666667"));  // rounds at the tenth decimal
  EXPECT_EQ(D("-2") / D("3"), D("-0.6666666667"));
  EXPECT_EQ(D("123456789012345678.1234") * D("1000"), D("123456789012345678123.4"));
  EXPECT_EQ(D("0.0000000001") * D("0.5"), D("0.0000000001"));
  EXPECT_LT(D("-1"), D("0.0000000001"));
  EXPECT_EQ(Decimal(7) - D("7.0"), Decimal());
}

TEST(Decimal, RefusesOverflowAndDivisionByZero) {
  Decimal big = D("999999999999999999999999999");  // 27 integer digits, the most it holds
  EXPECT_THROW(big + Decimal(1), core::DecimalError);
  EXPECT_THROW(big * Decimal(10), core::DecimalError);
  EXPECT_THROW(D("100000000000000") * D("100000000000000"), core::DecimalError);
  EXPECT_THROW(Decimal(1) / Decimal(), core::DecimalError);
  EXPECT_THROW(big / D("0.1"), core::DecimalError);
  EXPECT_FALSE(Decimal::Parse("1000000000000000000000000000").has_value());
}

TEST(Decimal, ConvertsRealsForRates) {
  EXPECT_EQ(Decimal::FromDouble(15500.25).ToString(), "15500.25");
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(-1.0 / 3.0).ToString(), "-0.3333333333");
  EXPECT_DOUBLE_EQ(D("16250.75").ToDouble(), 16250.75);
  EXPECT_EQ(D("-7.9").ToInteger(), -7);
}

TEST(DecimalField, AssignmentRoundsToItsScaleAndRefusesWhatDoesNotFit) {
  core::DECIMAL<19, 4> amount;
  amount = D("1.23456");
  EXPECT_EQ(amount.Value(), D("1.2346"));
  amount = D("-1.23455");
  EXPECT_EQ(amount.Value(), D("-1.2346"));

  core::PDECIMAL<7, 2> rate;
  rate = D("99999.994");  // rounds to 99999.99: five integer digits fit
  EXPECT_EQ(rate.Value(), D("99999.99"));
  EXPECT_THROW(rate = D("99999.995"), core::DecimalError);  // rounds to 100000.00
  EXPECT_EQ(rate.Value(), D("99999.99")) << "a refused value leaves the field unchanged";
  EXPECT_THROW(rate = 1000000, core::DecimalError);
  EXPECT_EQ((core::PDECIMAL<7, 2>::TypeName()), "PDECIMAL(7,2)");
}

// Refused as a field refuses a value too wide for it: Fits answers false without throwing,
// the assignment names the field's type, and the field keeps what it held.
template <class Field>
void ExpectRefused(const char* text) {
  Decimal value = D(text);
  bool fits = true;
  EXPECT_NO_THROW(fits = Field::Fits(value)) << text << " in " << Field::TypeName();
  EXPECT_FALSE(fits) << text << " in " << Field::TypeName();
  Field field = 7;
  try {
    field = value;
    ADD_FAILURE() << text << " was taken by " << Field::TypeName();
  } catch (const core::DecimalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "value " + value.ToString() + " does not fit " + Field::TypeName());
  }
  EXPECT_EQ(field.Value(), Decimal(7)) << "a refused value leaves the field unchanged";
}

template <class Field>
void ExpectTaken(const char* text, const char* stored) {
  EXPECT_TRUE(Field::Fits(D(text))) << text << " in " << Field::TypeName();
  Field field;
  field = D(text);
  EXPECT_EQ(field.Value(), D(stored)) << text << " in " << Field::TypeName();
}

// A Decimal holds 27 digits before the point; a field declared wider still cannot take a
// value whose rounding carries past them.
TEST(DecimalField, RefusesARoundingThatCarriesPastTheDigitsOfADecimal) {
  using Whole = core::DECIMAL<31, 0>;
  using FourPlaces = core::PDECIMAL<31, 4>;
  ExpectRefused<Whole>("999999999999999999999999999.5");
  ExpectRefused<Whole>("-999999999999999999999999999.5");
  ExpectRefused<FourPlaces>("999999999999999999999999999.99995");
  ExpectRefused<FourPlaces>("-999999999999999999999999999.99995");
  ExpectTaken<Whole>("999999999999999999999999999.4", "999999999999999999999999999");
  ExpectTaken<FourPlaces>("-999999999999999999999999999.99994",
                          "-999999999999999999999999999.9999");
}

// The line arithmetic keeps 4 places after every step: each result is stored in a
// DECIMAL(19,4) before the next formula reads it, so an early rounding carries on.
TEST(DecimalField, StepwiseFourPlaceArithmeticCarriesEachRounding) {
  core::DECIMAL<19, 4> gross, discount, taxable, tax;
  gross = Decimal(8) * D("238.5942");            // 1908.7536
  discount = gross * Decimal(5) / Decimal(100);  // 95.43768 -> 95.4377
  taxable = gross - discount;                    // 1813.3159
  tax = taxable * Decimal(11) / Decimal(100);    // 199.464749 -> 199.4647
  EXPECT_EQ(discount.Value(), D("95.4377"));
  EXPECT_EQ(taxable.Value(), D("1813.3159"));
  EXPECT_EQ(tax.Value(), D("199.4647"));
  // Computed in one go the tax comes out one ten-thousandth higher.
  Decimal direct = Decimal(8) * D("238.5942") * D("0.95") * D("0.11");
  EXPECT_EQ(direct.Round(4), D("199.4648"));
}

}  // namespace
