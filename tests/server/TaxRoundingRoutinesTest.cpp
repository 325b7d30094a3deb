// ceiling2 and floor2 as the change of an adjustment's amount sends them, inside a select
// with log10 of the RoundTax setting, and IsValidLimitAdjByUser as the contra-account
// picker's filter calls it, on the suite's schema of each engine.

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/PassThroughRows.h"

namespace {

class TaxRoundingRoutinesTest : public quarntest::QuarnTest {
 protected:
  // Deletes before it inserts, so a test that sets the value several times still leaves one
  // RoundTax row for GetConfig to find. The value is pasted into the statement between quotes, so
  // it must not contain a quote itself.
  void RoundTax(const std::string& value) {
    Sql("delete from DBA.PXConfig where Name = 'RoundTax'");
    Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('RoundTax', 'G', 'G', '" +
        value + "')");
  }
};

// The places are minus the floored log10 of the setting. For 100 that is -2, so 12345 * 0.1 =
// 1234.5 goes up to 1300 or down to 1200; for 0.01 it is 2, so 123.456 gives 123.46 or 123.45. The
// negative rows fix the direction: -123.45 goes up to -123 and down to -124, by value and not by
// magnitude.
TEST_P(TaxRoundingRoutinesTest, TheTaxGoesUpOrDownToThePlacesOfRoundTax) {
  struct Case {
    const char *roundTax, *taxable, *function, *tax;
  } cases[] = {
      {"1", "1234.5", "ceiling2", "124"},     {"1", "1234.5", "floor2", "123"},
      {"100", "12345", "ceiling2", "1300"},   {"100", "12345", "floor2", "1200"},
      {"0.01", "1234.56", "ceiling2", "123.46"}, {"0.01", "1234.56", "floor2", "123.45"},
      {"1", "1230", "ceiling2", "123"},       {"1", "1230", "floor2", "123"},
      {"1", "-1234.5", "ceiling2", "-123"},   {"1", "-1234.5", "floor2", "-124"},
  };
  for (const Case& c : cases) {
    RoundTax(c.roundTax);
    std::string query = std::string("select DBA.") + c.function + "(" + c.taxable +
                        "*0.1000,-floor(log10(DBA.GetConfig('RoundTax','G','G','1'))))";
    std::string answer = testsupport::PassThroughRows(query);
    // This has to stop the test before std::stod, which throws on a text that holds no number.
    ASSERT_FALSE(answer.empty() || answer.starts_with("error")) << query << " gave " << answer;
    EXPECT_EQ(std::stod(answer), std::stod(c.tax)) << query << " gave " << answer;
  }
}

TEST_P(TaxRoundingRoutinesTest, ANullAmountGivesNull) {
  // The coalesce turns a null into -1, which rounding could not give here, so a null is told apart
  // from a zero.
  EXPECT_EQ(testsupport::PassThroughRows("select coalesce(DBA.ceiling2(null, 0), -1)"), "-1");
}

TEST_P(TaxRoundingRoutinesTest, TheAdjustmentLimitLetsThroughTheListsUsers) {
  Sql("insert into DBA.INRP_CONTRAACCLISTUSERS (ListID, LoginID) values ('L1', 'ANN')");
  auto answer = [](const char* list, const char* login) {
    return testsupport::PassThroughRows(std::string("select DBA.IsValidLimitAdjByUser('") + list +
                                        "','" + login + "')");
  };
  // Not limited: every login may use every list.
  EXPECT_EQ(answer("L1", "BOB         "), "1");
  // The setting comes only after the first call, which needs it absent; from here on the same call
  // for BOB turns from 1 to 0.
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('LimitAdjCoaByUser', 'G', "
      "'G', '1')");
  EXPECT_EQ(answer("L1", "ANN         "), "1");
  EXPECT_EQ(answer("L1", "ANN"), "1");
  EXPECT_EQ(answer("L1", "BOB         "), "0");
  // L2 has no users at all, and under the limit an empty list refuses everyone asked for here,
  // even ANN.
  EXPECT_EQ(answer("L2", "ANN         "), "0");
}

TORVA_FOR_EACH_ENGINE(TaxRoundingRoutinesTest);

}  // namespace
