// The document sub-windows on the demo company's books, played through the scripted driver
// on each engine as the administrator working at JKT for SMJ in February: the schedules
// of an invoice and of a debit note, the remarks of an invoice and of its first line, the
// batch print of the month's invoices, and the document lists, each opening with the demo's
// rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/returns/list/ReturnListWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;
using testsupport::PassThroughRows;

class DemoDocumentWindowsTest : public torvatest::DemoBooksTest {
 protected:
  // The document of the kind at JKT in February that the calling form or list holds; for
  // invoices the one with a schedule.
  static void Hold(int kind) {
    std::string sys = PassThroughRows(
        "select min(Sys) from DBA.RPTransHdr H where SiteID = 'JKT' and PeriodID = 2 and "
        "TransCode = " +
        std::to_string(kind) +
        " and (TransCode <> 1 or exists (select 1 from DBA.RPPmtSch P where P.SiteID = "
        "H.SiteID and P.Sys = H.Sys))");
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = std::stoi(sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }
  // The document `number` of the list posted from it in the month's AP batch, then
  // printed: the list shows it posted, the ledger holds its journal and the print its
  // number. `before` are the list's steps before the document is chosen, `chosen` those
  // on it before Post, `posted` those before Print.
  static void ExpectPostedAndPrinted(void (*list)(), const std::string& caption,
                                     const std::string& number, const std::string& before,
                                     const std::string& chosen, const std::string& posted) {
    Play(list, "window \"" + caption + "\"\n" + before + "  choose ?LIST \"" + number +
                   "\"\n" + chosen +
                   "  expect ?POST text \"Post\"\n  press ?POST\n"
                   "window \"Determine G/L Batch ID\"\n"
                   "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n"
                   "window \"" + caption + "\"\n  expect ?POST text \"Unpost\"\n" + posted +
                   "  press ?PRINT\n  close\n");
    EXPECT_EQ(PassThroughRows("select Posted from DBA.RPTransHdr where SiteID = 'JKT' and "
                              "TrNo = '" + number + "'"),
              "1");
    EXPECT_NE(PassThroughRows("select count(*) from DBA.GLTRDtl where JournalNo = '" + number +
                              "'"),
              "0");
    ExpectPrinted(number);
  }
  // One report printed, showing the document's number.
  static void ExpectPrinted(const std::string& number) {
    ASSERT_EQ(report::ReportOutput::Shared().Records().size(), 1u);
    EXPECT_NE(testsupport::PdfText(report::ReportOutput::Shared().Records()[0].file).find(number),
              std::string::npos);
  }
};

TEST_P(DemoDocumentWindowsTest, TheSchedulesOfAnInvoiceAndOfADebitNoteShowTheirInstalments) {
  Hold(1);
  // The invoice is approved and posted, and the month's payment pays its first
  // instalment: no instalment is added or deleted, only their remarks change.
  Play(&torva::TAPPMTSCH,
       "window \"Payment Schedule\"\n"
       "  expect ?List rows 2\n"
       "  expect ?List row 1 \"1\"\n"
       "  expect ?Delete disabled\n"
       "  choose ?List 2\n"
       "  expect ?Change enabled\n"
       "  expect ?Insert disabled\n"
       "  press ?Close\n");
  Play(&torva::TAPPMTSCH2,
       "window \"Payment Schedule\"\n"
       "  expect ?List rows 2\n"
       "  press ?Close\n");
  Hold(32);
  for (void (*procedure)() : {&torva::TAPPMTSCHTEMP, &torva::TAPPMTSCHTEMP2}) {
    Play(procedure,
         "window \"New Payment Schedule\"\n"
         "  expect ?List rows 1\n"
         "  expect ?List row 1 \"1\"\n"
         "  press ?Close\n");
  }
}

// The month's debit note opens in its form with its supplier, contra account and amounts,
// read-only from the outstanding history.
TEST_P(DemoDocumentWindowsTest, TheMonthsDebitNoteOpensInItsForm) {
  Hold(32);
  std::string number(quarn::RPT().TrNo.Clipped());
  std::string supplier(quarn::RPT().SuppID.Clipped());
  Play([] { torva::fAPDebitNote(1); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?RPT:TrNo \"" + number + "\"\n"
       "  expect ?RPT:SuppID \"" + supplier + "\"\n"
       "  expect ?RPT:SuppID disabled\n"
       "  expect ?LOC:Code \"5-1000\"\n"
       "  expect ?OK disabled\n"
       "  expect ?Payment disabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

// The debit adjustment in entry opens with its couple request; its split adds up to its
// taxable on both numbers and it waits for the clerk.
TEST_P(DemoDocumentWindowsTest, TheDebitAdjustmentInEntryOpensWithItsCoupleRequest) {
  std::string sys = PassThroughRows(
      "select Sys from DBA.RPTransHdr where TransCode = 32 and PeriodID = 3 and CustSellTo <> ''");
  ASSERT_FALSE(sys.empty());
  EXPECT_EQ(PassThroughRows("select DBA.RPTrHdr_CheckCC('JKT'," + sys + ")"), "0");
  EXPECT_EQ(PassThroughRows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval where "
                            "SiteID = 'JKT' and Sys = " + sys),
            "CLERK|0");
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = std::stoi(sys);
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  std::string couple(quarn::RPT().CustSellTo.Clipped());
  Play([] { torva::fAPDebitNote(0); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?LOC:Adjust2Other \"on\"\n"
       "  expect ?RPT:CustSellTo \"" + couple + "\"\n"
       "  expect ?RPT:TrManualRef disabled\n"
       "  expect ?NewSchedule enabled\n"
       "  expect ?CC enabled\n"
       "  expect ?RPT:NetAmt \"1,650,000.00\"\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

TEST_P(DemoDocumentWindowsTest, TheRemarksOfAnInvoiceAndOfItsFirstLineOpen) {
  Hold(1);
  quarn::PXAdditionalRemarks& remark = quarn::PXAR();
  remark.SiteID = "JKT";
  remark.Sys = quarn::RPT().Sys;
  remark.App = "RP";
  remark.Number = 2;
  ASSERT_EQ(
      classlib::FileManager::ForFile("PXADDITIONALREMARKS").Fetch("PXAR:PX_AdditionalRemarks"),
      classlib::kNoError);
  Play(&torva::FAPADDREMARKS,
       "window \"Record Will Be Changed\"\n"
       "  expect ?PXAR:Remarks \"Pay by transfer to the supplier's account on record.\"\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
  quarn::PXAdditionalRemarksDetail& line = quarn::PXAD();
  line.SiteID = "JKT";
  line.Sys = quarn::RPT().Sys;
  line.LineNo = 1;
  line.App = "RP";
  line.Number = 1;
  ASSERT_EQ(classlib::FileManager::ForFile("PXADDITIONALREMARKSDETAIL")
                .Fetch("PXAD:PX_AdditionalRemarksDetail"),
            classlib::kNoError);
  Play(&torva::FAPADDREMARKSDTL,
       "window \"Record Will Be Changed\"\n"
       "  expect ?PXAD:Remarks \"Checked against the purchase order; quantities agree.\"\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

TEST_P(DemoDocumentWindowsTest, TheMonthsInvoicesPrintInABatch) {
  std::string first = PassThroughRows(
      "select min(TrNo) from DBA.RPTransHdr where SiteID = 'JKT' and PeriodID = 2 and "
      "TransCode = 1");
  std::string count = PassThroughRows(
      "select count(*) from DBA.RPTransHdr where SiteID = 'JKT' and PeriodID = 2 and "
      "TransCode = 1");
  ASSERT_NE(count, "0");
  std::string file = PassThroughRows("Select DBA.PX_CallReportID('1010034')");
  Player player(
      "window \"AP Batch Print1 Purchase Invoice\"\n"
      "  set ?LOC:ToTRDate \"28-02-2026\"\n"
      "  press ?OK\n");
  EXPECT_EQ(player.Play([&] {
    torva::APBATCHPRINT(1, 31, file, first, *core::Date::FromYmd(2026, 2, 1),
                        "1010034                         ");
  }),
            Strings{});
  EXPECT_EQ(std::to_string(report::ReportOutput::Shared().Records().size()), count);
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr where Printed = 1"), count);
}

TEST_P(DemoDocumentWindowsTest, TheInvoiceListOpensOnTheMonthsInvoicesAndPrintsOne) {
  const std::string invoices =
      " from DBA.RPTransHdr H where SiteID = 'JKT' and EntityID = 'SMJ' and PeriodID = 2 and "
      "TransCode = 1 and exists (select 1 from DBA.RPTrTypeUsers U where U.TrType = H.TrType "
      "and U.LoginID = 'ADMIN')";
  std::string newest = PassThroughRows("select max(Sys)" + invoices);
  ASSERT_NE(newest, "");
  std::string number = PassThroughRows("select TrNo" + invoices + " and Sys = " + newest);
  Play(&torva::TAPPURCHASEINVOICE,
       "window \"AP Purchase Invoice\"\n"
       "  choose ?LIST \"" + number + "\"\n  expect ?LIST selected 1\n"
       "  expect ?PRINT text \"Print\"\n  expect ?PRINT2_ text \"Invoice\"\n"
       "  press ?PRINT\n  close\n");
  ExpectPrinted(number);
}

// The month's credit adjustments at JKT: the one waiting for approval is approved by the
// clerk's row only, so the administrator cannot approve it; the approved one, split over
// its account's cost centres, is posted with its split, and the posted one prints.
TEST_P(DemoDocumentWindowsTest, TheCreditAdjustmentListPostsTheSplitAdjustmentAndPrints) {
  const std::string credits =
      " from DBA.RPTransHdr H where SiteID = 'JKT' and PeriodID = 2 and TransCode = 11";
  // The list's own split adjustment is the month's last; the books' earlier ones may be
  // split too.
  std::string split = PassThroughRows(
      "select max(TrNo)" + credits +
      " and Approved = 1 and Posted = 0 and exists (select 1 from DBA.RPTRCCDtl C where "
      "C.SiteID = H.SiteID and C.Sys = H.Sys)");
  std::string waiting = PassThroughRows("select TrNo" + credits + " and Approved = 0");
  std::string posted = PassThroughRows("select min(TrNo)" + credits + " and Posted = 1");
  ASSERT_NE(split, "");
  ASSERT_NE(waiting, "");
  ASSERT_NE(posted, "");
  Play(&torva::TAPCREDITNOTE,
                 "window \"AP Credit Note\"\n"
                 "  choose ?LIST \"" + waiting + "\"\n  expect ?APPROVE disabled\n"
                 "  expect ?POST disabled\n"
                 "  choose ?LIST \"" + split + "\"\n  expect ?POST text \"Post\"\n"
                 "  press ?POST\n"
                 "window \"Determine G/L Batch ID\"\n"
                 "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n"
                 "window \"AP Credit Note\"\n"
                 "  expect ?POST text \"Unpost\"\n"
                 "  choose ?LIST \"" + posted + "\"\n  press ?PRINT\n  close\n");
  EXPECT_EQ(PassThroughRows("select Posted" + credits + " and TrNo = '" + split + "'"), "1");
  // The journal's split adds up to the taxable amount on each number of the account.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.GLTRDtlCC where JournalNo = '" + split +
                            "'"),
            "3");
  ExpectPrinted(posted);
}

// The month's debit adjustments at JKT show in their list: the approved one, not yet
// allocated in its form, offers Allocate; posted from the list, it prints with its number.
TEST_P(DemoDocumentWindowsTest, TheDebitAdjustmentListPostsTheMonthsDebitNoteAndPrintsIt) {
  const std::string debits =
      " from DBA.RPTransHdr H where SiteID = 'JKT' and PeriodID = 2 and TransCode = 32";
  std::string count = PassThroughRows("select count(*)" + debits);
  std::string approved =
      PassThroughRows("select min(TrNo)" + debits + " and Approved = 1 and Posted = 0");
  ASSERT_NE(count, "0");
  ASSERT_NE(approved, "");
  ExpectPostedAndPrinted(&torva::TAPDEBITNOTE, "AP Debit Note", approved,
                         "  expect ?LIST rows " + count + "\n", "  expect ?ALLOCATE visible\n",
                         "  expect ?PRINT text \"Print\"\n  expect ?PRINT2_ text \"Debit Note\"\n");
}

// The month's purchase returns at JKT show in their list: the one waiting for the clerk
// offers the administrator no Approve; the approved one, whose inventory return is
// posted, is posted from the list and prints with its number.
TEST_P(DemoDocumentWindowsTest, TheReturnListPostsTheApprovedReturnAndPrintsIt) {
  const std::string returns =
      " from DBA.RPTransHdr H where SiteID = 'JKT' and PeriodID = 2 and TransCode = 2";
  std::string count = PassThroughRows("select count(*)" + returns);
  std::string waiting = PassThroughRows("select min(TrNo)" + returns + " and Approved = 0");
  std::string approved =
      PassThroughRows("select min(TrNo)" + returns + " and Approved = 1 and Posted = 0");
  ASSERT_NE(count, "0");
  ASSERT_NE(waiting, "");
  ASSERT_NE(approved, "");
  ExpectPostedAndPrinted(&torva::TAPPURCHASEINVOICERETURN, "AP Purchase Return", approved,
                         "  expect ?LIST rows " + count + "\n  choose ?LIST \"" + waiting +
                             "\"\n  expect ?APPROVE disabled\n  expect ?POST disabled\n"
                             "  expect ?INSERT disabled\n",
                         "  expect ?ALLOCATE visible\n", "  expect ?PRINT2_ text \"Return Note\"\n");
}

// The clerk carries the return waiting for her through the list: approved, its Post is
// refused while its inventory return is not posted, and goes through once it is.
TEST_P(DemoDocumentWindowsTest, TheClerkApprovesAReturnAndPostsItOnceItsInventoryReturnIs) {
  std::string waiting = PassThroughRows(
      "select min(TrNo) from DBA.RPTransHdr where SiteID = 'JKT' and PeriodID = 2 and "
      "TransCode = 2 and Approved = 0");
  ASSERT_NE(waiting, "");
  ActAs("CLERK");
  Play(&torva::TAPPURCHASEINVOICERETURN,
       "window \"AP Purchase Return\"\n"
       "  choose ?LIST \"" + waiting + "\"\n  expect ?CREATERETINV enabled\n"
       "  press ?APPROVE\n  expect ?POST text \"Post\"\n  press ?POST\n"
       "  message \"Warning\" \"IN Purchase Return must be posted first\"\n  close\n");
  PassThroughRows("update DBA.INTransHdr set Posted = 1 where InvoiceNo = '" + waiting + "'");
  ExpectPostedAndPrinted(&torva::TAPPURCHASEINVOICERETURN, "AP Purchase Return", waiting, "",
                         "", "");
}

TORVA_FOR_EACH_ENGINE(DemoDocumentWindowsTest);

}  // namespace
