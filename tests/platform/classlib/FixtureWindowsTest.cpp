// The list, form and lookup fixtures played end to end through the scripted driver on a
// fresh database: what the user sees, what ends up in the tables, what was sent.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "fixtures/FixtureRecords.h"
#include "fixtures/FixtureWindows.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/records/Schema.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/ScriptedDriver.h"
#include "platform/runtime/Window.h"
#include "tests/support/Engines.h"
#include "tests/support/ScriptPlayer.h"

namespace {

using classlib::FileManager;
using fixtures::FXI;
using fixtures::FXK;
using Strings = std::vector<std::string>;

class FixtureWindowsTest : public ::testing::TestWithParam<server::Engine> {
 protected:
  void SetUp() override {
    TORVA_REQUIRE_ENGINE(GetParam());
    database_ = std::make_unique<server::TemporaryDatabase>(GetParam(), &records::CreateSchema);
    fixtures::FixtureRights() = 0xF;
    for (auto [kind, name] :
         {std::pair{1, "Goods"}, {2, "Service"}, {3, "Asset"}, {99, "System"}}) {
      AddKind(kind, name);
    }
    AddItem("A1", "Apples", 1);
    AddItem("B2", "Bolts", 1);
    AddItem("C3", "Cleaning", 2);
  }
  void TearDown() override { runtime::GlobalRequest() = runtime::GlobalResponse() = 0; }

  static void AddKind(int kind, const char* name) {
    FileManager& file = FileManager::ForFile("FIXTUREKIND");
    file.PrimeRecord();
    FXK().Kind = static_cast<core::SHORT>(kind);
    FXK().Name = name;
    ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
  }
  static void AddItem(const char* code, const char* description, int kind) {
    FileManager& file = FileManager::ForFile("FIXTUREITEM");
    file.PrimeRecord();
    FXI().Code = code;
    FXI().Description = description;
    FXI().Kind = static_cast<core::SHORT>(kind);
    ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
  }
  // The item as stored, or nothing.
  static std::optional<fixtures::FixtureItem> Stored(const char* code) {
    FileManager& file = FileManager::ForFile("FIXTUREITEM");
    FXI().Code = code;
    if (file.TryFetch("PK") != 0) return std::nullopt;
    return FXI();
  }

  // Plays the script over the procedure; the failures, the play's end included.
  Strings Play(const char* text, void (*procedure)(), int request = 0) {
    driver_.reset();
    driver_ = std::make_unique<testsupport::ScriptPlayer>(text);
    return driver_->Play(procedure, request);
  }

  std::unique_ptr<server::TemporaryDatabase> database_;
  std::unique_ptr<testsupport::ScriptPlayer> driver_;
};

TEST_P(FixtureWindowsTest, TheListShowsTheRowsInKeyOrderAndTheCountSent) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  expect ?List rows 3
  expect ?List row 1 "A1" "Apples" "1"
  expect ?List row 3 "C3" "Cleaning" "2"
  expect ?List selected 1
  expect ?ItemCount "3 items"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(driver_->Sql(), Strings{"select count(*) from DBA.FixtureItem"});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(FixtureWindowsTest, AnInsertThroughTheFormSelectsTheNewRow) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  press ?Insert
window "Record Will Be Added"
  expect ?FXI:Kind "1"
  expect ?LOC:KindName "Goods"
  set ?FXI:Code "B1"
  set ?FXI:Description "Brackets"
  set ?FXI:Price "12.5"
  press ?OK
window "Fixture Items"
  expect ?List rows 4
  expect ?List selected 2
  expect ?List row 2 "B1" "Brackets" "1"
  expect ?ItemCount "4 items"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  auto stored = Stored("B1");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Description, "Brackets");
  EXPECT_EQ(core::Decimal(stored->Price), *core::Decimal::Parse("12.50"));
}

TEST_P(FixtureWindowsTest, AChangeKeepsTheSameRowSelected) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  doubleclick ?List 2
window "Record Will Be Changed"
  expect ?FXI:Code "B2"
  expect ?FXI:Code readonly
  set ?FXI:Description "Washers"
  press ?OK
window "Fixture Items"
  expect ?List selected 2
  expect ?List row 2 "B2" "Washers" "1"
  choose ?List 3
  press ?Change
window "Record Will Be Changed"
  set ?FXI:Description "Changed but cancelled"
  press ?Cancel
window "Fixture Items"
  expect ?List selected 3
  expect ?List row 3 "C3" "Cleaning" "2"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(Stored("B2")->Description, "Washers");
  EXPECT_EQ(Stored("C3")->Description, "Cleaning");
}

TEST_P(FixtureWindowsTest, ADeleteAsksFirst) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  press ?Delete
  message "Confirm Delete" "Are you sure you want to delete this record?" -> No
  expect ?List rows 3
  key Delete ?List
  message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
  expect ?List rows 2
  expect ?List row 1 "B2" "Bolts" "1"
  expect ?List selected 1
  expect ?ItemCount "2 items"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_FALSE(Stored("A1"));
  EXPECT_TRUE(Stored("B2"));
}

TEST_P(FixtureWindowsTest, TheLookupOfAnUnknownKindFillsTheFieldOrKeepsTheFocusThere) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  press ?Change
window "Record Will Be Changed"
  set ?FXI:Kind "7"
window "Select a Fixture Kind"
  expect ?List rows 4
  choose ?List "Service"
  press ?Select
window "Record Will Be Changed"
  expect ?FXI:Kind "2"
  expect ?LOC:KindName "Service"
  set ?FXI:Kind "8"
window "Select a Fixture Kind"
  press ?Close
window "Record Will Be Changed"
  expect ?FXI:Kind "8"
  press ?Cancel
window "Fixture Items"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(Stored("A1")->Kind, 1);
}

TEST_P(FixtureWindowsTest, TheLookupAnswersOneWithTheRowInTheBufferOrTwoOnExit) {
  EXPECT_EQ(Play(R"(
window "Select a Fixture Kind"
  tab ?Sheet "FXK:Name_"
  expect ?List row 1 "3" "Asset"
  key S ?List
  expect ?List selected 3
  tab ?Sheet "FXK:PK"
  key 9 ?List
  expect ?List selected 4
  press ?Select
)",
                 fixtures::SelectFixtureKind, runtime::kSelectRecord),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(FXK().Kind, 99);
  EXPECT_EQ(FXK().Name, "System");

  EXPECT_EQ(Play("window \"Select a Fixture Kind\"\n  press ?Close", fixtures::SelectFixtureKind,
                 runtime::kSelectRecord),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  // Opened for anything but selection, it is a plain list without Select; Exit answers 1.
  EXPECT_EQ(Play("window \"Select a Fixture Kind\"\n  expect ?Select hidden\n  press ?Close",
                 fixtures::SelectFixtureKind),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

TEST_P(FixtureWindowsTest, AViewedRowCallsNoLookupAndClosesOnOk) {
  FXI().Code = "A1";
  ASSERT_EQ(FileManager::ForFile("FIXTUREITEM").Fetch("PK"), 0);
  EXPECT_EQ(Play(R"(
window "View Record"
  expect ?FXI:Description "Apples"
  press ?CallLookup
  set ?FXI:Description "Not saved"
  press ?OK
)",
                 fixtures::FixtureItemForm, runtime::kViewRecord),
            Strings{});
  EXPECT_EQ(driver_->Windows().size(), 1u);
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(Stored("A1")->Description, "Apples");
}

TEST_P(FixtureWindowsTest, TheDropListOffersTheFilteredKindsByNameAndWritesTheChoice) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  press ?Insert
window "Record Will Be Added"
  expect ?LOC:KindName rows 3
  set ?LOC:KindName "Service"
  expect ?FXI:Kind "2"
  set ?FXI:Code "D4"
  press ?OK
window "Fixture Items"
  expect ?List row 4 "D4" "" "2"
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(Stored("D4")->Kind, 2);
}

TEST_P(FixtureWindowsTest, AnAcceptedEventOnAButtonDisabledForTheRightsIsDropped) {
  fixtures::FixtureRights() = 0xF & ~(1 << 2);  // no Change
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  expect ?Change disabled
  doubleclick ?List 2
  key Enter ?List
  toolbar Change
  expect ?List selected 2
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(driver_->Windows().size(), 1u);
}

TEST_P(FixtureWindowsTest, WithoutTheAccessRightTheListDoesNotOpen) {
  fixtures::FixtureRights() = 0xE;
  EXPECT_EQ(Play(R"(message "Warning" "Access denied !|You may not open the item list.")",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_TRUE(driver_->Windows().empty());
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(FixtureWindowsTest, EventRefreshPostedFromAnotherThreadReloadsTheList) {
  auto script = runtime::Script::Parse(R"(
window "Fixture Items"
  expect ?List rows 3
  wait
  expect ?List rows 4
  expect ?List row 4 "D4" "Drills" "3"
  expect ?ItemCount "4 items"
  close
)");
  ASSERT_TRUE(script.Ok());
  runtime::ScriptedDriver driver(std::move(script).Value());
  std::promise<void> waiting;
  driver.SetLog([&](const std::string& line) {
    if (line.find(": wait") != std::string::npos) waiting.set_value();
  });
  // Another user adds a row, then the list is told to reload.
  std::thread other([&] {
    waiting.get_future().wait();
    AddItem("D4", "Drills", 3);
    auto list = runtime::FindOpenWindow("Fixture Items");
    ASSERT_TRUE(list);
    list->Post(runtime::event::kBrowseRefresh);
  });
  runtime::DriverScope scope(driver);
  try {
    fixtures::FixtureItems();
  } catch (const runtime::ScriptAbort&) {
  }
  other.join();
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(FixtureWindowsTest, TheToolbarSavesTheRowAndOpensTheNext) {
  EXPECT_EQ(Play(R"(
window "Fixture Items"
  press ?Change
window "Record Will Be Changed"
  set ?FXI:Description "Green apples"
  toolbar Down
window "Record Will Be Changed"
  expect ?FXI:Code "B2"
  press ?Cancel
window "Fixture Items"
  expect ?List selected 2
  close
)",
                 fixtures::FixtureItems),
            Strings{});
  EXPECT_EQ(Stored("A1")->Description, "Green apples");
}

TEST_P(FixtureWindowsTest, AnUnexpectedWindowFailsNamingItAndWhatWasExpected) {
  EXPECT_EQ(
      Play(R"(
window "Fixture Items"
  press ?Insert
window "Fixture Items"
  close
)",
           fixtures::FixtureItems),
      (Strings{"unexpected window \"Record Will Be Added\" (fixture$items P1$QUICKWINDOW): the "
               "script expects window \"Fixture Items\" (line 5)",
               "line 5: step not reached: window \"Fixture Items\": close"}));
  EXPECT_FALSE(runtime::FindOpenWindow("Fixture Items"));
}

TORVA_FOR_EACH_ENGINE(FixtureWindowsTest);

}  // namespace
