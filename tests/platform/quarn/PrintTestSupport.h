#pragma once
// What the report object's tests share: a fresh database with the schema on each engine,
// the fixture report folder, an output folder of the test's own, the login values a print
// reads, a scripted driver that expects no message unless the test says so, and rows of
// the tables a print reads.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/quarn/PrintLoginContext.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/Engines.h"

namespace quarn::testing {

inline constexpr const char* kFixtureReport = "PX_PrintFixture.rpt";

class PrintTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override;
  void SetUp() override;
  void TearDown() override;

  // Messages the test expects, as script lines ("message \"Report Error\" \"...\"").
  void ExpectMessages(const std::string& script);
  std::vector<std::string> Finish() { return driver_->Finish(); }

  static void AddParameter(const std::string& reportID, const std::string& name,
                           const std::string& valueType, const std::string& kind,
                           const std::string& value);
  static void AddPeriod(core::LONG period, core::Date start, core::Date end);
  static void AddType(const std::string& trType, const std::string& site,
                      const std::string& description);
  // The text of the PDF the last preview or print wrote; "" (and a failure) when none.
  static std::string LastPdfText();

  PrintLoginContext login_{"HQ", "ann", 7, "ENT1"};
  ReportConnectionValues connection_{"torva", "report_user", "s3cret-pwd"};
  std::filesystem::path output_;

 private:
  std::unique_ptr<runtime::ScriptedDriver> driver_;
  std::unique_ptr<runtime::DriverScope> scope_;
};

std::filesystem::path FixtureFolder();

}  // namespace quarn::testing
