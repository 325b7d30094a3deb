#include "platform/core/Expression.h"

#include <gtest/gtest.h>

#include "platform/core/FieldTypes.h"

using core::Bindings;
using core::Decimal;

namespace {

std::string Eval(const char* text, const Bindings& b) {
  auto r = core::Evaluate(text, b);
  return r.Ok() ? r->AsText() : "error: " + r.Error();
}

TEST(Expression, ArithmeticPrecedenceAndStrings) {
  Bindings none;
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"-2 ^ 2", "-4"},  // the power binds tighter than the sign
      {"2 ^ 3 ^ 2", "512"},
      {"10 / 4", "2.5"},
      {"10 % 4", "2"},
      {"1 - 2 - 3", "-4"},
      {"'AB' & 'CD'", "ABCD"},
      {"'O''Brien'", "O'Brien"},
      {"1 + 2 & 'x'", "3x"},
      {"1 < 2 AND 2 < 3", "1"},
      {"1 > 2 OR NOT 0", "1"},
      {"~(1 = 1)", "0"},
      {"'AB' = 'AB   '", "1"},
      {"'AB' <> 'ab'", "1"},
      {"'10' = 10", "1"},
      {"'9' < '10'", "0"},  // two texts compare as texts
      {"'b' > 'a'", "1"},
      {"1 = 1 AND 2 = 3 OR 4 = 4", "1"},
      {"SUB('2024', 3, 2)", "24"},
      {"CLIP('AB  ') & '|'", "AB|"},
      {"UPPER('ab') & LEN('abc')", "AB3"},
      {"DATE(1, 1, 2000)", "72687"},
      {"YEAR(72687) * 100 + MONTH(72687)", "200001"},
      {"ROUND(2.345, .01)", "2.35"},
      {"INT(-7.9)", "-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text, none), c.expected) << c.text;
}

TEST(Expression, NamesBoundToVariables) {
  core::CSTRING<11> siteId("JKT");
  core::CSTRING<11> site1("A"), site2("M");
  core::CSTRING<6> trType("PI");
  core::STRING<5> fromId("PI");
  core::SHORT rp = 0;
  core::DECIMAL<19, 4> amount = *Decimal::Parse("1500.25");
  core::Date today(72687);
  Bindings b;
  b.Bind("RPT1:SiteID", &siteId);
  b.Bind("Glo:SiteID1", &site1);
  b.Bind("Glo:SiteID2", &site2);
  b.Bind("RPT1:TrType", &trType);
  b.Bind("FromID", &fromId);
  b.Bind("RPT1:RP_", &rp);
  b.Bind("RPT:NetAmt", &amount);
  b.Bind("PXP:StartDate", &today);
  const char* filter =
      "(RPT1:SiteID >= Glo:SiteID1 and RPT1:SiteID <= Glo:SiteID2) and (RPT1:TrType <> FromID) and RPT1:RP_=0";
  EXPECT_EQ(Eval(filter, b), "0") << "the source type itself is left out";
  trType = "PX";
  EXPECT_EQ(Eval(filter, b), "1") << "bound names read the variable's current value";
  siteId = "Z";
  EXPECT_EQ(Eval(filter, b), "0");
  EXPECT_EQ(Eval("rpt:netamt * 2", b), "3000.5") << "names are not case-sensitive";
  EXPECT_EQ(Eval("PXP:StartDate + 1", b), "72688");
  EXPECT_EQ(Eval("FromID & '|'", b), "PI   |") << "a STRING keeps its padding";
}

TEST(Expression, ErrorsAreReportedNotSwallowed) {
  Bindings none;
  for (const char* bad : {"1 +", "(1", "'open", "1 2", "Unknown:Name = 1", "NOSUCH(1)", "1 / 0",
                          "SUB('a')", "", "1 = = 2"}) {
    auto r = core::Evaluate(bad, none);
    EXPECT_FALSE(r.Ok()) << bad;
  }
  auto unbound = core::Evaluate("Glo:Missing = 1", none);
  EXPECT_NE(unbound.Error().find("GLO:MISSING"), std::string::npos) << unbound.Error();
  auto syntax = core::Expression::Compile("1 + * 2");
  EXPECT_NE(syntax.Error().find("position 5"), std::string::npos) << syntax.Error();
}

TEST(Expression, CompiledOnceEvaluatedOften) {
  core::LONG n = 0;
  Bindings b;
  b.Bind("N", &n);
  auto e = core::Expression::Compile("N * N");
  ASSERT_TRUE(e.Ok());
  for (n = 0; n < 5; ++n) EXPECT_EQ(e->Evaluate(b)->AsNumber(), Decimal(n * n));
}

}  // namespace
