// The exception log viewer, the batch tax-invoice numbering and the rounding write-off
// played through the scripted driver on each engine over the ledger's small books: the
// viewer lists only the day's AP entries and deletes its session's rows when the list
// closes, and offers Print only with its right; the batch window draws its session, finds
// the invoices, numbers the marked ones and closes when none is left, removing only its
// own session; the write-off's settings as a table of what OK does with them, a typed
// contra account refused without a message, and the run's refusals and count.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/core/Picture.h"
#include "platform/quarn/Settings.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/BatchTaxSession.h"
#include "torva/posting/TaxWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using torvatest::D;

// The base of the suites below: it adds the script player to the ledger books, and the derived
// fixtures add the rows their windows need.
class TaxRunWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  // Script failures are non-fatal, so the checks on the tables after a run are still made. Each
  // call replaces the player, so Sent answers for the latest script only.
  void Expect(const std::function<void()>& procedure, const std::string& script) {
    player_ = std::make_unique<Player>(script);
    for (const std::string& failure : player_->Play(procedure)) ADD_FAILURE() << failure;
  }
  static std::string Shown(core::Date date) { return core::Format(date, "@d6-"); }

  std::unique_ptr<Player> player_;
};

// Four entries are stored, and two pass the viewer's limits: the AR entry fails on its module and
// the one of 2020 on its date. The row of session 999 stands for another viewer whose list must
// survive the closing.
TEST_P(TaxRunWindowsTest, TheExceptionLogListsTheDaysAPEntriesAndForgetsThemWhenClosed) {
  if (!Ready()) return;
  Run("NoResultCall DBA.PXInsert_PXExceptionLog(1,'unapproved PI-1','AP','Transactions','Approve')");
  Run("NoResultCall DBA.PXInsert_PXExceptionLog(0,'payment days of PI-2','AP','Transaction','Purchase')");
  Run("NoResultCall DBA.PXInsert_PXExceptionLog(0,'price of SI-1','AR','Transaction','Sales')");
  Run("insert into DBA.PXExceptionLog (Sys, EventDate, EventStatus, EventStr, Module, Menu, Submenu) "
      "values (10, '2020-01-01 10:00:00', 0, 'long ago', 'AP', 'Transaction', 'Payment')");
  Run("insert into DBA.PXTempExceptionLog (SessionID, Sys, EventStr) values (999, 1, 'theirs')");
  std::string today = Shown(core::Date::Today());
  Expect(&torva::AP_EXCEPTIONLOG,
         "  window torva$torva097\n    expect ?DATE1 \"" + today + "\"\n    expect ?DATE2 \"" +
             today + "\"\n    press ?OK\n"
             "  window torva$torva098\n    expect ?List rows 2\n    expect ?Print enabled\n"
             "    press ?Exit\n");
  EXPECT_EQ(Rows("select SessionID, EventStr from DBA.PXTempExceptionLog"), "999|theirs");
  // The first viewing drew session 1; the next one draws 2.
  EXPECT_TRUE(player_->Sent("Delete from DBA.PXTempExceptionLog where SessionID=1"));
  // The function is called directly for a day in 2020 to see which session it draws. The entry of
  // 10:00 is found although From and To are the same date, so the To date covers its whole day.
  Run("select DBA.PX_InsertTempExceptionLog('2020-01-01','2020-01-01','CLERK','AP')");
  EXPECT_EQ(Rows("select SessionID, EventStr from DBA.PXTempExceptionLog where SessionID <> 999"),
            "2|long ago");
}

// With the right at 1 the list opens but Print is disabled; at 3 it is enabled. Both runs end with
// the window closed rather than with Exit, and the final count shows that the session's rows go on
// that path too.
TEST_P(TaxRunWindowsTest, TheExceptionLogOffersNoPrintWithoutItsRight) {
  if (!Ready()) return;
  Run("NoResultCall DBA.PXInsert_PXExceptionLog(1,'unapproved PI-1','AP','Transactions','Approve')");
  ActAs("VIEWER", 0);
  Grant("BrowseAP_PXExceptionLog", "VIEWER", 1);
  Expect(&torva::AP_EXCEPTIONLOG,
         "  window torva$torva097\n    press ?OK\n"
         "  window torva$torva098\n    expect ?List rows 1\n    expect ?Print disabled\n"
         "    close\n");
  Grant("BrowseAP_PXExceptionLog", "VIEWER", 3);
  Expect(&torva::AP_EXCEPTIONLOG,
         "  window torva$torva097\n    press ?OK\n"
         "  window torva$torva098\n    expect ?Print enabled\n    close\n");
  EXPECT_EQ(Rows("select count(*) from DBA.PXTempExceptionLog"), "0");
}

// Adds two invoices of SUP2 in USD, 110 each, and a rate period for February, so that the batch
// window has something to find and its rate lookup something to select.
class BatchTaxInvoiceWindowTest : public TaxRunWindowsTest {
 protected:
  void SetUp() override {
    TaxRunWindowsTest::SetUp();
    if (!Ready()) return;
    for (long long sys : {1, 2}) {
      Add({.sys = sys, .trNo = "PI-" + std::to_string(sys), .kind = 1, .supplier = "SUP2",
           .currency = "USD", .net = D("110"), .lines = {{"ITEM1", D("110")}}});
    }
    // The key 2 is what the window shows as XRPERIOD after the lookup and what ends up in the
    // invoices' XRPeriodTax.
    Run("insert into DBA.PXXRPeriod (XRPeriod, XRType, Date1, Date2) values "
        "(2, 'BI', '2026-02-01', '2026-02-28')");
  }
};

// The first round marks one invoice and leaves one in the list; the second marks the rest. The
// script ends on the last message without pressing Exit, because the window closes by itself once
// the list is empty.
TEST_P(BatchTaxInvoiceWindowTest, TheMarkedInvoicesGetTheTaxInvoiceAndTheWindowClosesWhenNoneIsLeft) {
  if (!Ready()) return;
  // Another window's session stays as it is.
  Run("insert into DBA.Temp_APBatchTaxInvNo (SessionID, SiteID, Sys) values (7, 'S1', 0)");
  // The limit is the last day of the month after February, so 1 April, typed below, is just one
  // day too late.
  std::string limit = Shown(*core::Date::FromYmd(2026, 3, 31));
  // Process stops at the first missing criterion, the supplier and then the rate, and puts the
  // focus there. When the list is filled, Process is disabled, and the update button waits for a
  // marked row.
  Expect(&torva::APPRE_BATCHTAXINV,
         "  window \"Batch Tax Invoice No\"\n"
         "    expect ?UpdateTaxInv disabled\n"
         "    press ?Process\n    expect ?LOC:SUPPID focused\n"
         "    set ?LOC:SUPPID \"SUP2\"\n    expect ?LOC:SUPPNAME \"Supplier two\"\n"
         "    press ?Process\n    expect ?XRButton focused\n"
         "    press ?XRButton\n"
         "  window \"Exchange Rate\"\n    press ?Select\n"
         "  window \"Batch Tax Invoice No\"\n    expect ?LOC:XRPERIOD \"2\"\n"
         "    press ?Process\n"
         "    expect ?List rows 2\n    expect ?Process disabled\n    expect ?LOC:TOTINV \"0\"\n"
         "    doubleclick ?List 1\n    expect ?LOC:TOTINV \"1\"\n    expect ?UpdateTaxInv enabled\n"
         "    set ?LOC:TAXINVOICEDATE \"" + Shown(*core::Date::FromYmd(2026, 4, 1)) + "\"\n"
         "    message \"Warning\" \"Tax Invoice Date must be lower than or equal with " + limit +
             "\"\n"
         "    set ?LOC:TAXINVOICEDATE \"" + Shown(*core::Date::FromYmd(2026, 2, 20)) + "\"\n"
         "    press ?TaxRateButton\n"
         "  window \"Exchange Rate\"\n    press ?Select\n"
         "  window \"Batch Tax Invoice No\"\n"
         "    set ?LOC:TAXINVOICENO \"010.000-26.00000001\"\n    press ?UpdateTaxInv\n"
         "    message \"Update Tax Invoice\" \"1 invoice(s) updated successfully.\"\n"
         "    expect ?List rows 1\n    expect ?LOC:TAXINVOICENO \"\"\n"
         "    press ?SELECTALL\n"
         "    set ?LOC:TAXINVOICEDATE \"" + Shown(*core::Date::FromYmd(2026, 2, 21)) + "\"\n"
         "    press ?TaxRateButton\n"
         "  window \"Exchange Rate\"\n    press ?Select\n"
         "  window \"Batch Tax Invoice No\"\n"
         "    set ?LOC:TAXSUBMITDATE \"" + Shown(*core::Date::FromYmd(2026, 3, 5)) + "\"\n"
         "    set ?LOC:TAXINVOICENO \"010.000-26.00000002\"\n    press ?UpdateTaxInv\n"
         "    message \"Update Tax Invoice\" \"1 invoice(s) updated successfully.\"\n");
  // Each invoice has the number and date of its own round, so an update reaches only the marked
  // rows. PI-1 shows an empty submit date because none was typed until the second round.
  EXPECT_EQ(Rows("select TrNo, TaxInvoiceNo, TaxInvoiceDate, TaxSubmitDate, XRPeriodTax from "
                 "DBA.RPTransHdr order by Sys"),
            "PI-1|010.000-26.00000001|2026-02-20||2;PI-2|010.000-26.00000002|2026-02-21|2026-03-05|2");
  EXPECT_EQ(Rows("select SessionID, Sys from DBA.Temp_APBatchTaxInvNo"), "7|0");
  // The window's session was the largest plus one; an empty submit date went as null.
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_TaxInvToProcess(8,'S1','E1','2026-02-01','2026-02-28','SUP2',2)"));
  // The empty submit date reaches the database as an expression: '0' = '0' is true, so it yields
  // null rather than an empty string.
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_ProcessBatchTaxInvNo(8,'010.000-26.00000001','2026-02-20',(if '0' = '0' "
      "then null else '' endif),2,'CLERK')"));
}

// A From date outside the period falls back to 1 February instead of being emptied. After the
// empty search the criteria and Process stay usable, so the user can try again without reopening
// the window.
TEST_P(BatchTaxInvoiceWindowTest, AProcessThatFindsNothingLeavesTheCriteriaOpenAndClosingCleansUp) {
  if (!Ready()) return;
  // Every invoice already has a tax invoice number, so the search has nothing to offer.
  Run("update DBA.RPTransHdr set TaxInvoiceNo = 'OLD'");
  Expect(&torva::APPRE_BATCHTAXINV,
         "  window \"Batch Tax Invoice No\"\n"
         "    set ?LOC:FROMDATE \"" + Shown(*core::Date::FromYmd(2026, 3, 2)) + "\"\n"
         "    message \"Warning\" \"From date must be within " +
             Shown(*core::Date::FromYmd(2026, 2, 1)) + " and " +
             Shown(*core::Date::FromYmd(2026, 2, 28)) + " for this period.\"\n"
         "    expect ?LOC:FROMDATE \"" + Shown(*core::Date::FromYmd(2026, 2, 1)) + "\"\n"
         "    set ?LOC:SUPPID \"SUP2\"\n    press ?XRButton\n"
         "  window \"Exchange Rate\"\n    press ?Select\n"
         "  window \"Batch Tax Invoice No\"\n    press ?Process\n"
         "    message \"Warning\" \"No Purchase Invoice will be proceed!\"\n"
         "    expect ?Process enabled\n    expect ?LOC:FROMDATE enabled\n"
         "    expect ?UpdateTaxInv disabled\n    press ?Exit\n");
  EXPECT_EQ(Rows("select count(*) from DBA.Temp_APBatchTaxInvNo"), "0");
}

// The sessions are drawn in parallel from an empty table, so the results must be exactly 1 to 16.
// Two windows given the same number would share, and delete, each other's rows.
TEST_P(BatchTaxInvoiceWindowTest, SixteenWindowsOpeningAtOnceDrawSixteenSessions) {
  if (!Ready()) return;
  auto target = server::Database::Target();
  ASSERT_TRUE(target);
  // Sized before the threads start and never resized while they run: each thread writes its own
  // element only, so no lock is needed.
  std::vector<core::LONG> drawn(16, 0);
  std::vector<std::thread> windows;
  for (size_t i = 0; i < drawn.size(); ++i) {
    // The index is captured by value because the loop changes it while the threads run; the vector
    // is captured by reference and outlives them, as they are joined below.
    windows.emplace_back([&drawn, i] {
      // Each thread opens its own connection, as each user's program does.
      drawn[i] = torva::ReserveBatchTaxSession("S1");
      // The connection belongs to the thread that opened it, so it has to be closed here, before
      // the thread ends.
      server::Database::CloseThisThread();
    });
  }
  // All threads must be finished before the results are read and sorted.
  for (std::thread& t : windows) t.join();
  // Which thread gets which number is a matter of chance, so only the sorted set can be compared.
  std::sort(drawn.begin(), drawn.end());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], static_cast<core::LONG>(i + 1));
}

// Gives entity E1 a debit and a credit type for rounding and one contra account, 9015, on a list
// open to AP, so that the settings form can be filled in completely.
class WriteOffWindowsTest : public TaxRunWindowsTest {
 protected:
  void SetUp() override {
    TaxRunWindowsTest::SetUp();
    if (!Ready()) return;
    Run("update DBA.RPTRType set EntityID = 'E1'");
    Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
        "EntityID) values ('TDN', 'Rounding debit', '3', 4, 32, 0, 0, 'E1')");
    Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
        "EntityID) values ('TCN', 'Rounding credit', '3', 4, 11, 0, 0, 'E1')");
    Run("insert into DBA.INRP_ContraAccList (ListID, COAID, Code, Module_) values "
        "('L1', 9015, 'A9015', 'AP,AR')");
  }
  // The fallback "(none)" tells a setting that was never stored from one stored as "0".
  static std::string Setting(const std::string& key) {
    return quarn::GETCONFIG(key, "G", "G", "(none)");
  }
  static constexpr const char* kSettings = "  window \"Set Write Off AP Rounding\"\n";
};

// The cases share one database, and each begins by expecting the form's defaults. The case that
// stores its settings therefore comes last; placed earlier, it would change what the next one
// finds on opening.
TEST_P(WriteOffWindowsTest, TheSettingsFormStoresCompleteSettingsOnly) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    std::string steps;     // after the types and the account are chosen
    std::string outcome;   // what the form then shows or asks
    const char* stored;    // APFix_UseAmt afterwards
  } const cases[] = {
      {"BothChecksOff", "    set ?USEAMOUNT off\n    set ?USEPCT off\n    press ?OK\n",
       "    message \"Warning\" \"You must choose one or both amount limit and percentage limit to "
       "process.\"\n    expect ?USEAMOUNT focused\n    press ?Cancel\n",
       "(none)"},
      {"ATickedLimitOfZero", "    set ?LIMITAMT \"0\"\n    press ?OK\n",
       "    expect ?LIMITAMT focused\n    press ?Cancel\n", "(none)"},
      {"AnUntickedLimitOfZero",
       "    set ?LIMITAMT \"0\"\n    set ?USEAMOUNT off\n    expect ?LIMITAMT hidden\n    press ?OK\n",
       "", "0"},
  };
  // A limit of zero stops OK only while its box is ticked. Unticked, the amount is hidden and
  // ignored, the percentage limit still applies, and APFix_UseAmt is stored as "0".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Expect(&torva::APSETFIXDISCREPANCY,
           std::string(kSettings) + "    expect ?USEAMOUNT \"on\"\n    expect ?LIMITAMT \"1,000.0000\"\n"
               "    expect ?LIMITPCT \"10.0000\"\n    expect ?CODE_ \"\"\n"
               "    set ?DBTYPEDESC \"Rounding debit\"\n    set ?CRTYPEDESC \"Rounding credit\"\n"
               "    set ?CODE_ \"A9015\"\n" + c.steps + c.outcome);
    EXPECT_EQ(Setting("APFix_UseAmt"), c.stored);
  }
  // The types and the account are stored per entity, with E1 at the end of the key, while
  // APFix_UseAmt has no entity in its key. The last check makes sure that no type is written under
  // the bare key.
  EXPECT_EQ(Setting("APFix_DBType_E1"), "TDN");
  EXPECT_EQ(Setting("APFix_CRType_E1"), "TCN");
  EXPECT_EQ(Setting("APFix_COAID_E1"), "9015");
  EXPECT_EQ(Setting("APFix_DBType"), "(none)");
}

// SetUp lists A9015 as the contra account, and none of these codes is that one. The field is
// emptied and keeps the focus, and the form can still be cancelled.
TEST_P(WriteOffWindowsTest, ATypedContraAccountOutsideTheAPListsIsRefusedWithoutAMessage) {
  if (!Ready()) return;
  for (const char* code : {"A9014", "B8001", "NOSUCH"}) {
    SCOPED_TRACE(code);
    Expect(&torva::APSETFIXDISCREPANCY,
           std::string(kSettings) + "    set ?CODE_ \"" + code + "\"\n    expect ?CODE_ \"\"\n"
               "    expect ?CODE_ focused\n    press ?Cancel\n");
  }
}

// The run checks the settings first and the closing rate second, and either refusal comes as a
// message before its window opens. Each step here mends one condition, so the next call gets one
// check further.
TEST_P(WriteOffWindowsTest, TheRunRefusesIncompleteSettingsAndAMissingClosingRate) {
  if (!Ready()) return;
  Expect(&torva::AP_FIXDISCREPANCY,
         "  message \"Warning: Write-off AP Rounding\" \"Cannot process write-off AP rounding.|"
         "Complete required write-off info first in Setup: Set Write-off: Write Off AP Rounding.\"\n");
  // These three settings are enough to pass the first check, although no limits are stored.
  for (auto [key, value] : {std::pair{"APFix_DBType_E1", "TDN"}, {"APFix_CRType_E1", "TCN"},
                            {"APFix_COAID_E1", "9015"}})
    quarn::SETCONFIG(key, "G", "G", value);
  // A ClosingRateID of 0 counts as no rate.
  Run("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 2");
  Expect(&torva::AP_FIXDISCREPANCY,
         "  message \"Warning: Write-off AP Rounding\" \"Closing rate for period 2 is not "
         "available. |This is needed to perform calculations for this process.\"\n");
  Run("update DBA.PXPeriod set ClosingRateID = 102 where PeriodID = 2");
  Expect(&torva::AP_FIXDISCREPANCY,
         "  window \"Write Off AP Rounding\"\n    expect ?LOC:CLOSINGRATEID \"102\"\n"
         "    expect ?DBTYPEDESC \"Rounding debit\"\n    expect ?USEAMOUNT disabled\n"
         "    press ?OK\n"
         "    message \"Write-off AP Rounding\" \"0 transaction(s) AP Adjustment created "
         "successfully.\"\n");
  // With no limits stored, the run sends 1,1000,1,10, the same defaults the settings form opens
  // with: both limits on, 1,000 for the amount and 10 for the percentage.
  EXPECT_TRUE(player_->Sent(
      "select DBA.RP_FixDiscrepancy(0,2,'E1',1,1000,1,10,'TDN','TCN',9015,'CLERK       ',0)"));
}

TORVA_FOR_EACH_ENGINE(TaxRunWindowsTest);
TORVA_FOR_EACH_ENGINE(BatchTaxInvoiceWindowTest);
TORVA_FOR_EACH_ENGINE(WriteOffWindowsTest);

}  // namespace
