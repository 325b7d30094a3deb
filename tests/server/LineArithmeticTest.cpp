// The line arithmetic as one table of lines: the header's tax calculation, the price and
// quantities with the item's pricing flags, the discount by percentages or by amount, the
// header share, the rounding and the tax group's types with their rates, units and
// minimums, against the gross, discount, taxable, tax, net, the plan of tax lines and the
// message. Then the rounding rule, the writes of a tax plan, the header's cascade and
// spread, and the conversions.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/lines/Conversion.h"
#include "server/lines/HeaderDiscountSpread.h"
#include "server/lines/LineComputation.h"
#include "server/lines/LineDiscount.h"
#include "server/lines/LineQuantity.h"
#include "server/lines/LineRounding.h"
#include "server/lines/LineRoundingLimit.h"
#include "server/lines/TaxLineWrites.h"

namespace {

using core::Decimal;
using namespace server::lines;

// Throws on text that does not parse, so a mistyped number in a table fails its test instead of
// being computed as some other value.
Decimal D(const char* text) {
  std::optional<Decimal> value = Decimal::Parse(text);
  if (!value) throw std::invalid_argument(text);
  return *value;
}

// Keeps the order of the texts, which matters where position has a meaning, as with the last line
// of a spread.
std::vector<Decimal> Ds(std::initializer_list<const char*> texts) {
  std::vector<Decimal> values;
  for (const char* text : texts) values.push_back(D(text));
  return values;
}

// The rate is a percentage and the unit is the step the tax is rounded to. Leaving the minimum
// null keeps useMinimum off, which is not the same as passing "0", since that switches the minimum
// on with the value 0.
TaxGroupDetail Type(const char* id, const char* rate, const char* unit = "0.01",
                    const char* minimum = nullptr) {
  TaxTypeRules rules{.roundTo = D(unit)};
  if (minimum) {
    rules.useMinimum = true;
    rules.minimum = D(minimum);
  }
  return {id, D(rate), rules};
}

// A type of the group that the tax types lack.
TaxGroupDetail UnknownType(const char* id, const char* rate) { return {id, D(rate), std::nullopt}; }

// Inputs come first with the defaults of a plain line, then the expected results. The cases use
// designated initializers, so they must name the fields in the order declared here. The fields
// without a default have to be given, because an omitted one would hand D a null pointer.
struct LineCase {
  const char* name;
  const char* taxCalc;
  const char* price;
  const char* qt;
  // Chooses the quantity that multiplies the price. With no flag it is qt; useDimension takes qty,
  // and priceByQty2 takes qty2 even when useDimension is also set: price 10 with qty 6 and qty2 7
  // gives 70, not 60.
  PricingBasis basis = {};
  const char* qty = "0";
  const char* qty2 = "0";
  std::vector<const char*> percents = {};  // empty: the discount is the typed amount
  const char* typedDiscount = "0";
  // Comes off after the line's own discount and before tax: 150 - 20 - 5 leaves 125 taxable.
  const char* headerShare = "0";
  // Added to the net after tax and leaves the taxable amount alone: 125 becomes a net of 125.5.
  const char* rounding = "0";
  // No value stands for a group that was not found; the line is then completed with tax 0 and an
  // empty plan.
  std::optional<TaxGroup> group = TaxGroup{Type("VAT", "10")};
  // When false the line is still completed, with tax 0, even though a group is given.
  bool itemFound = true;
  // Expected.
  const char* gross;
  // Percentages cascade, each on what the previous one left: 10 % of 1000 is 100, then 5 % of 900
  // is 45, together 145. A typed discount is expected back unchanged.
  const char* discount;
  // For an inclusive line the tax is taken out of the price: 1110 with rates of 10 and 1 is
  // divided by 1.11, giving 1000.
  const char* taxable;
  const char* tax;
  const char* net;
  // One entry per type in group order. A type whose minimum is not reached stays in the plan with
  // 0 instead of being dropped.
  std::vector<std::pair<const char*, const char*>> plan = {};
  const char* message = "";
};

// Runs the whole calculation per case and compares all its results. In the last case STAMP has
// unit 1 and a minimum of 1000 and stands before a type without rules; had those carried over, the
// tax would be 0 or rounded to 10, not 10.005.
TEST(LineArithmetic, ALineIsComputedAsItsHeaderItemAndTaxGroupSay) {
  const LineCase cases[] = {
      {.name = "exclusive, cascade 10, 0, 5 on 1000",
       .taxCalc = "E", .price = "100", .qt = "10", .percents = {"10", "0", "5"},
       .gross = "1000", .discount = "145", .taxable = "855", .tax = "85.5", .net = "940.5",
       .plan = {{"VAT", "85.5"}}},
      {.name = "inclusive 10 % and 1 % on 1110 at 0.01",
       .taxCalc = "I", .price = "1110", .qt = "1",
       .group = TaxGroup{Type("VAT", "10"), Type("LUX", "1")},
       .gross = "1110", .discount = "0", .taxable = "1000", .tax = "110", .net = "1110",
       .plan = {{"VAT", "100"}, {"LUX", "10"}}},
      {.name = "no tax: discount amount, header share and rounding",
       .taxCalc = "N", .price = "50", .qt = "3", .typedDiscount = "20", .headerShare = "5",
       .rounding = "0.5",
       .gross = "150", .discount = "20", .taxable = "125", .tax = "0", .net = "125.5"},
      {.name = "another tax calculation computes no tax, taxable or net",
       .taxCalc = "", .price = "50", .qt = "3", .percents = {"10"},
       .gross = "150", .discount = "15", .taxable = "1", .tax = "2", .net = "3"},
      {.name = "the secondary quantity prices the line over the dimensions",
       .taxCalc = "N", .price = "10", .qt = "2", .basis = {.useDimension = true, .priceByQty2 = true},
       .qty = "6", .qty2 = "7",
       .gross = "70", .discount = "0", .taxable = "70", .tax = "0", .net = "70"},
      {.name = "the dimension quantity prices the line",
       .taxCalc = "N", .price = "10", .qt = "2", .basis = {.useDimension = true}, .qty = "6",
       .qty2 = "7",
       .gross = "60", .discount = "0", .taxable = "60", .tax = "0", .net = "60"},
      {.name = "100 % leaves an exclusive line the header share as negative taxable",
       .taxCalc = "E", .price = "1000", .qt = "1", .percents = {"100"}, .headerShare = "30",
       .gross = "1000", .discount = "1000", .taxable = "-30", .tax = "-3", .net = "-33",
       .plan = {{"VAT", "-3"}}},
      {.name = "a first percentage above 100 is refused and the line computed with 0",
       .taxCalc = "E", .price = "1000", .qt = "1", .percents = {"100.0001", "10"},
       .gross = "1000", .discount = "100", .taxable = "900", .tax = "90", .net = "990",
       .plan = {{"VAT", "90"}}, .message = "Discount cannot higher than 100"},
      {.name = "an inclusive minimum above the gross leaves the type out of the divisor",
       .taxCalc = "I", .price = "1100", .qt = "1",
       .group = TaxGroup{Type("VAT", "10"), Type("STAMP", "1", "0.01", "2000")},
       .gross = "1100", .discount = "0", .taxable = "1000", .tax = "100", .net = "1100",
       .plan = {{"VAT", "100"}, {"STAMP", "0"}}},
      {.name = "an exclusive minimum above the taxable taxes nothing of the type",
       .taxCalc = "E", .price = "1000", .qt = "1", .typedDiscount = "100",
       .group = TaxGroup{Type("VAT", "10"), Type("WHT", "2", "0.01", "950")},
       .gross = "1000", .discount = "100", .taxable = "900", .tax = "90", .net = "990",
       .plan = {{"VAT", "90"}, {"WHT", "0"}}},
      {.name = "unit 1 rounds an exact half away from zero",
       .taxCalc = "E", .price = "105", .qt = "1", .group = TaxGroup{Type("VAT", "10", "1")},
       .gross = "105", .discount = "0", .taxable = "105", .tax = "11", .net = "116",
       .plan = {{"VAT", "11"}}},
      {.name = "unit 1 rounds a negative half away from zero",
       .taxCalc = "E", .price = "-105", .qt = "1", .group = TaxGroup{Type("VAT", "10", "1")},
       .gross = "-105", .discount = "0", .taxable = "-105", .tax = "-11", .net = "-116",
       .plan = {{"VAT", "-11"}}},
      {.name = "unit 0.01 rounds an exact half away from zero",
       .taxCalc = "E", .price = "100.05", .qt = "1",
       .gross = "100.05", .discount = "0", .taxable = "100.05", .tax = "10.01", .net = "110.06",
       .plan = {{"VAT", "10.01"}}},
      {.name = "unit 0 rounds nothing",
       .taxCalc = "E", .price = "100.05", .qt = "1", .group = TaxGroup{Type("VAT", "10", "0")},
       .gross = "100.05", .discount = "0", .taxable = "100.05", .tax = "10.005",
       .net = "110.055", .plan = {{"VAT", "10.005"}}},
      {.name = "a missing item completes the line with tax 0",
       .taxCalc = "E", .price = "100", .qt = "2", .rounding = "1", .itemFound = false,
       .gross = "200", .discount = "0", .taxable = "200", .tax = "0", .net = "201"},
      {.name = "a missing group completes an inclusive line with tax 0",
       .taxCalc = "I", .price = "100", .qt = "2", .group = std::nullopt,
       .gross = "200", .discount = "0", .taxable = "200", .tax = "0", .net = "200"},
      {.name = "a missing type is taxed without rounding or the minimum before it",
       .taxCalc = "E", .price = "100.05", .qt = "1",
       .group = TaxGroup{Type("STAMP", "1", "1", "1000"), UnknownType("ODD", "10")},
       .gross = "100.05", .discount = "0", .taxable = "100.05", .tax = "10.005",
       .net = "110.055", .plan = {{"STAMP", "0"}, {"ODD", "10.005"}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineAmounts line;
    line.unitPrice = D(c.price);
    line.qt = D(c.qt);
    line.qty = D(c.qty);
    line.qty2 = D(c.qty2);
    line.headerDiscountShare = D(c.headerShare);
    line.rounding = D(c.rounding);
    // Distinct values put in beforehand show whether the calculation writes these fields. The case
    // with an unrecognised tax calculation expects 1, 2 and 3 back; the others expect them
    // overwritten.
    line.taxable = D("1");
    line.tax = D("2");
    line.net = D("3");
    LineTaxContext context{TaxCalculationOf(c.taxCalc), c.itemFound, c.group};
    LineOutcome outcome;
    // The presence of percentages selects the entry point, so one table covers both ways of
    // discounting.
    if (c.percents.empty()) {
      line.discountAmount = D(c.typedDiscount);
      outcome = ComputeByAmount(line, c.basis, context);
    } else {
      line.discountByPercent = true;
      // Percentages that the case does not give stay at zero and take nothing off.
      for (size_t i = 0; i < c.percents.size(); ++i) line.discountPercents[i] = D(c.percents[i]);
      outcome = ComputeByPercent(line, c.basis, context);
    }
    EXPECT_EQ(line.gross, D(c.gross));
    EXPECT_EQ(line.discountAmount, D(c.discount));
    EXPECT_EQ(line.taxable, D(c.taxable)) << line.taxable.ToString();
    EXPECT_EQ(line.tax, D(c.tax)) << line.tax.ToString();
    EXPECT_EQ(line.net, D(c.net)) << line.net.ToString();
    // The plans are compared as vectors, so the order of the types counts as well as their
    // amounts.
    std::vector<TaxLinePlan> plan;
    for (auto [type, amount] : c.plan) plan.push_back({type, D(amount)});
    EXPECT_EQ(outcome.plan, plan);
    EXPECT_EQ(outcome.refusal ? outcome.refusal->text : "", c.message);
  }
}

// Silent suppresses the message but not the correction: 101 is set to 0 and the next percentage
// still applies, giving 10 % of 1000 = 100.
TEST(LineArithmetic, ARefusalThatIsNotShownStillZeroesThePercentage) {
  LineAmounts line;
  line.unitPrice = D("1000");
  line.qt = D("1");
  line.discountByPercent = true;
  line.discountPercents = {D("101"), D("10"), Decimal(), Decimal(), Decimal()};
  LineOutcome outcome =
      ComputeByPercent(line, {}, {TaxCalculation::NoTax, true, std::nullopt}, Refusals::Silent);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(line.discountPercents[0], Decimal());
  EXPECT_EQ(line.discountAmount, D("100"));
}

// This variant differs from the ordinary calculation in three ways: it ignores a type's minimum,
// leaves the net alone when there is no group, and does nothing when the discount is not by
// percent.
TEST(LineArithmetic, TheChangePriceDialogTaxesEveryTypeAndKeepsTheLineWithoutAGroup) {
  LineAmounts line;
  // The gross is an input here. Price and quantity are left unset, and the discount of 100 still
  // comes from this 1000.
  line.gross = D("1000");
  line.discountByPercent = true;
  line.discountPercents = {D("10"), Decimal(), Decimal(), Decimal(), Decimal()};
  TaxGroup group{Type("VAT", "10"), Type("WHT", "2", "0.01", "5000")};
  // WHT has a minimum of 5000, far above the taxable 900, yet 2 % of it is charged: 900 + 90 + 18
  // gives the net of 1008.
  std::vector<TaxLinePlan> plan =
      ComputeChangedPrice(line, {TaxCalculation::Exclusive, true, group});
  EXPECT_EQ(line.discountAmount, D("100"));
  EXPECT_EQ(plan, (std::vector<TaxLinePlan>{{"VAT", D("90")}, {"WHT", D("18")}}));
  EXPECT_EQ(line.net, D("1008"));

  // A marker value for the net. Without a group the tax goes back to 0 and the taxable stays 900,
  // but the 7 must survive, whereas the ordinary calculation completes the net of such a line.
  line.net = D("7");
  plan = ComputeLineTax(line, {TaxCalculation::Exclusive, true, std::nullopt},
                        TaxVariant::ChangePrice);
  EXPECT_TRUE(plan.empty());
  EXPECT_EQ(line.tax, Decimal());
  EXPECT_EQ(line.taxable, D("900"));
  EXPECT_EQ(line.net, D("7"));

  // With a typed discount the call returns an empty plan although a group is given, and the 55 is
  // kept.
  line.discountByPercent = false;
  line.discountAmount = D("55");
  plan = ComputeChangedPrice(line, {TaxCalculation::Exclusive, true, group});
  EXPECT_TRUE(plan.empty());
  EXPECT_EQ(line.discountAmount, D("55"));
}

// The expected amounts are those after the rounding was accepted or refused, and an empty message
// means accepted.
struct RoundingCase {
  const char* name;
  const char* taxCalc;
  const char* rounding;
  // The percentage is taken of the amount before rounding, including tax on an exclusive line: 1 %
  // of 1100 allows 11 either way, while the other calculations allow 10 on 1000. The limit itself
  // is still accepted. A limit of 0 refuses with a message of its own.
  const char* limitPercent;
  const char* message;
  const char* net;
  const char* taxable;
  const char* tax;
};

// Gross 1110, discount 110 (base 1000), VAT 10 %.
TEST(LineArithmetic, TheRoundingBeyondItsLimitIsRefusedAndTheNetMadeAgain) {
  const RoundingCase cases[] = {
      {"exclusive within the limit", "E", "11", "1", "", "1111", "1000", "100"},
      {"exclusive beyond the limit of its amount with tax", "E", "11.0001", "1",
       "Rounding value must be >= -11 or <= 11.", "1100", "1000", "100"},
      {"no limit refuses every rounding", "N", "-0.01", "0", "Net amount cannot be rounded.",
       "1000", "1000", "0"},
      {"no tax within the limit of its base", "N", "-10", "1", "", "990", "1000", "0"},
      {"inclusive beyond the limit", "I", "10.5", "1.0000",
       "Rounding value must be >= -10 or <= 10.", "1000", "909.09", "90.91"},
      {"inclusive within the limit computes its tax again", "I", "2.5", "1", "", "1002.5",
       "909.09", "90.91"},
  };
  // Follows the order of use: the line is first computed with no rounding, then the rounding is
  // set and applied to the finished amounts. ApplyRounding needs those amounts to work out the
  // limit.
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineAmounts line;
    line.unitPrice = D("1110");
    line.qt = D("1");
    line.discountAmount = D("110");
    LineTaxContext context{TaxCalculationOf(c.taxCalc), true, TaxGroup{Type("VAT", "10")}};
    ComputeByAmount(line, {}, context);
    line.rounding = D(c.rounding);
    RoundingOutcome outcome = ApplyRounding(line, context, D(c.limitPercent));
    EXPECT_EQ(outcome.refusal ? outcome.refusal->text : "", c.message);
    // A refused rounding is cleared, and the net is made again without it: 11.0001 on 1100 leaves
    // 1100.
    if (outcome.refusal) {
      EXPECT_EQ(line.rounding, Decimal());
    }
    EXPECT_EQ(line.net, D(c.net)) << line.net.ToString();
    EXPECT_EQ(line.taxable, D(c.taxable)) << line.taxable.ToString();
    EXPECT_EQ(line.tax, D(c.tax)) << line.tax.ToString();
    // An inclusive line returns a tax plan whether or not the rounding was refused, while the
    // other calculations return none. With a single type in the group, its planned amount must
    // equal the line's tax of 90.91.
    bool inclusive = context.calculation == TaxCalculation::Inclusive;
    EXPECT_EQ(outcome.plan.size(), inclusive ? 1u : 0u);
    if (inclusive) {
      EXPECT_EQ(outcome.plan[0].amount, line.tax);
    }
  }
}

// The tax is given, not computed, and no tax group is passed, so the check has to work from the
// stored amounts: 1 % of 1000 + 100 is 11, and 20 exceeds it. The net falls back to 1100.
TEST(LineArithmetic, TheRoundingCheckOnStoreResetsTheNetWithTheTaxAsItStands) {
  LineAmounts line;
  line.gross = D("1000");
  line.tax = D("100");
  line.rounding = D("20");
  line.net = D("1120");
  std::optional<LineMessage> refusal =
      CheckRoundingOnStore(line, TaxCalculation::Exclusive, D("1"));
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, (LineMessage{"Warning", "Rounding value must be >= -11 or <= 11."}));
  EXPECT_EQ(line.net, D("1100"));
  // The same line with a rounding inside the limit: no message, and the net of 1105 stays as it
  // was.
  line.rounding = D("5");
  line.net = D("1105");
  EXPECT_FALSE(CheckRoundingOnStore(line, TaxCalculation::Exclusive, D("1")));
  EXPECT_EQ(line.net, D("1105"));
}

// Compares a plan with the amounts already stored and expects writes for the differences only, in
// plan order. A stored type that drops to 0 is updated to 0, not removed.
TEST(LineArithmetic, ATaxPlanWritesOnlyWhatChanged) {
  std::map<std::string, Decimal> existing{
      {"VAT", D("10")}, {"LUX", D("5")}, {"WHT", D("2")}};
  std::vector<TaxLinePlan> plan{{"VAT", D("12")},   // changed
                                {"LUX", Decimal()},  // to 0
                                {"WHT", D("2")},     // unchanged
                                {"STAMP", D("3")},   // new, not 0
                                {"SALES", Decimal()}};  // new, 0
  using K = TaxLineWrite::Kind;
  // By default a new type with amount 0 gets no line, so SALES is missing.
  EXPECT_EQ(TaxLineWrites(plan, existing),
            (std::vector<TaxLineWrite>{{K::Update, "VAT", D("12")},
                                       {K::Update, "LUX", Decimal()},
                                       {K::Insert, "STAMP", D("3")}}));
  // With Inserted, SALES gets its line with 0. The unchanged WHT still causes no write.
  EXPECT_EQ(TaxLineWrites(plan, existing, ZeroTaxLines::Inserted),
            (std::vector<TaxLineWrite>{{K::Update, "VAT", D("12")},
                                       {K::Update, "LUX", Decimal()},
                                       {K::Insert, "STAMP", D("3")},
                                       {K::Insert, "SALES", Decimal()}}));
}

// Zeros between the percentages change nothing, and the list may be shorter than five. In the
// uneven case 33.3333 % of 333.33 is about 111.1099 and 1 % of the rest about 2.2222, which makes
// 113.3321 at four decimals.
TEST(LineArithmetic, TheHeaderDiscountCascadesLikeALines) {
  EXPECT_EQ(CascadeDiscount(D("1000"), Ds({"10", "5", "0", "0", "0"})), D("145"));
  EXPECT_EQ(CascadeDiscount(D("1000"), Ds({"10", "0", "0", "0", "5"})), D("145"));
  EXPECT_EQ(CascadeDiscount(D("1000"), Ds({"0", "0", "10", "0", "0"})), D("100"));
  EXPECT_EQ(CascadeDiscount(D("1000"), Ds({"100"})), D("1000"));
  EXPECT_EQ(CascadeDiscount(D("333.33"), Ds({"33.3333", "1"})), D("113.3321"));
  // The percentage is changed in place: above 100 it is refused and set to 0, while exactly 100
  // passes. It therefore has to be set again before the second check.
  Decimal percent = D("100.01");
  ASSERT_TRUE(RefuseAboveHundred(percent));
  EXPECT_EQ(percent, Decimal());
  percent = D("100");
  EXPECT_FALSE(RefuseAboveHundred(percent));
}

// Shares are rounded to four decimals and the last line takes what is left, so they add up to the
// discount exactly: 100 - 50 - 33.3333 = 16.6667. When the line amounts total zero there is no
// ratio to divide by; the last line then gets the whole discount and the others 0.
TEST(LineArithmetic, TheHeaderDiscountIsSpreadProRataWithTheRemainderOnTheLastLine) {
  EXPECT_EQ(SpreadHeaderDiscount(D("100"), Ds({"300", "200", "100"})),
            Ds({"50", "33.3333", "16.6667"}));
  EXPECT_EQ(SpreadHeaderDiscount(D("10"), Ds({"1", "1", "1"})), Ds({"3.3333", "3.3333", "3.3334"}));
  EXPECT_EQ(SpreadHeaderDiscount(D("10"), Ds({"0", "0"})), Ds({"0", "10"}));
  EXPECT_EQ(SpreadHeaderDiscount(D("10"), Ds({"100", "-100"})), Ds({"0", "10"}));
  EXPECT_TRUE(SpreadHeaderDiscount(D("10"), {}).empty());
}

// The quantity is multiplied by the second factor and divided by the first: 10 * 5 / 2 = 25. A
// factor that is missing or zero gives 0 on either side, which also avoids dividing by zero.
TEST(LineArithmetic, UnitsConvertThroughTheirFactorsAndAMissingOrZeroFactorGivesZero) {
  EXPECT_EQ(ConvertUnits(D("10"), D("2"), D("5")), D("25"));
  EXPECT_EQ(ConvertUnits(D("25"), D("5"), D("2")), D("10"));
  EXPECT_EQ(ConvertUnits(D("1"), D("3"), D("1")), D("0.3333"));
  EXPECT_EQ(ConvertUnits(D("10"), std::nullopt, D("5")), Decimal());
  EXPECT_EQ(ConvertUnits(D("10"), D("2"), std::nullopt), Decimal());
  EXPECT_EQ(ConvertUnits(D("10"), Decimal(), D("5")), Decimal());
  EXPECT_EQ(ConvertUnits(D("10"), D("2"), Decimal()), Decimal());
  // The product is 1.99998, which comes to 2 at four decimals.
  EXPECT_EQ(DimensionQuantity(D("2"), D("1.5"), D("2"), D("0.33333")), D("2"));
}

// The amount goes to the home currency by the first rate and out of it by the second: 10 * 15000 /
// 16000 = 9.375. Here the second rate is the divisor, unlike in ConvertUnits, so the argument
// orders must not be confused.
TEST(LineArithmetic, CurrenciesConvertThroughTheHomeCurrency) {
  EXPECT_EQ(ConvertCurrency(D("10"), D("15000"), D("16000")), D("9.375"));
  EXPECT_EQ(ConvertCurrency(D("10"), D("15000"), D("1")), D("150000"));
  EXPECT_EQ(ConvertCurrency(D("1"), D("1"), D("3")), D("0.3333"));
  EXPECT_EQ(ConvertCurrency(D("10"), std::nullopt, D("16000")), Decimal());
  EXPECT_EQ(ConvertCurrency(D("10"), D("15000"), std::nullopt), Decimal());
  EXPECT_EQ(ConvertCurrency(D("10"), D("15000"), Decimal()), Decimal());
  EXPECT_EQ(ConvertCurrency(D("10"), Decimal(), D("16000")), Decimal());
}

// Halves go away from zero for both signs. The unit may be larger than 1, its sign does not matter
// (12.5 at -1 gives 13), and a unit of 0 returns the value untouched.
TEST(LineArithmetic, RoundingToAUnitTakesTheNearestMultiple) {
  EXPECT_EQ(RoundToUnit(D("12.345"), D("0.01")), D("12.35"));
  EXPECT_EQ(RoundToUnit(D("-12.345"), D("0.01")), D("-12.35"));
  EXPECT_EQ(RoundToUnit(D("12.344"), D("0.01")), D("12.34"));
  EXPECT_EQ(RoundToUnit(D("1250"), D("100")), D("1300"));
  EXPECT_EQ(RoundToUnit(D("12.5"), D("-1")), D("13"));
  EXPECT_EQ(RoundToUnit(D("12.34567"), Decimal()), D("12.34567"));
  // Stored rounds to the four decimals of an amount column, with halves away from zero as well.
  EXPECT_EQ(Stored(D("12.34565")), D("12.3457"));
  EXPECT_EQ(Stored(D("-12.34565")), D("-12.3457"));
}

}  // namespace
