// The allocation windows whose rows are booked at once by their own realised-exchange
// journals, played through the scripted driver on each engine over small ledger books: a
// posted dollar payment of period 3 allocated from the statement to instalments of
// invoices of periods 2 and 4, and a posted return allocated from its own list, each row
// with its journal; deleting them restores every table; a refused or failed booking keeps
// no row; two clerks at once never allocate more than the instalment.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "TwoClerks.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/AllocatedWindows.h"

namespace {

using ledgertest::TestDocument;
using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kList = "window \"Invoice to pay\"\n";
constexpr const char* kForm = "window \"Record Will Be Added\"\n";
constexpr const char* kLookup = "window \"Browse Invoice to Pay Records...\"\n";

class AllocatedWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    UseRealisedJournalType();
    Add({.sys = 1,
         .trNo = "PI-1",
         .supplier = "SUP2",
         .period = 2,
         .currency = "USD",
         .net = D("1000"),
         .lines = {{"ITEM1", D("1000")}}});
    Instalment(1, 1, "600");
    Instalment(1, 2, "400");
    Add({.sys = 2,
         .trNo = "PI-2",
         .supplier = "SUP2",
         .period = 4,
         .ratePeriod = 4,
         .currency = "USD",
         .net = D("500"),
         .lines = {{"ITEM1", D("500")}}});
    Instalment(2, 1, "500");
    Add({.sys = 10,
         .trNo = "PY-1",
         .kind = 12,
         .supplier = "SUP2",
         .period = 3,
         .ratePeriod = 3,
         .currency = "USD",
         .net = D("1000")});
    Add({.sys = 20,
         .trNo = "PR-1",
         .kind = 2,
         .supplier = "SUP2",
         .period = 3,
         .ratePeriod = 3,
         .currency = "USD",
         .net = D("200"),
         .lines = {{"ITEM1", D("200")}}});
    for (long long sys : {1, 2, 10, 20}) Post(sys);
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_APPicturePrice() = 2;
    quarn::GLO_APBatchID() = "B1";
  }

  void Instalment(long long sys, int no, const std::string& amount) {
    Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
        std::to_string(sys) + ", " + std::to_string(no) + ", '2026-05-31', " + amount + ")");
  }

  // The payment's statement movement and its supplier in their buffers, as the statement
  // leaves them.
  static void LoadMovement(const std::string& number) {
    quarn::vAPMov& movement = quarn::vAP5();
    records::ClearRecord(movement);
    movement.trno = number;
    ASSERT_EQ(classlib::FileManager::ForFile("VAPMOV").TryFetch("vAP5:No_"), 0);
    quarn::APS4().SuppID = "SUP2";
    ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIER").TryFetch("APS4:KEY1"), 0);
  }
  static void LoadDocument(long long sys) {
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    header.SiteID = "S1";
    header.Sys = static_cast<core::LONG>(sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").TryFetch("RPT:PK"), 0);
  }

  struct Played {
    Strings failures;
    Strings sent;
  };
  static Played Play(const std::function<void()>& procedure, const std::string& script) {
    testsupport::ScriptPlayer player(script);
    Strings failures = player.Play(procedure);
    return {failures, player.Sql()};
  }
  static void Movement(const std::string& script, core::SHORT period = 3) {
    LoadMovement("PY-1");
    Played played = Play([period] { torva::TAP_ALLOCATED(period, "E1"); }, script);
    EXPECT_EQ(played.failures, Strings{});
  }

  // "TrNo SchSys/SchNo Amount FromMovt Booked journal" of every allocation.
  static std::string Allocations() {
    return Rows(
        "select TrNo, SchSys, SchNo_, Amount, FromMovt, Booked, GLJournalNo from "
        "DBA.RPPmtAllocation order by TrNo, SchSys, SchNo_");
  }
  // Every table an allocation and its booking touch.
  static std::string Books() {
    return Allocations() + "\n" +
           Rows(
               "select JournalNo, JournalType, PeriodID, EntityID, Posted from DBA.GLTRHdr "
               "order by JournalNo") +
           "\n" +
           Rows(
               "select JournalNo, LineNo, Role, COAID, Amount, Amount1, Amount2 from "
               "DBA.GLTRDtl order by JournalNo, LineNo") +
           "\n" +
           Rows(
               "select SuppID, PeriodID, EntityID, Purchase, Payment, DB_Adjust, CR_Adjust "
               "from DBA.APBalance order by SuppID, PeriodID, EntityID") +
           "\n" +
           Rows(
               "select SiteID, Sys, No_, Discrepancy from DBA.vInvoiceToPay order by "
               "SiteID, Sys, No_");
  }
  // Picks the instalment of the lookup's row and stores it with the amount proposed.
  static std::string AllocateRow(const std::string& row, const std::string& amount) {
    return std::string("  press ?Insert\n") + kForm + "  press ?CALLLOOKUP\n" + kLookup +
           "  choose ?List \"" + row + "\"\n  press ?Select\n" + kForm + "  expect ?PMA:Amount \"" +
           amount + "\"\n  press ?OK\n" + kList;
  }
};

TEST_P(AllocatedWindowsTest, AMovementAllocatedToTwoInstalmentsHasAJournalPerRow) {
  if (!Ready()) return;
  std::string before = Books();
  Movement(std::string(kList) + R"(  expect ?vAP5:NetAmt "1,000.00"
  expect ?LOC:TOTAL_ALOKASI "0.00"
  expect ?GLO:DiscrepancyAllocation "1,000.00"
  expect ?Insert enabled
  expect ?Change disabled
  expect ?Delete enabled
)" + AllocateRow("PI-1", "600.00") +
           R"(  expect ?LOC:TOTAL_ALOKASI "600.00"
  expect ?GLO:DiscrepancyAllocation "400.00"
)" + "  press ?Insert\n" +
           kForm + "  press ?CALLLOOKUP\n" + kLookup +
           "  expect ?List rows 2\n  choose ?List \"PI-2\"\n  press ?Select\n" + kForm +
           R"(  expect ?PMA:Amount "400.00"
  expect ?LOC:TRNO "PI-2"
  expect ?LOC:INVAMT "500.00"
  press ?OK
)" + kList +
           R"(  expect ?List rows 2
  expect ?LOC:TOTAL_ALOKASI "1,000.00"
  expect ?GLO:DiscrepancyAllocation "0.00"
  press ?Close
)");
  std::string rows = Allocations();
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation where TrNo = 'PY-1' and FromMovt = 1 "
                 "and Booked = 1 and GLJournalNo <> ''"),
            "2")
      << rows;
  // Each journal books the realised difference and the reversal of the unrealised ones in
  // the later period of the two documents, for the statement's entity.
  EXPECT_EQ(Rows("select J.JournalType, J.PeriodID, J.EntityID from DBA.RPPmtAllocation A join "
                 "DBA.GLTRHdr J on J.JournalNo = A.GLJournalNo where A.TrNo = 'PY-1' order by "
                 "A.SchSys"),
            "RFX|3|E1;RFX|4|E1");
  EXPECT_EQ(Rows("select count(*) from (select JournalNo from DBA.GLTRDtl group by JournalNo "
                 "having sum(Amount1) <> 0 or sum(Amount2) <> 0) unbalanced"),
            "0");
  EXPECT_EQ(Rows("select count(*) from DBA.vAPMov where trno = 'PY-1' and RowKind = 1"), "2");
  EXPECT_EQ(Rows("select count(*) from DBA.vInvoiceToPay where SiteID = 'S1' and ((Sys = 1 and "
                 "No_ = 1 and Discrepancy = 0) or (Sys = 1 and No_ = 2 and Discrepancy = 400) or "
                 "(Sys = 2 and No_ = 1 and Discrepancy = 100))"),
            "3");

  // Deleting both rows gives every table back as it stood.
  Movement(
      std::string(kList) +
      "  choose ?List 1\n  press ?Delete\n  message \"Confirm Delete\" \"Are you sure you want "
      "to delete this record?\" -> Yes\n" +
      kList +
      "  choose ?List 1\n  press ?Delete\n  message \"Confirm Delete\" \"Are you "
      "sure you want to delete this record?\" -> Yes\n" +
      kList + "  expect ?List rows 0\n  press ?Close\n");
  EXPECT_EQ(Books(), before);
}

TEST_P(AllocatedWindowsTest, AReturnAllocatedFromItsListIsBookedByItsOwnJournal) {
  if (!Ready()) return;
  LoadDocument(20);
  Played played = Play(&torva::TAP_ALLOCATED2, std::string(kList) + R"(  expect ?RPT:NetAmt "200.00"
  press ?Insert
)" + kForm + kLookup + "  choose ?List \"PI-2\"\n  press ?Select\n" +
                                                   kForm + R"(  expect ?PMA:Amount "200.00"
  expect ?PMA:TrNo "PR-1"
  press ?OK
)" + kList + R"(  expect ?List row 1 "PI-2" "1"
  expect ?GLO:DiscrepancyAllocation "0.00"
  press ?Close
)");
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(Rows("select A.SchSys, CAST(round(A.Amount) AS INTEGER), A.FromMovt, J.JournalType, "
                 "J.PeriodID from "
                 "DBA.RPPmtAllocation A join DBA.GLTRHdr J on J.JournalNo = A.GLJournalNo "
                 "where A.TrNo = 'PR-1'"),
            "2|200|1|RFX|4");
  EXPECT_TRUE(std::find(played.sent.begin(), played.sent.end(),
                        "select Sum(amount) from DBA.RPPmtAllocation  where TRNo='PR-1'") !=
              played.sent.end());
}

// A booking that cannot be made keeps no row: the form refuses it before sending, or the
// database's refusal is shown under "File Error" and the row goes with it.
TEST_P(AllocatedWindowsTest, ARefusedOrFailedBookingKeepsNoRow) {
  if (!Ready()) return;
  const std::string pick = std::string(kList) + "  press ?Insert\n" + kForm + kLookup +
                           "  choose ?List \"PI-2\"\n  press ?Select\n" + kForm;
  const std::string refusedAtOK = "  press ?OK\n";
  struct Case {
    const char* what;
    const char* arrange;  // SQL run before the window opens, or none
    const char* batch;
    std::string script;  // from the chosen instalment to the form's Cancel
  } const cases[] = {
      {"unknown batch", "", "NOPE",
       refusedAtOK + "  message \"Error\" \"AP Batch ID not found\"\n" + kForm},
      {"blank batch", "", "",
       refusedAtOK + "  message \"Error\" \"AP Batch ID not found\"\n" + kForm},
      {"invalid realised type",
       "update DBA.GLJournalType set System_ = 0 where JournalType = 'RFX'", "B1",
       refusedAtOK +
           "  message \"File Error\" \"The realized forex journal type of the AP settings is "
           "not a system journal type\"\n" +
           kForm},
      {"later period closed", "update DBA.PXPeriod set AP_Status = 1 where PeriodID = 4", "B1",
       "  message \"Warning\" \"Cannot create allocation from closed period!\"\n" +
           std::string(kForm) + "  expect ?OK disabled\n  expect ?PMA:SchNo_ \"0\"\n"},
  };
  std::string before = Books();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (*c.arrange != 0) Run(c.arrange);
    quarn::GLO_APBatchID() = c.batch;
    LoadDocument(20);
    Played played = Play(&torva::TAP_ALLOCATED2, pick + c.script + "  press ?Cancel\n" + kList +
                                                     "  expect ?List rows 0\n  press ?Close\n");
    EXPECT_EQ(played.failures, Strings{});
    Run("update DBA.GLJournalType set System_ = 1 where JournalType = 'RFX'");
    Run("update DBA.PXPeriod set AP_Status = 0");
    EXPECT_EQ(Books(), before);
  }
}

// Two clerks allocate to PI-2's instalment of 500 at once, one the payment's 1,000 and one
// the return's 200, each proposed before either is stored: the instalment never pays more
// than it owes, and the clerk who comes second is told (a message the script does not
// expect) and keeps neither row nor journal.
TEST_P(AllocatedWindowsTest, TwoClerksNeverAllocateMoreThanTheInstalment) {
  if (!Ready()) return;
  struct Clerk {
    long long sys;
    const char* unallocated;
    const char* proposed;
  } const clerks[] = {{10, "1000", "500.00"}, {20, "200", "200.00"}};
  std::vector<std::string> scripts;
  for (const Clerk& c : clerks) {
    scripts.push_back(std::string(kForm) + kLookup + "  choose ?List \"PI-2\"\n  press ?Select\n" +
                      kForm + "  expect ?PMA:Amount \"" + c.proposed + "\"\n  press ?OK\n");
  }
  std::vector<Strings> failures = torvatest::TwoClerks(scripts, {"press ?Select", "press ?OK"})
                                      .Run(ledgertest::kClerk, &torva::FAP_ALLOCATED2,
                                           runtime::kInsertRecord, [&clerks](size_t clerk) {
                                             AtWork();
                                             quarn::GLO_CCY1() = "IDR";
                                             quarn::GLO_CCY2() = "USD";
                                             quarn::GLO_APPicturePrice() = 2;
                                             quarn::GLO_APBatchID() = "B1";
                                             quarn::GLO_DiscrepancyAllocation() =
                                                 D(clerks[clerk].unallocated);
                                             LoadDocument(clerks[clerk].sys);
                                           });
  EXPECT_EQ(torvatest::TwoClerks::Told(failures), 1u) << ::testing::PrintToString(failures);
  std::string rows = Allocations();
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation where SchSys = 2 and Booked = 1"), "1")
      << rows;
  EXPECT_EQ(Rows("select count(*) from DBA.vInvoiceToPay where SiteID = 'S1' and Sys = 2 and "
                 "No_ = 1 and Discrepancy >= 0"),
            "1")
      << rows;
  // The loser's journal went with its row.
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalType = 'RFX' and JournalNo not "
                 "in (select GLJournalNo from DBA.RPPmtAllocation where GLJournalNo is not "
                 "null)"),
            "0");
}

TORVA_FOR_EACH_ENGINE(AllocatedWindowsTest);

}  // namespace
