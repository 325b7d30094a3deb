// The header discount dialog of a purchase invoice played through the scripted driver on
// each engine: percentages cascading over the lines' amount after their own discounts, a
// plain amount, the refusals of a percentage above 100 and of a negative amount, the check
// box clearing the other side, and Exit storing the header and having the database spread
// the discount over the lines and rebuild the approval rows; an approved, partly approved
// or void invoice, a period closed for A/P and the header form's read-only mode store
// nothing.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

// Plays each script against one seeded invoice, site JKT and number 7. Play reloads that invoice
// into the global record, runs the dialog under the scripted driver and hands back the script's
// failures and the SQL that was sent. The tests then compare three things: what the script saw on
// screen, what Stored reads back from the tables, and which procedure calls Sent finds in the SQL.
class InvoiceDiscountDialogTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    // Without a usable engine nothing is seeded; the inserts below need the connection the base
    // set up.
    if (!Ready()) return;
    // The same number as the PXPeriod row and the invoice's PeriodID below, so the invoice lies in
    // the current period.
    quarn::GLO_CurrentPeriod() = 3;
    // Lines of 800 and of 300 less 100: a discount base of 1,000.
    for (const char* sql : {
             "insert into DBA.PXPeriod (PeriodID, AP_Status, Year, Month, StartDate, EndDate) "
             "values (3, 0, 2024, 3, '2024-03-01', '2024-03-31')",
             // ANN approves every invoice of the type, so that the rebuilt rows wait for her.
             "insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
             "'Purchases', 1)",
             "insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
             "values (1, 'AS1', 0, 999999999, 1)",
             "insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (1, 1, 'ANN')",
             "insert into DBA.RPTRType (TrType, SiteID, Description, TransCode, AppSetID) values "
             "('PI', 'JKT', 'Purchase', 1, 'AS1')",
             "insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) "
             "values ('JKT', 7, 1, 'ANN', 0)",
             "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, "
             "PeriodID, TaxCalc, CurrencyID, SuppID, XRPeriod, Void_, DISCPCT_, DISCAMT) values "
             "('JKT', 7, 'PI0007', 1, 'PI', 'E1', 3, 'N', 'IDR', 'S1', 3, 0, 0, 20)",
             "insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, GrossAmt, DiscAmt) "
             "values ('JKT', 7, 1, 'A', 800, 0)",
             "insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, GrossAmt, DiscAmt) "
             "values ('JKT', 7, 2, 'A', 300, 100)",
         }) {
      // The rows go in one by one in list order, headers before their details. The invoice starts
      // with the check box off and a plain amount of 20, the state the later expectations build
      // on.
      Sql(sql);
    }
  }

  // Returns void because ASSERT_EQ can only be used in such a function.
  static void Load() {
    // Emptied first so that no field survives from an earlier case; the two key fields set next
    // are what the fetch by RPT:PK goes by.
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  // Returns the script's failures, so an empty list means that it passed. The dialog takes only
  // the read-only flag as argument; the invoice reaches it through the global record, which is why
  // Load has to come first.
  static Strings Play(const std::string& script, core::SHORT formReadOnly, Strings* sent) {
    Load();
    Player player("window \"Invoice Discount\"\n" + script);
    Strings failures = player.Play([&] { torva::fAPInvDisc(formReadOnly); },
                                   runtime::kChangeRecord);
    *sent = player.Sql();
    return failures;
  }

  // The header's discount as stored, then each line's share of it.
  static std::string Stored() {
    // Columns are joined by "|" and rows by ";", with " / " between header and lines. The order by
    // LineNo keeps the text the same on every engine.
    return Rows("select DISCPCT_, DISCPCT, DISCPCT2, DISCPCT3, DISCPCT4, DISCPCT5, DISCAMT "
                "from DBA.RPTransHdr where Sys = 7") +
           " / " + Rows("select LineNo, INVDISCAMT from DBA.RPTransDtl where Sys = 7 order by "
                        "LineNo");
  }

  // Matches any part of a statement, so a caller can pin the procedure and leave the rest open, or
  // prove with a false result that it was not called.
  static bool Sent(const Strings& sent, const std::string& part) {
    for (const std::string& sql : sent) {
      if (sql.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// Each percentage takes its share of what the ones before it left. On the base of 1,000, 10 gives
// 100, then 5 on 900 gives 45, together 145; a fourth of 10 on the remaining 855 adds 85.50 and
// makes 230.50.
TEST_P(InvoiceDiscountDialogTest, ExitStoresTheDiscountAndTheDatabaseSpreadsIt) {
  struct Case {
    const char* name;
    const char* script;
    // The expected text of Stored. The lines count 800 and 200 of the base, so they share 4 to 1:
    // a discount of 145 becomes 116 and 29.
    const char* stored;
  } cases[] = {
      {"two percentages", R"(
  expect ?RPT:DISCPCT disabled
  expect ?RPT:DISCAMT enabled
  set ?RPT:DISCPCT_ on
  expect ?RPT:DISCAMT "0.00"
  expect ?RPT:DISCAMT disabled
  expect ?RPT:DISCPCT enabled
  set ?RPT:DISCPCT "10"
  expect ?RPT:DISCAMT "100.00"
  set ?RPT:DISCPCT2 "5"
  expect ?RPT:DISCAMT "145.00"
)",
       "1|10|5|0|0|0|145 / 1|116;2|29"},
      {"the whole base at 100", R"(
  set ?RPT:DISCPCT_ on
  set ?RPT:DISCPCT "100"
  expect ?RPT:DISCAMT "1,000.00"
)",
       "1|100|0|0|0|0|1000 / 1|800;2|200"},
      {"a zero third skipped, the fourth on what is left", R"(
  set ?RPT:DISCPCT_ on
  set ?RPT:DISCPCT "10"
  set ?RPT:DISCPCT2 "5"
  set ?RPT:DISCPCT4 "10"
  expect ?RPT:DISCAMT "230.50"
  set ?RPT:DISCPCT3 "0"
  expect ?RPT:DISCAMT "230.50"
)",
       "1|10|5|0|10|0|230.5 / 1|184.4;2|46.1"},
      {"refused percentages become 0 and the cascade runs again", R"(
  set ?RPT:DISCPCT_ on
  set ?RPT:DISCPCT "10"
  set ?RPT:DISCPCT2 "5"
  set ?RPT:DISCPCT3 "101"
  message "Warning" "Discount cannot higher than 100"
  expect ?RPT:DISCPCT3 "0.00"
  expect ?RPT:DISCPCT3 focused
  expect ?RPT:DISCAMT "145.00"
  set ?RPT:DISCPCT "100.01"
  message "Warning" "Discount cannot higher than 100"
  expect ?RPT:DISCPCT "0.00"
  expect ?RPT:DISCAMT "50.00"
)",
       "1|0|5|0|0|0|50 / 1|40;2|10"},
      {"an amount, a negative one cleared, one above the base kept", R"(
  expect ?RPT:DISCAMT "20.00"
  set ?RPT:DISCAMT "-5"
  expect ?RPT:DISCAMT "0.00"
  expect ?RPT:DISCAMT focused
  set ?RPT:DISCAMT "1200"
)",
       "0|0|0|0|0|0|1200 / 1|960;2|240"},
      {"unticking clears the percentages", R"(
  set ?RPT:DISCPCT_ on
  set ?RPT:DISCPCT "10"
  set ?RPT:DISCPCT_ off
  expect ?RPT:DISCPCT "0.00"
  expect ?RPT:DISCPCT disabled
  set ?RPT:DISCAMT "30"
)",
       "0|0|0|0|0|0|30 / 1|24;2|6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one invoice and each Exit stores its result. Without this reset the case
    // that expects "20.00" on opening would find the 50 stored by the case before it.
    Sql("update DBA.RPTransHdr set DISCPCT_ = 0, DISCPCT = 0, DISCPCT2 = 0, DISCPCT3 = 0, "
        "DISCPCT4 = 0, DISCPCT5 = 0, DISCAMT = 20 where Sys = 7");
    Strings sent;
    EXPECT_EQ(Play(std::string(c.script) + "  press ?Exit\n", 0, &sent), Strings{});
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
    EXPECT_TRUE(Sent(sent, "NoResultCall \"DBA\".RP_InvDisc('JKT',7)"));
    // Cut off after 'PI, so the end of the argument list is not pinned.
    EXPECT_TRUE(Sent(sent, "NoResultCall \"DBA\".RPCreate_RPTransHdr_Approval('JKT',7,'PI"));
    // The seeded row reads the same, so this shows only that ANN still has to approve; the check
    // above shows that the rebuild was called. The rtrim drops padding of the ID.
    EXPECT_EQ(Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval"), "ANN|0");
  }
}

// Each state shows the dialog read-only; Exit stores nothing and sends nothing.
TEST_P(InvoiceDiscountDialogTest, ALockedInvoiceIsShownReadOnlyAndNothingStored) {
  struct Case {
    const char* name;
    const char* sql;
    // Set only by the last case, whose state is no stored data but an argument of the dialog.
    core::SHORT formReadOnly;
  } cases[] = {
      {"approved", "update DBA.RPTrHdrApproval set Approved = 1 where Sys = 7", 0},
      {"partly approved",
       "insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
       "('JKT', 7, 2, 'BOB', 1)",
       0},
      {"period status 1", "update DBA.PXPeriod set AP_Status = 1", 0},
      {"period status 2", "update DBA.PXPeriod set AP_Status = 2", 0},
      {"void", "update DBA.RPTransHdr set Void_ = 1 where Sys = 7", 0},
      {"the form read-only", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty statement means that the case changes nothing in the database.
    if (*c.sql) Sql(c.sql);
    Strings sent;
    EXPECT_EQ(Play(R"(
  expect ?RPT:DISCPCT_ disabled
  expect ?RPT:DISCPCT readonly
  expect ?RPT:DISCPCT5 readonly
  expect ?RPT:DISCAMT readonly
  expect ?RPT:DISCAMT "20.00"
  press ?Exit
)",
                   c.formReadOnly, &sent),
              Strings{});
    // Shares of 0 beside a header amount of 20 show that no spread ran; it would have given 16 and
    // 4.
    EXPECT_EQ(Stored(), "0|0|0|0|0|0|20 / 1|0;2|0");
    EXPECT_FALSE(Sent(sent, "RP_InvDisc"));
    EXPECT_FALSE(Sent(sent, "RPCreate_RPTransHdr_Approval"));
    // Back to the open invoice for the next case.
    Sql("update DBA.PXPeriod set AP_Status = 0");
    // The added approver's row is deleted, since merely unapproving it would leave the later cases
    // with two approvers. All four statements run after every case, whichever state it had set.
    Sql("delete from DBA.RPTrHdrApproval where ApproverNo = 2");
    Sql("update DBA.RPTrHdrApproval set Approved = 0");
    Sql("update DBA.RPTransHdr set Void_ = 0");
  }
}

TEST_P(InvoiceDiscountDialogTest, TheDialogIsExported) {
  const core::ExportedProcedure* entry = TorvaExportTable()->Find("FAPINVDISC");
  // Stops here when the name is not found, as the next check reads through the pointer.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->signature, "(SHORT)");
}

// Instantiates the TEST_P bodies above, which would not run without it.
TORVA_FOR_EACH_ENGINE(InvoiceDiscountDialogTest);

}  // namespace
