// The tax adjustment run and its reprocess played through the scripted driver on each
// engine over the small books of foreign invoices whose tax rate rose and fell, two paid
// ones, a return and a home-currency invoice: the criteria's defaults and checks, the
// list's marks and count, the creation and its report, the session's rows deleted (and no
// other session's) whatever the Create dialog did; the reprocess's 30-day To date, its
// refusal while another user holds it, a row added by the form and the form's lookup.

#include <functional>
#include <memory>
#include <string>

#include "LedgerWindowTest.h"
#include "platform/core/Picture.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/TaxAdjustmentBooks.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/TaxWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;

// Each constant is the script line that names the window the steps after it act on. It ends in a
// newline, so steps can be appended directly.
constexpr const char* kCriteria = "  window \"Process Create AP Purchase Tax Adjustment\"\n";
constexpr const char* kList = "  window \"Purchase Invoice Tax Adjustment To Process\"\n";
constexpr const char* kCreate = "  window \"Create AP Invoice Tax Adjusment\"\n";
constexpr const char* kReprocessCriteria =
    "  window \"Reprocess Create AP Purchase Tax Adjustment\"\n";
constexpr const char* kReprocessList = "  window \"Purchase Invoice Tax Adjustment To Reprocess\"\n";

class TaxAdjustmentWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  // The books must be written before the types are given their site and entity, as the update
  // reaches only rows that are already there.
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    server::Status written = ledgertest::WriteTaxAdjustmentBooks(*db_);
    ASSERT_TRUE(written) << written.Message();
    // The clerk's types belong to site S1 and entity E1.
    Run("update DBA.RPTRType set SiteID = 'S1', EntityID = 'E1'");
  }

  // Plays the script against the procedure and reports each failure the player returns as a
  // non-fatal one, so the database checks after it still run. The request tells a form whether it
  // inserts or changes; 0 stands for a plain call.
  void Expect(const std::function<void()>& procedure, const std::string& script,
              int request = 0) {
    player_ = std::make_unique<Player>(script);
    for (const std::string& failure : player_->Play(procedure, request)) ADD_FAILURE() << failure;
  }
  // One entry per adjustment, in the order of the invoice number held in TrManualRef, as in
  // "PI-ROSE|11|TCN|250". The rtrim keeps a blank-padded type from failing the comparison.
  static std::string Adjustments() {
    return Rows("select TrManualRef, TransCode, rtrim(TrType), NetAmt from DBA.RPTransHdr where "
                "TransCode in (11, 32) order by TrManualRef");
  }
  // Scripts build their dates with this one picture, so that typed and expected texts have the
  // same form.
  static std::string Shown(core::Date date) { return core::Format(date, "@d6-"); }

  // Kept after Expect returns so that a test can ask Sent about the statements; the next Expect
  // replaces it, and with it the record of the earlier run.
  std::unique_ptr<Player> player_;
};

// Ticking the returns brings the list to five rows. All five are marked, but the two paid invoices
// yield no adjustment, which gives the 3 and 2 of the closing message.
TEST_P(TaxAdjustmentWindowsTest, TheRunMarksTheInvoicesAndCreatesTheAdjustmentsOfTheUnpaidOnes) {
  if (!Ready()) return;
  // Another session's rows are left alone.
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo) values (5, 'S1', 99, 'OTHER')");
  // The double click is played twice on the same row because it toggles the mark: the count goes
  // 0, 1, 0, and the Create button follows it. SELECTALL is pressed again at the end because
  // DESELECTALL has just emptied the selection.
  Expect(&torva::PRE_CREATEAPTAXADJ,
         std::string(kCriteria) +
             "    expect ?DATE1 \"" + Shown(*core::Date::FromYmd(2026, 2, 1)) + "\"\n"
             "    expect ?DATE2 \"" + Shown(*core::Date::FromYmd(2026, 2, 28)) + "\"\n"
             "    expect ?TYPE1 \"PI\"\n    expect ?TYPE2 \"PR\"\n"
             "    expect ?SUPP1 \"BARE\"\n    expect ?SUPP2 \"SUP2\"\n"
             "    set ?RETURN_ on\n    press ?OKBUTTON\n" +
             kList +
             "    expect ?List rows 5\n    expect ?LOC:TOT_INV \"0\"\n"
             "    expect ?CREATEADJ disabled\n"
             "    doubleclick ?List 1\n    expect ?LOC:TOT_INV \"1\"\n"
             "    expect ?CREATEADJ enabled\n"
             "    doubleclick ?List 1\n    expect ?LOC:TOT_INV \"0\"\n"
             "    press ?SELECTALL\n    expect ?LOC:TOT_INV \"5\"\n"
             "    press ?DESELECTALL\n    expect ?LOC:TOT_INV \"0\"\n"
             "    press ?SELECTALL\n    press ?CREATEADJ\n" +
             kCreate +
             "    press ?OKBUTTON\n    expect ?DBTYPE focused\n"
             "    set ?DBTYPE \"TDN\"\n    press ?OKBUTTON\n    expect ?CRTYPE focused\n"
             "    set ?CRTYPE \"TCN\"\n    press ?OKBUTTON\n"
             "    message \"Information\" \"3 invoices successfully processed,|2 failed because "
             "they have been paid\"\n");
  // The type given as DBTYPE goes to code 32 and the one given as CRTYPE to code 11.
  EXPECT_EQ(Adjustments(),
            "PI-FELL|32|TDN|250;PI-ROSE|11|TCN|250;PR-RET|32|TDN|250");
  EXPECT_EQ(Rows("select TrNo from DBA.APInvoiceToProcess"), "OTHER");
}

// The returns are left off here, so the list has four rows rather than five. Rows already marked
// when the dialog is cancelled must go as well, while session 5 keeps its own.
TEST_P(TaxAdjustmentWindowsTest, CancelInTheCreateDialogStillEndsTheRunAndDeletesItsRows) {
  if (!Ready()) return;
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo) values (5, 'S1', 99, 'OTHER')");
  Expect(&torva::PRE_CREATEAPTAXADJ,
         std::string(kCriteria) + "    press ?OKBUTTON\n" + kList +
             "    expect ?List rows 4\n    press ?SELECTALL\n    press ?CREATEADJ\n" + kCreate +
             "    press ?CANCELBUTTON\n");
  EXPECT_EQ(Adjustments(), "");
  EXPECT_EQ(Rows("select TrNo from DBA.APInvoiceToProcess"), "OTHER");
}

// The second pair of dates lies inside the period, 20 and 10 February, so only their order is
// refused. Each refusal empties the field, and OK then stops at the empty To date instead of
// opening the list.
TEST_P(TaxAdjustmentWindowsTest, TheCriteriaRefuseDatesOutsideThePeriodAndBlockedSuppliers) {
  if (!Ready()) return;
  // BARE exists in the books, so the block alone is what makes the typed code come back empty.
  Run("update DBA.APSupplier set BlockAP_ = 1 where SuppID = 'BARE'");
  std::string outside = Shown(*core::Date::FromYmd(2026, 3, 5));
  Expect(&torva::PRE_CREATEAPTAXADJ,
         std::string(kCriteria) + "    set ?DATE1 \"" + outside + "\"\n" +
             "    message \"Warning\" \"Date must be between " +
             Shown(*core::Date::FromYmd(2026, 2, 1)) + " and " +
             Shown(*core::Date::FromYmd(2026, 2, 28)) + " for this period\"\n"
             "    expect ?DATE1 \"\"\n"
             "    set ?DATE1 \"" + Shown(*core::Date::FromYmd(2026, 2, 20)) + "\"\n"
             "    set ?DATE2 \"" + Shown(*core::Date::FromYmd(2026, 2, 10)) + "\"\n"
             "    message \"Warning\" \"To Date must be greater than or equal with From Date\"\n"
             "    expect ?DATE2 \"\"\n"
             "    set ?SUPP1 \"BARE\"\n    expect ?SUPP1 \"\"\n"
             "    press ?OKBUTTON\n    expect ?DATE2 focused\n    press ?CANCELBUTTON\n");
  EXPECT_FALSE(player_->Sent("NoResultCall DBA.APTaxAdjust"));
}

// The To date offered is 30 days after the period's end: 28 February 2026 plus 30 days is 30
// March.
TEST_P(TaxAdjustmentWindowsTest, TheReprocessOpensWithAToDateThirtyDaysOnAndRecreatesAdjustments) {
  if (!Ready()) return;
  // The adjustments to reprocess are made by calling the database function directly under session
  // 7. Its rows are deleted afterwards, so the window starts from an empty work table.
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo, Selected) select 7, "
      "SiteID, Sys, TrNo, 1 from DBA.RPTransHdr where Sys in (1, 2, 5)");
  Run("select DBA.APCreateTaxAdj(7,'TDN','TCN','CLERK       ')");
  Run("delete from DBA.APInvoiceToProcess");
  // The rate moves after the adjustments exist; without that, a recreated amount would equal the
  // old one and prove nothing.
  Run("update DBA.PXXRate set Rate = Rate + 10 where XRPeriod = 3 and Ccy2 = 'USD'");
  // PI-FELL's adjustment is posted: it stays.
  Run("NoResultCall DBA.RP_CreateGL_No('S1',(select Sys from DBA.RPTransHdr where TrManualRef = "
      "'PI-FELL'),'CLERK       ','B1')");
  Expect(&torva::PRE_RECREATEAPTAXADJ,
         std::string(kReprocessCriteria) +
             "    expect ?DATE2 \"" + Shown(*core::Date::FromYmd(2026, 3, 30)) + "\"\n"
             "    set ?RETURN_ on\n    press ?OKBUTTON\n" + kReprocessList +
             "    expect ?List rows 3\n    press ?SELECTALL\n    press ?RECREATEADJ\n" + kCreate +
             "    expect ?MSG hidden\n"
             "    set ?DBTYPE \"TDN\"\n    set ?CRTYPE \"TCN\"\n    press ?OKBUTTON\n"
             "    message \"Information\" \"2 invoices successfully reprocessed,|1 failed because "
             "their tax adjustment have been posted or allocated.\"\n");
  // The rate rose by 10, which takes PI-ROSE and PR-RET from 250 to 350, each under the same type
  // as before. PI-FELL keeps 250 because its adjustment is posted, and it is the 1 in the message.
  EXPECT_EQ(Adjustments(),
            "PI-FELL|32|TDN|250;PI-ROSE|11|TCN|350;PR-RET|32|TDN|350");
  EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess"), "0");
}

// A second connection keeps the lock row in an open transaction while the dialog tries to
// reprocess. Once it lets go, the same call for the same session succeeds, so the refused attempt
// must have left the session's rows in place.
TEST_P(TaxAdjustmentWindowsTest, WhileAnotherUserHoldsTheReprocessTheDialogWarnsAndStaysOpen) {
  if (!Ready()) return;
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo, Selected) select 7, "
      "SiteID, Sys, TrNo, 1 from DBA.RPTransHdr where Sys in (1, 2)");
  Run("select DBA.APCreateTaxAdj(7,'TDN','TCN','CLERK       ')");
  // The row has to exist before the other connection updates it, since an update that matches no
  // row would hold nothing.
  Run("insert into DBA.PXLock (Process, LoginID) values ('APCreateTaxAdjReprocess', '')");
  const std::string before = Adjustments();
  // The holder needs its own connection: a transaction does not block itself, so the same
  // connection could not play another user.
  auto other = server::Database::Connect(*server::Database::Target());
  ASSERT_TRUE(other) << other.Error();
  auto holding = std::make_unique<server::Transaction>(**other);
  ASSERT_TRUE(holding->Started());
  ASSERT_TRUE(ledgertest::Execute(**other, "UPDATE {PXLock} SET {LoginID} = 'OTHER'"));
  Expect([] { torva::CREATE_APTAXADJREPROCESS(7, 2); },
      std::string(kCreate) +
          "    set ?DBTYPE \"TDN\"\n    set ?CRTYPE \"TCN\"\n    press ?OKBUTTON\n"
          "    message \"Warning\" \"Process cancelled because it is being used by another user.\"\n"
          "    expect ?MSG hidden\n    press ?CANCELBUTTON\n");
  EXPECT_EQ(Adjustments(), before);
  // Destroying the transaction without a commit ends it and frees the lock row; the connection
  // itself stays open.
  holding.reset();
  Expect([] { torva::CREATE_APTAXADJREPROCESS(7, 2); },
         std::string(kCreate) +
             "    set ?DBTYPE \"TDN\"\n    set ?CRTYPE \"TCN\"\n    press ?OKBUTTON\n"
             "    message \"Information\" \"2 invoices successfully reprocessed,|0 failed because "
             "their tax adjustment have been posted or allocated.\"\n");
}

TEST_P(TaxAdjustmentWindowsTest, TheFormAddsAnAdjustedForeignInvoiceThatTheSessionLacks) {
  if (!Ready()) return;
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo, Selected) select 7, "
      "SiteID, Sys, TrNo, 1 from DBA.RPTransHdr where Sys in (1, 2, 7)");
  Run("select DBA.APCreateTaxAdj(7,'TDN','TCN','CLERK       ')");
  // PI-HOME has an adjustment too, but is in the home currency.
  Run("update DBA.RPTransHdr set TrManualRef = 'PI-HOME' where TrManualRef = 'PI-FELL'");
  // This must follow the renaming to PI-HOME. In the reverse order both adjustments would first be
  // called PI-FELL and then both PI-HOME, leaving no foreign invoice for the lookup to offer.
  Run("update DBA.RPTransHdr set TrManualRef = 'PI-FELL' where TrManualRef = 'PI-ROSE'");
  Run("delete from DBA.APInvoiceToProcess");
  // PI-ROSE is already in session 9 and has just lost its adjustment to PI-FELL, so the lookup
  // must leave it out.
  Run("insert into DBA.APInvoiceToProcess (SessionID, SiteID, Sys, TrNo) values (9, 'S1', 1, 'PI-ROSE')");
  Expect(
      [] {
        torva::FTAPTAXADJREPROCESS(9, *core::Date::FromYmd(2026, 2, 1),
                                   *core::Date::FromYmd(2026, 2, 28), "PI", "PR", "A", "ZZ");
      },
      "  window \"Record will be Added\"\n"
      "  window \"Select Purchase Invoice To Reprocess\"\n"
      "    expect ?List rows 1\n    expect ?List row 1 \"" +
          Shown(*core::Date::FromYmd(2026, 2, 10)) + "\" \"PI-FELL\"\n"
          "    press ?SELECT\n",
      runtime::kInsertRecord);
  // The form fills in the currency of the row it adds and leaves it unmarked. PI-ROSE has no
  // currency because the insert above gave none.
  EXPECT_EQ(Rows("select TrNo, Transcode, Selected, currentyid from DBA.APInvoiceToProcess "
                 "where SessionID = 9 order by TrNo"),
            "PI-FELL|0|0|USD;PI-ROSE|0|0|");
}

TORVA_FOR_EACH_ENGINE(TaxAdjustmentWindowsTest);

}  // namespace
