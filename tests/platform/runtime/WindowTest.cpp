/*
 * Runs the fixture window under scripted user actions and compares the events its loop delivers,
 * in order, with the variables and screen texts left behind. A script drives each test through a
 * driver put in force by a scope, and the fixture's run returns the events as text. Some tests
 * hook the loop with a handler, open a second window inside it, post events from another thread or
 * show the window through a translator. After a run, Finish reports failed expectations and
 * unplayed steps, so an empty result means the script went through as written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "FixtureWindow.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"
#include "platform/runtime/TextTranslator.h"
#include "platform/runtime/Window.h"

using runtime::ScriptedDriver;
using runtime::Window;
using runtime::testing::FixtureWindow;
using Events = std::vector<std::string>;

namespace {

ScriptedDriver Driver(const char* text) {
  auto script = runtime::Script::Parse(text);
  EXPECT_TRUE(script.Ok()) << script.Error();
  // A script that does not parse is reported above and replaced by an empty one, because a failed
  // result has no value to move out.
  return ScriptedDriver(script.Ok() ? std::move(script).Value() : runtime::Script());
}

// Runs the fixture window to its close and then joins the thread that posts to it, also
// when the run throws.
Events RunJoining(FixtureWindow& f, std::thread& poster) {
  Events events;
  try {
    events = f.Run();
  } catch (...) {
    // Destroying a thread that has not been joined terminates the program, so the join comes
    // before the exception leaves.
    poster.join();
    throw;
  }
  poster.join();
  return events;
}

// Starts the accept-all pass when OK is pressed, as a form's window manager does.
bool PassOnOk(Window& w) {
  // The AcceptAll check keeps an accept of ?OK that arrives during a pass from starting the pass
  // again.
  if (w.Event() == runtime::event::kAccepted && w.Field() == w.Equate("?OK") && !w.AcceptAll()) {
    w.StartAcceptAll();
  }
  // False ends the run once the pass completes, so scripts using this handler need no close step
  // after a good pass.
  return w.Event() != runtime::event::kCompleted;
}

TEST(Window, TypedTextReachesTheVariablesAfterTheFocusMovesThere) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Name "ACME"
  set ?Amount "1234.5"
  set ?Date "05-03-2024"
  expect ?Amount "1,234.50"
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  Events events = f.Run();
  // Each set gives a pair of events: Selected when the focus arrives, then Accepted when the text
  // is taken. The expect step leaves no event.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "Selected ?Name", "Accepted ?Name",
                            "Selected ?Amount", "Accepted ?Amount", "Selected ?Date",
                            "Accepted ?Date", "CloseWindow"}));
  EXPECT_EQ(f.name, "ACME");
  EXPECT_EQ(core::Decimal(f.amount), *core::Decimal::Parse("1234.50"));
  EXPECT_EQ(f.date, *core::Date::FromYmd(2024, 3, 5));
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

TEST(Window, TextThatDoesNotReadUnderThePictureIsRejectedAndKept) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Amount "12x"
  expect ?Amount "12x"
  set ?Days "200"
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  // A value other than zero shows that the refused text did not clear the variable, while the
  // script sees 12x still on the screen.
  f.amount = 7;
  Events events = f.Run();
  // Events 0 and 1 open the window and 2 selects ?Amount, so 3 is its outcome. Likewise 4 selects
  // ?Days and 5 rejects it.
  EXPECT_EQ(events[3], "Rejected ?Amount");
  EXPECT_EQ(events[5], "Rejected ?Days");  // outside the spin's range
  EXPECT_EQ(core::Decimal(f.amount), core::Decimal(7));
  EXPECT_EQ(f.days, 0);
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

TEST(Window, ChoicesSetTheirVariablesAtOnce) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Blocked on
  set ?TaxCalc "Include"
  set ?Kind "Return"
  expect ?Kind "Return"
  tab ?Sheet "Lines"
  choose ?List "B2"
  doubleclick ?List 1
  expect ?List selected 1
  expect ?List row 2 "B2" "20.00"
  expect ?Sheet tab "Lines"
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  f.lines.Add({"A1", 10});
  f.lines.Add({"B2", 20});
  Events events = f.Run();
  // ?Kind reports both a new selection and an accept, the radio only an accept and the sheet only
  // a new selection. The list has two new selections: row 2 from the choose and row 1 from the
  // double click, whose alert key follows.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "Selected ?Blocked", "Accepted ?Blocked",
                            "Selected ?TaxCalc", "Accepted ?TaxCalc", "Selected ?Kind",
                            "NewSelection ?Kind", "Accepted ?Kind", "NewSelection ?Sheet",
                            "Selected ?List", "NewSelection ?List", "NewSelection ?List",
                            "AlertKey ?List MouseLeft2", "CloseWindow"}));
  EXPECT_EQ(f.blocked, 1);
  EXPECT_EQ(f.taxCalc, "I");
  EXPECT_EQ(f.kind, 2);
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

TEST(Window, KeysGoToAlertsHotKeysAndTheDefaultButton) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  key Ctrl+F8
  key F5
  key Enter
  key Insert ?List
  key F9
  key Esc
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  Events events = f.Run();
  // F5 is the hot key of ?Cancel, Enter presses the default button ?OK and Esc closes the window.
  // F9 belongs to nothing and leaves no event. Buttons reached by key are accepted without being
  // selected first.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "AlertKey Ctrl+F8", "Accepted ?Cancel",
                            "Accepted ?OK", "AlertKey ?List Insert", "CloseWindow"}));
}

TEST(Window, AcceptAllPassStopsAtAnEmptyRequiredFieldAndCompletesOtherwise) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  press ?OK
  set ?Name "ACME"
  press ?OK
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  // The pass leaves out disabled and hidden controls, so neither ?Amount nor ?Blocked appears
  // among the accepts below.
  f.window["?Amount"].Disable();
  f.window["?Blocked"].Hide();
  Events events = f.Run(PassOnOk);
  // The first press brings no accepts of fields, because ?Name is required and empty. Once it is
  // filled, the second press accepts six controls in turn and ends with Completed.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "Selected ?OK", "Accepted ?OK",
                            "Selected ?Name", "Accepted ?Name", "Selected ?OK", "Accepted ?OK",
                            "Accepted ?Name", "Accepted ?Date", "Accepted ?TaxCalc",
                            "Accepted ?Kind", "Accepted ?Note", "Accepted ?Days", "Completed"}));
}

TEST(Window, SelectingAFieldEndsThePassAndBringsItsTabToTheFront) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Name "ACME"
  press ?OK
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  // The second tab starts in front, so finding the first one there at the end proves that the
  // selection switched it.
  f.window["?Sheet"].SetChoice(2);
  Events events = f.Run([&](Window& w) {
    // The result is ignored here and the handler always returns true, so a Completed event would
    // be listed instead of ending the run.
    PassOnOk(w);
    // A check of the note refuses it, as a form's check selects the offending field.
    if (w.Event() == runtime::event::kAccepted && w.Field() == w.Equate("?Note") && w.AcceptAll()) {
      // Selecting a control in the middle of a pass ends it, so ?Note is selected, no Completed
      // follows and the script's close comes next.
      w.Select(w.Equate("?Note"));
    }
    return true;
  });
  EXPECT_EQ(f.window["?Sheet"].Choice(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Completed"), 0);
  EXPECT_EQ(events.back(), "CloseWindow");
  EXPECT_EQ(events[events.size() - 2], "Selected ?Note");
}

TEST(Window, ActionsOnDisabledHiddenOrReadOnlyControlsAreRefused) {
  struct Case {
    const char* step;
    const char* why;
  } cases[] = {
      {"set ?Amount \"1\"", "?Amount is disabled"},
      {"set ?Note \"x\"", "?Note is hidden"},
      {"set ?Name \"x\"", "?Name is read-only"},
      {"press ?Name", "?Name is a entry, not a button"},
      {"choose ?List 3", "?List has no row 3 (it shows 0)"},
  };
  for (const auto& c : cases) {
    std::string text =
        std::string("window \"Runtime Fixture\"\n  tab ?Sheet \"Lines\"\n  ") + c.step;
    ScriptedDriver driver = Driver(text.c_str());
    runtime::DriverScope scope(driver);
    FixtureWindow f;
    f.window["?Amount"].Disable();
    // Only the tab is hidden, yet ?Note is refused as hidden because it lies on that tab.
    f.window["?Tab:General"].Hide();
    f.window["?Name"].SetReadOnly(true);
    try {
      f.Run();
      ADD_FAILURE() << c.step << " was played";
    } catch (const runtime::ScriptAbort& e) {
      EXPECT_EQ(
          std::string(e.what()),
          std::string("line 3: ") + c.step +
              ": window \"Runtime Fixture\" (fixture$runtime P1$WINDOW) refused the action: " +
              c.why);
    }
  }
}

// Ten and twenty characters that are more than ten and twenty bytes.
constexpr const char* kChinese10 = "供应商发票供应商发票";
constexpr const char* kEmoji20 = "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀";

TEST(Window, AnEntryTakesAsManyCharactersOfAnyScriptAsItHolds) {
  std::string script = std::string("window \"Runtime Fixture\"\n  set ?Name \"") + kChinese10 +
                       "\"\n  set ?Note \"" + kEmoji20 + "\"\n  close\n";
  ScriptedDriver driver = Driver(script.c_str());
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  EXPECT_EQ(f.window["?Name"].MaxLength(), 10u);  // @s10 over CSTRING(11)
  EXPECT_EQ(f.window["?Amount"].MaxLength(), 0u) << "a number picture reads what is typed";
  f.Run();
  // In UTF-8 these ten characters take 30 bytes and the twenty emoji 80. A limit counted in bytes
  // would refuse or cut them, so this shows that characters are counted.
  EXPECT_EQ(f.name, kChinese10);
  EXPECT_EQ(f.note, kEmoji20);
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
  EXPECT_EQ(driver.Rejections(), std::vector<std::string>{});
}

TEST(Window, TextLongerThanItsEntryTakesIsRefusedWhenTypedSayingWhy) {
  // CSTRING<6> holds five characters, so the six emoji of the second case are one too many.
  core::CSTRING<6> shortNote;
  struct Case {
    const char* control;
    std::string text;
    const char* why;
  } cases[] = {
      {"?Name", std::string(kChinese10) + "供", "the field takes at most 10 characters, not 11"},
      // The variable holds fewer characters than the picture shows.
      {"?Note", "😀😀😀😀😀😀", "the field takes at most 5 characters, not 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    std::string step = std::string("set ") + c.control + " \"" + c.text + "\"";
    std::string script = "window \"Runtime Fixture\"\n  " + step + "\n";
    ScriptedDriver driver = Driver(script.c_str());
    runtime::DriverScope scope(driver);
    FixtureWindow f;
    f.name = "ACME";
    // Binding the name again puts this variable in place of the fixture's own, and the limit of
    // ?Note shrinks with it.
    f.window.Bind("LOC:Note", shortNote);
    try {
      f.Run();
      ADD_FAILURE() << step << " was played";
    } catch (const runtime::ScriptAbort& e) {
      EXPECT_EQ(
          std::string(e.what()),
          "line 2: " + step +
              ": window \"Runtime Fixture\" (fixture$runtime P1$WINDOW) refused the action: " +
              c.why);
    }
    // The refusal comes before the entry takes anything: the variable keeps its value and no typed
    // text is left waiting.
    EXPECT_EQ(f.name, "ACME");
    EXPECT_TRUE(shortNote.IsBlank());
    EXPECT_FALSE(f.window[c.control].HasPendingInput()) << "the entry shows what it holds";
  }
}

TEST(Window, TypedTextTheFieldRejectsTellsTheDriverWhy) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Amount "12x"
  set ?Name "ACME"
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  f.Run();
  // A rejection is listed apart from the failures. The script expected nothing of ?Amount, so
  // Finish stays empty.
  EXPECT_EQ(driver.Rejections(),
            std::vector<std::string>{"?Amount: \"12x\" is not valid for the picture @n-12.2"});
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

TEST(Window, DisplayShowsTheVariablesButKeepsTextNotYetTaken) {
  ScriptedDriver driver = Driver("window \"Runtime Fixture\"\n close");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  // The window is opened without running its loop, so the script is not played and each refresh
  // comes from a call below.
  f.window.Open();
  f.name = "NEW";
  // Assigning to a bound variable does not redraw its control; the screen follows at the next
  // Display.
  EXPECT_EQ(f.window["?Name"].ScreenText(), "");
  f.window.Display();
  EXPECT_EQ(f.window["?Name"].ScreenText(), "NEW");
  f.amount = 5;
  // With an equate, Display refreshes that one control.
  f.window.Display(f.window.Equate("?Amount"));
  EXPECT_EQ(core::Trim(f.window["?Amount"].ScreenText()), "5.00");
  f.window["?Amount"].SetPicture("@n-12.4");
  // Setting a picture redraws at once, with no Display in between: 5.00 becomes 5.0000.
  EXPECT_EQ(core::Trim(f.window["?Amount"].ScreenText()), "5.0000");
}

TEST(Window, AnEventPostedFromAnotherThreadWakesTheWaitingLoop) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  wait
  close
)");
  // The other thread posts once the loop has gone to wait for the user.
  std::promise<void> waiting;
  driver.SetLog([&](const std::string& line) {
    // A promise can be set only once, so a second logged line containing this word would throw.
    if (line.find("wait") != std::string::npos) waiting.set_value();
  });
  std::thread poster([&] {
    waiting.get_future().wait();
    // The other thread finds the window by its caption and posts through a handle, without
    // touching the window object itself.
    auto handle = runtime::FindOpenWindow("Runtime Fixture");
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->Post(runtime::event::kBrowseRefresh));
  });
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  Events events = RunJoining(f, poster);
  // The posted event appears by its number, 1023. Without it the wait step would not end and the
  // close would not be reached.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "1023", "CloseWindow"}));
  // Once the window has closed, its caption is no longer found, and a handle taken from it returns
  // false on a post.
  EXPECT_FALSE(runtime::FindOpenWindow("Runtime Fixture"));
  EXPECT_FALSE(f.window.Handle().Post(runtime::event::kBrowseRefresh));
}

TEST(Window, APostThatRacesAheadOfTheWaitStillWakesIt) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Name "ACME"
  wait
  close
)");
  // The other thread posts while the user types, so the loop takes the event before the
  // script comes to its wait: the wait must count that post, not wait for another.
  std::promise<void> typing, posted;
  driver.SetLog([&](const std::string& line) {
    if (line.find("set ?Name") == std::string::npos) return;
    typing.set_value();
    // The log is called on the thread that plays the script, so blocking here holds the loop until
    // the post is done and fixes the order of the two.
    posted.get_future().wait();
  });
  std::thread poster([&] {
    typing.get_future().wait();
    auto handle = runtime::FindOpenWindow("Runtime Fixture");
    // A fatal assertion would return before posted is set and leave the loop waiting forever, so
    // the check here must let the thread go on.
    EXPECT_TRUE(handle && handle->Post(runtime::event::kBrowseRefresh));
    posted.set_value();
  });
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  Events events = RunJoining(f, poster);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "CloseWindow");
  // Where the event falls among those of the typing is not fixed, so only its presence is checked.
  EXPECT_NE(std::find(events.begin(), events.end(), "1023"), events.end());
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

TEST(Window, ClosingANestedWindowGivesTheFocusBack) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  press ?Cancel
window "Child Fixture"
  press ?Close
window "Runtime Fixture"
  close
)");
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  Events childEvents;
  Events events = f.Run([&](Window& w) {
    if (w.Event() == runtime::event::kAccepted && w.Field() == w.Equate("?Cancel")) {
      // The child is a local of this handler and runs its own accept loop inside the parent's.
      // Leaving the block destroys it, and the parent then gets the focus back.
      Window child("fixture$runtime", "P1$CHILD");
      child.Open();
      EXPECT_EQ(runtime::TopWindow(), &child);
      while (child.Accept()) {
        childEvents.push_back(runtime::testing::EventText(child));
        // Leaving at the first accept means the child's loop never delivers a CloseWindow event,
        // as the list below shows.
        if (child.Event() == runtime::event::kAccepted) break;
      }
    }
    return true;
  });
  EXPECT_EQ(childEvents, (Events{"OpenWindow", "GainFocus", "Selected ?Close", "Accepted ?Close"}));
  // The second GainFocus is the parent's return to the front after the child is gone.
  EXPECT_EQ(events, (Events{"OpenWindow", "GainFocus", "Selected ?Cancel", "Accepted ?Cancel",
                            "GainFocus", "CloseWindow"}));
  // Coming back to the parent does not record it a second time.
  EXPECT_EQ(driver.Windows().size(), 2u);
  EXPECT_EQ(driver.Windows()[1].caption, "Child Fixture");
}

// A translator of a few texts, switched on and off.
class SmallTranslator : public runtime::TextTranslator {
 public:
  std::string Translate(std::string_view text) const override {
    if (!on) return std::string(text);
    // Only a whole text matches, case included. A text without a pair comes back unchanged.
    for (const auto& [from, to] : pairs) {
      if (from == text) return to;
    }
    return std::string(text);
  }
  uint64_t Generation() const override { return generation; }

  bool on = true;
  // A new number signals that texts translated earlier no longer hold, so it has to change
  // together with the switch.
  uint64_t generation = 1;
  std::vector<std::pair<std::string, std::string>> pairs{{"Runtime Fixture", "Fixture Runtime"},
                                                         {"Name:", "Nama:"},
                                                         {"Code", "Kode"},
                                                         {"Lines", "Baris"},
                                                         {"Saved", "Tersimpan"},
                                                         {"Done", "Selesai"},
                                                         {"Cancel", "Batal"}};
};

// The fixture window shown through a SmallTranslator.
struct TranslatedFixture {
  TranslatedFixture() { fixture.window.SetTranslator(&translator); }

  // Declared before the fixture, the translator is built first and destroyed last. The window
  // holds a pointer to it and must not outlive it.
  SmallTranslator translator;
  FixtureWindow fixture;
};

TEST(Window, TextsAndMessagesShowThroughTheWindowsTranslator) {
  ScriptedDriver driver = Driver(R"(
window "Fixture Runtime"
  expect ?Name:Prompt "Nama:"
  expect ?List header 1 "Kode"
  tab ?Sheet "Baris"
  press ?OK
  message "Selesai" "Tersimpan|Saved twice" -> Cancel
  press ?OK
window "Runtime Fixture"
  expect ?Name:Prompt "Name:"
  close
)");
  runtime::DriverScope scope(driver);
  TranslatedFixture translated;
  FixtureWindow& f = translated.fixture;
  SmallTranslator& translator = translated.translator;
  f.Run([&](Window& w) {
    if (w.Event() == runtime::event::kAccepted && w.Field() == w.Equate("?OK")) {
      // No message recorded yet means this is the first press; the second press takes the other
      // branch.
      if (driver.Messages().empty()) {
        EXPECT_EQ(runtime::Message("Saved|Saved twice", "Done", runtime::icon::kAsterisk,
                                   runtime::button::kOk | runtime::button::kCancel),
                  runtime::button::kCancel);
        // A message is translated piece by piece between its bars: Saved has a pair, while Saved
        // twice has none and stays as it is.
        EXPECT_EQ(driver.Messages().back().text, "Tersimpan|Saved twice");
      } else {
        // Back to the design language: the window shows its texts again.
        translator.on = false;
        // After this the caption is the original one again, which is why the script names the
        // window anew as Runtime Fixture.
        translator.generation++;
      }
    }
    return true;
  });
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A list's column groups: checked against its columns, found by column, shown through the
// translator and read by the script.
TEST(Window, ListColumnGroupsStandOverTheirColumnsAndReadTranslated) {
  ScriptedDriver driver = Driver(R"(
window "Fixture Runtime"
  expect ?List group 2 "Baris"
  expect ?List group 1 ""
  expect ?List group 1 "Baris"
  expect ?List group 2 ""
  expect ?List group 3 "Baris"
  close
)");
  runtime::DriverScope scope(driver);
  TranslatedFixture translated;
  FixtureWindow& f = translated.fixture;
  runtime::Control& list = f.window["?List"];
  using Groups = std::vector<runtime::ListColumnGroup>;
  // A group gives its first column, last column and header. The list has two columns, so these
  // sets fail in turn for starting before column 1, ending past column 2, ending before the start,
  // overlapping, and standing out of order.
  for (const Groups& refused : {Groups{{0, 1, "Lines"}}, Groups{{1, 3, "Lines"}},
                                Groups{{2, 1, "Lines"}}, Groups{{1, 1, "A"}, {1, 2, "B"}},
                                Groups{{2, 2, "B"}, {1, 1, "A"}}}) {
    EXPECT_ANY_THROW(list.SetColumnGroups(refused)) << refused.front().header;
  }
  EXPECT_TRUE(list.ColumnGroups().empty()) << "a refused set leaves the groups as they were";
  list.SetColumnGroups({{2, 2, "Lines"}});
  EXPECT_EQ(list.GroupOf(1), nullptr);
  ASSERT_NE(list.GroupOf(2), nullptr);
  // The group keeps the header in the design language and translates it only when shown.
  EXPECT_EQ(list.ShownGroupHeader(*list.GroupOf(2)), "Baris");
  list.SetFormat("40L(2)|M~Code~@s5@60R(2)|M~Amount~@n-12.2@");
  EXPECT_EQ(list.ColumnGroups(), (Groups{{2, 2, "Lines"}})) << "a new format keeps the groups";
  f.Run();
  EXPECT_EQ(driver.Finish(),
            (std::vector<std::string>{
                "line 5: ?List column 1 stands in no group, not under \"Baris\"",
                "line 6: ?List column 2 stands under \"Baris\", not \"\"",
                "line 7: ?List has no column 3"}));
}

}  // namespace
