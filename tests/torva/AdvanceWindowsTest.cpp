// The advance windows played through the scripted driver on each engine over small ledger
// books: the advance list of a supplier by period (buttons by the sign of the line and by
// the rights, the login's sites and entities only, the list shown again for another
// period), the documents an advance paid, the lookup of the advances a line may use and
// that of the orders with an open advance, each filter as a table of cases.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/payment/AdvanceWindows.h"

namespace {

using ledgertest::TestDocument;
using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kAdvances = "window \"A/P Advance\"\n";

class AdvanceWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_APPicturePrice() = 2;
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    // An advance of period 2, a purchase whose second line takes 300 of it, and an
    // advance of period 3.
    Add({.sys = 1, .trNo = "PA-1", .net = D("1000"), .lines = {{"ADV1", D("1000")}}});
    Add({.sys = 2,
         .trNo = ":PI-2",
         .net = D("200"),
         .lines = {{"ITEM1", D("500")}, {"ADV1", D("-300")}}});
    Add({.sys = 3, .trNo = "PA-3", .period = 3, .net = D("200"), .lines = {{"ADV1", D("200")}}});
    Run("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
        "FromMovt) values ('S1', 2, 2, 'PA-1', 1, 300, 0)");
    quarn::APS4().SuppID = "SUP1";
  }

  static Strings Play(const std::function<void()>& procedure, const std::string& script,
                      int request = 0) {
    testsupport::ScriptPlayer player(script);
    return player.Play(procedure, request);
  }
};

TEST_P(AdvanceWindowsTest, TheListFollowsTheSignOfTheLineAndThePeriodChosen) {
  if (!Ready()) return;
  Strings failures =
      Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  expect ?LOC:PERIODIDSTR "2026-2"
  expect ?List rows 2
  choose ?List "PA-1"
  expect ?List row 2 "PA-1" "10-02-2026" "SUP1" "1" "" "1,000.00"
  expect ?PAIDWITH:BUTTON enabled
  expect ?DPTOPAY:BUTTON disabled
  choose ?List ":PI-2"
  expect ?PAIDWITH:BUTTON disabled
  expect ?DPTOPAY:BUTTON enabled
  choose ?List "PA-1"
  press ?PAIDWITH:BUTTON
window "Paid with..."
  expect ?vAPAdv:TRNo "PA-1"
  expect ?vAPAdv:NetAmt "1,000.0000"
  expect ?List rows 1
  expect ?List row 1 ":PI-2" "2" "300.0000"
  press ?Close
)" + kAdvances + R"(  set ?LOC:PERIODIDSTR "2026-3"
  expect ?List rows 1
  choose ?List "PA-3"
  expect ?PAIDWITH:BUTTON enabled
  set ?LOC:PERIODIDSTR "2026-4"
  expect ?List rows 0
  expect ?PAIDWITH:BUTTON disabled
  expect ?DPTOPAY:BUTTON disabled
  press ?Close
)");
  EXPECT_EQ(failures, Strings{});
}

// As the document lists, the list keeps to the login's sites and entities.
TEST_P(AdvanceWindowsTest, OnlyLinesOfTheLoginsSitesAndEntitiesAreListed) {
  if (!Ready()) return;
  Add({.sys = 4, .trNo = "PA-E2", .entity = "E2", .net = D("50"), .lines = {{"ADV1", D("50")}}});
  Add({.site = "S2", .sys = 5, .trNo = "PA-S2", .net = D("60"), .lines = {{"ADV1", D("60")}}});
  struct Case {
    const char* entity2;
    const char* site2;
    const char* rows;
  } const cases[] = {{"E1", "S1", "2"}, {"E2", "S1", "3"}, {"E2", "S2", "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity2) + c.site2);
    quarn::GLO_Entity2() = c.entity2;
    quarn::GLO_SiteID2() = c.site2;
    EXPECT_EQ(Play(&torva::TAPADVANCE,
                   std::string(kAdvances) + "  expect ?List rows " + c.rows + "\n  press ?Close\n"),
              Strings{});
  }
}

TEST_P(AdvanceWindowsTest, TheRightsTakeAButtonAwayWhateverTheRow) {
  if (!Ready()) return;
  ActAs("CLERK2", 1);
  Grant("TAPAdvance", "CLERK2", 1 | 4);  // Access and DP to Pay, not Paid With
  EXPECT_EQ(Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  choose ?List "PA-1"
  expect ?PAIDWITH:BUTTON disabled
  expect ?DPTOPAY:BUTTON disabled
  choose ?List ":PI-2"
  expect ?PAIDWITH:BUTTON disabled
  expect ?DPTOPAY:BUTTON enabled
  press ?Close
)"),
            Strings{});
}

// The advances a line of the document may use: approved, of its supplier, currency and
// item, dated up to the document, with an open part to the cent, of its entity with 1.
TEST_P(AdvanceWindowsTest, TheAdvanceLookupOffersWhatTheLineMayUse) {
  if (!Ready()) return;
  Add({.sys = 6, .trNo = "PA-TINY", .net = D("0.004"), .lines = {{"ADV1", D("0.004")}}});
  Add({.sys = 7, .trNo = "PA-HALF", .net = D("0.005"), .lines = {{"ADV1", D("0.005")}}});
  Add({.sys = 8, .trNo = "PA-LATER", .period = 3, .net = D("10"), .lines = {{"ADV1", D("10")}}});
  Add({.sys = 9, .trNo = "PA-E2", .entity = "E2", .net = D("10"), .lines = {{"ADV1", D("10")}}});
  Add({.sys = 11,
       .trNo = "PA-USD",
       .supplier = "SUP2",
       .currency = "USD",
       .net = D("10"),
       .lines = {{"ADV1", D("10")}}});
  // Not approved yet: it stands under a temporary number.
  Add({.sys = 12, .trNo = ":PA-OPEN", .net = D("10"), .lines = {{"ADV1", D("10")}}});
  // The document whose line is being settled: PI-2 of 10 February, its advance line.
  quarn::RPTransHdr& document = quarn::RPT();
  records::ClearRecord(document);
  document.SuppID = "SUP1";
  document.CurrencyID = "IDR";
  document.EntityID = "E1";
  document.TrDate = *core::Date::FromYmd(2026, 2, 10);
  quarn::RPT4().ItemID = "ADV1";
  struct Case {
    core::SHORT sameEntity;
    const char* rows;
  } const cases[] = {{0, "PA-1 PA-HALF PA-E2"}, {1, "PA-1 PA-HALF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sameEntity);
    std::string expected = c.rows;
    size_t count = 1 + std::count(expected.begin(), expected.end(), ' ');
    std::string script =
        "window \"Select A/P Advance\"\n  expect ?List rows " + std::to_string(count) + "\n";
    size_t at = 0;
    while (at < expected.size()) {
      size_t end = expected.find(' ', at);
      std::string number = expected.substr(at, end == std::string::npos ? end : end - at);
      script += "  choose ?List \"" + number + "\"\n";
      at = end == std::string::npos ? expected.size() : end + 1;
    }
    script +=
        "  choose ?List \"PA-1\"\n  expect ?List row 1 \"10-02-2026\" \"PA-1\"\n"
        "  press ?Select\n";
    EXPECT_EQ(Play([&c] { torva::SELECTAPADVANCE(c.sameEntity); }, script, runtime::kSelectRecord),
              Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
    EXPECT_EQ(quarn::vAPAdv().TRNo.Clipped(), "PA-1");
    EXPECT_EQ(quarn::vAPAdv().Discrepancy.Value(), D("700"));
  }
}

// The supplier lookups reach the advance lookup by name, though the host never sees it.
TEST_P(AdvanceWindowsTest, TheAdvanceLookupIsReachedByNameButNotExported) {
  if (!Ready()) return;
  EXPECT_EQ(torva::ModuleExports().Find("SELECTAPADVANCE"), nullptr);
  EXPECT_EQ(torva::ModuleExports().Find("TPAIDWITH"), nullptr);
  EXPECT_NE(torva::ModuleExports().Find("TAPADVANCE"), nullptr);
  const core::ProcedureValue anyEntity[] = {0LL};
  EXPECT_EQ(Play([&] { torva::OpenNeighbour("SELECTAPADVANCE", anyEntity); },
                 "window \"Select A/P Advance\"\n  expect ?Select hidden\n  press ?Close\n"),
            Strings{});
}

TEST_P(AdvanceWindowsTest, TheOrderLookupOffersOpenAdvancesWithAnOrder) {
  if (!Ready()) return;
  Run("update DBA.RPTransDtl set OrderNo = 'PO-1' where Sys in (1, 3)");
  Add({.sys = 13, .trNo = "PA-NOORDER", .net = D("10"), .lines = {{"ADV1", D("10")}}});
  struct Case {
    const char* what;
    const char* supplier;
    core::Date upTo;
    const char* entity;
    const char* currency;
    const char* rows;
  } const cases[] = {
      {"up to February", "SUP1", *core::Date::FromYmd(2026, 2, 10), "E1", "IDR", "1"},
      {"a day before", "SUP1", *core::Date::FromYmd(2026, 2, 9), "E1", "IDR", "0"},
      {"March too", "SUP1", *core::Date::FromYmd(2026, 3, 31), "E1", "IDR", "2"},
      {"codes cut to ten", "SUP1      X", *core::Date::FromYmd(2026, 3, 31), "E1        X", "IDR",
       "2"},
      {"another currency", "SUP1", *core::Date::FromYmd(2026, 3, 31), "E1", "USD", "0"},
      {"another entity", "SUP1", *core::Date::FromYmd(2026, 3, 31), "E2", "IDR", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        Play([&c] { torva::SELECTORDERTOADVANCE_AP(c.supplier, c.upTo, c.entity, c.currency); },
             std::string("window \"Select Order No\"\n  expect ?List rows ") + c.rows +
                 "\n  press ?Exit\n",
             runtime::kSelectRecord),
        Strings{});
  }
}

TORVA_FOR_EACH_ENGINE(AdvanceWindowsTest);

}  // namespace
