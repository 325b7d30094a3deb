// The module's dialogs on the fixture dialog that renames the type in the buffer.

#include "FrameFixtures.h"
#include "FrameTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"

namespace frametest {
namespace {

class DialogWindowTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (!Ready()) return;
    quarn::RPT1().TrType = "PR";
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRTYPE").TryFetch("RPT1:PK"), 0);
  }
  static std::string Description() {
    return testsupport::PassThroughRows(
        "select rtrim(Description) from DBA.RPTRType where TrType = 'PR'");
  }
};

TEST_P(DialogWindowTest, CancelAndTheCloseBoxWriteNothing) {
  for (const char* leave : {"press ?Cancel", "close"}) {
    Play(&FrameRenameDialog, std::string("window \"Rename Type\"\n  set ?LOC:Description \"Gone\"\n  ") +
                                 leave + "\n");
    EXPECT_EQ(Failures(), "") << leave;
    EXPECT_EQ(Description(), "Purchase return") << leave;
    EXPECT_TRUE(SentSql().empty()) << leave;
  }
}

TEST_P(DialogWindowTest, ARefusedCheckKeepsTheDialogOpenAndOKThenRunsTheWork) {
  Play(&FrameRenameDialog, R"(
window "Rename Type"
  press ?OK
message "Rename Type" "Type the new description."
window "Rename Type"
  set ?LOC:Description "Return of goods 'A'"
  press ?OK
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Description(), "Return of goods 'A'");
  EXPECT_TRUE(Sent("Update DBA.RPTRType Set Description = 'Return of goods ''A''' where TrType = 'PR'"));
}

TORVA_FOR_EACH_ENGINE(DialogWindowTest);

}  // namespace
}  // namespace frametest
