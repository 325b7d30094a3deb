/*
 * Checks that GETCONVCURR converts by way of the home currency, using the rates of the given
 * period, and gives 0 when a rate it needs is missing or 0.
 */
#include "QuarnTest.h"
#include "platform/quarn/GETCONVCURR.h"

namespace {

class GETCONVCURRTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    quarntest::QuarnTest::SetUp();
    if (!Ready()) return;
    for (const char* row :
         {"(7, 'IDR', 'USD', 15000)", "(7, 'IDR', 'EUR', 16000)", "(7, 'IDR', 'IDR', 1)",
          "(7, 'USD', 'EUR', 0.9)", "(8, 'IDR', 'USD', 0)"}) {
      // Ccy1 is the home currency and Rate the price of one unit of Ccy2 in it. The USD to EUR row
      // must play no part while IDR is home.
      Sql(std::string("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values ") + row);
    }
  }
};

TEST_P(GETCONVCURRTest, AmountsGoThroughTheHomeCurrencyWithFourDecimals) {
  struct Case {
    core::LONG period;
    const char* from;
    const char* to;
    double amount;
    double expected;
  };
  // 10 USD are 150000 IDR, and 150000 / 16000 = 9.375 EUR. Even EUR to EUR is rounded to four
  // decimals.
  for (const Case& c : {Case{7, "USD", "EUR", 10, 9.375}, Case{7, "EUR", "USD", 10, 10.6667},
                        Case{7, "USD", "IDR", 2.5, 37500}, Case{7, "IDR", "USD", 100, 0.0067},
                        Case{7, "EUR", "EUR", 1.23456, 1.2346},
                        Case{7, "USD", "GBP", 10, 0},     // no rate of the second currency
                        Case{9, "USD", "EUR", 10, 0},     // no rates in the period
                        Case{8, "EUR", "USD", 10, 0}}) {  // a rate of 0 gives nothing
    EXPECT_DOUBLE_EQ(quarn::GETCONVCURR(c.period, c.from, c.to, c.amount), c.expected)
        << c.period << " " << c.from << " -> " << c.to;
  }
  quarn::GLO_CCY1() = "USD";
  EXPECT_DOUBLE_EQ(quarn::GETCONVCURR(7, "USD", "EUR", 10), 0)
      << "rates are read against the home currency of the login";
}

TORVA_FOR_EACH_ENGINE(GETCONVCURRTest);

}  // namespace
