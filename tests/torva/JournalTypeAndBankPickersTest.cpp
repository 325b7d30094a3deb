// The journal-type list with its rights and the cash-bank picker, played as their callers
// open them: which journal types show, the refusal without the Access right of its own
// rights key, the sort choices and what Select leaves.

#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

class JournalTypeAndBankPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    for (const char* type : {
             "('GJ', 'AS1', 'General journal', '2', 1, 0)",
             "('APJ', 'AS2', 'Payables journal', '3', 1, 0)",
             "('BUD', '', 'Budget journal', '2', 1, 1)",
             "('MAN', '', 'Manual journal', '1', 0, 0)",
             "('NUL', '', 'Budget left empty', '1', 1, null)",
         }) {
      Sql(std::string("insert into DBA.GLJournalType (JournalType, AppSetID, Description, "
                      "Numbering, System_, Budget_) values ") +
          type);
    }
  }
};

// System journal types that are no budget types; a NULL budget flag fails the test.
TEST_P(JournalTypeAndBankPickersTest, TheJournalTypesAreTheSystemOnesThatAreNoBudgetTypes) {
  EXPECT_EQ(Pick(&torva::APTGLTYPE, "window \"Journal Types\"\n" + ExpectRows({"APJ", "GJ"}) + R"(
  expect ?List row 1 "APJ" "Payables journal" "3" "AS2"
  set ?SortList "Approval Set ID"
  press ?SortButton
  press ?SortButton
  expect ?List row 1 "APJ"
  set ?SortList "Description"
  press ?SortButton
  expect ?List row 1 "GJ"
  resize 600 400
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::GLJ().JournalType, "GJ");
  EXPECT_EQ(quarn::GLJ().AppSetID, "AS1");
  EXPECT_EQ(Filters().globalFilter, "GLJ.\"System_\" = 1 and GLJ.\"Budget_\" = 0");
}

// The list keeps the user's layout: a sort chosen once is the sort the next time.
TEST_P(JournalTypeAndBankPickersTest, TheJournalTypesKeepTheUsersSortForNextTime) {
  Pick(&torva::APTGLTYPE, R"(
window "Journal Types"
  expect ?List row 1 "APJ"
  header ?List 2
  expect ?List row 1 "GJ"
  press ?Close
)");
  EXPECT_EQ(Failures(), "");
  Pick(&torva::APTGLTYPE, "window \"Journal Types\"\n  expect ?List row 1 \"GJ\"\n  close\n");
  EXPECT_EQ(Failures(), "");
}

TEST_P(JournalTypeAndBankPickersTest, WithoutTheAccessRightTheJournalTypesDoNotOpen) {
  ActAs("CLERK", 0);
  runtime::GlobalResponse() = runtime::kRequestCompleted;
  EXPECT_EQ(
      Pick(&torva::APTGLTYPE,
           R"(message "Access Restricted" "Access denied !|You have no access to this window.")"),
      runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");

  // The rights key is ARTGLType, not the procedure's own name.
  Grant("APTGLType", "CLERK", 1);
  Pick(&torva::APTGLTYPE,
       R"(message "Access Restricted" "Access denied !|You have no access to this window.")");
  EXPECT_EQ(Failures(), "");
  Grant("ARTGLType", "CLERK", 1);
  EXPECT_EQ(Pick(&torva::APTGLTYPE, "window \"Journal Types\"\n  expect ?List rows 2\n  close\n"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
}

TEST_P(JournalTypeAndBankPickersTest, EveryCashBankIsOfferedAndSelectLeavesIt) {
  Sql("insert into DBA.CABANKS values ('MANDIRI', 'Bank Mandiri')");
  Sql("insert into DBA.CABANKS values ('BCA', 'Bank Central Asia')");
  EXPECT_EQ(Pick(&torva::SELECTAPCABANKS, R"(
window "Browse CA Banks"
  expect ?List rows 2
  expect ?List row 1 "BCA" "Bank Central Asia"
  doubleclick ?List 2
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::CAB().BankID, "MANDIRI");
  EXPECT_EQ(quarn::CAB().Description, "Bank Mandiri");
  EXPECT_EQ(Pick(&torva::SELECTAPCABANKS, "window \"Browse CA Banks\"\n  key Esc ?List\n"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
}

TORVA_FOR_EACH_ENGINE(JournalTypeAndBankPickersTest);

}  // namespace
}  // namespace pickertest
