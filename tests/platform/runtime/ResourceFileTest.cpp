/*
 * Feeds JSON text to the resource loader and checks the window definitions or the exact fault that
 * comes back. The loader tests work on text held in the test, with a helper that wraps a list of
 * controls in one window. The library test goes through the shared library instead, where files
 * are found by name and a faulty one raises an error when a window is asked of it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Keys.h"
#include "platform/runtime/ResourceFile.h"
#include "platform/runtime/ResourceLibrary.h"

using runtime::ResourceFile;

namespace {

// Supplies the window around the controls, so a case gives only the part it tests. The label here
// is the one the expected faults name.
std::string Window(const std::string& controls) {
  return R"({"windows": [{"label": "P1$WINDOW", "caption": "Test", "controls": [)" + controls +
         "]}]}";
}

TEST(ResourceFile, LoadsWindowsWithNestedControlsInOrder) {
  auto file = ResourceFile::Load("res/torva$torva999.json", Window(R"(
    {"kind": "sheet", "equate": "?Sheet", "controls": [
      {"kind": "tab", "equate": "?Tab:1", "text": "ID", "controls": [
        {"kind": "entry", "equate": "?RPT:TrNo", "use": "RPT:TrNo", "picture": "@s15",
         "required": true, "tip": "Number"}]}]},
    {"kind": "entry", "equate": "?Secret", "use": "LOC:Secret", "password": true},
    {"kind": "list", "equate": "?List", "format": "40L~Type~@s5@", "alerts": ["Enter", "MouseLeft2"]},
    {"kind": "check", "equate": "?Blocked", "values": ["Y", "N"]},
    {"kind": "button", "equate": "?Insert", "text": "&Insert", "keys": ["Insert"], "disabled": true}
  )"));
  ASSERT_TRUE(file.Ok()) << file.Error();
  // The name is the path without its folder and its .json ending, and the window carries it as its
  // resource.
  EXPECT_EQ(file->name, "torva$torva999");
  // Labels are found without regard to case: the file says P1$WINDOW.
  const runtime::WindowDefinition* w = file->Find("p1$window");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->resource, "torva$torva999");
  // Nested controls are flattened with a parent before its children: sheet 0, tab 1, the entry
  // inside it 2, then the four outer controls 3 to 6. A parent is given as an index into this same
  // list, so the entry has parent 1 and the tab parent 0.
  ASSERT_EQ(w->controls.size(), 7u);
  EXPECT_EQ(w->controls[2].equate, "?RPT:TrNo");
  EXPECT_EQ(w->controls[2].parent, 1);
  EXPECT_EQ(w->controls[1].parent, 0);
  EXPECT_TRUE(w->controls[2].required);
  EXPECT_FALSE(w->controls[2].password);
  EXPECT_TRUE(w->controls[3].password);
  EXPECT_EQ(w->controls[4].alerts,
            (std::vector<int>{runtime::key::kEnter, runtime::key::kMouseLeft2}));
  // The first of the two listed values is the one that stands for a ticked box.
  EXPECT_EQ(w->controls[5].trueValue, "Y");
  EXPECT_EQ(w->controls[6].keys, std::vector<int>{runtime::key::kInsert});
  EXPECT_TRUE(w->controls[6].disabled);
}

TEST(ResourceFile, FaultsNameTheFileTheWindowAndTheControl) {
  const std::string at = "torva$torva999.json: window P1$WINDOW, ";
  struct Case {
    std::string controls;
    std::string error;
  } cases[] = {
      {R"({"kind": "grid", "equate": "?G"})", at + "control 1 (?G): unknown control kind \"grid\""},
      {R"({"kind": "entry", "equate": "?A"}, {"kind": "button", "equate": "?a"})",
       at + "control 2 (?a): duplicate equate ?a"},
      {R"({"kind": "entry", "equate": "?A", "picture": "@x5"})",
       at + "control 1 (?A): bad picture \"@x5\": unknown picture kind"},
      {R"({"kind": "list", "equate": "?L", "format": "40Q"})",
       at + "control 1 (?L): bad list format \"40Q\" at 3: unknown alignment"},
      {R"({"kind": "list", "equate": "?L", "format": "40L~A~@k@"})",
       at + "control 1 (?L): column A: bad picture \"@k\": unknown picture kind"},
      {R"({"kind": "button", "equate": "?B", "keys": ["Ctrl+Q+"]})",
       at + "control 1 (?B): unknown key \"Ctrl+Q+\""},
      {R"({"kind": "tab", "equate": "?T"})", at + "control 1 (?T): a tab lies inside a sheet"},
      {R"({"kind": "option", "equate": "?O", "controls": [{"kind": "entry", "equate": "?E"}]},
          {"kind": "radio", "equate": "?R"})",
       at + "control 3 (?R): a radio lies inside an option"},
      {R"({"kind": "entry", "equate": "?E", "colour": 3})",
       at + "control 1 (?E): unknown property \"colour\""},
      {R"({"kind": "entry", "equate": "E"})", at + "control 1 (E): an equate starts with '?'"},
      {R"({"kind": "button", "equate": "?B", "controls": []})",
       at + "control 1 (?B): a button holds no controls"},
      {R"({"kind": "spin", "equate": "?S", "range": [5, 1]})",
       at + "control 1 (?S): \"range\" is two whole numbers, the lower first"},
      {R"({"equate": "?E"})", at + "control 1 (?E): \"kind\" is missing"},
      {R"({"kind": "string", "equate": "?S", "password": true})",
       at + "control 1 (?S): only entries are password entries"},
      {R"({"kind": "entry", "equate": "?E", "password": "yes"})",
       at + "control 1 (?E): \"password\" is not true or false"},
  };
  for (const auto& c : cases) {
    auto file = ResourceFile::Load("torva$torva999.json", Window(c.controls));
    ASSERT_FALSE(file.Ok()) << c.controls;
    // Only the start is compared, so the loader may add detail after the expected text. An error
    // shorter than expected still fails.
    EXPECT_EQ(file.Error().substr(0, c.error.size()), c.error);
  }
  auto notJson = ResourceFile::Load("torva$torva999.json", "{\"windows\": [");
  // What follows the prefix is the JSON parser's own wording, so the test checks only that the
  // error starts this way.
  EXPECT_EQ(notJson.Error().rfind("torva$torva999.json: not valid JSON: ", 0), 0u)
      << notJson.Error();
  // Labels that differ only in case clash, and the message quotes the second one as it was
  // written.
  auto twice = ResourceFile::Load("x.json", R"({"windows": [{"label": "A"}, {"label": "a"}]})");
  EXPECT_EQ(twice.Error(), "x.json: window a: the label is used twice");
}

TEST(ResourceLibrary, EmbeddedFilesOpenByNameAndBadOnesSayWhy) {
  // The library is one shared instance, so a file added here outlasts this test. That is why the
  // broken file is replaced by a good one at the end.
  auto& library = runtime::ResourceLibrary::Instance();
  EXPECT_TRUE(library.Has("fixture$runtime"));
  EXPECT_EQ(library.Window("FIXTURE$RUNTIME", "p1$child").caption, "Child Fixture");
  EXPECT_THROW(library.Window("fixture$runtime", "P1$NONE"), runtime::ResourceError);
  EXPECT_THROW(library.Window("fixture$none", "P1$WINDOW"), runtime::ResourceError);

  // Add does not report the fault; it surfaces when a window of the file is requested. The control
  // has no equate, so the error names it by number alone.
  library.Add("broken$one.json",
              R"({"windows": [{"label": "W", "controls": [{"kind": "grid"}]}]})");
  try {
    library.Window("broken$one", "W");
    ADD_FAILURE() << "a broken resource opened";
  } catch (const runtime::ResourceError& e) {
    EXPECT_EQ(std::string(e.what()),
              "broken$one.json: window W, control 1: unknown control kind \"grid\"");
  }
  auto errors = library.Check();
  // A count of one also shows that the embedded files load without faults.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken$one.json"), std::string::npos);
  // Adding under a name already present replaces the earlier content, which clears the error.
  library.Add("broken$one.json", R"({"windows": [{"label": "W"}]})");
  EXPECT_TRUE(library.Check().empty());
}

}  // namespace
