#include <gtest/gtest.h>

#include <thread>

#include "platform/classlib/ErrorClass.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"

using classlib::ErrorClass;
namespace msg = classlib::msg;

namespace {

TEST(ErrorClass, TheProcedureNameBelongsToTheCallingThread) {
  ErrorClass errors;
  errors.Init(classlib::ErrorStatusClass::ForThisThread());
  errors.SetProcedureName("TRPTRType_Master");
  std::string other;
  std::thread t([&] {
    errors.SetProcedureName("fRPTRType");
    other = errors.GetProcedureName();
  });
  t.join();
  EXPECT_EQ(other, "fRPTRType");
  EXPECT_EQ(errors.GetProcedureName(), "TRPTRType_Master");
  errors.SetProcedureName("");
}

TEST(ErrorClass, ThrownErrorsShowTheirTextsAndAFatalOneTheStopPrompt) {
  auto script = runtime::Script::Parse(R"(
message "File Error" "Table or view not found: DBA.RPTrType"
message "File Error" "The record could not be added to RPTRTYPE.|UNIQUE constraint failed"
message "Confirm Delete" "Are you sure you want to delete this record?" -> No
stop "DUMMYTOTALS could not be opened.|no such table" -> ignore
)");
  ASSERT_TRUE(script.Ok()) << script.Error();
  runtime::ScriptedDriver driver(std::move(script).Value());
  runtime::DriverScope scope(driver);
  ErrorClass errors;
  EXPECT_EQ(errors.ThrowMessage(msg::kFileAccessError, "Table or view not found: DBA.RPTrType"),
            classlib::level::kNotify);
  EXPECT_EQ(errors.ThrowFileMessage(msg::kAddFailed, "RPTRTYPE", "UNIQUE constraint failed"),
            classlib::level::kNotify);
  EXPECT_EQ(errors.Status().File(), "RPTRTYPE");
  EXPECT_EQ(errors.Ask(msg::kConfirmDelete, runtime::button::kYes | runtime::button::kNo,
                       runtime::button::kNo),
            runtime::button::kNo);
  EXPECT_EQ(errors.ThrowFileMessage(msg::kOpenFailed, "DUMMYTOTALS", "no such table"),
            classlib::level::kFatal);
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});

  errors.AddError(100, {"Information", "%Procedure failed (%ErrorId).", runtime::icon::kAsterisk,
                        classlib::level::kBenign});
  errors.SetProcedureName("fAPPayment");
  EXPECT_EQ(errors.Throw(100), classlib::level::kBenign);  // benign errors are not shown
  EXPECT_EQ(errors.Status().ShownText(), "fAPPayment failed (100).");
  errors.SetProcedureName("");
}

}  // namespace
