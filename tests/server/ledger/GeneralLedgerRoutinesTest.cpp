// The ledger's stand-in posting the AP journals: one journal or a batch posted with the
// login and the moment, unposted again unless it books unrealised exchange differences;
// once the ledger has posted a document's journal the document cannot be unposted.

#include <gtest/gtest.h>

#include <string>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

// Every test starts with two posted documents whose journals, PI-1 and PI-2, the ledger has not
// posted yet. A document being posted and its journal being posted are separate states, and these
// tests are about the second.
class GeneralLedgerRoutinesTest : public LedgerTest {
 protected:
  void SetUp() override {
    // The base set-up must run first, because Ready(), Add and Post depend on it.
    LedgerTest::SetUp();
    // Returning here does not stop the test body from running, which is why each test asks Ready()
    // again.
    if (!Ready()) return;
    for (long long sys : {1, 2}) {
      Add({.sys = sys, .trNo = "PI-" + std::to_string(sys), .kind = 1, .net = D("100"),
           .lines = {{"ITEM1", D("100")}}});
      // A fatal failure during set-up keeps the test body from running, so no test works with a
      // missing journal.
      ASSERT_TRUE(Post(sys));
    }
  }
  // The arguments are joined into the statement between quotes, so the first one must not contain
  // a quote itself. The login comes last in each routine called here.
  server::Status Call(const std::string& routine, const std::string& first) {
    return server::PassThrough::Execute("NoResultCall DBA." + routine + "('" + first + "','" +
                                        Login("BOOKKEEPER") + "')");
  }
  // Packs the state into one string, such as "1|BOOKKEEPER|dated", or "0||no date" for a journal
  // nobody has posted. The moment itself differs from run to run, so only its presence is
  // reported.
  std::string State(const std::string& journal) {
    auto row = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {Posted}, {PostedBy}, {PostDate} IS NULL FROM "
                                     "{GLTRHdr} WHERE {JournalNo} = ?"),
        std::vector<SqlValue>{SqlValue::Text(journal)});
    // A query that fails gives "none" as well, the same as a journal that is not there.
    if (!row || row->rows.empty()) return "none";
    // The login is trimmed so that padding in the column does not matter to the comparison.
    return row->rows[0][0].AsText() + "|" + std::string(core::Trim(row->rows[0][1].AsText())) +
           "|" + (row->rows[0][2].AsInteger() ? "no date" : "dated");
  }
};

// Follows one journal through its life: posted, refused a second posting, protecting its document
// from unposting, unposted, and finally removed together with the document's posting.
TEST_P(GeneralLedgerRoutinesTest, AJournalIsPostedAndUnpostedByTheLedger) {
  if (!Ready()) return;
  ASSERT_TRUE(Call("GL_PostJournal", "PI-1"));
  EXPECT_EQ(State("PI-1"), "1|BOOKKEEPER|dated");
  // The other journal is untouched, so the routine posts by number and not the whole batch.
  EXPECT_EQ(State("PI-2"), "0||no date");
  server::Status again = Call("GL_PostJournal", "PI-1");
  EXPECT_EQ(again.Message(), "Journal PI-1 is posted already");

  server::Status unpost = Unpost(1);
  EXPECT_EQ(unpost.Message(),
            "Error : Cannot unpost because computer generated journal in G/L has been posted.");
  // The refusal leaves the document posted, in step with the journal that still exists.
  EXPECT_EQ(Posted(1), 1);

  // The ledger has to release the journal before the document can be unposted; this also clears
  // the login and the date.
  ASSERT_TRUE(Call("GL_UnpostJournal", "PI-1"));
  EXPECT_EQ(State("PI-1"), "0||no date");
  EXPECT_TRUE(Unpost(1));
  // Unposting the document deletes its journal; it is not kept as an unposted one.
  EXPECT_EQ(State("PI-1"), "none");
}

TEST_P(GeneralLedgerRoutinesTest, EachRefusalSaysWhyAndChangesNothing) {
  if (!Ready()) return;
  // Inserted as posted, so that unposting it can be refused only for its type UFX and not because
  // it is unposted. No login or date is given, hence the "1||no date" expected at the end.
  ASSERT_TRUE(Insert(*db_, "GLTRHdr",
                     {{"JournalNo", SqlValue::Text("UFX-1")}, {"JournalType", SqlValue::Text("UFX")},
                      {"PeriodID", SqlValue::Integer(2)}, {"EntityID", SqlValue::Text(kEntity)},
                      {"Posted", SqlValue::Integer(1)}, {"BatchID", SqlValue::Text(kSystemBatch)}}));
  struct Case {
    const char* routine;
    const char* argument;
    const char* message;
  } const cases[] = {
      {"GL_PostJournal", "NONE", "There is no journal NONE"},
      {"GL_UnpostJournal", "NONE", "There is no journal NONE"},
      {"GL_UnpostJournal", "PI-2", "Journal PI-2 is not posted"},
      {"GL_UnpostJournal", "UFX-1",
       "Journal UFX-1 books unrealised exchange differences; only their calculation replaces it"},
      {"GL_PostBatch", "NOBATCH", "There is no batch NOBATCH"},
  };
  for (const Case& c : cases) {
    server::Status refused = Call(c.routine, c.argument);
    EXPECT_FALSE(refused) << c.routine << " " << c.argument;
    EXPECT_EQ(refused.Message(), c.message) << c.routine << " " << c.argument;
  }
  // None of the refused calls may leave a trace, neither a cleared flag nor a login or date.
  EXPECT_EQ(State("UFX-1"), "1||no date");
  EXPECT_EQ(State("PI-2"), "0||no date");
}

TEST_P(GeneralLedgerRoutinesTest, ABatchIsPostedWholeAndCountsWhatItPosted) {
  if (!Ready()) return;
  // With PI-1 posted beforehand, the batch has one journal left. The expected count is therefore
  // 1, not 2: journals posted already are skipped without an error.
  ASSERT_TRUE(Call("GL_PostJournal", "PI-1"));
  // A select is used here because the routine's return value is wanted, which Call does not hand
  // back.
  EXPECT_EQ(testsupport::PassThroughRows("select DBA.GL_PostBatch('" + std::string(kBatch) + "','" +
                                         Login("BOOKKEEPER") + "')"),
            "1");
  EXPECT_EQ(State("PI-2"), "1|BOOKKEEPER|dated");
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr} WHERE {Posted} = 0").AsInteger(), 0);
}

// This instantiates the suite; without it none of the tests above would run.
TORVA_FOR_EACH_ENGINE(GeneralLedgerRoutinesTest);

}  // namespace
}  // namespace ledgertest
