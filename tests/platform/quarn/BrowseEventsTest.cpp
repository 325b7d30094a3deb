#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/quarn/browse/BrowseEvents.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"
#include "tests/support/ScriptPlayer.h"

namespace {

using classlib::level::kBenign;
using Player = testsupport::ScriptPlayer;
using Step = quarn::BrowseEvents::Step;
using Strings = std::vector<std::string>;

struct Listed {
  core::CSTRING<11> code;
};

// The item list's window with only the events part of a browse on it: what the events ask
// of the browse is written down, with the toolbar's buttons as the window offers them.
class EventsWindow : public classlib::WindowManager,
                     private quarn::BrowseEvents::Browse,
                     private classlib::ToolbarTarget {
 public:
  // A lookup has no update buttons; rights may disable the Change button.
  EventsWindow(bool lookup, bool mayChange) : lookup_(lookup), mayChange_(mayChange) {}

  int Init() override {
    if (int result = WindowManager::Init(); result != kBenign) return result;
    Open(window_);
    runtime::Window& w = window_;
    int list = w.Equate("?List");
    queue_.Add({"A1"});
    queue_.Add({"B2"});
    w.At(list).SetFrom(queue_);
    events_.SetManager(*this);
    events_.SetList(list);
    if (!lookup_) {
      events_.SetUpdate(w.Equate("?Insert"), runtime::key::kInsert, w.Equate("?Change"),
                        runtime::key::kMouseLeft2, w.Equate("?Delete"), runtime::key::kDelete);
    }
    events_.SetSelect(w.Equate("?Select"), runtime::key::kMouseLeft2, lookup_);
    events_.SetClose(w.Equate("?Close"), runtime::key::kEsc);
    for (int key : events_.AlertedKeys()) w.At(list).Alert(key);
    if (!mayChange_) w.At(w.Equate("?Change")).Disable();
    toolbar_.Init(w);
    AddItem(toolbar_);
    toolbar_.AddTarget(*this, list);
    return kBenign;
  }
  int TakeAccepted() override {
    if (int result = events_.TakeAccepted(); result != kBenign) return result;
    return WindowManager::TakeAccepted();
  }
  int TakeFieldEvent() override {
    if (int result = events_.TakeFieldEvent(); result != kBenign) return result;
    return WindowManager::TakeFieldEvent();
  }

  // The toolbar buttons the list offers.
  std::vector<int> Offered() const { return events_.ToolbarButtons(); }

  Strings calls;
  bool rowToChoose = true;

 private:
  int InsertRow() override { return Note("insert"); }
  int ChangeRow() override { return Note("change"); }
  int DeleteRow() override { return Note("delete"); }
  bool ChooseRow() override {
    Note("choose");
    return rowToChoose;
  }
  void Go(Step step) override {
    static const char* names[] = {"up", "down", "page up", "page down", "top", "bottom"};
    Note(names[static_cast<int>(step)]);
  }
  void SortOn(int listColumn) override { Note("sort on " + std::to_string(listColumn)); }
  void LocateText(const std::string& text) override { Note("locate " + text); }
  void Unlocate() override { Note("unlocate"); }
  void SelectionMoved(size_t row) override { Note("row " + std::to_string(row)); }
  void WindowClosing() override { Note("closing"); }
  bool TakeToolbar(int button) override { return events_.TakeToolbar(button); }
  std::vector<int> ToolbarButtons() const override { return events_.ToolbarButtons(); }

  int Note(const std::string& call) {
    calls.push_back(call);
    return runtime::kRequestCompleted;
  }

  bool lookup_, mayChange_;
  runtime::Window window_{"fixture$quarnitems", "P1$BROWSEWINDOW"};
  runtime::Queue<Listed> queue_{{{"Code", &Listed::code}}};
  quarn::BrowseEvents events_{*this};
  classlib::ToolbarClass toolbar_;
};

// A moving key, a scroll of the list and a toolbar button each make the same move; a
// header sorts on its column, a chosen row is handed on, and the close box reaches the
// browse before the window closes.
TEST(BrowseEvents, EveryRoadToAMoveMakesTheSameMove) {
  Player player(
      "window \"Quarn Items\"\n"
      "  key Up ?List\n  key Down ?List\n  key PageUp ?List\n  key PageDown ?List\n"
      "  key Home ?List\n  key End ?List\n"
      "  scroll ?List up\n  scroll ?List down\n  scroll ?List pageup\n  scroll ?List pagedown\n"
      "  scroll ?List top\n  scroll ?List bottom\n"
      "  toolbar Up\n  toolbar Down\n  toolbar PageUp\n  toolbar PageDown\n"
      "  toolbar Top\n  toolbar Bottom\n"
      "  header ?List 2\n  choose ?List 2\n  close\n");
  EventsWindow window(false, true);
  window.Run();
  Strings moves{"up", "down", "page up", "page down", "top", "bottom"};
  Strings expected;
  for (int road = 0; road < 3; ++road) expected.insert(expected.end(), moves.begin(), moves.end());
  for (const char* call : {"sort on 2", "row 2", "closing"}) expected.push_back(call);
  EXPECT_EQ(window.calls, expected);
  EXPECT_EQ(player.Finish(), Strings{});
}

// A key, a double-click or a toolbar button presses its button, so that the window's rights
// apply to it: the disabled Change button changes nothing whichever way it is asked for (the
// double-click still selects its row). Every close of the window reaches the browse.
TEST(BrowseEvents, AKeyOrToolbarButtonActsOnlyThroughAButtonThatMayBePressed) {
  Player player(
      "window \"Quarn Items\"\n"
      "  key Insert ?List\n  doubleclick ?List 1\n  toolbar Change\n  toolbar Delete\n"
      "  press ?Close\n");
  EventsWindow window(false, false);
  EXPECT_EQ(window.Run(), runtime::kRequestCancelled);
  EXPECT_EQ(window.calls, (Strings{"insert", "row 1", "delete", "closing"}));
  using namespace runtime::toolbar;
  EXPECT_EQ(window.Offered(), (std::vector<int>{kTop, kPageUp, kUp, kDown, kPageDown, kBottom,
                                                kInsert, kChange, kDelete}));
  EXPECT_EQ(player.Finish(), Strings{});
}

// A lookup chooses with Enter as with the double-click; with no row to choose it stays
// open, and Exit ends it cancelled.
TEST(BrowseEvents, ALookupChoosesWithEnterAndStaysOpenWithNothingToChoose) {
  {
    Player player("window \"Quarn Items\"\n  key Enter ?List\n");
    EventsWindow window(true, true);
    EXPECT_EQ(window.Run(), runtime::kRequestCompleted);
    EXPECT_EQ(window.calls, (Strings{"choose", "closing"}));
    EXPECT_EQ(player.Finish(), Strings{});
  }
  Player player(
      "window \"Quarn Items\"\n  key Enter ?List\n  toolbar Select\n  expect ?List rows 2\n"
      "  press ?Close\n");
  EventsWindow window(true, true);
  window.rowToChoose = false;
  EXPECT_EQ(window.Run(), runtime::kRequestCancelled);
  EXPECT_EQ(window.calls, (Strings{"choose", "choose", "closing"}));
  EXPECT_EQ(player.Finish(), Strings{});
}

}  // namespace
