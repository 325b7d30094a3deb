/*
 * Plays scripts against the fixture window and checks what the driver answers, records and
 * reports. A shared helper runs the window with a handler that raises a question or a stop prompt,
 * and turns an exception that ends the play into text. Two kinds of trouble are kept apart:
 * something the script did not foresee aborts the play, while a wrong value is noted and the play
 * goes on. Finish then returns the noted failures together with steps never reached.
 */
#include <gtest/gtest.h>

#include "FixtureWindow.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"

using runtime::ScriptedDriver;
using runtime::Window;
using runtime::testing::FixtureWindow;

namespace {

ScriptedDriver Driver(const char* text) {
  auto script = runtime::Script::Parse(text);
  EXPECT_TRUE(script.Ok()) << script.Error();
  return ScriptedDriver(std::move(script).Value());
}

// Plays the fixture window; OK shows a question, Cancel a stop prompt and Insert a popup.
std::string Play(ScriptedDriver& driver) {
  // Declared before the fixture, the scope is destroyed after it, so the driver stays in force for
  // the whole life of the window.
  runtime::DriverScope scope(driver);
  FixtureWindow f;
  try {
    f.Run([](Window& w) {
      // Returning true keeps the window running, so only an exception or a close ends the play.
      if (w.Event() != runtime::event::kAccepted) return true;
      if (w.Field() == w.Equate("?OK")) {
        int answer =
            runtime::Message("Save the record?|It is new.", "Confirm", runtime::icon::kQuestion,
                             runtime::button::kYes | runtime::button::kNo, runtime::button::kNo);
        // The answer is written into the prompt, where an expect step can read which button was
        // chosen.
        w["?Name:Prompt"].SetText(std::string(runtime::ButtonName(answer)));
      } else if (w.Field() == w.Equate("?Cancel")) {
        runtime::Stop("Cannot open DummyTotals");
        w["?Name:Prompt"].SetText("went on");
      }
      return true;
    });
  } catch (const runtime::ScriptAbort& e) {
    // A script failure comes back as its bare text and a program stop with a prefix, so a test can
    // tell which one ended the play.
    return e.what();
  } catch (const runtime::ProgramStop& e) {
    return std::string("stopped: ") + e.what();
  }
  return "";
}

TEST(ScriptedDriver, MessagesAreAnsweredAsScriptedAndRecorded) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  press ?OK
  message "Confirm" "Save the record?|It is new." -> Yes
  expect ?Name:Prompt "Yes"
  press ?OK
  message "Confirm" "Save the record?|It is new."
  expect ?Name:Prompt "No"
  key F5
  stop "Cannot open DummyTotals" -> ignore
  expect ?Name:Prompt "went on"
  close
)");
  EXPECT_EQ(Play(driver), "");
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
  // The stop prompt is recorded as a message too, beside the two questions.
  ASSERT_EQ(driver.Messages().size(), 3u);
  EXPECT_EQ(driver.Messages()[0].answer, runtime::button::kYes);
  EXPECT_EQ(driver.Messages()[1].answer, runtime::button::kNo);  // the default
  // The messages shown in between do not make the driver record the window again.
  EXPECT_EQ(driver.Windows().size(), 1u);
  EXPECT_EQ(driver.Windows()[0].label, "P1$WINDOW");
}

TEST(ScriptedDriver, TheUnexpectedEndsThePlayNamingWhatWasExpected) {
  const std::string fixture = "\"Runtime Fixture\" (fixture$runtime P1$WINDOW)";
  struct Case {
    const char* script;
    std::string failure;
  } cases[] = {
      {"window \"Other Window\"\n  close",
       "unexpected window " + fixture + ": the script expects window \"Other Window\" (line 2)"},
      {"window \"Runtime Fixture\"\n  press ?OK\n  close",
       "unexpected message \"Confirm\" \"Save the record?|It is new.\" in window " + fixture +
           ": the script expects close (line 3)"},
      {"window \"Runtime Fixture\"\n  expect ?Name \"\"",
       "window " + fixture + " waits for the user: the script has ended"},
      {"window \"Runtime Fixture\"\n  message \"A\" \"B\"",
       "unexpected window " + fixture + ": the script expects message \"A\" \"B\" (line 2)"},
      {"window \"Runtime Fixture\"\n  press ?Nothing",
       "line 2: window " + fixture + " has no control ?Nothing"},
      {"window \"Runtime Fixture\"\n  set ?TaxCalc \"Both\"",
       "line 2: ?TaxCalc has no radio \"Both\""},
  };
  for (const auto& c : cases) {
    ScriptedDriver driver = Driver(c.script);
    EXPECT_EQ(Play(driver), c.failure) << c.script;
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{c.failure});
  }
}

TEST(ScriptedDriver, WrongValuesAreFailuresThatLetThePlayGoOn) {
  ScriptedDriver valid = Driver(R"(
window "Runtime Fixture"
  expect ?Name "ACME"
  expect ?Amount disabled
  expect caption "Something Else"
  press ?OK
  message "Confirm" "Save it?" -> Retry
  close
  close
)");
  EXPECT_EQ(Play(valid), "");
  EXPECT_EQ(valid.Finish(),
            (std::vector<std::string>{
                "line 3: ?Name shows \"\", not \"ACME\"", "line 4: ?Amount is not disabled",
                "line 5: the caption is \"Runtime Fixture\", not \"Something Else\"",
                "line 7: the message \"Confirm\" \"Save the record?|It is new.\" is shown, the "
                "script expects \"Confirm\" \"Save it?\"",
                "line 7: the message has no button Retry",
                "line 9: step not reached: window "
                "\"Runtime Fixture\": close"}));
}

TEST(ScriptedDriver, TheFocusedControlIsTheOneTheUserLastMovedTo) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  set ?Name "ACME"
  expect ?Name focused
  press ?OK
  message "Confirm" "Save the record?|It is new." -> Yes
  expect ?OK focused
  expect ?Name focused
  close
)");
  EXPECT_EQ(Play(driver), "");
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{"line 8: ?Name is not focused"});
}

TEST(ScriptedDriver, AStopAnsweredWithAbortEndsTheProgram) {
  ScriptedDriver driver = Driver(R"(
window "Runtime Fixture"
  key F5
  stop "Cannot open DummyTotals"
)");
  // The step names no answer and the prompt is then answered with abort. Finish stays empty
  // because every step was played.
  EXPECT_EQ(Play(driver), "stopped: Cannot open DummyTotals");
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
}

}  // namespace
