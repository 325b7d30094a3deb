// The accounting-period lookup on the class library's browse, as the supplier-balance
// form calls it and as a plain list: every period with its statuses, the tabs' orders and
// their step locators, the record toolbar, and what Select and Exit answer.

#include "platform/quarn/records/PX.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

class PeriodLookupTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    for (const char* period : {
             "(1, 'January 2026', '2026-01-01', '2026-01-31', 1, 1, 1, 1, 1, 2026, 1)",
             "(2, 'February 2026', '2026-02-01', '2026-02-28', 0, 0, 0, 1, 0, 2026, 2)",
             "(13, 'December 2025', '2025-12-01', '2025-12-31', 2, 2, 2, 2, 2, 2025, 12)",
         }) {
      Sql(std::string("insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate, "
                      "GL_Status, CA_Status, AR_Status, AP_Status, IN_Status, Year, Month) "
                      "values ") +
          period);
    }
  }
};

TEST_P(PeriodLookupTest, EveryPeriodShowsByNumberOrByYearAndSelectLeavesIt) {
  quarn::PXP().PeriodID = 99;  // the form's typed number that does not exist
  EXPECT_EQ(Pick(&torva::SELECTPXPERIOD_AP, R"(
window "Select a PXPeriod Record"
  expect ?Sheet tab "PXP:KEY1"
  expect ?List rows 3
  expect ?List row 1 "1" "January 2026" "01-01-2026" "31-01-2026" "1" "1" "1" "1" "1"
  expect ?List row 2 "2" "February 2026" "01-02-2026" "28-02-2026" "0" "0" "0" "1" "0"
  expect ?List row 3 "13" "December 2025"
  tab ?Sheet "PXP:FK_PXPERIOD_REF_PXYEAR"
  expect ?List row 1 "13"
  expect ?List row 2 "1"
  tab ?Sheet "PXP:KEY1"
  expect ?List row 1 "1"
  key 2 ?List
  expect ?List selected 2
  toolbar Down
  expect ?List selected 3
  resize 800 600
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXP().PeriodID, 13);
  EXPECT_EQ(quarn::PXP().Description, "December 2025");
  EXPECT_EQ(quarn::PXP().AP_Status, 2);
}

// Opened to choose, Exit answers cancelled; opened as a plain list it answers completed
// and there is nothing to select.
TEST_P(PeriodLookupTest, ExitAnswersByWhatTheWindowWasOpenedFor) {
  EXPECT_EQ(
      Pick(&torva::SELECTPXPERIOD_AP, "window \"Select a PXPeriod Record\"\n  press ?Close\n"),
      runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Pick(&torva::SELECTPXPERIOD_AP,
                 "window \"Select a PXPeriod Record\"\n  expect ?Select hidden\n"
                 "  expect ?List rows 3\n  press ?Close\n",
                 0),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
}

TORVA_FOR_EACH_ENGINE(PeriodLookupTest);

}  // namespace
}  // namespace pickertest
