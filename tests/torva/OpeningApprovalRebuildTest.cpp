// The home amount an opening document's approval rows are built for, the statement that
// has them built, and the rate-period search the opening forms share with the purchase
// invoice and payment forms, on a fresh database of each engine.

#include <gtest/gtest.h>

#include <string>

#include "ModuleWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/Engines.h"
#include "torva/opening/OpeningApprovalRebuild.h"
#include "torva/purchase/RatePeriods.h"

namespace {

class OpeningApprovalRebuildTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    // Two commercial periods hold January; period 3 is of another rate type.
    Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(1, '2026-01-01', '2026-01-31', 'COM')");
    Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(2, '2026-01-10', '2026-02-28', 'COM')");
    Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(3, '2026-01-01', '2026-12-31', 'TAX')");
    Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (1, 'IDR', 'USD', 15000)");
    Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (1, 'IDR', 'EUR', 17000)");
    Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (2, 'IDR', 'USD', 15000.5)");
    // BOB approves home amounts up to ten million, ANN those above.
    Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
        "'Opening', 1)");
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
        "values (1, 'AS1', 0, 10000000, 1)");
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
        "values (2, 'AS1', 10000000.0001, 999999999, 1)");
    Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (1, 1, 'BOB')");
    Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (2, 1, 'ANN')");
    Sql("insert into DBA.RPTRType (TrType, SiteID, Description, TransCode, AppSetID) values "
        "('OBI', 'JKT', 'Opening invoice', 1, 'AS1')");
    // The invoice waits for an approver, so that the database keeps it unapproved.
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) "
        "values ('JKT', 7, 1, 'CAT', 0)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, PeriodID, "
        "CurrencyID, SuppID, Approved, Posted, Void_) values ('JKT', 7, 'OBI000700001', 1, "
        "'OBI', 7, 'USD', 'S1', 0, 0, 0)");
  }

  static quarn::RPTransHdr Document(const char* currency, const char* net, core::LONG period) {
    quarn::RPTransHdr document{};
    document.SiteID = "JKT";
    document.Sys = 7;
    document.TrType = "OBI";
    document.CurrencyID = currency;
    document.NetAmt = *core::Decimal::Parse(net);
    document.XRPeriod = period;
    return document;
  }
};

TEST_P(OpeningApprovalRebuildTest, TheRowsAreBuiltForTheHomeAmount) {
  if (!Ready()) return;
  struct Case {
    const char* currency;
    const char* net;
    core::LONG period;
    const char* sent;      // the amount the rebuild sends
    const char* approver;  // of the band that amount takes
  } cases[] = {
      {"USD", "1000.00", 1, "15000000", "ANN"},       // its own rate, multiplied, never divided
      {"EUR", "10", 1, "170000", "BOB"},              // its own currency's rate, not GLO:CCY2's
      {"USD", "1000.004", 2, "15000560.002", "ANN"},  // four places of the product
      {"IDR", "2500.5", 0, "2500.5", "BOB"},          // the home currency as it stands
      {"IDR", "125", 9, "125", "BOB"},                // needing no rate in any period
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.currency) + " " + c.net);
    quarn::RPTransHdr document = Document(c.currency, c.net, c.period);
    std::optional<core::Decimal> home = torva::OpeningHomeAmount(document);
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->ToString(), c.sent);
    testsupport::ScriptPlayer player("");
    EXPECT_EQ(player.Play([&] { torva::RebuildOpeningApprovals(document, *home); }),
              std::vector<std::string>{});
    EXPECT_TRUE(player.Sent(
        "NoresultCall DBA.RPCreate_RPTransHdr_Approval('JKT',7,'OBI  '," + std::string(c.sent) +
        ")"))
        << (player.Sql().empty() ? "" : player.Sql().back());
    EXPECT_EQ(Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval where Sys = 7"),
              std::string(c.approver) + "|0");
  }
}

// A document whose currency has no rate in its period has no home amount; the form is
// told so and sends nothing.
TEST_P(OpeningApprovalRebuildTest, ACurrencyWithoutARateHasNoHomeAmount) {
  if (!Ready()) return;
  for (core::LONG period : {2, 3, 0}) {
    SCOPED_TRACE(period);
    EXPECT_FALSE(torva::OpeningHomeAmount(Document("EUR", "10", period)).has_value());
  }
  testsupport::ScriptPlayer player(
      "message \"Warning\" \"Commercial Currency Rate for Exchange Rate Period = 2 had not been "
      "set\"\n");
  EXPECT_EQ(player.Play([] { torva::ShowMissingCurrencyRate(2); }), std::vector<std::string>{});
  EXPECT_TRUE(player.Sql().empty());
}

// The search takes the first period of the rate type holding the date, passing over the
// one the previous search took.
TEST_P(OpeningApprovalRebuildTest, TheRateSearchSkipsThePeriodFoundLast) {
  if (!Ready()) return;
  struct Case {
    const char* date;
    const char* type;
    core::LONG skipped;
    core::LONG found;
  } cases[] = {
      {"2026-01-15", "COM", 0, 1},  // the first in key order
      {"2026-01-15", "COM", 1, 2},  // the last found passed over
      {"2026-01-15", "COM", 2, 1},
      {"2026-01-05", "COM", 1, 0},  // the only period holding the date was the last found
      {"2026-02-10", "COM", 0, 2},
      {"2026-03-01", "COM", 0, 0},  // none holds the date
      {"2026-01-15", "TAX", 1, 3},  // another rate type's periods only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.type + " skip " + std::to_string(c.skipped));
    core::Date date = *core::Date::FromIso(c.date);
    EXPECT_EQ(torva::RatePeriodCovering(date, c.type, c.skipped), c.found);
    EXPECT_EQ(quarn::PXX3().XRPeriod, c.found);
  }
}

TORVA_FOR_EACH_ENGINE(OpeningApprovalRebuildTest);

}  // namespace
