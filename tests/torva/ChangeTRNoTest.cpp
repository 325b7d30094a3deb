// The change of a document's number through the scripted driver on each engine: the
// document and the rows that refer to it renumbered and the header read again, a number
// in use refused, a failed renumbering that leaves every number as it was, and the
// checks before anything is sent.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "torva/numbering/NumberingWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

const char kDuplicateTest[] = "Select 1 where exists(Select * from DBA.RPTransHdr where trno='";

class ChangeTRNoTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    AddDocument("S1", 1, "PI-001", 1);
    AddDocument("S1", 2, "PR-001", 2, "PI-001");  // a return of the invoice's goods
    AddDocument("S2", 3, "PI-002", 1);
    AddDocument("S1", 4, "CN-001", 11);
  }

  void AddDocument(const std::string& site, int sys, const std::string& number, int kind,
                   const std::string& invoice = "") {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, FromInvoiceNo) values ('" +
        site + "', " + std::to_string(sys) + ", '" + number + "', " + std::to_string(kind) +
        ", '" + invoice + "')");
  }
  // The list's current row, as the calling list leaves it in the header buffer.
  static void Hold(const std::string& site, int sys) {
    quarn::RPT().SiteID = site;
    quarn::RPT().Sys = sys;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }
  static std::string Numbers() {
    return Rows("select SiteID, Sys, TrNo, FromInvoiceNo from DBA.RPTransHdr order by 1, 2");
  }
  // The dialog played on the header held, with the SQL it sent recorded.
  static std::vector<std::string> Play(Player& player) {
    player.Play(&torva::CHANGETRNO_AP);
    return player.Sql();
  }
};

TEST_P(ChangeTRNoTest, TheDocumentAndItsReferencesTakeTheNewNumber) {
  Hold("S1", 1);
  Player player(
      "window \"Change TRNo\"\n"
      "  expect ?RPT:TrNo \"PI-001\"\n"
      "  expect ?LOC:NEWTRNO \"\"\n"
      "  set ?LOC:NEWTRNO \"PI-900\"\n"
      "  press ?OK\n");
  Strings sent = Play(player);
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(sent, (Strings{std::string(kDuplicateTest) + "PI-900')",
                           "NoResultCall DBA.RPChangeTRNo('PI-001','PI-900',1,'ANN')"}));
  EXPECT_EQ(Numbers(), "S1|1|PI-900|;S1|2|PR-001|PI-900;S1|4|CN-001|;S2|3|PI-002|");
  // The header is read again: the number and the change stamp the database wrote.
  EXPECT_EQ(quarn::RPT().TrNo, "PI-900");
  EXPECT_EQ(quarn::RPT().Changed_by, "ANN");
  EXPECT_EQ(quarn::RPT().Sys, 1);
}

TEST_P(ChangeTRNoTest, ANumberThatAnyDocumentCarriesIsRefused) {
  struct Case {
    const char* what;
    const char* number;
  };
  const Case cases[] = {
      {"the document's own number", "PI-001"},
      {"a document of another site", "PI-002"},
      {"a document of another kind", "CN-001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold("S1", 1);
    Player player(
        "window \"Change TRNo\"\n"
        "  set ?LOC:NEWTRNO \"" + std::string(c.number) + "\"\n"
        "  press ?OK\n"
        "  message \"Change No\" \"Duplicate number exists\"\n"
        "  expect ?LOC:NEWTRNO \"" + c.number + "\"\n"
        "  press ?Cancel\n");
    Strings sent = Play(player);
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(player.icons, Strings{"Exclamation"});
    EXPECT_EQ(sent, Strings{std::string(kDuplicateTest) + c.number + "')"});
    EXPECT_EQ(Numbers(), "S1|1|PI-001|;S1|2|PR-001|PI-001;S1|4|CN-001|;S2|3|PI-002|");
  }
}

TEST_P(ChangeTRNoTest, AFailedRenumberingLeavesEveryNumberAsItWas) {
  // Two invoices of one number: the rows that name it could not be told apart, so the
  // database refuses to renumber either.
  AddDocument("S2", 5, "PI-001", 1);
  Hold("S1", 1);
  Player player(
      "window \"Change TRNo\"\n"
      "  set ?LOC:NEWTRNO \"PI-900\"\n"
      "  press ?OK\n"
      "  message \"File Error\" \"RPChangeTRNo: 2 documents carry number PI-001 of kind 1\"\n");
  Strings sent = Play(player);
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(Numbers(),
            "S1|1|PI-001|;S1|2|PR-001|PI-001;S1|4|CN-001|;S2|3|PI-002|;S2|5|PI-001|");
  EXPECT_EQ(quarn::RPT().TrNo, "PI-001") << "the header keeps the number the database holds";
  EXPECT_EQ(quarn::RPT().Sys, 1);
}

TEST_P(ChangeTRNoTest, NothingIsSentBeforeTheChecksPass) {
  // An empty number only moves the focus back to it.
  Hold("S1", 1);
  Player empty(
      "window \"Change TRNo\"\n"
      "  focus ?OK\n"
      "  press ?OK\n"
      "  press ?Cancel\n");
  EXPECT_EQ(Play(empty), Strings{});
  EXPECT_EQ(empty.Finish(), Strings{});

  // A header that is gone meanwhile keeps the dialog open without a word.
  Hold("S1", 4);
  Sql("delete from DBA.RPTransHdr where Sys = 4");
  Player gone(
      "window \"Change TRNo\"\n"
      "  set ?LOC:NEWTRNO \"CN-900\"\n"
      "  press ?OK\n"
      "  close\n");
  EXPECT_EQ(Play(gone), Strings{});
  EXPECT_EQ(gone.Finish(), Strings{});
}

TEST_P(ChangeTRNoTest, ANumberWithAQuoteAndFifteenCharactersGoesAsTyped) {
  Hold("S2", 3);
  Player player(
      "window \"Change TRNo\"\n"
      "  set ?LOC:NEWTRNO \"O'NEIL-2024-001\"\n"
      "  press ?OK\n");
  Strings sent = Play(player);
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(sent, (Strings{std::string(kDuplicateTest) + "O''NEIL-2024-001')",
                           "NoResultCall DBA.RPChangeTRNo('PI-002','O''NEIL-2024-001',1,'ANN')"}));
  EXPECT_EQ(quarn::RPT().TrNo, "O'NEIL-2024-001");
}

TORVA_FOR_EACH_ENGINE(ChangeTRNoTest);

}  // namespace
