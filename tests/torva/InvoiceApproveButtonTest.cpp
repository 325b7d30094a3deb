// The purchase invoice header form's Approve button played on each engine: the approval's
// checks in the form's order, the tick and untick of the login's row with the exception
// log's entry, and the refusals of an unapproval (a paid invoice, a posted shipping-cost
// adjustment, the question about unposted ones).

#include <string>
#include <vector>

#include "PurchaseInvoiceFormTest.h"

namespace {

using purchasetest::PurchaseInvoiceFormTest;
using Strings = std::vector<std::string>;

class InvoiceApproveButtonTest : public PurchaseInvoiceFormTest {
 protected:
  // The stored invoice with one line of the net amount and one instalment of `scheduled`.
  void ScheduledInvoice(const char* net, const char* scheduled, bool approved = false) {
    StoredInvoice("", "", approved);
    Sql(std::string("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, "
                    "Qty, GrossAmt, Taxable, NetAmt) values ('JKT', 7, 1, 'SRV1', 'T', 1, 1, ") +
        net + ", " + net + ", " + net + ")");
    Sql(std::string("update DBA.RPTransHdr set NetAmt = ") + net + " where Sys = 7");
    if (*scheduled) {
      Sql(std::string("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, ") +
          scheduled + ")");
    }
  }
  static std::string Ticks() {
    return Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval order by ApproverNo");
  }
  static std::string PressApprove(const std::string& answer, const char* text = "Approve") {
    return std::string(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab9
  choose ?List:2 1
  expect ?Approve text ")") +
           text + "\"\n  press ?Approve\n" + answer + "  press ?Cancel\n";
  }
};

// Each check refuses with its message and ticks nothing; the cents of the schedule count,
// not the fourth decimal.
TEST_P(InvoiceApproveButtonTest, TheApprovalChecksRefuseInTheFormsOrder) {
  struct Case {
    const char* name;
    const char* net;
    const char* scheduled;
    std::string extra;  // SQL run before the form opens
    std::string message;
  };
  const Case cases[] = {
      {"no tax supplier", "100", "100", "update DBA.RPTransHdr set SUPPTAXTO = ''", ""},
      {"provisional number", "100", "100", "update DBA.RPTransHdr set TrNo = ':7'",
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"no lines", "100", "100", "delete from DBA.RPTransDtl",
       "Access denied !|Transaction detail is empty."},
      {"no quantity", "100", "100", "update DBA.RPTransDtl set QT = 0",
       "Access denied !|One or more item(s) has no quantity."},
      {"no instalment", "0", "", "", "Access denied !|Amount is not fully scheduled."},
      {"a cent off", "100.0100", "100", "", "Access denied !|Amount is not fully scheduled."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.RPPmtSch");
    Sql("delete from DBA.RPTransDtl");
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
    ScheduledInvoice(c.net, c.scheduled);
    if (!c.extra.empty()) Sql(c.extra);
    Load();
    std::string answer = c.message.empty() ? "  expect ?RPT:SUPPTAXTO focused\n"
                                           : "  message \"Warning\" \"" + c.message + "\"\n";
    EXPECT_EQ(Play(PressApprove(answer), runtime::kChangeRecord), Strings{});
    EXPECT_EQ(Ticks(), "ANN|0");
  }
}

// 100.0040 against an instalment of 100.0000 is approved; the button then unapproves, and
// the exception log tells who did.
TEST_P(InvoiceApproveButtonTest, ApprovingAndUnapprovingTheLoginsRow) {
  ScheduledInvoice("100.0040", "100");
  Load();
  EXPECT_EQ(Play(PressApprove(R"(  expect ?Approve text "Unapprove"
  expect ?Tab9 text "Approved"
  expect ?RPT:SuppID disabled
  expect ?Insert disabled
  expect ?Delete disabled
  expect ?Change enabled
)"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|1");
  EXPECT_EQ(Rows("select Approved from DBA.RPTransHdr"), "1");
  Load();
  EXPECT_EQ(Play(PressApprove(R"(  expect ?Approve text "Approve"
  expect ?Tab9 text "Approval"
  expect ?Insert enabled
  expect ?Delete enabled
)",
                              "Unapprove"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|0");
  EXPECT_EQ(Rows("select Approved from DBA.RPTransHdr"), "0");
  EXPECT_EQ(Rows("select EventStr, Submenu from DBA.PXExceptionLog"),
            "User ANN unapprove trno: PI0007|Approve");
}

// A paid invoice stays approved while the payment is not void, an AP payment named
// before a cash document; a posted shipping-cost adjustment keeps it too, and unposted
// ones are asked about.
TEST_P(InvoiceApproveButtonTest, TheUnapprovalRefusals) {
  const std::string allocation =
      "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, "
      "SchNo_, Amount, FromMovt) values ('JKT', ";
  const std::string shipping =
      "insert into DBA.INTransHdr (SiteID, Sys, TRNo, Transcode, TrManualRef, TrManualRef2, "
      "Void_, Posted) values ('JKT', 40, 'ADJ1', 5, '*RP Shipping Cost', 'PI0007', 0, ";
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string answer;
    const char* ticks;
  };
  const Case cases[] = {
      {"a cash disbursement",
       {"insert into DBA.CATRHdr (SiteID, CATRSys, TRNo, Kind, Void_, PeriodID) values ('JKT', 5, "
        "'CD1', '2', 0, 3)",
        allocation + "5, 0, 1, 'CD1', 'JKT', 7, 1, 10, 0)"},
       "  message \"Unapprove Purchase Invoicing\" \"Error : Cannot unapprove paid invoice. |See "
       "CA Cash Disbursement no. CD1 (period 3)\"\n",
       "ANN|1"},
      {"a void cash disbursement",
       {"insert into DBA.CATRHdr (SiteID, CATRSys, TRNo, Kind, Void_, PeriodID) values ('JKT', 5, "
        "'CD1', '2', 1, 3)",
        allocation + "5, 0, 1, 'CD1', 'JKT', 7, 1, 10, 0)"},
       "",
       "ANN|0"},
      {"a posted shipping cost",
       {shipping + "1)"},
       "  message \"Unapprove Purchase Invoicing\" \"Error : Cannot unapprove! Shipping Cost "
       "transaction has been posted. |See Inventory Adjusment In No. ADJ1\"\n",
       "ANN|1"},
      {"an unposted shipping cost kept",
       {shipping + "0)"},
       "  message \"Warning\" \"Are you sure you want to unapprove this transaction?|It has some "
       "Inventory Adjustment IN transactions and they will be void as the result.\" -> No\n",
       "ANN|1"},
      {"an unposted shipping cost unapproved",
       {shipping + "0)"},
       "  message \"Warning\" \"Are you sure you want to unapprove this transaction?|It has some "
       "Inventory Adjustment IN transactions and they will be void as the result.\" -> Yes\n",
       "ANN|0"},
      // Last: the approved payment keeps its allocation.
      {"a payment",
       {allocation + "0, 0, 1, 'PY1', 'JKT', 7, 1, 10, 0)",
        "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Approved, Void_, "
        "Posted) values ('JKT', 30, 'PY1', 12, 3, 1, 0, 0)"},
       "  message \"Unapprove Purchase Invoicing\" \"Error : Cannot unapprove paid invoice. |See "
       "AP Payment no. PY1 (period 3)\"\n",
       "ANN|1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"RPPmtAllocation", "RPPmtSch", "RPTransDtl", "RPTransHdr",
                              "RPTrHdrApproval", "CATRHdr", "INTransHdr"}) {
      Sql(std::string("delete from DBA.") + table);
    }
    ScheduledInvoice("100", "100", true);
    for (const std::string& row : c.rows) Sql(row);
    Load();
    EXPECT_EQ(Play(PressApprove(c.answer, "Unapprove"), runtime::kChangeRecord), Strings{});
    EXPECT_EQ(Ticks(), c.ticks);
  }
}

// An invoice whose advance another invoice (not void) has used stays approved.
TEST_P(InvoiceApproveButtonTest, AnInvoiceWhoseAdvanceIsUsedStaysApproved) {
  ScheduledInvoice("100", "100", true);
  // Allocated while the other invoice is entered, then numbered.
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Approved, Void_, "
      "Posted) values ('JKT', 31, ':31', 1, 3, 0, 0, 0)");
  Sql("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount) values "
      "('JKT', 31, 1, 'PI0007', 1, 10)");
  Sql("update DBA.RPTransHdr set TrNo = 'PI0031' where Sys = 31");
  Load();
  EXPECT_EQ(Play(PressApprove("  message \"Unapprove Purchase Invoicing\" \"Error : Cannot "
                              "unapprove paid invoice. |See AP Invoice no. PI0031\"\n",
                              "Unapprove"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|1");
}

// Approving in the form carries a shipping-cost line to its receiving as an unposted
// adjustment-in; answering Yes to the unapproval's question voids it.
TEST_P(InvoiceApproveButtonTest, ApprovalWritesAndUnapprovalVoidsTheShippingCostAdjustment) {
  for (const char* sql : {
           "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('HomeCurrency', 'G', "
           "'G', 'IDR')",
           "insert into DBA.INGLGroup (ID, X) values ('SHIP', 4)",
           "insert into DBA.INItem (ItemID, GL_GroupID, UnitID) values ('FREIGHT', 'SHIP', 'PCS')",
           "insert into DBA.INShippingCost (EntityID, COAID) values ('E2', 5100)",
           "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, EntityID) "
           "values ('JKT', 1, 'RCV1', 1, 1, 'S1', 'E2')",
           "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT) values ('JKT', "
           "1, 1, 'SRV1', 'N', 2)",
       }) {
    Sql(sql);
  }
  ScheduledInvoice("100", "100");
  Sql("update DBA.RPTransDtl set ItemID = 'FREIGHT', ALLOCATESUPPID = 'S1', ALLOCATETRNO = "
      "'RCV1', ALLOCATEBASEDON = 1");
  Load();
  EXPECT_EQ(Play(PressApprove("  expect ?Approve text \"Unapprove\"\n"), runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TrManualRef, TrManualRef2, NetAmt, Posted, Void_ from DBA.INTransHdr "
                 "where Transcode = 5"),
            "*RP Shipping Cost|PI0007|100|0|0");
  Load();
  EXPECT_EQ(Play(PressApprove("  message \"Warning\" \"Are you sure you want to unapprove this "
                              "transaction?|It has some Inventory Adjustment IN transactions and "
                              "they will be void as the result.\" -> Yes\n",
                              "Unapprove"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|0");
  EXPECT_EQ(Rows("select Void_ from DBA.INTransHdr where Transcode = 5"), "1");
}

// A sequential chain, not by group: ANN, the second approver, waits for BOB; BOB's row,
// which ANN as a supervisor may unapprove, waits for ANN's to be unapproved first; the
// supervisor's unapproval of another's row is logged as such.
TEST_P(InvoiceApproveButtonTest, ASequentialChainKeepsItsOrder) {
  ScheduledInvoice("100", "100");
  Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
      "'Purchases', 1)");
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
      "values (1, 'AS1', 0, 999999999, 1)");
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('JKT', 7, 'RP', 1, 100)");
  Sql("delete from DBA.RPTrHdrApproval");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 7, 1, 'BOB', 0), ('JKT', 7, 2, 'ANN', 0)");
  // The list shows the rows still waiting first, each group by approver number.
  auto press = [](int row, const std::string& answer) {
    return "window \"PurchaseInvoice - Record Will Be Changed\"\n  tab ?Tab9\n  choose ?List:2 " +
           std::to_string(row) + "\n  press ?Approve\n" + answer + "  press ?Cancel\n";
  };
  Load();
  EXPECT_EQ(Play(press(2,
                       "  message \"Error\" \"Access denied !|Another user must approve "
                       "first.\"\n"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "BOB|0;ANN|0");
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where ApproverID = 'BOB'");
  Load();
  EXPECT_EQ(Play(press(1, ""), runtime::kChangeRecord), Strings{});
  EXPECT_EQ(Ticks(), "BOB|1;ANN|1");
  Load();
  EXPECT_EQ(Play(press(1,
                       "  message \"Error\" \"Access denied !|Another user must unapprove "
                       "first.\"\n"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "BOB|1;ANN|1");
  Load();
  EXPECT_EQ(Play(press(2, ""), runtime::kChangeRecord), Strings{});
  Load();
  EXPECT_EQ(Play(press(2, ""), runtime::kChangeRecord), Strings{});
  EXPECT_EQ(Ticks(), "BOB|0;ANN|0");
  EXPECT_EQ(Rows("select EventStr from DBA.PXExceptionLog order by Sys"),
            "User ANN unapprove trno: PI0007;Supervisor (ANN) unapprove trno: PI0007");
}

TORVA_FOR_EACH_ENGINE(InvoiceApproveButtonTest);

}  // namespace
