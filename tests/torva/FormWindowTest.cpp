// The module's update forms on the fixture form of AP types, opened from the fixture list
// as the user opens them: view mode, delete, the history key, the lookup field and its
// "..." button, and the lookup's own outcomes.

#include "FrameFixtures.h"
#include "FrameTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"

namespace frametest {
namespace {

class FormWindowTest : public FrameTest {
 protected:
  // The type in the buffer, as a list hands it to its form.
  static void ReadType(const char* code) {
    quarn::RPT1().TrType = code;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRTYPE").TryFetch("RPT1:PK"), 0) << code;
  }
  static std::string Type(const char* code) {
    return testsupport::PassThroughRows(
        std::string("select rtrim(Description), rtrim(EntityID) from DBA.RPTRType where TrType = '") +
        code + "'");
  }
};

TEST_P(FormWindowTest, AViewedRowChangesNothingCallsNoLookupAndClosesOnOK) {
  ReadType("PR");
  Play(&FrameTypeForm, R"(
window "View Record"
  expect ?RPT1:Description "Purchase return"
  set ?RPT1:Description "Edited while viewing"
  press ?LookupEntity
  set ?RPT1:EntityID "NOWHERE"
  press ?OK
)",
       runtime::kViewRecord);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(driver_->Windows().size(), 1u);
  EXPECT_EQ(Type("PR"), "Purchase return|SMJ");
}

TEST_P(FormWindowTest, ADeleteAsksFirstAndTheListLosesTheRow) {
  Play(&FrameTypeList, R"(
window "Frame Types"
  choose ?List 2
  press ?Delete
message "Confirm Delete" "Are you sure you want to delete this record?" -> No
window "Frame Types"
  expect ?List rows 3
  press ?Delete
message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
window "Frame Types"
  expect ?List rows 2
  close
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PR"), "");
}

// The history key restores a field from the row the form saved last.
TEST_P(FormWindowTest, TheHistoryKeyRestoresAFieldFromThePreviousRowSaved) {
  Play(&FrameTypeList, R"(
window "Frame Types"
  press ?Insert
window "Record Will Be Added"
  set ?RPT1:TrType "PA"
  set ?RPT1:Description "Advance"
  set ?RPT1:EntityID "CBN"
  press ?OK
window "Frame Types"
  press ?Insert
window "Record Will Be Added"
  set ?RPT1:TrType "PB"
  key Ctrl+' ?RPT1:Description
  expect ?RPT1:Description "Advance"
  expect ?RPT1:EntityID ""
  key Ctrl+' ?RPT1:EntityID
  press ?OK
window "Frame Types"
  close
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PB"), "Advance|CBN");
}

// The form keeps the row it saved for the rest of the thread's session: opened again, the
// history key restores from it.
TEST_P(FormWindowTest, TheHistoryKeyRestoresFromTheRowAnEarlierCallOfTheFormSaved) {
  Play(&FrameTypeForm, R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PA"
  set ?RPT1:Description "Advance"
  press ?OK
)",
       runtime::kInsertRecord);
  ASSERT_EQ(Failures(), "");
  Play(&FrameTypeForm, R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PB"
  key Ctrl+' ?RPT1:Description
  expect ?RPT1:Description "Advance"
  press ?OK
)",
       runtime::kInsertRecord);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PB"), "Advance|");
}

TEST_P(FormWindowTest, TheEntityFieldIsLookedUpWhenItHoldsAnUnknownValue) {
  ReadType("PI");
  Play(&FrameTypeForm, R"(
window "Record Will Be Changed"
  set ?RPT1:EntityID ""
  set ?RPT1:Description "Empty entity is accepted"
  set ?RPT1:EntityID "XYZ"
window "Select Entity"
  press ?Close
window "Record Will Be Changed"
  expect ?RPT1:EntityID "XYZ"
  set ?RPT1:Description "Back on the entity"
  set ?RPT1:EntityID "ZZZ"
window "Select Entity"
  expect ?List rows 2
  press ?Insert
  expect ?List rows 2
  doubleclick ?List 1
window "Record Will Be Changed"
  expect ?RPT1:EntityID "CBN"
  press ?LookupEntity
window "Select Entity"
  choose ?List 2
  press ?Select
window "Record Will Be Changed"
  expect ?RPT1:EntityID "SMJ"
  press ?OK
)",
       runtime::kChangeRecord);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PI"), "Back on the entity|SMJ");
}

// A refused lookup field is refused again when OK checks every field, and Cancel keeps the row.
TEST_P(FormWindowTest, AnUnknownValueLeftWithoutAChoiceIsNeverSaved) {
  ReadType("PI");
  Play(&FrameTypeForm, R"(
window "Record Will Be Changed"
  set ?RPT1:EntityID "XYZ"
window "Select Entity"
  key Esc
window "Record Will Be Changed"
  press ?OK
window "Select Entity"
  press ?Close
window "Record Will Be Changed"
  press ?Cancel
)",
       runtime::kChangeRecord);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PI"), "Purchase invoice|SMJ");
}

TEST_P(FormWindowTest, ALookupCalledTwiceFindsTheSelectRequestBothTimes) {
  ReadType("PI");
  std::vector<int> requests;
  Play(&FrameTypeForm, R"(
window "Record Will Be Changed"
  press ?LookupEntity
window "Select Entity"
  press ?Close
window "Record Will Be Changed"
  press ?LookupEntity
window "Select Entity"
  doubleclick ?List 1
window "Record Will Be Changed"
  expect ?RPT1:EntityID "CBN"
  press ?Cancel
)",
       runtime::kChangeRecord);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Type("PI"), "Purchase invoice|SMJ");
}

TORVA_FOR_EACH_ENGINE(FormWindowTest);

}  // namespace
}  // namespace frametest
