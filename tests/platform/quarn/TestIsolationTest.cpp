// The state one test leaves behind is gone for the next one in the same process
// (tests/support/TestIsolation.h). The two tests run in this order, in one process, in
// the CTest test TestIsolationInOneProcess and whenever the program runs whole.

#include <gtest/gtest.h>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Schema.h"
#include "platform/runtime/Globals.h"
#include "server/TemporaryDatabase.h"

namespace {

class TestIsolation : public ::testing::Test {
 protected:
  server::TemporaryDatabase database_{server::Engine::SQLite, &records::CreateSchema};
};

TEST_F(TestIsolation, ATestLeavesGlobalsABufferAnOpenFileAndAnErrorHandler) {
  static classlib::ErrorClass errors;
  quarn::GLO_APUseFormSet() = 1;
  quarn::GLO_CurrentLogin() = "ANN";
  runtime::GlobalRequest() = 3;
  quarn::RPT1().TrType = "PI";
  classlib::FileManager& types = classlib::FileManager::ForFile("RPTRTYPE");
  ASSERT_EQ(types.Open(), 0);
  classlib::FileManager::SetErrorsFor("RPTRTYPE", &errors);
}

TEST_F(TestIsolation, TheNextTestStartsWithoutThem) {
  EXPECT_EQ(quarn::GLO_APUseFormSet(), 0);
  EXPECT_TRUE(quarn::GLO_CurrentLogin().IsBlank());
  EXPECT_EQ(runtime::GlobalRequest(), 0);
  EXPECT_TRUE(quarn::RPT1().TrType.IsBlank());
  EXPECT_FALSE(classlib::FileManager::ForFile("RPTRTYPE").IsOpen());
  EXPECT_EQ(classlib::FileManager::ErrorsFor("RPTRTYPE"), nullptr);
}

}  // namespace
