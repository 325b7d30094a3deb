// The ledger's list of the AP journals as a user works it: a journal posted from the list
// can no longer be unposted on the AP side, taken back it can; a refusal of the ledger
// (an unrealised exchange journal, a journal posted already) shows its reason and changes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/ledger/LedgerWindows.h"
#include "tests/server/ledger/LedgerTest.h"
#include "tests/support/ScriptPlayer.h"

namespace ledgertest {
namespace {

using server::SqlValue;
using Strings = std::vector<std::string>;

class APJournalListTest : public LedgerTest {
 protected:
  // Leaves documents 1 and 2 posted on the AP side with their journals PI-1 and PI-2 not yet
  // posted in the ledger, plus two journals written straight into the table. The login is set
  // first because posting from the list records it as the poster.
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CurrentLogin() = "BOOKKEEPER";
    for (long long sys : {1, 2}) {
      Add({.sys = sys,
           .trNo = "PI-" + std::to_string(sys),
           .kind = 1,
           .net = *Decimal::Parse("100"),
           .lines = {{"ITEM1", *Decimal::Parse("100")}}});
      // Posts the document, not its journal: the journal is there afterwards with Posted at 0,
      // which is the state the list starts from.
      ASSERT_TRUE(Post(sys));
    }
    // The period's unrealised exchange journal, posted as it is born; another system's
    // journal, which the list leaves out.
    ASSERT_TRUE(Insert(*db_, "GLTRHdr",
                       {{"JournalNo", SqlValue::Text("UFX-1")},
                        {"JournalType", SqlValue::Text("UFX")},
                        {"PeriodID", SqlValue::Integer(2)},
                        {"EntityID", SqlValue::Text(kEntity)},
                        {"Posted", SqlValue::Integer(1)},
                        {"SourceApp", SqlValue::Text("AP")},
                        {"SourceKind", SqlValue::Integer(92)},
                        {"BatchID", SqlValue::Text(kSystemBatch)}}));
    // Its SourceApp is CA and not AP. The table holds four journals with it, yet the script below
    // expects three rows in the list.
    ASSERT_TRUE(Insert(*db_, "GLTRHdr",
                       {{"JournalNo", SqlValue::Text("CA-1")},
                        {"JournalType", SqlValue::Text("CA")},
                        {"PeriodID", SqlValue::Integer(2)},
                        {"EntityID", SqlValue::Text(kEntity)},
                        {"SourceApp", SqlValue::Text("CA")},
                        {"BatchID", SqlValue::Text(kBatch)}}));
  }
  // Joins the posted flag and the poster, such as "1|BOOKKEEPER", or "0|" for a journal nobody has
  // posted. The trim takes off the padding of PostedBy, which would otherwise break the
  // comparison.
  std::string JournalState(const std::string& journal) {
    return Value(*db_, "SELECT {Posted} FROM {GLTRHdr} WHERE {JournalNo} = ?",
                 {SqlValue::Text(journal)})
               .AsText() +
           "|" +
           std::string(
               core::Trim(Value(*db_, "SELECT {PostedBy} FROM {GLTRHdr} WHERE {JournalNo} = ?",
                                {SqlValue::Text(journal)})
                              .AsText()));
  }
};

// Follows one journal through both sides: posted from the list, it blocks the unpost of document
// 1; taken back, it lets the same unpost through.
TEST_P(APJournalListTest, AJournalPostedFromTheListStopsTheUnpostOfItsDocument) {
  if (!Ready()) return;
  // In the row checks the fourth value turns from 0 to 1 once ?Post is pressed. The row stays
  // selected, so the second press meets the same journal and brings the refusal.
  testsupport::ScriptPlayer post(
      "window \"AP Journals\"\n"
      "  expect ?List rows 3\n"
      "  expect ?List row 1 \"PI-1\" \"10-02-2026\" \"1\" \"0\" \"100.00\" \"100.00\"\n"
      "  expect ?List row 3 \"UFX-1\"\n"
      "  choose ?List \"PI-1\"\n"
      "  press ?Post\n"
      "  expect ?List selected 1\n"
      "  expect ?List row 1 \"PI-1\" \"10-02-2026\" \"1\" \"1\" \"100.00\" \"100.00\"\n"
      "  press ?Post\n"
      "  message \"File Error\" \"Journal PI-1 is posted already\"\n"
      "  close\n");
  EXPECT_EQ(post.Play(&siblings::GLAPJOURNALS), Strings{});
  EXPECT_EQ(JournalState("PI-1"), "1|BOOKKEEPER");
  // PI-2 is unchanged, so the post took the chosen row and not the whole list.
  EXPECT_EQ(JournalState("PI-2"), "0|");

  server::Status unpost = Unpost(1);
  EXPECT_EQ(unpost.Message(),
            "Error : Cannot unpost because computer generated journal in G/L has been posted.");
  // The refused unpost must leave the document posted, besides giving its reason.
  EXPECT_EQ(Posted(1), 1);

  testsupport::ScriptPlayer takeBack(
      "window \"AP Journals\"\n"
      "  choose ?List \"PI-1\"\n"
      "  press ?Unpost\n"
      "  close\n");
  EXPECT_EQ(takeBack.Play(&siblings::GLAPJOURNALS), Strings{});
  // Taking the journal back clears the poster together with the flag.
  EXPECT_EQ(JournalState("PI-1"), "0|");
  EXPECT_TRUE(Unpost(1));
  EXPECT_EQ(Posted(1), 0);
}

// Two refusals with different reasons: UFX-1 is posted but may not be taken back by hand, while
// PI-2 could be but was never posted. After the first message the window goes on working, as the
// second choice shows.
TEST_P(APJournalListTest, AnUnrealisedExchangeJournalIsNotUnpostedAndSaysWhy) {
  if (!Ready()) return;
  testsupport::ScriptPlayer player(
      "window \"AP Journals\"\n"
      "  choose ?List \"UFX-1\"\n"
      "  press ?Unpost\n"
      "  message \"File Error\" \"Journal UFX-1 books unrealised exchange differences; only their "
      "calculation replaces it\"\n"
      "  choose ?List \"PI-2\"\n"
      "  press ?Unpost\n"
      "  message \"File Error\" \"Journal PI-2 is not posted\"\n"
      "  close\n");
  EXPECT_EQ(player.Play(&siblings::GLAPJOURNALS), Strings{});
  // Both journals are as SetUp left them. UFX-1 has no poster because its row was inserted without
  // one.
  EXPECT_EQ(JournalState("UFX-1"), "1|");
  EXPECT_EQ(JournalState("PI-2"), "0|");
}

TORVA_FOR_EACH_ENGINE(APJournalListTest);

}  // namespace
}  // namespace ledgertest
