// The group lists and forms of supplier trees A and B, played through the scripted driver
// on a fresh database of each engine from one table of the two trees: the level names as
// captions, headers and prompts (a segment without a name hidden), the segment drop lists,
// the group-number length check against the scheme for supplier codes, the cancel that
// only tree B's form asks about, the refused delete of a group suppliers belong to, the
// rights of the list and its print.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/torva/HierarchyTest.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace hierarchytest {
namespace {

// One row describes one tree, and the test bodies take from it whatever differs between the trees:
// the windows to play, the pieces of SQL and control names, and whether a cancel is questioned. A
// new difference between the trees belongs here as a field rather than as a branch in a script.
struct Tree {
  char letter;
  void (*list)();
  void (*form)();
  const char* table;   // the group table
  const char* prefix;  // its record prefix
  // Serves as a column name in SQL and, behind the prefix, as the name of the form's entry
  // control, so one spelling has to fit both.
  const char* number;  // the group number's field
  // Used both as the INI section that holds the list's column widths and as the name under which
  // the list's rights are granted.
  const char* listKey;
  const char* reportID;
  const char* reportFile;
  const char* reportTitle;  // of the report definition; both print under tree A's title
  // The code table behind each segment, in segment order: masters[0] feeds Segment01 and
  // masters[4] feeds Segment05.
  std::array<const char*, 5> masters;
  bool asksBeforeCancel;
};

// The letter must agree with the rest of its row, because Select picks the record buffer by it and
// AddGroup is told by it which tree to fill.
const Tree kTrees[] = {
    {'A',
     &torva::TAPSUPPLIERGROUPA,
     &torva::FAPSUPPLIERGROUPA,
     "APSupplierGroupA",
     "APS2",
     "GroupA_ID",
     "TAPSupplierGroupA",
     "1010028",
     "AP_SupplierGroupA.rpt",
     "Master Supplier Group A",
     {"APGROUPA1", "APGROUPA2", "APGROUPA3", "APGROUPA4", "APGROUPA5"},
     false},
    {'B',
     &torva::TAPSUPPLIERGROUPB,
     &torva::FAPSUPPLIERGROUPB,
     "APSupplierGroupB",
     "APS3",
     "GroupB_ID",
     "TAPSupplierGroupB",
     "1010029",
     "AP_SupplierGroupB.rpt",
     "Master Supplier Group B",
     {"APGROUPB1", "APGROUPB2", "APGROUPB3", "APGROUPB4", "APGROUPB5"},
     true},
};

// Holds the step without its answer or line end, so each use must append " -> Yes" or " -> No" and
// a newline.
constexpr const char* kConfirmCancel =
    "message \"Confirm Cancel\" \"Are you sure you want to cancel? The changes you made will be "
    "lost.\"";

// The helpers build their SQL and control names from a Tree row, so the same test body can run for
// either tree. A test that plays a list calls NameTheTrees first, since the scripts find the list
// by the title "Area".
class SupplierGroupWindowsTest : public HierarchyTest {
 protected:
  // Both trees named "Area", with segments Kind, Origin, Size, an unnamed fourth and
  // Grade.
  static void NameTheTrees() {
    // Giving both trees the same names lets one script serve both. A4 and B4 are not assigned,
    // which is what makes the fourth segment the unnamed one in the scripts.
    quarn::APTableNames names;
    names.GroupA = names.GroupB = "Area";
    names.A1 = names.B1 = "Kind";
    names.A2 = names.B2 = "Origin";
    names.A3 = names.B3 = "Size";
    names.A5 = names.B5 = "Grade";
    StoreNames(names);
  }
  // For tree A this gives "?APS2:GroupA_ID", the form's control for the group number.
  static std::string Number(const Tree& t) { return "?" + std::string(t.prefix) + ":" + t.number; }
  // Returns the description and the five segment codes joined by bars, with trailing blanks
  // trimmed so that padding does not matter. A group with no codes therefore reads as its
  // description followed by five bars, as in "Too long|||||".
  static std::string Group(const Tree& t, long number) {
    return Rows(
        "select rtrim(Description), rtrim(Segment01), rtrim(Segment02), rtrim(Segment03), "
        "rtrim(Segment04), rtrim(Segment05) from DBA." +
        std::string(t.table) + " where " + t.number + " = " + std::to_string(number));
  }
  // The group in the tree's buffer, as its list hands it to the form.
  static void Select(const Tree& t, long number) {
    // The key goes into the tree's global record buffer and the fetch by KEY1 fills in the rest.
    // The change and view forms work on that buffer, so this has to run before either is played
    // directly.
    classlib::FileManager& file = classlib::FileManager::ForFile(t.table);
    (t.letter == 'A' ? quarn::APS2().GroupA_ID : quarn::APS3().GroupB_ID) = number;
    // A failed fetch ends only this helper, as a fatal assertion returns from the function it
    // stands in; the message then carries the group number.
    ASSERT_EQ(file.TryFetch("KEY1"), 0) << number;
  }
  static std::string IniEntry(const std::string& section, const std::string& entry) {
    classlib::INIClass ini;
    ini.Init("torva.INI");
    return ini.Fetch(section, entry);
  }
};

// Plays one path through list and form: read the captions, insert group 5, change group 1, then
// close the list. The stored rows and the saved widths are checked afterwards, because the widths
// are expected in the INI file once the list has closed.
TEST_P(SupplierGroupWindowsTest, TheLevelNamesCaptionTheListAndTheFormAndHideAnUnnamedSegment) {
  NameTheTrees();
  for (const Tree& t : kTrees) {
    SCOPED_TRACE(t.table);
    const std::string p = t.prefix;
    const char* codes[][2] = {{"K1", "Kind one"},
                              {"O1", "Origin one"},
                              {"S1", "Size one"},
                              {"X1", "Hidden one"},
                              {"G1", "Grade one"}};
    // The fourth code, X1, goes to the segment without a name, so group 1 holds a value that the
    // windows do not show but must not lose.
    for (size_t n = 0; n < 5; ++n) AddCode(t.masters[n], codes[n][0], codes[n][1]);
    AddCode(t.masters[0], "K2", "Kind two");
    AddGroup(t.letter, 1, "First", {"K1", "O1", "S1", "X1", "G1"});
    // A width the user saved does not show a segment the names leave out, nor narrows one
    // they name.
    classlib::INIClass ini;
    ini.Init("torva.INI");
    // The seven widths stand for the number, the description and the five segments. All start at
    // 10, so any width the list corrects shows up as a different figure at the end.
    ini.Update(t.listKey, "SQL1Widths", "10,10,10,10,10,10,10");

    // Columns 3 to 7 are the segments, so header 6 is the unnamed fourth one, which falls back to
    // "Segment 04". The drop lists show descriptions while the rows keep codes: choosing "Kind
    // two" stores K2, and K1 comes back as "Kind one".
    EXPECT_EQ(Play("window \"Area\"\n"
                   "  expect ?LIST rows 1\n"
                   "  expect ?LIST row 1 \"1\" \"First\" \"K1\" \"O1\" \"S1\"\n"
                   "  expect ?LIST header 3 \"Kind\"\n"
                   "  expect ?LIST header 6 \"Segment 04\"\n"
                   "  expect ?LIST header 7 \"Grade\"\n"
                   "  press ?INSERT\n"
                   "window \"Record Will Be Added\"\n"
                   "  expect ?TAB1 text \"Area\"\n"
                   "  expect ?" +
                       p +
                       ":SEGMENT01:PROMPT text \"Kind\"\n"
                       "  expect ?" +
                       p +
                       ":SEGMENT04:PROMPT hidden\n"
                       "  expect ?SEGMENT04STR hidden\n"
                       "  expect ?SEGMENT01STR rows 2\n"
                       "  expect ?SEGMENT01STR \"\"\n"
                       "  set " +
                       Number(t) +
                       " \"5\"\n"
                       "  set ?" +
                       p +
                       ":Description \"Fifth\"\n"
                       "  set ?SEGMENT01STR \"Kind two\"\n"
                       "  set ?SEGMENT03STR \"Size one\"\n"
                       "  press ?OK\n"
                       "window \"Area\"\n"
                       "  expect ?LIST rows 2\n"
                       "  choose ?LIST 1\n"
                       "  press ?CHANGE\n"
                       "window \"Record Will Be Changed\"\n"
                       "  expect ?SEGMENT01STR \"Kind one\"\n"
                       "  set ?" +
                       p +
                       ":Description \"Changed\"\n"
                       "  press ?OK\n"
                       "window \"Area\"\n"
                       "  expect ?LIST row 1 \"1\" \"Changed\"\n"
                       "  close\n",
                   t.list),
              Strings{});
    // A new group leaves the untouched and the hidden codes empty; a changed one keeps
    // the code of its hidden segment.
    EXPECT_EQ(Group(t, 5), "Fifth|K2||S1||");
    EXPECT_EQ(Group(t, 1), "Changed|K1|O1|S1|X1|G1");
    // The number and description keep the saved 10, the four named segments are raised from 10 to
    // 70, and the unnamed fourth is put to 0.
    EXPECT_EQ(IniEntry(t.listKey, "SQL1Widths"), "10,10,70,70,70,0,70");
  }
}

// The limit comes from the numbering scheme's segment that bears the tree's name: "Area" is the
// second segment and its length is 3, so 999 passes and 1000 does not. Both trees are called
// "Area", so this one scheme row limits both.
TEST_P(SupplierGroupWindowsTest, AGroupNumberLongerThanTheSchemeAllowsIsRefusedAtEveryOK) {
  NameTheTrees();
  Sql("insert into DBA.PXSetupAutomaticID (masterID, Autonumber, SegmentName1, SegmentName2, "
      "SegmentName3, SegmentName4, SegmentName5, SegmentLength1, SegmentLength2, SegmentLength3, "
      "SegmentLength4, SegmentLength5) values ('APSupplier', 1, 'Other', 'Area', '', '', '', 1, "
      "3, 0, 0, 0)");
  const std::string refused =
      "message \"Warning\" \"Max length of current records is 3 digits.\"\n";
  for (const Tree& t : kTrees) {
    SCOPED_TRACE(t.table);
    // Meant for a form in which something was changed, where tree B puts its question. The viewed
    // record below has nothing typed and is closed with a plain cancel for both trees.
    const std::string cancel =
        "  press ?CANCEL\n" + (t.asksBeforeCancel ? std::string(kConfirmCancel) + " -> Yes\n" : "");
    // After the refusal the form stays open with the cursor on the number and the description
    // kept, so correcting the number alone is enough for the second OK.
    EXPECT_EQ(Play("window \"Record Will Be Added\"\n"
                   "  set " +
                       Number(t) +
                       " \"1000\"\n"
                       "  set ?" +
                       t.prefix +
                       ":Description \"Too long\"\n"
                       "  press ?OK\n" +
                       refused +
                       "window \"Record Will Be Added\"\n"
                       "  expect " +
                       Number(t) +
                       " focused\n"
                       "  expect ?" +
                       t.prefix +
                       ":Description \"Too long\"\n"
                       "  set " +
                       Number(t) +
                       " \"999\"\n"
                       "  press ?OK\n",
                   t.form, runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Group(t, 999), "Too long|||||");
    // One row shows that the refused 1000 was not written before the number was corrected. The
    // count must come before the next step, which adds group 1000 directly.
    EXPECT_EQ(Rows("select count(*) from DBA." + std::string(t.table)), "1");

    // A group already too long is refused when it is changed, and even when it is viewed.
    AddGroup(t.letter, 1000, "Old");
    Select(t, 1000);
    EXPECT_EQ(Play("window \"Record Will Be Changed\"\n"
                   "  set ?" +
                       std::string(t.prefix) +
                       ":Description \"Renamed\"\n"
                       "  press ?OK\n" +
                       refused + "window \"Record Will Be Changed\"\n" + cancel,
                   t.form, runtime::kChangeRecord),
              Strings{});
    // Fetched again so that the view starts from the stored row and not from what the cancelled
    // change may have left in the buffer.
    Select(t, 1000);
    EXPECT_EQ(Play("window \"View Record\"\n  press ?OK\n" + refused +
                       "window \"View Record\"\n  press ?CANCEL\n",
                   t.form, runtime::kViewRecord),
              Strings{});
    EXPECT_EQ(Group(t, 1000), "Old|||||");
  }
  // Without the names row there is nothing to check against.
  Sql("delete from DBA.APTableNames");
  // The scheme with its length of 3 is still stored, yet six digits pass, because the tree has no
  // name left to match a segment with. Only tree A's form is played for this.
  EXPECT_EQ(Play("window \"Record Will Be Added\"\n  set ?APS2:GroupA_ID \"123456\"\n"
                 "  press ?OK\n",
                 &torva::FAPSUPPLIERGROUPA, runtime::kInsertRecord),
            Strings{});
  // Counts by number because the table still holds groups 999 and 1000 from the loop.
  EXPECT_EQ(Rows("select count(*) from DBA.APSupplierGroupA where GroupA_ID = 123456"), "1");
}

TEST_P(SupplierGroupWindowsTest, OnlyTreeBsFormAsksBeforeCancellingWhatTheUserTyped) {
  NameTheTrees();
  for (const Tree& t : kTrees) {
    SCOPED_TRACE(t.table);
    // Nothing typed: either form closes at once.
    EXPECT_EQ(
        Play("window \"Record Will Be Added\"\n  press ?CANCEL\n", t.form, runtime::kInsertRecord),
        Strings{});
    std::string script =
        "window \"Record Will Be Added\"\n"
        "  set ?" +
        std::string(t.prefix) +
        ":Description \"Typed\"\n"
        "  press ?CANCEL\n";
    // Answering No must bring back the form with the typed text intact. Closing the window then
    // raises the same question as the Cancel button, and only Yes lets the form go.
    if (t.asksBeforeCancel) {
      script += std::string(kConfirmCancel) + " -> No\n" +
                "window \"Record Will Be Added\"\n"
                "  expect ?" +
                t.prefix +
                ":Description \"Typed\"\n"
                "  close\n" +
                kConfirmCancel + " -> Yes\n";
    }
    EXPECT_EQ(Play(script, t.form, runtime::kInsertRecord), Strings{});
    // Whichever way the form was left, its caller must see a cancelled request, and the count
    // below confirms that no row was written.
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
    EXPECT_EQ(Rows("select count(*) from DBA." + std::string(t.table)), "0");
  }
}

// Each supplier is given its group in tree A and then in tree B, so the same group number has
// different members in each tree. S2 is added before S1, yet tree A's refusal for group 2 names
// S1: the supplier named is the first by code, not by entry.
TEST_P(SupplierGroupWindowsTest, AGroupThatSuppliersBelongToIsNotDeleted) {
  NameTheTrees();
  AddSupplier("S2", 2, 2);
  AddSupplier("S1", 2, 3);
  AddSupplier("S3", 3, 2);
  AddSupplier("S4", 4, 2);
  struct Case {
    // Groups 2, 3 and 5 cover the wordings: several members with "1 other supplier" or "2 other
    // suppliers", a single member with "belongs", and no member, where the delete goes ahead after
    // the usual confirmation.
    long group;
    const char* refusalA;  // "" when the group goes
    const char* refusalB;
  } const cases[] = {
      {2, "Group 2 cannot be deleted: supplier S1 and 1 other supplier belong to it.",
       "Group 2 cannot be deleted: supplier S2 and 2 other suppliers belong to it."},
      {3, "Group 3 cannot be deleted: supplier S3 belongs to it.",
       "Group 3 cannot be deleted: supplier S1 belongs to it."},
      {5, "", ""},
  };
  for (const Tree& t : kTrees) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(t.table) + " " + std::to_string(c.group));
      // The group is the only row in the list, so Delete acts on it without a choice being made
      // first.
      AddGroup(t.letter, c.group, "Group");
      std::string refusal = t.letter == 'A' ? c.refusalA : c.refusalB;
      std::string answer =
          refusal.empty() ? "message \"Confirm Delete\" \"Are you sure you want to delete this "
                            "record?\" -> Yes\n"
                          : "message \"Warning\" \"" + refusal + "\"\n";
      EXPECT_EQ(Play("window \"Area\"\n  press ?DELETE\n" + answer +
                         "window \"Area\"\n  expect ?LIST rows " + (refusal.empty() ? "0" : "1") +
                         "\n  close\n",
                     t.list),
                Strings{});
      // Empties the group table for the next case, whose row counts of 0 or 1 rely on it. The
      // suppliers stay, as every case needs them.
      Sql("delete from DBA." + std::string(t.table));
    }
  }
}

TEST_P(SupplierGroupWindowsTest, TheListsRightsGovernItsButtonsAndPrintPrintsItsReport) {
  NameTheTrees();
  ActAs("CLERK", 0);
  for (const Tree& t : kTrees) {
    SCOPED_TRACE(t.table);
    AddGroup(t.letter, 1, "Imported goods", {"K1"});
    RegisterReport(t.reportID, t.reportFile);
    Grant(t.listKey, "CLERK", 1 | 2 | 4);
    // The Delete key is tried as well as the button. Without the right it must do nothing, since
    // the script goes straight on to close and allows for no confirmation.
    EXPECT_EQ(Play("window \"Area\"\n"
                   "  expect ?INSERT enabled\n  expect ?CHANGE enabled\n"
                   "  expect ?DELETE disabled\n  expect ?PRINT hidden\n"
                   "  key Delete ?LIST\n  close\n",
                   t.list),
              Strings{});
    // Print is the right at position 6.
    Grant(t.listKey, "CLERK", 1 | 8 | 64);
    // Both trees print under the same title, so without this a record left from tree A could pass
    // for tree B's print.
    report::ReportOutput::Shared().ClearRecords();
    EXPECT_EQ(Play("window \"Area\"\n"
                   "  expect ?INSERT disabled\n  expect ?CHANGE disabled\n"
                   "  expect ?DELETE enabled\n  expect ?PRINT visible\n"
                   "  press ?PRINT\n  close\n",
                   t.list),
              Strings{});
    // The report number is sent padded with blanks: 7 characters and 25 spaces make 32.
    EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('" + std::string(t.reportID) +
                     std::string(25, ' ') + "')"));
    auto printed = report::ReportOutput::Shared().LastRecord();
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->title, "Master Supplier Group A");
    // The content is checked only where the print yields text; when it is empty, the title above
    // is the whole check.
    if (std::string text = LastPrintedText(); !text.empty()) {
      for (const char* shown : {t.reportTitle, "Area", "Imported goods", "K1"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
      }
    }
  }
}

// By number the first row is Beta, by description Alpha, and by description reversed Gamma, so the
// first row alone tells these orders apart. The last step shows that a newly chosen column starts
// ascending, although the sort before it was reversed.
TEST_P(SupplierGroupWindowsTest, TheSortButtonSortsByTheChoiceAndAgainReverses) {
  NameTheTrees();
  for (const Tree& t : kTrees) {
    SCOPED_TRACE(t.table);
    AddGroup(t.letter, 1, "Beta");
    AddGroup(t.letter, 2, "Alpha");
    AddGroup(t.letter, 3, "Gamma");
    EXPECT_EQ(Play(R"(
window "Area"
  expect ?LIST row 1 "1" "Beta"
  set ?SORTLIST "Description"
  press ?SORTBUTTON
  expect ?LIST row 1 "2" "Alpha"
  press ?SORTBUTTON
  expect ?LIST row 1 "3" "Gamma"
  set ?SORTLIST "ID"
  press ?SORTBUTTON
  expect ?LIST row 1 "1" "Beta"
  close
)",
                   t.list),
              Strings{});
  }
}

// Supplies the engines as the parameter of the tests above, which as parameterised tests run only
// for the values an instantiation gives them.
TORVA_FOR_EACH_ENGINE(SupplierGroupWindowsTest);

}  // namespace
}  // namespace hierarchytest
