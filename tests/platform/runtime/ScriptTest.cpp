/*
 * Checks how script text becomes a list of steps, and which error a bad line gives. A window line
 * is not a step itself; it sets the window that the steps below it carry. Parsing yields either a
 * whole script or one error that starts with the line number.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Script.h"

using runtime::Script;
using runtime::ScriptStep;

namespace {

TEST(Script, StepsBelongToTheWindowAbove) {
  auto script = Script::Parse(R"(
# a comment
message "Information" "Before any window" -> OK
window "AP Transaction Type"
  choose ?List "PI   "
  expect ?List row 2 "PI" "Purchase"
  set ?LOC:Name "O\"Brien \\ Co"
window P1$FORMWINDOW
  key Ctrl+F8 ?List
  stop "No table" -> ignore
)");
  ASSERT_TRUE(script.Ok()) << script.Error();
  const auto& s = script->Steps();
  // Ten lines of text give six steps: the blank first line, the comment and the two window lines
  // add none.
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].kind, ScriptStep::Kind::Message);
  // A message may stand before any window line and then has an empty window, whereas a press there
  // is an error.
  EXPECT_EQ(s[0].window, "");
  EXPECT_EQ(s[0].answer, "OK");
  EXPECT_EQ(s[1].window, "AP Transaction Type");
  EXPECT_EQ(s[1].value, "PI   ");
  EXPECT_EQ(s[2].expect, ScriptStep::ExpectKind::Row);
  EXPECT_EQ(s[2].cells, (std::vector<std::string>{"PI", "Purchase"}));
  EXPECT_EQ(s[3].value, "O\"Brien \\ Co");
  EXPECT_EQ(s[4].window, "P1$FORMWINDOW");
  EXPECT_EQ(s[4].key, 631);
  EXPECT_EQ(s[4].control, "?List");
  EXPECT_EQ(s[5].line, 10);
}

TEST(Script, BadLinesNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"press ?OK", "line 1: the step comes before any window line"},
      {"window W\n  press OK", "line 2: a control (?Equate) is expected"},
      {"window W\n  jump ?OK", "line 2: unknown step \"jump\""},
      {"window W\n  set ?A \"x", "line 2: a quoted text is not closed"},
      {"window W\n  key Hyper ?A", "line 2: unknown key \"Hyper\""},
      {"window W\n  message \"C\" \"T\" -> Maybe", "line 2: unknown button \"Maybe\""},
      {"window W\n  expect ?L rows many", "line 2: cannot read what to expect of ?L"},
      {"window W\n  stop \"T\" -> later", "line 2: a stop prompt is answered abort or ignore"},
      {"window W\n  toolbar Sideways", "line 2: unknown toolbar button \"Sideways\""},
      {"window", "line 1: window takes its caption, label or resource"},
  };
  for (const auto& c : cases) {
    auto script = Script::Parse(c.text);
    ASSERT_FALSE(script.Ok()) << c.text;
    EXPECT_EQ(script.Error(), c.error);
  }
}

}  // namespace
