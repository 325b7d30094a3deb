// The analysis-field pickers played as the document forms call them: the caption from the
// set-up row, the unblocked values of each list, the link of a header field with a
// cost-centre dimension by the company's settings, the filter texts, and what Select
// leaves.

#include <string>
#include <vector>

#include "platform/quarn/records/PX.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

struct Member {
  void (*picker)();
  const char* table;
  const char* alias;
  const char* caption;
};

const Member kMembers[] = {
    {&torva::TPXHEADER1P, "PXHeader1", "PXH", "Department"},
    {&torva::TPXHEADER2P, "PXHeader2", "PXH2", ""},
    {&torva::TPXHEADER3P, "PXHeader3", "PXH3", "Region"},
    {&torva::TPXHEADER4P, "PXHeader4", "PXH4", "Channel"},
    {&torva::TPXDETAIL1P, "PXDetail1", "PXD1", "Colour"},
};

class AnalysisPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.PXSetup (ID, Hdr1Name, Hdr2Name, Hdr3Name, Hdr4Name, Dtl1Name) values "
        "(1, 'Department', '', 'Region', 'Channel', 'Colour')");
    for (const Member& m : kMembers) {
      std::string insert =
          std::string("insert into DBA.") + m.table + " (ID, Description, Blocked) values ";
      Sql(insert + "('RED', 'Red', 0)");
      Sql(insert + "('BLUE', 'Blue', 1)");
      Sql(insert + "('GREEN', 'Green', null)");
      Sql(insert + "('GREY', 'Grey', 0)");
    }
    // Dimension 3 has RED open and GREY closed; dimension 4 has GREEN.
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (3, 'RED', "
        "'Red team', 0)");
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (3, 'GREY', "
        "'Grey team', 1)");
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (4, 'GREEN', "
        "'Green team', 0)");
  }
};

TEST_P(AnalysisPickersTest, EachPickerShowsTheUnblockedValuesUnderTheFieldsName) {
  Setting("PR_ExtraFieldAsCC", "absent");
  Setting("PR_ExtraField1", "3");  // no link while the fields are no cost centres
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.table);
    EXPECT_EQ(Pick(m.picker,
                   "window \"P1$BROWSEWINDOW\"\n"
                   "  expect caption " +
                       testsupport::Quoted(m.caption) + "\n" +
                       "  expect ?List rows 3\n"
                       "  expect ?List row 1 \"\" \"GREEN\" \"Green\"\n"
                       "  expect ?List row 2 \"\" \"GREY\"\n"
                       "  expect ?List row 3 \"\" \"RED\"\n"
                       "  set ?SortList \"Description\"\n  press ?SortButton\n"
                       "  press ?SortButton\n"
                       "  expect ?List row 1 \"\" \"RED\"\n"
                       "  choose ?List 2\n  press ?Select\n"),
              runtime::kRequestCompleted);
    EXPECT_EQ(Failures(), "");
    std::string unblocked = std::string("isnull(") + m.alias + ".\"Blocked\",0) = 0";
    if (m.picker == &torva::TPXDETAIL1P) {
      EXPECT_EQ(Filters().globalFilter, unblocked);
    } else {
      EXPECT_EQ(Filters().globalFilter,
                std::string("(0=0 or exists(select 1 from DBA.GLCostCenter where CC_No=0 and "
                            "CC_ID=") +
                    m.alias + ".\"ID\" and Closed=0)) and " + unblocked);
    }
  }
  EXPECT_EQ(quarn::PXH().ID, "GREY");
  EXPECT_EQ(quarn::PXH4().Description, "Grey");
  EXPECT_EQ(quarn::PXD1().ID, "GREY");
}

// With the fields as cost centres, a header field linked with a dimension offers only the
// values that are open cost centres of it; a field linked with 0, and the line field,
// offer every unblocked value.
TEST_P(AnalysisPickersTest, AHeaderFieldLinkedWithADimensionOffersItsOpenCostCentres) {
  Setting("PR_ExtraFieldAsCC", "1");
  Setting("PR_ExtraField1", "3");
  Setting("PR_ExtraField2", "0");
  Setting("PR_ExtraField3", "4");
  Setting("PR_ExtraField4", "not a number");
  Setting("PR_ExtraField5", "3");
  struct Case {
    const Member& member;
    Codes values;
  } cases[] = {
      {kMembers[0], {"RED"}},
      {kMembers[1], {"GREEN", "GREY", "RED"}},
      {kMembers[2], {"GREEN"}},
      {kMembers[3], {"GREEN", "GREY", "RED"}},
      {kMembers[4], {"GREEN", "GREY", "RED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member.table);
    std::string script =
        "window \"P1$BROWSEWINDOW\"\n  expect ?List rows " + std::to_string(c.values.size()) + "\n";
    for (size_t i = 0; i < c.values.size(); ++i) {
      script += "  expect ?List row " + std::to_string(i + 1) + " \"\" " +
                testsupport::Quoted(c.values[i]) + "\n";
    }
    EXPECT_EQ(Pick(c.member.picker, script + "  press ?Close\n"), runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
  Pick(&torva::TPXHEADER1P, "window \"Department\"\n  press ?Close\n");
  EXPECT_EQ(Filters().globalFilter,
            "(3=0 or exists(select 1 from DBA.GLCostCenter where CC_No=3 and CC_ID=PXH.\"ID\" and "
            "Closed=0)) and isnull(PXH.\"Blocked\",0) = 0");

  // The link off again: the value is offered again.
  Setting("PR_ExtraFieldAsCC", "0");
  Pick(&torva::TPXHEADER1P, "window \"Department\"\n  expect ?List rows 3\n  press ?Close\n");
  EXPECT_EQ(Failures(), "");
}

TEST_P(AnalysisPickersTest, WithoutTheSetUpRowThePickerKeepsItsOwnCaption) {
  Sql("delete from DBA.PXSetup");
  EXPECT_EQ(Pick(&torva::TPXHEADER3P,
                 "window \"P1$BROWSEWINDOW\"\n  expect caption "
                 "\"Browse Records...\"\n  expect ?List rows 3\n  close\n"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
}

TORVA_FOR_EACH_ENGINE(AnalysisPickersTest);

}  // namespace
}  // namespace pickertest
