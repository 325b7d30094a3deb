// The posting dialogs played through the scripted driver on each engine over small ledger
// books: the posting of one document (the account warnings by kind, the batch that must
// be chosen, the silent end for a document that is not ready, the journal number already
// in the ledger, the posting itself), its toggle, and the batch runs over a mixed set,
// which post (unpost) what they can, each document whole or untouched, and report what
// went through and what did not.

#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "server/PassThrough.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/PostingWindows.h"

namespace {

using ledgertest::TestDocument;
using torvatest::D;
using Player = testsupport::ScriptPlayer;

constexpr const char* kBatchWindow = "  window \"Determine G/L Batch ID\"\n";

class PostingDialogsTest : public torvatest::LedgerWindowTest {
 protected:
  static TestDocument Invoice(long long sys, const std::string& number) {
    return {.sys = sys, .trNo = number, .kind = 1, .net = D("100"), .lines = {{"ITEM1", D("100")}}};
  }

  // The document into the header buffer, as a list leaves it.
  static void Load(long long sys) {
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    header.SiteID = "S1";
    header.Sys = static_cast<core::LONG>(sys);
    classlib::FileManager& file = classlib::FileManager::ForFile("RPTRANSHDR");
    file.Open();
    ASSERT_EQ(file.TryFetch("RPT:PK"), 0);
    file.Close();
  }
  std::string Journals() { return Rows("select count(*) from DBA.GLTRHdr"); }

  std::vector<std::string> Play(void (*procedure)(), const std::string& script) {
    player_ = std::make_unique<Player>(script);
    return player_->Play(procedure);
  }

  std::unique_ptr<Player> player_;
};

TEST_P(PostingDialogsTest, OpeningWarnsOfTheAccountsTheKindNeedsAndOpensAnyway) {
  if (!Ready()) return;
  Add({.sys = 1,
       .trNo = "PI-1",
       .kind = 1,
       .supplier = "BARE",
       .net = D("100"),
       .lines = {{"ITEM1", D("100")}}});
  Add({.sys = 2, .trNo = "PY-2", .kind = 12, .supplier = "BARE", .net = D("50")});
  Add({.sys = 3, .trNo = "CN-3", .kind = 11, .net = D("50"), .coaid = 9015});
  ASSERT_TRUE(ledgertest::Execute(*db_, "UPDATE {APGLGroupDtl} SET {VAT} = 0"));
  struct Case {
    long long sys;
    std::string warnings;
  } cases[] = {
      {1,
       "  message \"Warning\" \"COAID From Account Payable not found\"\n"
       "  message \"Warning\" \"COAID From Tax Account not found\"\n"},
      {2, "  message \"Warning\" \"COAID From Account Payable not found\"\n"},
      {3, ""},
  };
  for (const Case& c : cases) {
    Load(c.sys);
    EXPECT_EQ(Play(&torva::POSTBATCH_AP, c.warnings + kBatchWindow + "    press ?Cancel\n"),
              std::vector<std::string>{})
        << c.sys;
    EXPECT_EQ(Posted(c.sys), "0");
  }
}

TEST_P(PostingDialogsTest, OkWithoutABatchKeepsTheDialogOpenWithoutAMessage) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  Load(1);
  EXPECT_EQ(Play(&torva::POSTBATCH_AP,
                 std::string(kBatchWindow) +
                     "    press ?OK\n    expect ?LOC:BatchDescription focused\n"
                     "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Posted(1), "1");
  EXPECT_EQ(Rows("select BatchID from DBA.GLTRHdr where JournalNo = 'PI-1'"), "B1");
  EXPECT_TRUE(player_->Sent("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')"));
}

TEST_P(PostingDialogsTest, ADocumentThatIsNotReadyOrWhoseNumberIsAJournalIsNotSent) {
  if (!Ready()) return;
  Add(Invoice(1, ":S1-1"));  // not approved
  Add(Invoice(2, "PI-2"));
  ASSERT_TRUE(ledgertest::Insert(*db_, "GLTRHdr",
                                 {{"JournalNo", server::SqlValue::Text("PI-2")},
                                  {"JournalType", server::SqlValue::Text("GJ")},
                                  {"PeriodID", server::SqlValue::Integer(2)},
                                  {"EntityID", server::SqlValue::Text("E2")}}));
  const std::string choose = "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n";
  Load(1);
  EXPECT_EQ(Play(&torva::POSTBATCH_AP, kBatchWindow + choose), std::vector<std::string>{});
  EXPECT_FALSE(player_->Sent("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')"));
  Load(2);
  EXPECT_EQ(Play(&torva::POSTBATCH_AP,
                 kBatchWindow + choose +
                     "    message \"Warning\" \"Journal number already exists in GL.\"\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Posted(2), "0");
  EXPECT_EQ(Journals(), "1");
}

TEST_P(PostingDialogsTest, TheToggleUnpostsAPostedApprovedDocumentAndLeavesAnUnapprovedOne) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  Load(1);
  EXPECT_EQ(Play(&torva::POST_OR_UNPOST_AP,
                 std::string(kBatchWindow) +
                     "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Posted(1), "1");
  Load(1);
  EXPECT_EQ(Play(&torva::POST_OR_UNPOST_AP, ""), std::vector<std::string>{});
  EXPECT_EQ(Posted(1), "0");
  EXPECT_EQ(Journals(), "0");
  // Posted but not approved: nothing happens.
  Load(1);
  quarn::RPT().Posted = 1;
  quarn::RPT().Approved = 0;
  EXPECT_EQ(Play(&torva::POST_OR_UNPOST_AP, ""), std::vector<std::string>{});
  EXPECT_TRUE(player_->Sql().empty());
}

TEST_P(PostingDialogsTest, ABatchRunOverAMixedSetPostsWhatItCanAndReportsTheRest) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  Add({.sys = 2, .trNo = "PY-2", .kind = 12, .net = D("50")});
  Add(Invoice(3, "PI-3"));  // its number is a journal already
  ASSERT_TRUE(ledgertest::Insert(*db_, "GLTRHdr",
                                 {{"JournalNo", server::SqlValue::Text("PI-3")},
                                  {"JournalType", server::SqlValue::Text("GJ")},
                                  {"PeriodID", server::SqlValue::Integer(2)},
                                  {"EntityID", server::SqlValue::Text("E2")}}));
  Add({.sys = 4,
       .trNo = "PI-4",
       .kind = 1,
       .supplier = "BARE",
       .net = D("100"),
       .lines = {{"ITEM1", D("100")}}});  // no accounts
  Add(Invoice(5, ":S1-5"));               // not approved
  Add(Invoice(6, "PI-6"));
  ASSERT_TRUE(ledgertest::Execute(*db_, "UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 6"));
  const std::string before = Rows("select count(*) from DBA.APBalance");
  const std::string ranges = "    set ?LOC:FromType \"CN\"\n    set ?LOC:ToType \"PY\"\n";
  EXPECT_EQ(
      Play(&torva::APPRE_BATCHPOST,
           "  window \"AP Post to GL\"\n" + ranges +
               "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n"
               "    message \"AP Post to GL\" \"2 Journal(s) posted successfully.|3 Journal(s) "
               "failed to be posted.\"\n"),
      std::vector<std::string>{});
  for (long long sys : {1, 2}) {
    EXPECT_EQ(Posted(sys), "1") << sys;
    EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where DocSys = " + std::to_string(sys)) != "0",
              true);
  }
  for (long long sys : {3, 4, 5, 6}) EXPECT_EQ(Posted(sys), "0") << sys;
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalNo in ('PI-4', 'S1-5', 'PI-6')"),
            "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = 'PI-3'"), "0");
  EXPECT_NE(Rows("select count(*) from DBA.APBalance"), before);

  // The unpost run takes back what it can: the payment's journal, which the ledger has
  // posted, stays with its document.
  ASSERT_TRUE(server::PassThrough::Execute("NoResultCall DBA.GL_PostJournal('PY-2','CLERK')"));
  EXPECT_EQ(Play(&torva::APPRE_BATCHUNPOST,
                 "  window \"AP Unpost from GL\"\n" + ranges +
                     "    press ?OK\n"
                     "    message \"AP Unpost from GL\" \"1 Journal(s) unposted successfully.|1 "
                     "Journal(s) failed to be unposted.\"\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Posted(1), "0");
  EXPECT_EQ(Posted(2), "1");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = 'PY-2'") != "0", true);
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalNo = 'PI-1'"), "0");
}

TEST_P(PostingDialogsTest, TheBatchPostChecksItsRangesAndThePreviousClosingRate) {
  if (!Ready()) return;
  const std::string open = "  window \"AP Post to GL\"\n";
  EXPECT_EQ(
      Play(&torva::APPRE_BATCHPOST,
           open +
               "    expect ?LOC:FromDate \"01-02-2026\"\n    expect ?LOC:ToDate \"28-02-2026\"\n"
               "    expect ?LOC:FromNo \"0\"\n    expect ?LOC:ToNo \"Z\"\n"
               "    set ?LOC:FromDate \"05-03-2026\"\n"
               "    message \"Warning\" \"From Date must be between 01-02-2026 and 28-02-2026\"\n"
               "    expect ?LOC:FromDate \"01-02-2026\"\n"
               "    set ?LOC:ToNo \"\"\n    set ?LOC:BatchDescription \"Clerks' batch\"\n"
               "    press ?OK\n    expect ?LOC:ToNo focused\n"
               "    set ?LOC:ToNo \"A\"\n    set ?LOC:FromNo \"B\"\n    press ?OK\n"
               "    message \"Warning\" \"To No must be greater than or equal with From No\"\n"
               "    set ?LOC:FromNo \"0\"\n"
               "    press ?Cancel\n"),
      std::vector<std::string>{});
  ASSERT_TRUE(
      ledgertest::Execute(*db_, "UPDATE {PXPeriod} SET {ClosingRateID} = 0 WHERE {PeriodID} = 1"));
  // The opening-balance period 1 has no closing rate: posting in 2 is refused, unposting is not.
  EXPECT_EQ(Play(&torva::APPRE_BATCHPOST,
                 open + "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n"
                        "    message \"Warning\" \"There is no closing rate in previous period.\"\n"
                        "    press ?Cancel\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Play(&torva::APPRE_BATCHUNPOST,
                 "  window \"AP Unpost from GL\"\n    press ?OK\n"
                 "    message \"AP Unpost from GL\" \"0 Journal(s) unposted successfully.|0 "
                 "Journal(s) failed to be unposted.\"\n"),
            std::vector<std::string>{});
}

TORVA_FOR_EACH_ENGINE(PostingDialogsTest);

}  // namespace
