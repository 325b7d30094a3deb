// The pending-approval list played through the scripted driver on each engine: which rows
// it lists (never another period, site or entity, a void or approved document, or a row
// whose earlier group has not approved), the buttons each kind shows, Approve through the
// document's checks (a table of one small document per refusal, each refused with its
// message and nothing ticked, and the documents that pass), and Approve All, which ticks
// exactly the rows Approve would, with the arguments the locator and the sort give.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "server/PassThrough.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/ApprovalChecks.h"
#include "torva/posting/PostingWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using testsupport::Quoted;

// Play puts this in front of every script, so the steps a test passes are indented one level
// deeper and begin inside the open window.
constexpr const char* kWindow = "  window \"torva$torva071\"\n";

// The tests write documents straight into the tables, open the list through Play, and then judge
// the result twice: by what the window shows or sends, and by the Approved column that Ticked
// reads back. The helpers are public because the case table's lambdas call them through a plain
// reference to the fixture.
class PendingApprovalTest : public torvatest::ModuleWindowTest {
 public:
  // Returning early from SetUp does not stop a test body from running, which is why each test on
  // this fixture asks Ready() again before it touches the database.
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    // Both site values are the same, as are both entity values, so the list covers one site and
    // one entity. These four values and the period are also the leading arguments of the Approve
    // All command that the tests compare literally.
    quarn::GLO_SiteID1() = "JKT";
    quarn::GLO_SiteID2() = "JKT";
    quarn::GLO_Entity1() = "E1";
    quarn::GLO_Entity2() = "E1";
    quarn::GLO_CurrentPeriod() = 3;
    // With these three at 0 an unallocated payment may be approved. A test that raises one has to
    // put it back itself before its next case.
    quarn::GLO_APMustAllocatePmt() = 0;
    quarn::GLO_APMustAllocateAdj() = 0;
    quarn::GLO_APMustAllocateRet() = 0;
    // Period 1 is the one marked as beginning period, which the opening-period cases rely on;
    // period 4 exists so that a document can lie outside the current period 3.
    Sql("insert into DBA.PXPeriod (PeriodID, StartDate, EndDate, AP_Status, BeginningPeriod) "
        "values "
        "(1, '2026-01-01', '2026-01-31', 0, 1), (3, '2026-03-01', '2026-03-31', 0, 0), "
        "(4, '2026-04-01', '2026-04-30', 0, 0)");
    // Every document of these tests carries the type PI whatever its kind. What tells an invoice
    // from a payment or an adjustment here is the header's TransCode, which Document takes as its
    // kind argument.
    Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_, "
        "UseProject) values ('PI', 'Purchase', '1', 1, 0, 0, 0)");
  }

  // A document waiting for ANN (approver 1) with the header values given.
  void Document(int sys, int kind, const std::string& number, const std::string& net,
                const std::string& more = "", int period = 3) {
    std::string columns =
        "SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode, "
        "NetAmt, Taxable, TaxCalc";
    // The net goes into both NetAmt and Taxable, and TaxCalc starts as 'N'. A case that needs the
    // two amounts to differ, or tax to be calculated, updates the header afterwards.
    std::string values = "'JKT', " + std::to_string(sys) + ", " + std::to_string(period) +
                         ", 'E1', '" + number + "', '2026-03-10', 'PI', " + std::to_string(kind) +
                         ", " + net + ", " + net + ", 'N'";
    // The extra text is exactly one Column=value pair, cut at its first equals sign, with the
    // value written as an SQL literal: "PriceID='PL1'" adds the column PriceID and the value
    // 'PL1'. A second extra column needs an update of its own.
    if (!more.empty()) {
      size_t eq = more.find('=');
      columns += ", " + more.substr(0, eq);
      values += ", " + more.substr(eq + 1);
    }
    Sql("insert into DBA.RPTransHdr (" + columns + ") values (" + values + ")");
    // Line needs this total later to put the header back, so a document has to be created before
    // its line.
    declaredNet_[sys] = net;
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
        "values ('JKT', " +
        std::to_string(sys) + ", 1, 'ANN', 0, 0)");
  }
  // The line is always number 1 and worth 100, so a document gets at most one. Only the quantity
  // varies, because a zero quantity is what one of the refusals is about.
  void Line(int sys, const std::string& quantity = "1") {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, QT, Taxable, NetAmt) "
        "values ('JKT', " +
        std::to_string(sys) + ", 1, 1, 'ITEM1', " + quantity + ", 100, 100)");
    // The database adds a written line to its header's totals; the case's document keeps
    // the total it declares.
    const std::string& net = declaredNet_[sys];
    // Take the invoice of 110 with a line of 100: the header must read 110 again, or its
    // instalment of 110 would no longer match and the case would meet a different refusal from the
    // one it names.
    Sql("update DBA.RPTransHdr set NetAmt = " + net + ", Taxable = " + net +
        " where SiteID = 'JKT' and Sys = " + std::to_string(sys));
  }
  // The amount stays text all the way into the statement, so that 99.995 and 99.994 reach the
  // database exactly as written and not through a binary fraction.
  void Instalment(int sys, const std::string& amount) {
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('JKT', " +
        std::to_string(sys) + ", 1, '2026-04-09', " + amount + ")");
  }
  void Sql(const std::string& text) { ModuleWindowTest::Sql(text); }
  // Keyed by Sys. Deleting the headers between cases does not clear it, but creating the same Sys
  // again overwrites the entry.
  std::map<int, std::string> declaredNet_;
  // The old row is deleted first, so setting a key twice leaves one row with the latest value.
  void Setting(const std::string& key, const std::string& value) {
    Sql("delete from DBA.PXConfig where Name = '" + key + "'");
    Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('" + key +
        "', 'G', 'G', '" + value + "')");
  }
  // Gives "0" or "1" for a document with one approver. With several approvers it would return one
  // value for each, in no fixed order, so the tests use it on single-approver documents.
  std::string Ticked(int sys) {
    return Rows("select Approved from DBA.RPTrHdrApproval where SiteID = 'JKT' and Sys = " +
                std::to_string(sys));
  }

  // Plays the list; the failures of the play.
  std::vector<std::string> Play(const std::string& steps, Player** kept = nullptr) {
    // Each play replaces the previous player. A pointer handed out through kept, and the icons and
    // statements read from player_, therefore belong to the latest play and must be read before
    // the next one starts.
    player_ = std::make_unique<Player>(kWindow + steps);
    std::vector<std::string> failures = player_->Play(&torva::TAPAPPROVAL);
    if (kept) *kept = player_.get();
    return failures;
  }
  // Failures are added without ending the test, so the database checks that follow a failed play
  // still run and report.
  void Expect(const std::string& steps) {
    for (const std::string& failure : Play(steps)) ADD_FAILURE() << failure;
  }
  // Approve on the only row, with the refusal expected (none: the row is ticked).
  void Approve(const std::string& refusal) {
    // The row count is checked before the button is pressed, so a document that never reached the
    // list is reported as such and not mistaken for one that was refused.
    Expect("    expect ?LIST rows 1\n    press ?APPROVE\n" +
           (refusal.empty() ? std::string() : "    message \"Warning\" " + Quoted(refusal) + "\n") +
           "    close\n");
  }
  // No message step appears here even when the document is refused: Approve All passes over such a
  // row, and the refusal shows only in the row staying unticked.
  void ApproveAll() { Expect("    press ?APPROVEALL\n    close\n"); }

  std::unique_ptr<Player> player_;
};

// Seven documents are set up, each but PI-1 failing one condition of the list. The expected count
// then moves from 1 to 2 when the earlier group approves PI-7, and back to 1 when the login's own
// row of PI-1 is approved.
TEST_P(PendingApprovalTest, OnlyTheLoginsOwnRowsOfItsContextThatMayBeApprovedNowAreListed) {
  if (!Ready()) return;
  Document(1, 1, "PI-1", "100");
  Document(2, 12, "PY-2", "100");
  Document(3, 1, "PI-3", "100", "", 4);      // another period
  Document(4, 1, "PI-4", "100", "Void_=1");  // void
  Document(5, 1, "PI-5", "100");             // another entity
  Sql("update DBA.RPTransHdr set EntityID = 'E2' where Sys = 5");
  // Another site.
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, "
      "TransCode, NetAmt, Taxable, TaxCalc) values ('SBY', 6, 3, 'E1', 'PI-6', '2026-03-10', 'PI', "
      "1, 100, 100, 'N')");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
      "values ('SBY', 6, 1, 'ANN', 0, 0)");
  // Document always names ANN, so PY-2 is handed to BOB afterwards. It stays a valid open document
  // of the right period, site and entity, and only its approver keeps it off the list.
  Sql("update DBA.RPTrHdrApproval set ApproverID = 'BOB' where Sys = 2");
  // A sequential band by group whose first group has not approved yet.
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
      "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 1)");
  Document(7, 1, "PI-7", "100");
  // This update has no approver condition, so it must run before BOB's row is inserted; afterwards
  // it would turn both rows into approver 2 of group 2.
  Sql("update DBA.RPTrHdrApproval set ApproverNo = 2, GroupNo = 2 where Sys = 7");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
      "values ('JKT', 7, 1, 'BOB', 0, 1)");
  // SetDtlPK 30 ties PI-7 to the band inserted above with PK_ 30, the one flagged both sequential
  // and by group.
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('JKT', 7, 'RP', 30, 100)");
  Expect(
      "    expect ?LIST rows 1\n    expect ?LIST row 1 \"10-03-2026\" \"PI-1\"\n"
      "    expect ?LOC:DESC \"Purchase Invoice\"\n    close\n");
  // BOB's approval completes group 1, so ANN's row in group 2 becomes approvable and PI-7 joins
  // PI-1 on the list.
  Sql("update DBA.RPTrHdrApproval set Approved = 1, ApprovedDate = '2026-03-11' where Sys = 7 and "
      "ApproverNo = 1");
  Expect("    expect ?LIST rows 2\n    close\n");
  // An approved row of the login is no longer listed.
  Sql("update DBA.RPTrHdrApproval set Approved = 1, ApprovedDate = '2026-03-11' where Sys = 1");
  Expect("    expect ?LIST rows 1\n    expect ?LIST row 1 \"10-03-2026\" \"PI-7\"\n    close\n");
}

TEST_P(PendingApprovalTest, AnEmptyListDisablesBothApproveButtons) {
  if (!Ready()) return;
  Expect(
      "    expect ?LIST rows 0\n    expect ?APPROVE disabled\n    expect ?APPROVEALL disabled\n"
      "    close\n");
}

// Both documents are on the list at once, so moving the highlight from one to the other must
// switch the buttons in the same open window, not just set them when it opens.
TEST_P(PendingApprovalTest, TheViewButtonsFollowTheKindOfTheHighlightedDocument) {
  if (!Ready()) return;
  Document(1, 11, "CN-1", "100");
  Document(2, 32, "DN-2", "100", "PriceID='PL1'");
  Sql("update DBA.RPTransHdr set CustSellTo = 'C1' where Sys = 2");
  Expect(
      "    choose ?LIST \"CN-1\"\n    expect ?LOC:DESC \"Credit Adjustment\"\n"
      "    expect ?PAYMENTSCHEDULE visible\n    expect ?NEWSCHEDULE hidden\n"
      "    expect ?PAYMENTALLOCATION hidden\n"
      "    choose ?LIST \"DN-2\"\n    expect ?LOC:DESC \"Debit Adjustment\"\n"
      "    expect ?PAYMENTSCHEDULE hidden\n    expect ?NEWSCHEDULE visible\n"
      "    expect ?PAYMENTALLOCATION visible\n    close\n");
}

// One document per case: how it is set up and the refusal Approve shows ("" to pass).
struct CheckCase {
  const char* name;
  // The set-up takes the fixture as an argument because the table is built before any case runs;
  // the work happens only when the loop calls it.
  std::function<void(PendingApprovalTest&)> setUp;
  const char* refusal;
};

// Each case runs the same document twice, through Approve and then through Approve All, and
// requires the same tick from both. A check added to one path alone makes its case fail here.
TEST_P(PendingApprovalTest, ApproveRefusesWhatAnyCheckRefusesAndApproveAllTicksExactlyTheSame) {
  if (!Ready()) return;
  using T = PendingApprovalTest;
  // Every case builds its document as Sys 1, since that is the row read back, and otherwise
  // satisfies the checks it is not about, so that the expected refusal is the one met.
  const std::vector<CheckCase> cases = {
      {"malformed number", [](T& t) { t.Document(1, 12, ":JKT1", "0"); },
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"no lines",
       [](T& t) {
         // The instalment covers the full 100, so the schedule cannot be the reason for refusing;
         // the absent line is.
         t.Document(1, 1, "PI-1", "100");
         t.Instalment(1, "100");
       },
       "Access denied !|Transaction detail is empty."},
      {"no lines in the opening period",
       [](T& t) {
         // The current period and the document's own period both become 1, because a document of
         // another period would not be listed at all. The same document without lines that is
         // refused in period 3 passes here.
         quarn::GLO_CurrentPeriod() = 1;
         t.Document(1, 1, "PI-1", "100", "", 1);
         t.Instalment(1, "100");
       },
       ""},
      {"a line without quantity",
       [](T& t) {
         t.Document(1, 1, "PI-1", "100");
         t.Line(1, "0");
         t.Instalment(1, "100");
       },
       "Access denied !|One or more item(s) has no quantity."},
      {"scheduled to the cent",
       [](T& t) {
         t.Document(1, 1, "PI-1", "100");
         t.Line(1);
         // This is 0.005 short of 100 and passes, while the next case is 0.006 short and is
         // refused, so the two fix the tolerance of the comparison from both sides.
         t.Instalment(1, "99.995");
       },
       ""},
      {"a cent short",
       [](T& t) {
         t.Document(1, 1, "PI-1", "100");
         t.Line(1);
         t.Instalment(1, "99.994");
       },
       "Access denied !|Amount is not fully scheduled."},
      {"a payment that need not be allocated", [](T& t) { t.Document(1, 12, "PY-1", "50"); }, ""},
      {"a payment that must be allocated",
       [](T& t) {
         quarn::GLO_APMustAllocatePmt() = 1;
         t.Document(1, 12, "PY-1", "50");
       },
       "Access denied !|Amount is not fully allocated."},
      {"a must-allocate payment in the opening period",
       [](T& t) {
         quarn::GLO_APMustAllocatePmt() = 1;
         quarn::GLO_CurrentPeriod() = 1;
         t.Document(1, 12, "PY-1", "50", "", 1);
       },
       ""},
      {"a partly allocated return",
       [](T& t) {
         // Only 20 of the 50 are allocated. The switch for returns is 0, so this shows that an
         // allocation once begun must be complete even where none is demanded.
         t.Document(1, 2, "PR-1", "50");
         t.Sql(
             "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
             "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PR-1', 'JKT', 9, 1, 20)");
       },
       "Access denied !|Amount is not fully allocated."},
      {"a credit adjustment without tax date, allowed",
       [](T& t) {
         t.Document(1, 11, "CN-1", "110", "Tax=10");
         // Document wrote 'N' here, so the tax calculation is switched on by hand. No setting row
         // exists in this case, and the absent tax date is accepted; the next case differs only in
         // the setting's value 0.
         t.Sql("update DBA.RPTransHdr set TaxCalc = 'E' where Sys = 1");
         t.Instalment(1, "110");
       },
       ""},
      {"a credit adjustment without tax date, required",
       [](T& t) {
         t.Setting("AP_AllowApprovePurchaseWithout", "0");
         t.Document(1, 11, "CN-1", "110", "Tax=10");
         t.Sql("update DBA.RPTransHdr set TaxCalc = 'E' where Sys = 1");
         t.Instalment(1, "110");
       },
       "Access denied !|Tax Invoice Date is null."},
      {"an invoice without tax number, required",
       [](T& t) {
         t.Setting("AP_AllowApprovePurchaseWithout", "0");
         t.Document(1, 1, "PI-1", "110", "Tax=10");
         // The tax invoice date is filled in so that the number alone is absent, although the
         // refusal's text names both.
         t.Sql(
             "update DBA.RPTransHdr set TaxCalc = 'E', TaxInvoiceDate = '2026-03-10' where Sys = "
             "1");
         t.Line(1);
         t.Instalment(1, "110");
       },
       "Access denied !|Tax Invoice No not found or Tax Invoice Date is null."},
      {"a default cost centre",
       [](T& t) {
         t.Document(1, 12, "PY-1", "50");
         // The amount equals the taxable 50, so the total is right and only the centre's ID '0'
         // can cause the refusal.
         t.Sql(
             "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values "
             "('JKT', 1, 1, '0', 50)");
       },
       "Cannot approve transaction with default \"0\" cost center number"},
      {"cost centres short of the taxable",
       [](T& t) {
         t.Document(1, 12, "PY-1", "50");
         t.Sql(
             "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values "
             "('JKT', 1, 1, 'A', 30)");
       },
       "Cost Center total must be same with taxable"},
      {"cost centres that make up the taxable",
       [](T& t) {
         t.Document(1, 12, "PY-1", "50");
         // Two centres of the same CC_No add up, 30 + 20 = 50, and meet the taxable that the
         // single 30 of the case before fell short of.
         t.Sql(
             "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values "
             "('JKT', 1, 1, 'A', 30), ('JKT', 1, 1, 'B', 20)");
       },
       ""},
      {"a required analysis field left empty",
       [](T& t) {
         t.Sql("insert into DBA.PXSetup (ID, Hdr2Name, lookup2) values (1, 'Region', 1)");
         t.Sql(
             "insert into DBA.PXHeaderTransaction (ID, Transcode) values ('HT2', 'AP Debit "
             "Adjustment')");
         t.Document(1, 32, "DN-1", "50");
       },
       "Access denied !|One or more extra fields has not been set."},
      {"an analysis field outside the cost centres",
       [](T& t) {
         t.Setting("PR_ExtraFieldAsCC", "1");
         // The value 5 matches the CC_No of the cost centre inserted below. The document then
         // carries D1 in STRING1 but has no cost centre detail, which is what the refusal reports.
         t.Setting("PR_ExtraField1", "5");
         t.Sql("insert into DBA.PXSetup (ID, Hdr1Name) values (1, 'Division')");
         t.Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Closed) values (5, 'D1', 1)");
         t.Document(1, 32, "DN-1", "50", "STRING1='D1'");
       },
       "Extra Field : Division must be in Cost Center Details"},
      {"a debit adjustment without taxable amount",
       [](T& t) {
         t.Document(1, 32, "DN-1", "50");
         // NetAmt stays 50 and only Taxable becomes 0, so the amount tested is the taxable one
         // despite the wording of the message.
         t.Sql("update DBA.RPTransHdr set Taxable = 0 where Sys = 1");
       },
       "Cannot approve this transaction because net amount = 0"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing comes before each set-up and includes the settings, since a requirement switched on
    // by an earlier case would otherwise refuse a later document that should pass.
    for (const char* table :
         {"RPTransHdr", "RPTrHdrApproval", "RPTransDtl", "RPPmtSch", "RPPmtAllocation", "RPTRCCDtl",
          "PXConfig", "PXSetup", "PXHeaderTransaction", "GLCostCenter"})
      Sql(std::string("delete from DBA.") + table);
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_APMustAllocatePmt() = 0;
    c.setUp(*this);
    // The prefix stops after the "t" on purpose: it matches "Cannot approve transaction" and
    // "Cannot approve this transaction" but not "Cannot approve document", whose box carries the
    // Hand icon like the remaining refusals.
    std::string icon = std::string(c.refusal).starts_with("Cannot approve t") ||
                               std::string(c.refusal).starts_with("Cost Center")
                           ? "Exclamation"
                           : "Hand";
    Approve(c.refusal);
    if (*c.refusal) {
      // Comparing the whole vector also proves that one box was shown and no second check spoke
      // up. It has to come before ApproveAll, which replaces the player.
      EXPECT_EQ(player_->icons, std::vector<std::string>{icon});
    }
    std::string byApprove = Ticked(1);
    EXPECT_EQ(byApprove, *c.refusal ? "0" : "1");
    // A ticked row is no longer listed, so without this reset Approve All would have nothing to
    // approve and the comparison would mean nothing.
    Sql("update DBA.RPTrHdrApproval set Approved = 0, ApprovedDate = null");
    ApproveAll();
    EXPECT_EQ(Ticked(1), byApprove);
  }
}

TEST_P(PendingApprovalTest, NoCheckQueryIsSentForAMalformedNumber) {
  if (!Ready()) return;
  // An invoice without lines would also fail the line check, so the two searches below show that
  // the number is tested first and ends the checking.
  Document(1, 1, ":JKT1", "100");
  Player* player = nullptr;
  for (const std::string& failure :
       Play("    press ?APPROVE\n    message \"Warning\" \"Cannot approve document with malformed "
            "transaction number (:nnn...).\"\n    close\n",
            &player))
    ADD_FAILURE() << failure;
  for (const std::string& sent : player->Sql()) {
    EXPECT_EQ(sent.find("RPTransDtl"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("PXHeaderTransaction"), std::string::npos) << sent;
  }
}

TEST_P(PendingApprovalTest, InAClosedPeriodApproveRefusesAndApproveAllDoesNothing) {
  if (!Ready()) return;
  // A payment that passes when the period is open, so the closed period is the only obstacle in
  // all three attempts: Approve, Approve All and the direct call.
  Document(1, 12, "PY-1", "50");
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 3");
  Approve("Error : Cannot approve because this period is closed.");
  Player* player = nullptr;
  for (const std::string& failure : Play("    press ?APPROVEALL\n    close\n", &player))
    ADD_FAILURE() << failure;
  // The window stops by itself and never sends the command; the direct call below then shows that
  // the procedure does not depend on the window for this.
  for (const std::string& sent : player->Sql())
    EXPECT_EQ(sent.find("RP_APApproveAll"), std::string::npos);
  EXPECT_EQ(Ticked(1), "0");
  // The database refuses the same.
  EXPECT_FALSE(server::PassThrough::Execute(
      "NoResultCall \"DBA\".RP_APApproveAll('JKT','JKT','E1','E1',3,'ANN         ',0,0,0,"
      "'2026-03-01','',1)"));
  EXPECT_EQ(Ticked(1), "0");
}

TEST_P(PendingApprovalTest, ABudgetQueryIsSentOnlyWhenTheSettingAsksForIt) {
  if (!Ready()) return;
  const std::string query = "Select DBA.AP_ApproveCheckBudgetRemainError('JKT',1)";
  // The empty string stands for no setting row at all and has to come first, because the settings
  // table is not cleared between the rounds. The value "0" is the one that asks for the budget
  // query.
  for (const char* setting : {"", "0"}) {
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
    if (*setting) Setting("PR_CheckRemainingBudget", setting);
    Document(1, 12, "PY-1", "50");
    Approve("");
    EXPECT_EQ(player_->Sent(query), *setting != '\0') << setting;
  }
}

TEST_P(PendingApprovalTest, ApproveAllSendsTheLocatorAsPatternAndTheDateBySortColumn) {
  if (!Ready()) return;
  Document(1, 12, "PY-1", "50");
  // The expected date when the locator holds none; a locator that is a date takes its place.
  const std::string today = core::Date::Today().ToIso();
  // The login is padded with spaces to twelve characters, and the comparison is literal, so the
  // padding matters.
  const std::string head =
      "NoResultCall \"DBA\".RP_APApproveAll('JKT','JKT','E1','E1',3,'ANN         ',0,0,0,";
  // The locator INV becomes the pattern INV%, while %X already starts with a wildcard and is sent
  // as it is. A date typed on column 1 fills both the date argument and the pattern. The last
  // argument is the number of the sorted column.
  struct Case {
    std::string steps;
    std::string arguments;
  } cases[] = {
      {"", "'" + today + "','',1)"},
      {"    header ?LIST 2\n    set ?LOCATOR \"INV\"\n", "'" + today + "','INV%',2)"},
      {"    header ?LIST 3\n    set ?LOCATOR \"%X\"\n", "'" + today + "','%X',3)"},
      {"    set ?LOCATOR \"2026-03-05\"\n", "'2026-03-05','2026-03-05%',1)"},
  };
  for (const Case& c : cases) {
    // The row ticked by the round before would leave the list empty and the Approve All button
    // disabled.
    Sql("update DBA.RPTrHdrApproval set Approved = 0, ApprovedDate = null");
    Player* player = nullptr;
    for (const std::string& failure : Play(c.steps + "    press ?APPROVEALL\n    close\n", &player))
      ADD_FAILURE() << failure;
    EXPECT_TRUE(player->Sent(head + c.arguments)) << c.arguments << "\n"
                                                  << testing::PrintToString(player->Sql());
  }
}

TEST_P(PendingApprovalTest, ApproveAllTicksOnlyTheRowsTheLocatorNarrowsTheListTo) {
  if (!Ready()) return;
  // PY-1 is dated 10 March and PY-2 15 March, so the date locator of 12 March keeps the later one:
  // it works as a starting point, not as an exact match. The pattern %north finds "Due north" by
  // its ending.
  struct Case {
    std::string steps;
    std::string ticked;  // Sys 1, then Sys 2
  } cases[] = {
      {"", "1;1"},
      {"    header ?LIST 2\n    set ?LOCATOR \"PY-2\"\n", "0;1"},
      {"    header ?LIST 3\n    set ?LOCATOR \"%north\"\n", "1;0"},
      {"    set ?LOCATOR \"2026-03-12\"\n", "0;1"},
  };
  for (const Case& c : cases) {
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
    Document(1, 12, "PY-1", "50", "TrManualRef='Due north'");
    Document(2, 12, "PY-2", "50", "TrManualRef='South'");
    Sql("update DBA.RPTransHdr set TrDate = '2026-03-15' where Sys = 2");
    Expect(c.steps + "    press ?APPROVEALL\n    close\n");
    // Ordering by Sys is what lets the expected text be read as document 1, then document 2.
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval order by Sys"), c.ticked) << c.steps;
  }
}

// Gives the parameterised tests above their engines. The test below needs no database and is a
// plain one.
TORVA_FOR_EACH_ENGINE(PendingApprovalTest);

// The shipping-cost routine's answers as every approve action of an invoice shows them.
TEST(ShippingCostRefusal, EachAnswerOfTheRoutineHasItsOwnRefusal) {
  // Answers 2 to 5 refuse, each with its own text. Answers 0 and 1 let the invoice through, and so
  // do values outside the known range, shown here by 6 and -1.
  struct Case {
    long long answer;
    std::string_view refusal;
  } const cases[] = {
      {0, ""},
      {1, ""},
      {2, "Access denied !|Incomplete Cost Allocation in detail transaction."},
      {3, "Access denied !|Shipping Cost master has not been set."},
      {4, "Access denied !|Incomplete weight of item master."},
      {5, "Access denied !|Incomplete volume of item master."},
      {6, ""},
      {-1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(torva::ShippingCostRefusal(c.answer), c.refusal) << c.answer;
  }
}

}  // namespace
