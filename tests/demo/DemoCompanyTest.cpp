// The demo company on a fresh database of each engine: what a newcomer logs in to, the
// books' amounts and numbers, and the refusals that keep the demo out of kept books.

#include <gtest/gtest.h>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "platform/access/Access.h"
#include "platform/access/Login.h"
#include "platform/ledger/LedgerWindows.h"
#include "platform/records/Schema.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"

namespace {

using demo::BookSizes;
using demo::DemoCompanyOptions;
using testsupport::PassThroughRows;

DemoCompanyOptions Options(BookSizes books = {}) {
  DemoCompanyOptions options;
  options.administratorPassword = "first run secret";
  options.clerkPassword = "clerk secret";
  options.books = books;
  return options;
}

class DemoCompanyTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(DemoCompanyTest, HoldsTheCompaniesTheirYearCurrenciesAndTax) {
  if (!Ready()) return;
  ASSERT_EQ(demo::HasLogins().ValueOr(true), false);
  ASSERT_TRUE(demo::WriteDemoCompany(Options())) << "demo not written";
  EXPECT_EQ(demo::HasLogins().ValueOr(false), true);

  struct Case {
    const char* query;
    const char* rows;
  } const cases[] = {
      {"select EntityID, SiteID from DBA.PXEntity, DBA.PXSite where EntityID = 'SMJ' "
       "order by SiteID",
       "SMJ|JKT;SMJ|SBY"},
      {"select count(*), min(StartDate), max(EndDate) from DBA.PXPeriod where Year = 2026",
       "12|2026-01-01|2026-12-31"},
      {"select PeriodID from DBA.PXPeriod where BeginningPeriod = 1", "1"},
      {"select count(*) from DBA.PXPeriod where AP_Status <> 0", "0"},
      {"select rtrim(Name), Value from DBA.PXConfig where Name like '%Currency' order by Name",
       "HomeCurrency|IDR;SecondCurrency|USD"},
      {"select CurrencyID from DBA.PXCurrency order by CurrencyID", "IDR;USD"},
      {"select count(*), min(Date1), max(Date2) from DBA.PXXRPeriod where XRType = 'BI'",
       "12|2026-01-01|2026-12-31"},
      {"select XRPeriod, XRType from DBA.PXXRPeriodTax where Date1 = '2026-03-01'", "15|TAX"},
      {"select Ccy2, Rate from DBA.PXXRate where XRPeriod = 3 and Ccy1 = 'IDR' order by Ccy2",
       "IDR|1;USD|16255"},
      {"select Rate from DBA.PXXRate where XRPeriod = 15 and Ccy2 = 'USD'", "16280"},
      // Every document's rate periods exist and cover its date.
      {"select count(*) from DBA.RPTransHdr H where not exists (select 1 from DBA.PXXRPeriod "
       "P where P.XRPeriod = H.XRPeriod and H.TrDate between P.Date1 and P.Date2) or not "
       "exists (select 1 from DBA.PXXRPeriodTax T where T.XRPeriod = H.XRPeriodTax)",
       "0"},
      {"select ID, TypeID, Rate from DBA.INTaxDetail", "VAT11|VAT|11"},
      {"select count(*) from DBA.GLCOA where EntityID = 'CBN'", "16"},
      {"select Code from DBA.GLCOA, DBA.PXEntity where COAID = RoundingAcc and "
       "PXEntity.EntityID = 'CBN' and GLCOA.EntityID = 'CBN'",
       "7-9000"},
      // Three services bought, the advance rounding write-off's item, the shipping cost
      // and the advance item.
      {"select count(*) from DBA.INItem where ItemType = 3", "6"},
      {"select UnitID, Factor from DBA.INUnitSetDtl where UnitSetID = 'BOX12' order by Factor",
       "BOX|1;PCS|12"},
      {"select count(*) from DBA.APSupplier", "12"},
      {"select count(*) from DBA.APSupplier where CurrencyID = 'USD'", "2"},
      {"select rtrim(TrType), TransCode, Numbering, CL from DBA.RPTRType where SiteID = 'JKT' "
       "and RP_ = 0 and TransCode = 1 order by TrType",
       "OB1|1|1|0;PI1|1|4|5"},
      {"select count(*) from DBA.RPTRType where RP_ = 1", "2"},
      // Each entity's seven types, and the first entity's payments with approval and its
      // system payments.
      {"select count(*) from DBA.RPTrTypeUsers where LoginID = 'ADMIN'", "16"},
      {"select count(*) from DBA.RPTrTypeUsers where LoginID = 'CLERK'", "9"},
      {"Select DBA.PX_CallReportID('1010031                         ')", "AP_TRType.rpt"},
      {"Select DBA.PX_CallReportID('1510036                         ')", "AR_TRType.rpt"},
      {"select rtrim(LoginID), SiteID from DBA.LoginSites order by LoginID, SiteID",
       "ADMIN|JKT;ADMIN|SBY;CLERK|JKT"},
      {"select rtrim(LoginID), EntityID from DBA.LoginEntities order by LoginID, EntityID",
       "ADMIN|CBN;ADMIN|SMJ;CLERK|SMJ"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.query), c.rows) << c.query;
}

TEST_P(DemoCompanyTest, TheAdministratorAndTheClerkLogInWithTheirOwnRights) {
  if (!Ready()) return;
  DemoCompanyOptions options = Options();
  options.clerkPassword.clear();
  ASSERT_TRUE(demo::WriteDemoCompany(options));

  auto admin = accesslib::LogIn("ADMIN", "first run secret");
  ASSERT_TRUE(admin) << admin.Error();
  EXPECT_EQ(accesslib::ds_CurrentLevel(*admin), 3);
  EXPECT_FALSE(accesslib::LogIn("ADMIN", "a guess"));
  // No password was given to the clerk: it cannot log in, whatever is typed.
  EXPECT_FALSE(accesslib::LogIn("CLERK", ""));
  EXPECT_FALSE(accesslib::LogIn("CLERK", "clerk secret"));
}

TEST_P(DemoCompanyTest, TheClerksRightsAreNarrowerThanTheSupervisors) {
  if (!Ready()) return;
  ASSERT_TRUE(demo::WriteDemoCompany(Options()));
  auto clerk = accesslib::LogIn("CLERK", "clerk secret");
  ASSERT_TRUE(clerk) << clerk.Error();
  EXPECT_EQ(accesslib::ds_CurrentLevel(*clerk), 1);
  EXPECT_EQ(accesslib::ds_Allowed(*clerk, "TAPTRType", 0), 1);
  EXPECT_EQ(accesslib::ds_Allowed(*clerk, "TAPPurchaseInvoice", 0), 7);
  EXPECT_EQ(accesslib::ds_Allowed(*clerk, "TAPApproval", 0), 0);
  auto admin = accesslib::LogIn("ADMIN", "first run secret");
  ASSERT_TRUE(admin);
  EXPECT_EQ(accesslib::ds_Allowed(*admin, "TAPApproval", 0), -1);
}

TEST_P(DemoCompanyTest, InvoicesAddUpAndAreNumberedByTheirTypesCounters) {
  if (!Ready()) return;
  BookSizes books{.suppliers = 30, .documents = 60, .linesPerDocument = 4};
  ASSERT_TRUE(demo::WriteDemoCompany(Options(books)));

  // The books' invoices, the one that bills a receiving's freight, the advance with the
  // two invoices that use it, the February advance against the order, the three opening
  // invoices, and the one that billed the goods the purchase returns send back (its two
  // lines and the return's one).
  EXPECT_EQ(PassThroughRows("select count(*), count(distinct TrNo) from DBA.RPTransHdr where "
                            "TransCode = 1"),
            "69|69");
  // The lines of the invoices and of the purchase returns (WritePurchaseReturns.cpp,
  // WriteReturnInvoicing.cpp).
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl"), "253");
  EXPECT_EQ(PassThroughRows("select count(distinct SuppID) from DBA.RPTransHdr"), "30");
  // Each header carries the sums of its lines, and the net is taxable plus tax (compared
  // within a hundredth of a cent, as SQLite adds its stored amounts in floating point).
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr H where abs(NetAmt - Taxable - "
                            "Tax) > 0.0001 or abs(NetAmt - (select sum(D.NetAmt) from "
                            "DBA.RPTransDtl D where D.SiteID = H.SiteID and D.Sys = H.Sys)) > "
                            "0.0001 or abs(Tax - (select sum(D.TaxAmt) from DBA.RPTransDtl D "
                            "where D.SiteID = H.SiteID and D.Sys = H.Sys)) > 0.0001"),
            "0");
  // Every taxed line has its VAT line, 11% of its taxable amount.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl D, DBA.RPTransTaxDtl T where "
                            "T.SiteID = D.SiteID and T.Sys = D.Sys and T.LineNo = D.LineNo and "
                            "T.TaxAmt = D.TaxAmt and abs(D.TaxAmt - D.Taxable * 0.11) < 0.01"),
            PassThroughRows("select count(*) from DBA.RPTransDtl where TaxAmt <> 0"));
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransDtl where TaxAmt = 0 and ItemID "
                            "not in ('SRV-RICE', 'ADV-DP')"),
            "0");
  // The next number of a month's counter follows its last invoice.
  EXPECT_EQ(PassThroughRows("select NextNo from DBA.RPNumbering where TrType = 'PI1' and "
                            "SeqSet = '2601'"),
            std::to_string(std::stoi(PassThroughRows(
                               "select count(*) from DBA.RPTransHdr where TrType = 'PI1' and "
                               "PeriodID = 1")) +
                           1));
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr H, DBA.RPTRType T where "
                            "T.TrType = H.TrType and T.EntityID <> H.EntityID"),
            "0");
}

TEST_P(DemoCompanyTest, TheFirstMonthsAreApprovedAndPostedWithBalancedJournals) {
  if (!Ready()) return;
  ASSERT_TRUE(demo::WriteDemoCompany(Options()));
  struct Case {
    const char* query;
    const char* rows;
  } const cases[] = {
      // Invoices of both states; each posted one exactly with its journal.
      // Two of each posted month, the three of the advance and one opening invoice.
      {"select count(*) from DBA.RPTransHdr where TransCode = 1 and Posted = 1 and PeriodID <= 6",
       "28"},
      // The later months' invoices and the freight invoice waiting for its approvers.
      {"select count(*) from DBA.RPTransHdr where TransCode = 1 and Posted = 0 and PeriodID > 6",
       "13"},
      {"select count(*) from DBA.RPTransHdr H where Posted = 1 and not exists (select 1 from "
       "DBA.GLTRHdr J where J.SourceSiteID = H.SiteID and J.SourceSys = H.Sys)",
       "0"},
      // Theirs and the one of the invoice the purchase returns go back against.
      {"select count(*) from DBA.GLTRHdr where Posted = 0 and BatchID = 'APPOST' and SourceKind = "
       "1",
       "29"},
      // Every journal balances in both home currencies.
      {"select count(*) from (select JournalNo from DBA.GLTRDtl group by JournalNo having "
       "sum(Amount1) <> 0 or sum(Amount2) <> 0) unbalanced",
       "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.query), c.rows) << c.query;
  // The larger invoices of the later months wait for their approvers.
  EXPECT_GT(std::stoi(PassThroughRows(
                "select count(*) from DBA.RPTransHdr H where TransCode = 1 and PeriodID > 6 and "
                "Approved = 0 and exists (select 1 from DBA.RPTrHdrApproval A where A.SiteID = "
                "H.SiteID and A.Sys = H.Sys and A.Approved = 0)")),
            0);
}

// The ledger's list of the AP journals shows the demo's journals, waiting for the ledger.
TEST_P(DemoCompanyTest, ItsJournalsShowInTheLedgersList) {
  if (!Ready()) return;
  ASSERT_TRUE(demo::WriteDemoCompany(Options()));
  // The invoices' journals of the posted months, of the posted opening invoice and of the
  // invoice the purchase returns go back against; the payments' journals show beside them.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.vGLAPJournal where Posted = 0 and "
                            "SourceKind = 1"),
            "29");
  std::string first = PassThroughRows("select min(JournalNo) from DBA.vGLAPJournal");
  testsupport::ScriptPlayer player("window \"AP Journals\"\n  expect ?List row 1 \"" + first +
                                   "\"\n  close\n");
  EXPECT_EQ(player.Play(&siblings::GLAPJOURNALS), std::vector<std::string>{});
}

TEST_P(DemoCompanyTest, ItsSuppliersSitInBothSupplierTreesWhoseCodesExist) {
  if (!Ready()) return;
  ASSERT_TRUE(demo::WriteDemoCompany(Options()));
  struct Case {
    const char* query;
    const char* rows;
  } const cases[] = {
      {"select rtrim(GroupA), rtrim(A1), rtrim(A2), A1CCNo, rtrim(GroupB), rtrim(B1), rtrim(B2), "
       "B1CCNo from DBA.APTableNames",
       "Supply|Category|Origin|1|Location|Area|Region|2"},
      // Every supplier belongs to a group of each tree, and each group to a code of each
      // named segment.
      {"select count(*) from DBA.APSupplier S where not exists (select 1 from "
       "DBA.APSupplierGroupA G where G.GroupA_ID = S.GroupA_ID) or not exists (select 1 from "
       "DBA.APSupplierGroupB G where G.GroupB_ID = S.GroupB_ID)",
       "0"},
      {"select count(distinct GroupA_ID), count(distinct GroupB_ID) from DBA.APSupplier", "3|3"},
      {"select count(*) from DBA.APSupplierGroupA G where not exists (select 1 from "
       "DBA.APGROUPA1 C where C.ID = G.Segment01) or not exists (select 1 from DBA.APGROUPA2 C "
       "where C.ID = G.Segment02)",
       "0"},
      {"select count(*) from DBA.APSupplierGroupB G where not exists (select 1 from "
       "DBA.APGROUPB1 C where C.ID = G.Segment01) or not exists (select 1 from DBA.APGROUPB2 C "
       "where C.ID = G.Segment02)",
       "0"},
      // The first segments' codes stand for open cost centres of their linked names.
      {"select count(*) from DBA.APGROUPA1 C where C.CCNo <> 1 or not exists (select 1 from "
       "DBA.GLCostCenter G where G.CC_No = C.CCNo and G.CC_ID = C.CCID and G.Closed = 0)",
       "0"},
      {"select count(*) from DBA.APGROUPB1 C where C.CCNo <> 2 or not exists (select 1 from "
       "DBA.GLCostCenter G where G.CC_No = C.CCNo and G.CC_ID = C.CCID and G.Closed = 0)",
       "0"},
      // The scheme for supplier codes gives both trees two digits, which the groups keep.
      {"select rtrim(SegmentName1), SegmentLength1, rtrim(SegmentName2), SegmentLength2 from "
       "DBA.PXSetupAutomaticID where masterID = 'APSupplier'",
       "Supply|2|Location|2"},
      {"select max(GroupA_ID) from DBA.APSupplierGroupA", "3"},
      {"Select DBA.PX_CallReportID('1010028                         ')", "AP_SupplierGroupA.rpt"},
      {"Select DBA.PX_CallReportID('1010068                         ')", "AP_GroupB5.rpt"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.query), c.rows) << c.query;
}

TEST_P(DemoCompanyTest, LeavesADatabaseWithLoginsAndAFailedRunAsTheyWere) {
  if (!Ready()) return;
  DemoCompanyOptions noPassword = Options();
  noPassword.administratorPassword.clear();
  server::Status refused = demo::WriteDemoCompany(noPassword);
  EXPECT_EQ(refused.Message(), "The administrator needs a password.");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXEntity"), "0");

  ASSERT_TRUE(demo::WriteDemoCompany(Options()));
  server::Status again = demo::WriteDemoCompany(Options());
  EXPECT_FALSE(again);
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXEntity"), "2");
}

TEST(DemoBookSizes, LargeBooksScaleTheSuppliersWithTheDocuments) {
  EXPECT_EQ(BookSizes::Large(10'000).suppliers, 500);
  EXPECT_EQ(BookSizes::Large(10'000).linesPerDocument, 5);
  EXPECT_EQ(BookSizes::Large(40).suppliers, BookSizes().suppliers);
}

TORVA_FOR_EACH_ENGINE(DemoCompanyTest);

}  // namespace
