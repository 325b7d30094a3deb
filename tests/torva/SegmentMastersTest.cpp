// The ten segment master lists and their forms, played through the scripted driver on a
// fresh database of each engine from one table of the members: each list keeps its codes
// through its form (the segment's name as the caption, a new code in the cost-centre name
// the level names link to the segment, whole also above what a SHORT holds), refuses to
// delete a code a group still uses, prints its report, and follows the rights of its key,
// which several lists share.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/torva/HierarchyTest.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace hierarchytest {
namespace {

struct Member {
  void (*list)();
  const char* table;
  const char* prefix;
  char tree;
  int segment;
  const char* name;  // the segment's name in the level names
  const char* rightsKey;
  const char* reportID;
  const char* reportFile;
  const char* reportTitle;
  bool costCentre;
};

const Member kMembers[] = {
    {&torva::TAPGROUPA1, "APGROUPA1", "APG4", 'A', 1, "Kind", "TARGroupD4_", "1010059",
     "AP_GroupA1.rpt", "Master AP Group A1", true},
    {&torva::TAPGROUPA2, "APGROUPA2", "APG3", 'A', 2, "Origin", "TARGroupD4_", "1010060",
     "AP_GroupA2.rpt", "Master AP Group A2", false},
    {&torva::TAPGROUPA3, "APGROUPA3", "APG5", 'A', 3, "Size", "TAPGroupA3_", "1010061",
     "AP_GroupA3.rpt", "Master AP Group A3", false},
    {&torva::TAPGROUPA4, "APGROUPA4", "APG6", 'A', 4, "Colour", "TAPGroupA3_", "1010062",
     "AP_GroupA4.rpt", "Master AP Group A4", false},
    {&torva::TAPGROUPA5, "APGROUPA5", "APG7", 'A', 5, "Grade", "TAPGroupA3_", "1010063",
     "AP_GroupA5.rpt", "Master AP Group A5", false},
    {&torva::TAPGROUPB1, "APGROUPB1", "APG8", 'B', 1, "Area", "TARGroupD4_", "1010064",
     "AP_GroupB1.rpt", "Master AP Group B1", true},
    {&torva::TAPGROUPB2, "APGROUPB2", "APG9", 'B', 2, "Region", "TARGroupD4_", "1010065",
     "AP_GroupB2.rpt", "Master AP Group B2", false},
    {&torva::TAPGROUPB3, "APGROUPB3", "APG10", 'B', 3, "City", "TARGroupD4_", "1010066",
     "AP_GroupB3.rpt", "Master AP Group B3", false},
    {&torva::TAPGROUPB4, "APGROUPB4", "APG11", 'B', 4, "Street", "TARGroupD4_", "1010067",
     "AP_GroupB4.rpt", "Master AP Group B4", false},
    {&torva::TAPGROUPB5, "APGROUPB5", "APG12", 'B', 5, "Block", "TARGroupD4_", "1010068",
     "AP_GroupB5.rpt", "Master AP Group B5", false},
};

// Every segment is linked to a cost-centre name numbered above what a SHORT holds.
constexpr long kFirstLink = 40000;

long LinkOf(const Member& m) {
  return kFirstLink + (m.tree == 'A' ? 0 : 5) + m.segment - 1;
}

std::string Window(const Member& m) {
  return "window \"" + std::string(m.name) + "\"\n";
}

class SegmentMastersTest : public HierarchyTest {
 protected:
  void SetUp() override {
    HierarchyTest::SetUp();
    if (!Ready()) return;
    quarn::APTableNames names;
    names.GroupA = "Goods";
    names.GroupB = "Place";
    core::CSTRING<26>* segmentNames[] = {&names.A1, &names.A2, &names.A3, &names.A4, &names.A5,
                                         &names.B1, &names.B2, &names.B3, &names.B4, &names.B5};
    core::LONG* links[] = {&names.A1CCNo, &names.A2CCNo, &names.A3CCNo, &names.A4CCNo,
                           &names.A5CCNo, &names.B1CCNo, &names.B2CCNo, &names.B3CCNo,
                           &names.B4CCNo, &names.B5CCNo};
    for (size_t i = 0; i < std::size(kMembers); ++i) {
      *segmentNames[i] = kMembers[i].name;
      *links[i] = static_cast<core::LONG>(LinkOf(kMembers[i]));
    }
    StoreNames(names);
  }
};

TEST_P(SegmentMastersTest, EachListKeepsItsCodesThroughItsFormAndKeepsACodeAGroupUses) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.table);
    const std::string p = m.prefix;
    const std::string cc = m.costCentre ? " \"Open centre\"" : "";
    AddCostCentre(LinkOf(m), "OPEN", "Open centre");
    AddCostCentre(LinkOf(m), "SHUT", "Shut centre", true);
    AddCostCentre(LinkOf(m) + 100, "ELSE", "Another name's centre");
    std::vector<std::string> segments(static_cast<size_t>(m.segment));
    segments.back() = "C1";
    AddGroup(m.tree, 7, "Uses the code", segments);
    RegisterReport(m.reportID, m.reportFile);
    report::ReportOutput::Shared().ClearRecords();

    std::string script =
        Window(m) +
        "  expect ?LIST rows 0\n"
        "  press ?INSERT\n"
        "window \"Record Will Be Added\"\n"
        "  expect ?TAB1 text \"" +
        m.name + "\"\n" +
        (m.costCentre ? "  expect ?CCSTR rows 1\n  set ?CCSTR \"Open centre\"\n" : "") + "  set ?" +
        p +
        ":ID \"C1\"\n"
        "  set ?" +
        p +
        ":Description \"First code\"\n"
        "  press ?OK\n" +
        Window(m) +
        "  expect ?LIST rows 1\n"
        "  expect ?LIST row 1 \"C1\" \"First code\"" +
        cc +
        "\n"
        "  press ?CHANGE\n"
        "window \"Record Will Be Changed\"\n" +
        (m.costCentre ? "  expect ?CCSTR \"Open centre\"\n" : "") + "  set ?" + p +
        ":Description \"Renamed\"\n"
        "  press ?OK\n" +
        Window(m) + "  expect ?LIST row 1 \"C1\" \"Renamed\"" + cc +
        "\n"
        "  press ?DELETE\n"
        "message \"Warning\" \"Code C1 cannot be deleted: group 7 uses it.\"\n" +
        Window(m) +
        "  expect ?LIST rows 1\n"
        "  press ?PRINT\n"
        "  close\n";
    EXPECT_EQ(Play(script, m.list), Strings{});
    EXPECT_EQ(Rows("select rtrim(ID), rtrim(Description), CCNo, rtrim(CCID) from DBA." +
                   std::string(m.table)),
              "C1|Renamed|" + std::to_string(LinkOf(m)) + "|" + (m.costCentre ? "OPEN" : ""));
    EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('" + std::string(m.reportID) +
                     std::string(32 - 7, ' ') + "')"));
    auto printed = report::ReportOutput::Shared().LastRecord();
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->title, m.reportTitle);
    if (std::string text = LastPrintedText(); !text.empty()) {
      for (std::string shown :
           {std::string(m.reportTitle), std::string(m.name), std::string("Renamed"),
            std::string(m.costCentre ? "Open centre" : "C1")}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
      }
    }

    // Once no group uses it, the code goes after the question.
    Sql("delete from DBA.APSupplierGroup" + std::string(1, m.tree));
    EXPECT_EQ(Play(Window(m) +
                       "  press ?DELETE\n"
                       "message \"Confirm Delete\" \"Are you sure you want to delete this "
                       "record?\" -> Yes\n" +
                       Window(m) + "  expect ?LIST rows 0\n  close\n",
                   m.list),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA." + std::string(m.table)), "0");
  }
}

// The rights are held per key: "TARGroupD4_" for seven lists, "TAPGroupA3_" for three.
TEST_P(SegmentMastersTest, TheRightsOfAKeyGovernEveryListThatSharesIt) {
  ActAs("CLERK", 0);
  Grant("TARGroupD4_", "CLERK", 1 | 2 | 4 | 16);  // no Delete
  Grant("TAPGroupA3_", "CLERK", 1 | 2 | 8);       // no Change, no Print
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.table);
    AddCode(m.table, "C1", "A code");
    bool shared = std::string(m.rightsKey) == "TARGroupD4_";
    std::string script = Window(m) + "  expect ?INSERT enabled\n" +
                         (shared ? "  expect ?CHANGE enabled\n  expect ?DELETE disabled\n"
                                   "  expect ?PRINT visible\n  key Delete ?LIST\n"
                                 : "  expect ?CHANGE disabled\n  expect ?DELETE enabled\n"
                                   "  expect ?PRINT hidden\n") +
                         "  close\n";
    EXPECT_EQ(Play(script, m.list), Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA." + std::string(m.table)), "1");
  }
}

TEST_P(SegmentMastersTest, WithoutTheAccessRightAListDoesNotOpen) {
  ActAs("CLERK", 0);
  Grant("TARGroupD4_", "CLERK", 2 | 4 | 8 | 16);
  for (void (*list)() : {&torva::TAPGROUPA1, &torva::TAPGROUPA3}) {
    EXPECT_EQ(Play("message \"Access Restricted\" \"Access denied !|You have no access to this "
                   "window.\"\n",
                   list),
              Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
}

// The form takes the link from the level names whole; the SHORT its list hands over
// counts only when there are no names.
TEST_P(SegmentMastersTest, ANewCodeBelongsToTheLinkTheNamesHoldWhole) {
  const std::string add = R"(
window "Record Will Be Added"
  set ?APG3:ID "N1"
  set ?APG3:Description "New"
  press ?OK
)";
  EXPECT_EQ(
      Play(
          add, [] { torva::FTAPGROUPA2(static_cast<core::SHORT>(40001)); }, runtime::kInsertRecord),
      Strings{});
  EXPECT_EQ(Rows("select CCNo from DBA.APGROUPA2 where ID = 'N1'"), "40001");

  // A changed code keeps the name it was made in, whatever the segment is linked to now.
  Sql("update DBA.APTableNames set A2CCNo = 7");
  quarn::APG3().ID = "N1";
  ASSERT_EQ(classlib::FileManager::ForFile("APGROUPA2").TryFetch("KEY1"), 0);
  EXPECT_EQ(Play(
                "window \"Record Will Be Changed\"\n  set ?APG3:Description \"Again\"\n"
                "  press ?OK\n",
                [] { torva::FTAPGROUPA2(7); }, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select CCNo, rtrim(Description) from DBA.APGROUPA2 where ID = 'N1'"),
            "40001|Again");

  Sql("delete from DBA.APTableNames");
  EXPECT_EQ(Play(
                "window \"Record Will Be Added\"\n  set ?APG3:ID \"N2\"\n  press ?OK\n",
                [] { torva::FTAPGROUPA2(12); }, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select CCNo from DBA.APGROUPA2 where ID = 'N2'"), "12");
}

// Closed cost centres are never offered, not even the one a code already holds.
TEST_P(SegmentMastersTest, TheCostCentreDropOffersTheOpenCentresOfTheCodesName) {
  AddCostCentre(40005, "OPEN", "Open centre");
  AddCostCentre(40005, "SHUT", "Shut centre", true);
  AddCostCentre(40006, "NEXT", "Next name's centre");
  AddCode("APGROUPB1", "C1", "Closed one", 40005, "SHUT");
  quarn::APG8().ID = "C1";
  ASSERT_EQ(classlib::FileManager::ForFile("APGROUPB1").TryFetch("KEY1"), 0);
  EXPECT_EQ(
      Play(R"(
window "Record Will Be Changed"
  expect ?TAB1 text "Area"
  expect ?STRING2 text "Cost Center"
  expect ?CCSTR rows 1
  expect ?CCSTR ""
  press ?OK
)",
           [] { torva::FTAPGROUPB1(static_cast<core::SHORT>(40005)); }, runtime::kChangeRecord),
      Strings{});
  EXPECT_EQ(Rows("select rtrim(CCID) from DBA.APGROUPB1"), "SHUT");
}

// Every segment form asks before a cancel throws away what the user typed.
TEST_P(SegmentMastersTest, CancellingAnAlteredCodeAsksFirst) {
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  press ?CANCEL
)",
                 [] { torva::FTAPGROUPA5(0); }, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?APG7:ID "X1"
  press ?CANCEL
message "Confirm Cancel" "Are you sure you want to cancel? The changes you made will be lost." -> No
window "Record Will Be Added"
  expect ?APG7:ID "X1"
  press ?CANCEL
message "Confirm Cancel" "Are you sure you want to cancel? The changes you made will be lost." -> Yes
)",
                 [] { torva::FTAPGROUPA5(0); }, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(Rows("select count(*) from DBA.APGROUPA5"), "0");
}

TORVA_FOR_EACH_ENGINE(SegmentMastersTest);

}  // namespace
}  // namespace hierarchytest
