// The database routines the invoice lines call, on the suite's schema of each engine: the
// header discount spread over the lines and taxed again (RP_InvDisc), a receiving line's
// tax group, what an advance may still take of its order, the budget a project has left
// for an item, and the exception log's rows.

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

class LineRoutinesTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.INTaxGroup (ID) values ('G1')",
             "insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G1', 'LUX', 1)",
             "insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G1', 'VAT', 10)",
             "insert into DBA.PXTaxType (TypeID, RoundTo) values ('VAT', 0.01)",
             "insert into DBA.PXTaxType (TypeID, RoundTo) values ('LUX', 0.01)",
             "insert into DBA.INGLGroup (ID, X) values ('ADV', 1)",
             "insert into DBA.INGLGroup (ID, X) values ('STK', 0)",
             "insert into DBA.INItem (ItemID, Tax_GroupID, GL_GroupID) values ('A', 'G1', 'STK')",
             "insert into DBA.INItem (ItemID, Tax_GroupID, GL_GroupID) values ('ADV', 'G1', 'ADV')",
         }) {
      Sql(sql);
    }
  }

  void Header(int sys, const char* taxCalc, const char* discount, const char* more = "") {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TransCode, TaxCalc, DISCAMT, CurrencyID, "
        "XRPeriod, Void_, Approved) values ('HQ', " +
        std::to_string(sys) + ", 1, '" + taxCalc + "', " + discount + ", " +
        (*more ? more : "'IDR', 3, 0, 0") + ")");
  }

  void Line(int sys, int line, const char* item, const char* gross, const char* discount) {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, GrossAmt, DiscAmt) values "
        "('HQ', " + std::to_string(sys) + ", " + std::to_string(line) + ", '" + item + "', " +
        gross + ", " + discount + ")");
  }

  static std::string Lines(int sys) {
    return PassThroughRows(
        "select LineNo, INVDISCAMT, Taxable, TaxAmt, NetAmt from DBA.RPTransDtl "
        "where SiteID = 'HQ' and Sys = " + std::to_string(sys) + " order by LineNo");
  }
  static std::string TaxLines(int sys) {
    return PassThroughRows("select LineNo, TypeID, TaxAmt from DBA.RPTransTaxDtl where SiteID = "
                           "'HQ' and Sys = " + std::to_string(sys) + " order by LineNo, TypeID");
  }
};

TEST_P(LineRoutinesTest, TheHeaderDiscountIsSpreadProRataAndTheLinesAreTaxedAgain) {
  Header(7, "E", "100");
  Line(7, 1, "A", "1000", "0");
  Line(7, 2, "A", "500", "100");
  Line(7, 3, "A", "300", "0");
  Sql("NoResultCall \"DBA\".RP_InvDisc('HQ',7)");
  // Bases 1000, 400, 300: shares of 100 stored to four places, the last one the rest.
  EXPECT_EQ(Lines(7),
            "1|58.8235|941.1765|103.53|1044.7065;"
            "2|23.5294|376.4706|41.41|417.8806;"
            "3|17.6471|282.3529|31.06|313.4129");
  EXPECT_EQ(TaxLines(7), "1|LUX|9.41;1|VAT|94.12;2|LUX|3.76;2|VAT|37.65;3|LUX|2.82;3|VAT|28.24");
  EXPECT_EQ(PassThroughRows("select Taxable, Tax, NetAmt from DBA.RPTransHdr where Sys = 7"),
            "1600|176|1776");

  // A smaller discount later: the shares and every tax line follow.
  Sql("update DBA.RPTransHdr set DISCAMT = 0 where Sys = 7");
  Sql("NoResultCall \"DBA\".RP_InvDisc('HQ',7)");
  EXPECT_EQ(Lines(7), "1|0|1000|110|1110;2|0|400|44|444;3|0|300|33|333");
  EXPECT_EQ(TaxLines(7), "1|LUX|10;1|VAT|100;2|LUX|4;2|VAT|40;3|LUX|3;3|VAT|30");
}

TEST_P(LineRoutinesTest, WithoutABaseTheLastLineTakesTheWholeDiscount) {
  Header(7, "E", "50");
  Line(7, 1, "A", "100", "100");
  Line(7, 2, "A", "0", "0");
  Sql("NoResultCall \"DBA\".RP_InvDisc('HQ',7)");
  EXPECT_EQ(Lines(7), "1|0|0|0|0;2|50|-50|-5.5|-55.5");
  // A type taxed 0 gets no tax line.
  EXPECT_EQ(TaxLines(7), "2|LUX|-0.5;2|VAT|-5");
}

TEST_P(LineRoutinesTest, AnApprovedPostedVoidOrPartlyApprovedDocumentKeepsItsLines) {
  struct Case {
    int sys;
    const char* state;
  } cases[] = {{11, "'IDR', 3, 0, 1"}, {12, "'IDR', 3, 1, 0"}, {13, "'IDR', 3, 0, 0"}};
  for (const Case& c : cases) {
    Header(c.sys, "E", "10", c.state);
    Line(c.sys, 1, "A", "100", "0");
  }
  // Approved and Posted are the database's: a numbered document without an approval chain
  // is approved, one whose journal exists is posted.
  Sql("update DBA.RPTransHdr set TrNo = 'PI-11' where Sys = 11");
  Sql("insert into DBA.GLTRHdr (JournalNo, SourceSiteID, SourceSys, SourceApp, SourceKind) "
      "values ('J13', 'HQ', 13, 'AP', 1)");
  Sql("update DBA.RPTransHdr set Posted = 1 where Sys = 13");
  EXPECT_EQ(PassThroughRows("select Sys, Approved, Posted, Void_ from DBA.RPTransHdr where Sys "
                            "between 11 and 13 order by Sys"),
            "11|1|0|0;12|0|0|1;13|0|1|0");
  Header(14, "E", "10");
  Line(14, 1, "A", "100", "0");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, Approved) values ('HQ', 14, 1, 1)");
  for (int sys : {11, 12, 13, 14}) {
    Sql("NoResultCall \"DBA\".RP_InvDisc('HQ'," + std::to_string(sys) + ")");
    EXPECT_EQ(Lines(sys), "1|0|0|0|0") << sys;
    EXPECT_EQ(TaxLines(sys), "") << sys;
  }
}

TEST_P(LineRoutinesTest, AReceivingLinesTaxGroupIsItsOwnOrItsItems) {
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode) values ('HQ', 3, 'RCV1', 1)");
  Sql("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Tax_GroupID) values "
      "('HQ', 3, 1, 'A', 'G2')");
  Sql("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Tax_GroupID) values "
      "('HQ', 3, 2, 'A', '')");
  struct Case {
    const char *receiving, *line, *group;
  } cases[] = {{"RCV1", "1", "G2"}, {"RCV1", "2", "G1"}, {"RCV1", "3", ""}, {"NONE", "1", ""}};
  for (const Case& c : cases) {
    std::string call = std::string("Select DBA.GetTaxGroupID2('HQ',7,1,'") + c.receiving + "'," +
                       c.line + ",1)";
    EXPECT_EQ(PassThroughRows(call), c.group) << call;
  }
  EXPECT_EQ(PassThroughRows("select TrNo from DBA.INTransHdr where "
                            "DBA.GetTaxGroupID2('HQ',7,1,TrNo,2,1) = 'G1'"),
            "RCV1");
}

TEST_P(LineRoutinesTest, AnAdvanceMayTakeWhatTheOrderLeavesAfterOtherDocumentsAdvances) {
  Sql("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TransCode, Void_) values "
      "('HQ', 20, 'PO1', 51, 0)");
  Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, Taxable) values ('HQ', 20, 1, 600.25)");
  Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, Taxable) values ('HQ', 20, 2, 400)");
  Header(7, "E", "0");
  Header(8, "E", "0");
  Header(9, "E", "0", "'IDR', 3, 1, 0");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, OrderNo, Taxable) values "
      "('HQ', 7, 1, 'ADV', 'PO1', 100)");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, OrderNo, Taxable) values "
      "('HQ', 8, 1, 'ADV', 'PO1', 300)");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, OrderNo, Taxable) values "
      "('HQ', 8, 2, 'A', 'PO1', 50)");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, OrderNo, Taxable) values "
      "('HQ', 9, 1, 'ADV', 'PO1', 200)");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CalcAdvAmt('HQ',7,1,'PO1','AP',0)"), "700.25");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CalcAdvAmt('HQ',7,1,'PO1','AP',1)"), "700.25");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CalcAdvAmt('HQ',8,1,'PO1','AP',0)"), "900.25");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CalcAdvAmt('HQ',7,1,'PO2','AP',0)"), "0");
}

// Project P1's budget of item A (1100) and the invoice lines that use it or not.
class ProjectBudgetTest : public LineRoutinesTest {
 protected:
  void SetUp() override {
    LineRoutinesTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
             "('HomeCurrency', 'G', 'G', 'IDR')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'IDR', 1)",
             "insert into DBA.PXProjects (ProjectID, Use_Budget, Ccy_BudgetRemain) values "
             "('P1', 2, 'IDR')",
             "insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, QT, Unit_Price) values "
             "('P1', 1, 'A', 10, 100)",
             "insert into DBA.PRProjectItemCS (ProjectID, LineNo, ItemID, QT, Unit_Price) values "
             "('P1', 2, 'A', 2, 50)",
         }) {
      Sql(sql);
    }
    Header(7, "E", "0");
    Header(8, "E", "0");
    Header(9, "E", "0", "'USD', 3, 0, 0");
    Header(10, "E", "0", "'IDR', 3, 1, 0");
    const char* lines[] = {
        "('HQ', 7, 1, 'A', 'P1', '', '', 500, 450)",     // the line asked about
        "('HQ', 8, 1, 'A', 'P1', '', '', 200, 180)",     // counted
        "('HQ', 8, 2, 'A', 'P1', 'PO1', '', 999, 999)",  // from an order
        "('HQ', 8, 3, 'A', 'P1', '', 'RCV1', 999, 999)", // from a receiving
        "('HQ', 8, 4, 'A', 'P2', '', '', 999, 999)",     // another project
        "('HQ', 9, 1, 'A', 'P1', '', '', 0.01, 0.02)",   // in USD
        "('HQ', 10, 1, 'A', 'P1', '', '', 999, 999)",    // void
    };
    for (const char* values : lines) Line(values);
  }
  void Line(const std::string& values) {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, ProjectID, OrderNo, "
        "ShipmentTRNo, NetAmt, Taxable) values " + values);
  }
};

TEST_P(ProjectBudgetTest, AProjectsRemainingBudgetLeavesOutOrderAndReceivingLines) {
  const char* call = "select DBA.APOutstandingProjectAmt( 'HQ',7,1,'P1','A')";
  EXPECT_EQ(PassThroughRows(call), "750");
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
      "('UseTaxableInPurchaseBudget_', 'G', 'G', '1')");
  EXPECT_EQ(PassThroughRows(call), "620");
}

// An invoice's own lines of a project and item must leave its budget not overrun; the
// first pair that overruns it is named with what it has left. Lines from an order or a
// receiving do not count.
TEST_P(ProjectBudgetTest, TheApprovalCheckNamesTheFirstOverrunBudget) {
  const char* check = "Select DBA.AP_ApproveCheckBudgetRemainError('HQ',7)";
  EXPECT_EQ(PassThroughRows(check), "");
  Line("('HQ', 7, 2, 'A', 'P1', 'PO1', '', 999, 999)");
  EXPECT_EQ(PassThroughRows(check), "");
  Line("('HQ', 7, 3, 'A', 'P1', '', '', 300, 300)");
  EXPECT_EQ(PassThroughRows(check),
            "Access denied !|The budget of project P1 for item A is exceeded.|Remaining budget "
            "= -50.00");
  EXPECT_EQ(PassThroughRows("Select DBA.AP_ApproveCheckBudgetRemainError('HQ',9)"),
            "Access denied !|The budget of project P1 for item A is exceeded.|Remaining budget "
            "= -50.00");
}

TORVA_FOR_EACH_ENGINE(ProjectBudgetTest);

TEST_P(LineRoutinesTest, TheExceptionLogNumbersItsRowsAndStampsThem) {
  Sql("NoResultCall \"DBA\".PXInsert_PXExceptionLog(0,'User ANN changes RPTransDtl (No=PI1 "
      "ItemID=A) UnitPrice:10 to 12','AP','Transaction','Purchase')");
  Sql("NoResultCall \"DBA\".PXInsert_PXExceptionLog(1,'second','AP','Transactions','Approve')");
  EXPECT_EQ(PassThroughRows("select Sys, EventStatus, EventStr, Module, Menu, Submenu from "
                            "DBA.PXExceptionLog order by Sys"),
            "1|0|User ANN changes RPTransDtl (No=PI1 ItemID=A) UnitPrice:10 to 12|AP|Transaction|"
            "Purchase;2|1|second|AP|Transactions|Approve");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXExceptionLog where EventDate is not null"),
            "2");
}

// An invoice stored with its order's number and no lines takes the order's lines, priced,
// discounted and taxed by the line arithmetic, in the transaction that stored it.
TEST_P(LineRoutinesTest, AnInvoiceStoredWithAnOrderAndNoLinesTakesTheOrdersLines) {
  for (const char* sql : {
           "insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TransCode, Void_) values "
           "('HQ', 1, 'PO1', 51, 0)",
           "insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, Description, QT, UnitID, "
           "Qty, QTY2, UnitPrice, DISCPCT_, DiscPct, DISCPCT2, DISCPCT3, DISCPCT4, DISCPCT5, "
           "DiscAmt) values ('HQ', 1, 4, 'A', 'Cable', 2, 'M', 2, 0, 500, 1, 10, 0, 5, 0, 0, 0)",
           "insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, Description, QT, UnitID, "
           "Qty, QTY2, UnitPrice, DISCPCT_, DiscPct, DISCPCT2, DISCPCT3, DISCPCT4, DISCPCT5, "
           "DiscAmt) values ('HQ', 1, 9, 'A', 'Plug', 1, 'PCS', 1, 0, 300, 0, 0, 0, 0, 0, 0, 30)",
       }) {
    Sql(sql);
  }
  auto invoice = [this](int sys, int kind, const char* orderNo) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TransCode, TaxCalc, OrderNo, PeriodID, "
        "ProjectID, CurrencyID, XRPeriod) values ('HQ', " + std::to_string(sys) + ", " +
        std::to_string(kind) + ", 'E', '" + orderNo + "', 2, 'PRJ', 'IDR', 3)");
  };
  invoice(7, 1, "PO1");
  EXPECT_EQ(PassThroughRows("select LineNo, OrderNo, ORDERLINENO, ItemID, Description, UnitID, "
                            "QT, Qty, UnitPrice, DISCPCT_, DiscPct, DISCPCT3, GrossAmt, DiscAmt, "
                            "LineType, PeriodID, ProjectID, TransCode from DBA.RPTransDtl where "
                            "Sys = 7 order by LineNo"),
            "1|PO1|4|A|Cable|M|2|2|500|1|10|5|1000|145|N|2|PRJ|1;"
            "2|PO1|9|A|Plug|PCS|1|1|300|0|0|0|300|30|N|2|PRJ|1");
  EXPECT_EQ(Lines(7), "1|0|855|94.05|949.05;2|0|270|29.7|299.7");
  EXPECT_EQ(TaxLines(7), "1|LUX|8.55;1|VAT|85.5;2|LUX|2.7;2|VAT|27");
  EXPECT_EQ(PassThroughRows("select Taxable, Tax, NetAmt from DBA.RPTransHdr where Sys = 7"),
            "1125|123.75|1248.75");

  // Another kind of document, or an order number given later: only the invoice without
  // lines takes them, and only once.
  invoice(8, 2, "PO1");
  invoice(9, 1, "");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl where Sys in (8, 9)"), "0");
  Sql("update DBA.RPTransHdr set OrderNo = 'PO1' where Sys = 9");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl where Sys = 9"), "2");
  Sql("update DBA.RPTransHdr set OrderNo = 'PO2' where Sys = 7");
  Sql("update DBA.RPTransHdr set Note = 'stored again' where Sys = 9");
  EXPECT_EQ(PassThroughRows("select Sys, count(*) from DBA.RPTransDtl group by Sys order by Sys"),
            "7|2;9|2");
  // A void order gives nothing.
  Sql("update DBA.PSTransHdr set Void_ = 1 where TrNo = 'PO1'");
  invoice(10, 1, "PO1");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl where Sys = 10"), "0");
}

TORVA_FOR_EACH_ENGINE(LineRoutinesTest);

}  // namespace
