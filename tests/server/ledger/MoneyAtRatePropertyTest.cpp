// The conversions at a joined rate that the statement views use (MoneyTimesRate,
// MoneyByRate) give what the books' Money gives, and what MoneyConv1 and MoneyConv2 give
// reading the same rate themselves, on both engines, for random amounts and rates.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <string>
#include <vector>

#include "server/routines/ledger/Money.h"
#include "tests/server/ledger/LedgerTest.h"
#include "tests/support/Property.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class MoneyAtRatePropertyTest : public LedgerTest {};

TEST_P(MoneyAtRatePropertyTest, JoinedRatesConvertAsTheBooksDo) {
  testsupport::CheckProperty([this] {
    long long units = *rc::gen::inRange<long long>(-90000000000LL, 90000000000LL);
    Decimal amount = Decimal(units) / Decimal(10000);
    double rate = *rc::gen::inRange(1, 2000000000) / 100000.0;
    // Rates are REALs: the stored one is what the books convert by.
    RC_ASSERT(Execute(*db_,
                      "UPDATE {PXXRate} SET {Rate} = ? WHERE {XRPeriod} = 2 AND {Ccy2} = 'USD'",
                      {SqlValue::Real(rate)})
                  .IsOk());
    double stored =
        Value(*db_, "SELECT {Rate} FROM {PXXRate} WHERE {XRPeriod} = 2 AND {Ccy2} = 'USD'")
            .AsReal();
    Decimal times = server::Money::TimesRate(amount, server::Money::RateOf(stored));
    Decimal by = server::Money::ByRate(amount, server::Money::RateOf(stored));
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_,
                               "SELECT MoneyTimesRate(?, r.{Rate}), MoneyByRate(?, r.{Rate}), "
                               "MoneyConv1(?, 'USD', 2), MoneyConv2(?, 'IDR', 2) FROM {PXXRate} r "
                               "WHERE r.{XRPeriod} = 2 AND r.{Ccy2} = 'USD'"),
        std::vector<SqlValue>{SqlValue::Number(amount), SqlValue::Number(amount),
                              SqlValue::Number(amount), SqlValue::Number(amount)});
    RC_ASSERT(rows.Ok());
    RC_ASSERT(rows->rows.size() == 1u);
    const server::SqlRow& r = rows->rows[0];
    RC_ASSERT(r[0].AsDecimal() == times);
    RC_ASSERT(r[1].AsDecimal() == by);
    RC_ASSERT(r[2].AsDecimal() == times);
    RC_ASSERT(r[3].AsDecimal() == by);
  });
}

TEST_P(MoneyAtRatePropertyTest, AMissingOrZeroRateGivesNothing) {
  auto rows = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT MoneyTimesRate(5, NULL), MoneyByRate(5, 0), MoneyTimesRate(NULL, 2)"));
  ASSERT_TRUE(rows) << rows.Error();
  for (const SqlValue& v : rows->rows[0]) EXPECT_TRUE(v.IsNull());
}

TORVA_FOR_EACH_ENGINE(MoneyAtRatePropertyTest);

}  // namespace
}  // namespace ledgertest
