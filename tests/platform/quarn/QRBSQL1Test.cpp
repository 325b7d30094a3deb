#include <chrono>
#include <thread>

#include "ItemFixture.h"
#include "QuarnTest.h"
#include "tests/support/ScriptPlayer.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace {

using quarntest::ItemList;
using quarntest::ItemListLast;
using quarntest::ItemListOptions;
using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

// On another user's thread: until the test's item list is open, at most two minutes (a
// loaded machine may take long to open it).
void WaitForTheItemList() {
  auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (quarntest::ItemListsOpened() == 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The other user's change, posted to the open list; a list no longer open is told nothing.
void Tell(int event) {
  if (auto list = runtime::FindOpenWindow("Quarn Items")) list->Post(event);
}

class QRBSQL1Test : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    quarntest::QuarnTest::SetUp();
    if (!Ready()) return;
    // What the item lists were told, counted and kept belongs to one test: a thread of a
    // test waits for its own list's opening.
    ItemListOptions() = {};
    ItemListLast() = {};
    quarntest::ItemListsOpened() = 0;
    runtime::GlobalRequest() = 0;
    Sql("insert into DBA.QuarnGroup (GroupID, Name) values (1, 'Alpha')");
    Sql("insert into DBA.QuarnGroup (GroupID, Name) values (2, 'Beta')");
    for (const char* row :
         {"('A1', 'Apples', 2, 10, 1, '2024-03-01', 'n1')",
          "('B2', 'Bolts', 1, 3.5, 2, '2024-02-10', 'n2')",
          "('C3', 'Cables', 1, 7.25, 0, null, 'n3')",
          "('D4', 'Drills', 3, 120, 1, '2024-01-05', 'n4')",
          "('E5', 'Eggs', 2, 1.1, 9, '2024-03-15', 'n5')", "('F6', 'Files', 1, 4, 2, null, 'n6')",
          "('G7', 'Gears', 3, 55, 1, '2024-02-28', 'n7')",
          "('H8', 'Hoses', 2, 19.99, 0, '2024-03-01', 'n8')"}) {
      Sql(std::string("insert into DBA.QuarnItem (Code, Description, Kind, Amount, GroupID, "
                      "Added, Note) values ") +
          row);
    }
  }

  // The list's rows in order, as "expect" lines of their first column.
  static std::string Rows(const Strings& codes) {
    std::string lines = "  expect ?List rows " + std::to_string(codes.size()) + "\n";
    for (size_t i = 0; i < codes.size(); ++i) {
      lines += "  expect ?List row " + std::to_string(i + 1) + " \"" + codes[i] + "\"\n";
    }
    return lines;
  }

  static std::string SortBy(const std::string& choice) {
    return "  set ?SortList \"" + choice + "\"\n  press ?SortButton\n";
  }
};

TEST_P(QRBSQL1Test, TheListComesInEachOrderAndASecondClickReversesIt) {
  ItemListOptions().pageRows = 10;
  std::string script =
      "window \"Quarn Items\"\n" + Rows({"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8"}) +
      SortBy("Description") + Rows({"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8"}) +
      SortBy("Kind") + Rows({"B2", "C3", "F6", "A1", "E5", "H8", "D4", "G7"}) + SortBy("Kind") +
      Rows({"G7", "D4", "H8", "E5", "A1", "F6", "C3", "B2"}) + SortBy("Group") +
      Rows({"C3", "E5", "H8", "A1", "D4", "G7", "B2", "F6"}) + SortBy("Group") +
      Rows({"F6", "B2", "G7", "D4", "A1", "H8", "E5", "C3"}) + SortBy("Added") +
      Rows({"C3", "F6", "D4", "B2", "G7", "A1", "H8", "E5"}) +
      "  expect ?List row 6 \"A1\" \"Apples\" \"2\" \"10.00\" \"Alpha\" "
      "\"01-03-2024\"\n" +
      SortBy("Nothing") + Rows({"C3", "F6", "D4", "B2", "G7", "A1", "H8", "E5"}) + "  close\n";
  Player player(script);
  ItemList();
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(ItemListLast().sqlName, "QIT.\"Kind\"");
}

TEST_P(QRBSQL1Test, OnlyTheRowsTheListShowsAreFetchedAndTheNextPageOnScrolling) {
  ItemListOptions().pageRows = 3;
  Player player("window \"Quarn Items\"\n" + Rows({"A1", "B2", "C3"}) +
                "  key Down ?List\n  key Down ?List\n  expect ?List selected 3\n"
                "  key Down ?List\n" +
                Rows({"A1", "B2", "C3", "D4", "E5", "F6"}) +
                "  expect ?List selected 4\n  key PageDown ?List\n  expect ?List selected 7\n" +
                Rows({"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8"}) + "  key Home ?List\n" +
                Rows({"A1", "B2", "C3"}) + "  key End ?List\n" + Rows({"F6", "G7", "H8"}) +
                "  expect ?List selected 3\n  key Up ?List\n  key Up ?List\n  key Up ?List\n" +
                Rows({"C3", "D4", "E5", "F6", "G7", "H8"}) +
                "  expect ?List selected 3\n  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  // 3 + 3 + 2 on the way down, 3 again from the top, 3 from the end and 3 above them.
  EXPECT_EQ(ItemListLast().rowsFetched, 17u);
}

// What a desktop user does with the mouse: a click on a column's header sorts the whole
// list on the server (a second click reverses it), and scrolling past the last row shown
// reads the next page.
TEST_P(QRBSQL1Test, HeaderClicksSortAndScrollingReadsTheNextPage) {
  ItemListOptions().pageRows = 3;
  Player player("window \"Quarn Items\"\n" + Rows({"A1", "B2", "C3"}) +
                "  scroll ?List pagedown\n" + Rows({"A1", "B2", "C3", "D4", "E5", "F6"}) +
                "  header ?List 1\n" + Rows({"H8", "G7", "F6"}) + "  header ?List 1\n" +
                Rows({"A1", "B2", "C3"}) + "  scroll ?List bottom\n" + Rows({"F6", "G7", "H8"}) +
                "  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, PagesFollowAnOrderWithNullsAndAReversedOne) {
  ItemListOptions().pageRows = 2;
  Player player("window \"Quarn Items\"\n" + SortBy("Group") + Rows({"C3", "E5"}) +
                "  key PageDown ?List\n  key PageDown ?List\n  key PageDown ?List\n"
                "  key PageDown ?List\n" +
                Rows({"C3", "E5", "H8", "A1", "D4", "G7", "B2", "F6"}) + SortBy("Group") +
                Rows({"F6", "B2"}) + "  key End ?List\n" + Rows({"E5", "C3"}) +
                "  key PageUp ?List\n  key PageUp ?List\n  key PageUp ?List\n" +
                Rows({"F6", "B2", "G7", "D4", "A1", "H8", "E5", "C3"}) + SortBy("Added") +
                "  key PageDown ?List\n  key PageDown ?List\n  key PageDown ?List\n" +
                Rows({"C3", "F6", "D4", "B2", "G7", "A1", "H8", "E5"}) + "  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, TheLocatorJumpsToTheFirstRowThatReachesTheText) {
  ItemListOptions().pageRows = 3;
  Player player(
      "window \"Quarn Items\"\n"
      "  set ?LOC:Locator \"D\"\n" +
      Rows({"D4", "E5", "F6"}) + "  expect ?List selected 1\n  key Up ?List\n" +
      Rows({"A1", "B2", "C3", "D4", "E5", "F6"}) +
      "  expect ?List selected 3\n"
      "  set ?LOC:Locator \"zz\"\n" +
      Rows({"F6", "G7", "H8"}) + "  expect ?List selected 3\n" + SortBy("Kind") +
      "  expect ?LOC:Locator \"\"\n"
      "  set ?LOC:Locator \"2\"\n" +
      Rows({"A1", "E5", "H8"}) + SortBy("Kind") + "  set ?LOC:Locator \"2\"\n" +
      Rows({"H8", "E5", "A1"}) + SortBy("Added") + "  set ?LOC:Locator \"2024-02-28\"\n" +
      Rows({"G7", "A1", "H8"}) + "  set ?LOC:Locator \"15-03-2024\"\n" + Rows({"E5"}) +
      "  press ?ClearLocator\n" + Rows({"C3", "F6", "D4"}) + "  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, TheGlobalFilterAndTheWhereClauseBothApply) {
  ItemListOptions().pageRows = 10;
  ItemListOptions().globalFilter = "QIT.\"Kind\" <> 3 and isnull(QGR.\"Name\", '') <> 'Beta'";
  ItemListOptions().whereClause = "QIT.\"Description\" <> 'Eggs'";
  Player player("window \"Quarn Items\"\n" + Rows({"A1", "C3", "H8"}) + "  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(ItemListLast().foundCalls, 1);
}

TEST_P(QRBSQL1Test, AnInnerJoinDropsTheRowsWithoutAGroup) {
  ItemListOptions().pageRows = 10;
  ItemListOptions().joinType = 1;
  Player player("window \"Quarn Items\"\n" + Rows({"A1", "B2", "D4", "F6", "G7"}) + "  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, AfterACompletedChangeTheSameRowNumberStaysSelected) {
  ItemListOptions().pageRows = 3;
  ItemListOptions().sortColumn = 2;  // by description, so that the changed row moves
  Player player(
      "window \"Quarn Items\"\n"
      "  key Down ?List\n  key Down ?List\n  key Down ?List\n"
      "  choose ?List \"B2\"\n  press ?Change\n"
      "window \"Update Quarn Item\"\n"
      "  set ?QIT:Description \"Zebra\"\n  press ?OK\n"
      "window \"Quarn Items\"\n" +
      Rows({"A1", "C3", "D4", "E5", "F6", "G7"}) + "  expect ?List selected 2\n" +
      "  press ?Change\n"
      "window \"Update Quarn Item\"\n"
      "  set ?QIT:Description \"Anything\"\n  press ?Cancel\n"
      "window \"Quarn Items\"\n" +
      Rows({"A1", "C3", "D4", "E5", "F6", "G7"}) +
      "  expect ?List row 2 \"C3\" \"Cables\"\n  expect ?List selected 2\n  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(quarntest::QIT().Code, "C3") << "the buffer is kept on the selected row";
  auto moved =
      server::PassThrough::Query("select Description, Note from DBA.QuarnItem where Code = 'B2'");
  ASSERT_TRUE(moved) << moved.Error();
  EXPECT_EQ(moved->rows[0][0].AsText(), "Zebra");
  EXPECT_EQ(moved->rows[0][1].AsText(), "n2") << "the form wrote the whole record";
}

TEST_P(QRBSQL1Test, AnInsertedRowIsSelectedAndADeletedOneLeavesItsPlace) {
  ItemListOptions().pageRows = 3;
  Player player(
      "window \"Quarn Items\"\n"
      "  press ?Insert\n"
      "window \"Update Quarn Item\"\n"
      "  set ?QIT:Code \"F7\"\n  set ?QIT:Description \"Funnels\"\n  press ?OK\n"
      "window \"Quarn Items\"\n"
      "  expect ?List row 1 \"F7\" \"Funnels\"\n  expect ?List selected 1\n"
      "  key Down ?List\n  key Delete ?List\n"
      "  expect ?List row 2 \"H8\"\n  expect ?List selected 2\n  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  auto rows =
      server::PassThrough::Query("select Code from DBA.QuarnItem where Code in ('F7', 'G7')");
  ASSERT_TRUE(rows) << rows.Error();
  ASSERT_EQ(rows->rows.size(), 1u);
  EXPECT_EQ(rows->rows[0][0].AsText(), "F7");
}

TEST_P(QRBSQL1Test, TheRowRefreshShowsTheSelectedRowAsTheTableNowHoldsIt) {
  ItemListOptions().pageRows = 3;
  Player player(
      "window \"Quarn Items\"\n  choose ?List 2\n  wait\n  press ?Refresh\n"
      "  expect ?List row 2 \"B2\" \"Brass bolts\" \"7\"\n  expect ?List selected 2\n"
      "  expect ?List row 3 \"C3\" \"Cables\"\n  close\n");
  std::jthread other([] {
    WaitForTheItemList();
    server::Status s = server::PassThrough::Execute(
        "update DBA.QuarnItem set Description = 'Brass bolts', Kind = 7 where Code in ('B2', "
        "'C3')");
    EXPECT_TRUE(s) << s.Message();
    server::Database::CloseThisThread();
    // Tells the list's user that the rows changed meanwhile.
    Tell(runtime::event::kTimer);
  });
  ItemList();
  other.join();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(quarntest::QIT().Description, "Brass bolts") << "the buffer holds the row as read";
}

TEST_P(QRBSQL1Test, EventBrowseRefreshReloadsTheList) {
  ItemListOptions().pageRows = 10;
  Player player("window \"Quarn Items\"\n  choose ?List \"C3\"\n  wait\n" +
                Rows({"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8", "J9"}) +
                "  expect ?List selected 3\n  close\n");
  std::jthread other([&] {
    // Another user adds a row; the host tells the open list.
    WaitForTheItemList();
    server::Status s = server::PassThrough::Execute(
        "insert into DBA.QuarnItem (Code, Description, Kind, Amount, GroupID) values ('J9', "
        "'Jars', 1, 2, 0)");
    EXPECT_TRUE(s) << s.Message();
    server::Database::CloseThisThread();
    Tell(runtime::event::kBrowseRefresh);
  });
  ItemList();
  other.join();
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, ALookupSelectsWithTheDoubleClickAndExitAnswersCancelled) {
  ItemListOptions().fetchRecord = true;
  runtime::GlobalRequest() = runtime::kSelectRecord;
  Player player("window \"Quarn Items\"\n  expect ?Select visible\n  doubleclick ?List 3\n");
  ItemList();
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(quarntest::QIT().Code, "C3");
  EXPECT_EQ(quarntest::QIT().Note, "n3") << "the whole record, not only the select fields";
  EXPECT_EQ(player.Finish(), Strings{});

  runtime::GlobalRequest() = runtime::kSelectRecord;
  Player exit("window \"Quarn Items\"\n  choose ?List 2\n  press ?Close\n");
  ItemList();
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(exit.Finish(), Strings{});

  runtime::GlobalRequest() = 0;
  Player list("window \"Quarn Items\"\n  expect ?Select hidden\n  close\n");
  ItemList();
  EXPECT_EQ(list.Finish(), Strings{});
}

TEST_P(QRBSQL1Test, AFilterTheDatabaseRefusesIsShownAndLeavesTheListEmpty) {
  ItemListOptions().globalFilter = "QIT.\"NoSuchColumn\" = 1";
  server::Status refused = server::PassThrough::Execute(
      "select 1 from DBA.QuarnItem QIT where QIT.\"NoSuchColumn\" = 1");
  ASSERT_FALSE(refused);
  Player player("message \"File Error\" " + testsupport::Quoted(refused.Message()) +
                "\nwindow \"Quarn Items\"\n  expect ?List rows 0\n  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(ItemListLast().emptyCalls, 1);
}

TEST_P(QRBSQL1Test, TheSortIsKeptInTheIniFileWhenTheListKeepsItsLayout) {
  ItemListOptions().pageRows = 2;
  ItemListOptions().saveFormat = true;
  {
    Player player("window \"Quarn Items\"\n" + SortBy("Kind") + SortBy("Kind") + "  close\n");
    ItemList();
    EXPECT_EQ(player.Finish(), Strings{});
  }
  Player again("window \"Quarn Items\"\n" + Rows({"G7", "D4"}) + "  close\n");
  ItemList();
  EXPECT_EQ(again.Finish(), Strings{});
}

// Run after the tests above in one process, as the whole program runs.
TEST_P(QRBSQL1Test, EachTestCountsOnlyTheListsItOpens) {
  EXPECT_EQ(quarntest::ItemListsOpened(), 0);
  Player player("window \"Quarn Items\"\n  close\n");
  ItemList();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(quarntest::ItemListsOpened(), 1);
}

TORVA_FOR_EACH_ENGINE(QRBSQL1Test);

}  // namespace
