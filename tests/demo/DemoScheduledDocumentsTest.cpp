// The demo company's payment schedules, remarks and the documents that settle and adjust
// its invoices, on a fresh database of each engine: the schedules add up to their
// documents, the payment pays the instalment it is allocated to, the numbers follow their
// types' counters, and every printout form of the document lists names its report.

#include <gtest/gtest.h>

#include <string>

#include "demo/DemoCompany.h"
#include "platform/records/Schema.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

class DemoScheduledDocumentsTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    demo::DemoCompanyOptions options;
    options.administratorPassword = "first run secret";
    server::Status written = demo::WriteDemoCompany(options);
    ASSERT_TRUE(written) << written.Message();
  }
};

TEST_P(DemoScheduledDocumentsTest, TheFirstInvoiceOfEachMonthHasItsScheduleAndRemarks) {
  struct Case {
    const char* what;
    const char* query;
    const char* rows;
  } const cases[] = {
      {"one scheduled invoice per entity and month, the freight invoice, the three "
       "opening invoices and the invoice the purchase returns go back against",
       "select count(*), count(distinct EntityID), count(distinct PeriodID) from "
       "DBA.RPTransHdr H where TransCode = 1 and exists (select 1 from DBA.RPPmtSch P where "
       "P.SiteID = H.SiteID and P.Sys = H.Sys)",
       "29|2|12"},
      {"two instalments each, the first at the terms, the balance a month later",
       "select count(*) from DBA.RPTransHdr H, DBA.RPPmtSch P where P.SiteID = H.SiteID and "
       "P.Sys = H.Sys and H.TransCode = 1 and ((P.No_ = 1 and P.Remarks = 'First half') or "
       "(P.No_ = 2 and P.Remarks = 'Balance'))",
       "48"},
      // Compared within a hundredth of a cent, as SQLite adds stored amounts in floating
      // point.
      {"the instalments add up to the document",
       "select count(*) from DBA.RPTransHdr H where exists (select 1 from DBA.RPPmtSch P where "
       "P.SiteID = H.SiteID and P.Sys = H.Sys) and abs(H.NetAmt - (select sum(P.Amount) from "
       "DBA.RPPmtSch P where P.SiteID = H.SiteID and P.Sys = H.Sys)) > 0.0001",
       "0"},
      {"the new schedules add up to their debit notes",
       "select count(*), sum(case when abs(H.NetAmt - P.Amount) < 0.0001 then 1 else 0 end) "
       "from DBA.RPTransHdr H, DBA.RPPmtSchTemp P where P.SiteID = H.SiteID and P.Sys = H.Sys "
       "and H.TransCode = 32 and H.PeriodID = 2",
       "2|2"},
      {"two header remarks and one line remark per scheduled invoice",
       "select (select count(*) from DBA.PXAdditionalRemarks where App = 'RP'), (select "
       "count(*) from DBA.PXAdditionalRemarksDetail where App = 'RP' and LineNo = 1), (select "
       "max(Number) from DBA.PXAdditionalRemarks)",
       "48|24|2"},
      // The payments of the types with approval and of the system (WritePayments.cpp)
      // settle nothing; the first entity's three credit adjustments of its own
      // (WriteCreditNotes.cpp) stand beside the two credit notes, and its three purchase
      // returns (WritePurchaseReturns.cpp) before them.
      {"a credit note, a debit note and a payment for each entity in February",
       "select TransCode, count(*), min(PeriodID), max(PeriodID) from DBA.RPTransHdr where "
       "TransCode <> 1 and PeriodID = 2 and TrType not in ('PA1', 'PS1') group by TransCode "
       "order by TransCode",
       "2|3|2|2;11|5|2|2;12|2|2|2;32|2|2|2"},
      {"each payment pays the first instalment of its invoice, and all of it",
       "select count(*) from DBA.RPTransHdr Y, DBA.RPPmtAllocation A, DBA.RPPmtSch P where "
       "Y.TransCode = 12 and A.TrNo = Y.TrNo and A.SiteID = Y.SiteID and P.SiteID = "
       "A.SchSiteID and P.Sys = A.SchSys and P.No_ = A.SchNo_ and P.No_ = 1 and abs(A.Amount - "
       "P.Amount) < 0.0001 and abs(Y.NetAmt - A.Amount) < 0.0001",
       "2"},
      {"the adjustments name the invoice they adjust",
       "select count(*) from DBA.RPTransHdr J, DBA.RPTransHdr I where J.TransCode in (11, 32) "
       "and I.TrNo = J.TrManualRef and I.TransCode = 1 and I.SuppID = J.SuppID",
       "4"},
      {"numbers drawn as the types number",
       "select TrNo from DBA.RPTransHdr where TransCode <> 1 and SiteID = 'JKT' and PeriodID = 2 "
       "and TrType not in ('PA1', 'PS1') order by TransCode, TrNo",
       "PR1000001;PR1000002;PR1000003;CN1000001;CN1000002;CN1000003;CN1000004;PY1000200001;"
       "DN1000001"},
      // The credit adjustments draw from the credit notes' counter after them, the purchase
      // returns from their own, the one the return invoicing makes in December from the
      // year's counter of the type (WriteReturnInvoicing.cpp).
      {"the counters follow them",
       "select rtrim(TrType), rtrim(SeqSet), NextNo from DBA.RPNumbering where TrType in "
       "('CN1', 'DN2', 'PR1', 'PY1') order by TrType",
       "CN1||5;DN2||2;PR1||4;PR1|2026|2;PY1|0002|2"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.query), c.rows) << c.what;
}

TEST_P(DemoScheduledDocumentsTest, EveryPrintoutFormOfTheDocumentListsNamesItsReport) {
  struct Case {
    int first;
    const char* file;
  } const kinds[] = {{1010034, "AP_PurchaseInvoice.rpt"},
                     {1010044, "AP_PurchaseReturn.rpt"},
                     {1010039, "AP_Payment.rpt"},
                     {1010049, "AP_DebitNote.rpt"},
                     {1010054, "AP_CreditNote.rpt"}};
  for (const Case& kind : kinds) {
    for (int id = kind.first; id < kind.first + 5; ++id) {
      std::string padded = std::to_string(id) + std::string(25, ' ');
      EXPECT_EQ(PassThroughRows("Select DBA.PX_CallReportID('" + padded + "')"), kind.file) << id;
      EXPECT_EQ(PassThroughRows("select ParameterName, Kind, Value from "
                                "DBA.PX_PrintButtonParameter where ReportID = '" +
                                std::to_string(id) + "' order by ParameterName"),
                "SiteID|E|PXB:SiteID;Sys|E|PXB:Sys")
          << id;
    }
  }
}

TORVA_FOR_EACH_ENGINE(DemoScheduledDocumentsTest);

}  // namespace
