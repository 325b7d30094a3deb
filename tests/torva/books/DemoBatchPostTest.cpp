// The batch post over the demo company's books grown to 10,000 invoices, played month by
// month through the scripted driver on each engine, leaves the same journals, line for
// line, as RP_CreateGL called directly on the same documents.

#include <string>

#include "tests/torva/ModuleWindowTest.h"
#include "demo/DemoCompany.h"
#include "demo/DemoLedger.h"
#include "platform/quarn/Globals.h"
#include "server/PassThrough.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/PostingWindows.h"

namespace {

using testsupport::PassThroughRows;

// The size asked of the demo books and, in the test, the least number of unposted documents it
// accepts before it starts.
constexpr int kInvoices = 10'000;

class DemoBatchPostTest : public quarntest::QuarnTest, protected testsupport::Logins {
 protected:
  // Returning early here doesn't keep the test body from running, so the body asks Ready() again
  // for itself.
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    demo::DemoCompanyOptions options;
    options.administratorPassword = "batch post secret";
    options.books = demo::BookSizes::Large(kInvoices);
    server::Status written = demo::WriteDemoCompany(options);
    ASSERT_TRUE(written) << written.Message();
    torva::TORVA_INIT(nullptr, nullptr);
    ActAs(std::string(demo::kAdministrator));
    quarn::GLO_Entity1() = "CBN";
    quarn::GLO_Entity2() = "SMJ";
    // With no where clause this ticks each approval row at one fixed date, so the approval date
    // doesn't depend on the day of the run.
    Sql("update DBA.RPTrHdrApproval set Approved = 1, ApprovedDate = '2026-01-31'");
  }
  void TearDown() override {
    Nobody();
    accesslib::ds_CloseTables();
    QuarnTest::TearDown();
  }

  // Every journal line with what identifies it, in order.
  static std::string Journals() {
    // The fixed order lets two results be compared as plain text. Journal numbers are part of that
    // text, so the second posting must also arrive at the same numbers, not just the same amounts.
    return PassThroughRows(
        "select H.JournalNo, H.JournalType, H.PeriodID, H.EntityID, H.BatchID, D.LineNo, D.Role, "
        "D.COAID, D.SuppID, D.Amount, D.Amount1, D.Amount2 from DBA.GLTRHdr H, DBA.GLTRDtl D "
        "where D.JournalNo = H.JournalNo order by H.JournalNo, D.LineNo");
  }
};

TEST_P(DemoBatchPostTest, TheWindowPostsTheSameJournalsAsTheRoutine) {
  if (!Ready()) return;
  const std::string ready = "select count(*) from DBA.RPTransHdr where Posted = 0 and Void_ = 0";
  ASSERT_GE(std::stoi(PassThroughRows(ready)), kInvoices);
  for (int period = 1; period <= 12; ++period) {
    quarn::GLO_CurrentPeriod() = period;
    // The count is taken before the play, because posting changes the very Posted marks it filters
    // on. It becomes part of the expected message: a count of 830 makes the script wait for "830
    // Journal(s) posted successfully.|0 Journal(s) failed to be posted."
    std::string month = PassThroughRows(
        "select count(*) from DBA.RPTransHdr a, DBA.RPTRType b where a.TRType = b.TRType and "
        "b.RP_ = 0 and b.System_ = 0 and a.PeriodID = " +
        std::to_string(period) +
        " and a.Approved = 1 and a.Posted = 0 and a.Void_ = 0 and "
        "DBA.PX_CheckTrType('RP', a.TransCode, 'ADMIN', a.TRType) = 1");
    testsupport::ScriptPlayer player(
        "  window \"AP Post to GL\"\n    set ?LOC:FromType \"CN1\"\n    set ?LOC:ToType \"PY2\"\n"
        "    set ?LOC:BatchDescription \"AP postings of the month\"\n    press ?OK\n"
        "    message \"AP Post to GL\" \"" +
        month + " Journal(s) posted successfully.|0 Journal(s) failed to be posted.\"\n");
    for (const std::string& failure : player.Play(&torva::APPRE_BATCHPOST))
      ADD_FAILURE() << failure;
  }
  // After twelve periods no document may be left unposted, whichever month it fell in.
  EXPECT_EQ(PassThroughRows(ready), "0");
  const std::string byWindow = Journals();
  // The window's journals are read before this unposting takes them away. The header table must
  // then be empty, or leftovers would mix with the journals of the direct call.
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_BatchUnpost('ADMIN       ','1900-01-01','9999-12-31','','~','','~',0,"
      "'','~')"));
  ASSERT_EQ(PassThroughRows("select count(*) from DBA.GLTRHdr"), "0");
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_CreateGL('ADMIN       ','1900-01-01','9999-12-31','" +
      std::string(demo::kPostingBatch) + "','','~','','~',0,'','~')"));
  EXPECT_EQ(Journals(), byWindow);
}

TORVA_FOR_EACH_ENGINE(DemoBatchPostTest);

}  // namespace
