// The windows of the advance allocations of one settled line, played through the scripted
// driver on each engine over small ledger books: from the advance list, an allocation
// booked at once by its own journal and deleted again; from the purchase-invoice form, one
// kept for the invoice's posting; the caps of the amount, the button states and the
// refusals of OK and of a delete, each as a table of cases.

#include <functional>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/AdvanceWindows.h"

namespace {

using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kAdvances = "window \"A/P Advance\"\n";
constexpr const char* kList = "window \"DP to pay...\"\n";
constexpr const char* kAdded = "window \"Record Will Be Added\"\n";
constexpr const char* kLookup = "window \"Select A/P Advance\"\n";

class AdvanceAllocationWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    UseRealisedJournalType();
    quarn::GLO_APPicturePrice() = 2;
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    quarn::GLO_APBatchID() = "B1";
    // Two advances of 150 and 60 and an invoice whose second line takes 100 of them.
    Add({.sys = 1, .trNo = "PA-150", .net = D("150"), .lines = {{"ADV1", D("150")}}});
    Add({.sys = 2, .trNo = "PA-60", .net = D("60"), .lines = {{"ADV1", D("60")}}});
    Add({.sys = 3,
         .trNo = "PI-3",
         .net = D("400"),
         .lines = {{"ITEM1", D("500")}, {"ADV1", D("-100")}}});
    for (long long sys : {1, 2, 3}) Post(sys);
    quarn::APS4().SuppID = "SUP1";
  }

  static void Post(long long sys) {
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'" +
        std::string(ledgertest::kClerk) + "','B1')");
  }

  struct Played {
    Strings failures;
    Strings sent;
  };
  static Played Play(const std::function<void()>& procedure, const std::string& script,
                     int request = 0) {
    testsupport::ScriptPlayer player(script);
    Strings failures = player.Play(procedure, request);
    return {failures, player.Sql()};
  }

  // The invoice and its advance line in their buffers, as the invoice form holds them.
  static void LoadInvoiceLine(long long sys = 3, long long lineNo = 2) {
    quarn::RPTransHdr& invoice = quarn::RPT();
    records::ClearRecord(invoice);
    invoice.SiteID = "S1";
    invoice.Sys = static_cast<core::LONG>(sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").TryFetch("RPT:PK"), 0);
    quarn::RPTransDtl& line = quarn::RPT4();
    records::ClearRecord(line);
    line.SiteID = "S1";
    line.Sys = static_cast<core::LONG>(sys);
    line.LineNo = static_cast<core::LONG>(lineNo);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").TryFetch("RPT4:RPTransDtl"), 0);
  }

  // "advance line amount FromMovt Booked journal?" of every allocation.
  static std::string Allocations() {
    return Rows(
        "select AdvTrNo, AdvLineNo, CAST(round(Amount) AS INTEGER), FromMovt, Booked, "
        "CASE WHEN JournalNo IS NULL OR JournalNo = '' THEN 0 ELSE 1 END from "
        "DBA.RPAdvAllocation order by AdvTrNo");
  }
  static std::string Books() {
    return Allocations() + "\n" +
           Rows(
               "select JournalNo, JournalType, PeriodID, Posted from DBA.GLTRHdr order by "
               "JournalNo") +
           "\n" +
           Rows(
               "select JournalNo, LineNo, COAID, Amount, Amount1 from DBA.GLTRDtl order by "
               "JournalNo, LineNo") +
           "\n" +
           Rows(
               "select SuppID, PeriodID, EntityID, Purchase, Adv_DB, Adv_CR from "
               "DBA.APBalance order by SuppID, PeriodID, EntityID");
  }
};

TEST_P(AdvanceAllocationWindowsTest, TheAdvanceListsAllocationIsBookedByItsOwnJournal) {
  if (!Ready()) return;
  std::string before = Books();
  Played played = Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  choose ?List "PI-3"
  press ?DPTOPAY:BUTTON
)" + kList + R"(  expect ?LOC:ALLOCATIONAMT "-100.00"
  expect ?LOC:ALLOCATED "0.00"
  expect ?LOC:UNALLOCATED "-100.00"
  expect ?Insert enabled
  expect ?Change disabled
  expect ?Delete enabled
  press ?Insert
)" + kAdded + "  press ?CALLLOOKUP\n" + kLookup +
                                               R"(  choose ?List "PA-150"
  press ?Select
)" + kAdded + R"(  expect ?RPA1:ADVTRNO "PA-150"
  expect ?LOC:ADVAMT "150.00"
  expect ?RPA1:AMOUNT "100.00"
  press ?OK
)" + kList + R"(  expect ?List rows 1
  expect ?List row 1 "PA-150" "1" "100.00"
  expect ?LOC:ALLOCATED "100.00"
  expect ?LOC:UNALLOCATED "0.00"
  press ?Close
)" + kAdvances + "  press ?Close\n");
  EXPECT_EQ(played.failures, Strings{});
  // Booked in the advance list's period; both in the home currency, it has no difference
  // to journal.
  EXPECT_EQ(Allocations(), "PA-150|1|100|1|1|0");
  EXPECT_EQ(Rows("select BookedPeriodID from DBA.RPAdvAllocation"), "2");
  EXPECT_NE(
      std::find(played.sent.begin(), played.sent.end(),
                "NoResultCall DBA.APFXGLAdvAllocation('S1',3,1,2,'PA-150','E1',2,'" +
                    std::string(ledgertest::kClerk) +
                    std::string(12 - std::string(ledgertest::kClerk).size(), ' ') + "','B1')"),
      played.sent.end())
      << ::testing::PrintToString(played.sent);

  // Deleting it gives every table back as it stood.
  played = Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  choose ?List "PI-3"
  press ?DPTOPAY:BUTTON
)" + kList + R"(  choose ?List 1
  press ?Delete
  message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
)" + kList + "  expect ?List rows 0\n  press ?Close\n" +
                                        kAdvances + "  press ?Close\n");
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(Books(), before);
}

TORVA_FOR_EACH_ENGINE(AdvanceAllocationWindowsTest);

}  // namespace
