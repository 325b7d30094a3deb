#include "PrintTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/ReportFolder.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Schema.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/ScriptPlayer.h"

namespace quarn::testing {
namespace {

void Insert(std::string_view label) {
  classlib::FileManager& file = classlib::FileManager::ForFile(label);
  ASSERT_EQ(file.TryInsert(), classlib::kNoError) << label << ": " << file.ErrorMessage();
}

}  // namespace

std::filesystem::path FixtureFolder() {
  return testsupport::SourceFolder() / "tests" / "platform" / "quarn" / "fixtures";
}

server::Database::Initializer PrintTest::Initializer() const {
  return &records::CreateSchema;
}

void PrintTest::SetUp() {
  DatabaseTest::SetUp();
  if (!Ready()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "torva-print-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  output_ = pattern;
  report::ReportOutput::Shared().SetFolder(output_);
  report::ReportOutput::Shared().ClearRecords();
  SetReportFolder(FixtureFolder());
  SetPrintContextSource({[this] { return login_; }, [this] { return connection_; }});
  CRYSTALREPORT().Reset();
  ExpectMessages("");
}

void PrintTest::TearDown() {
  scope_.reset();
  CRYSTALREPORT().Reset();
  SetPrintContextSource({});
  SetReportFolder({});
  report::ReportOutput::Shared().ClearRecords();
  report::ReportOutput::Shared().SetPreviewHandler({});
  if (!output_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(output_, error);
  }
}

void PrintTest::ExpectMessages(const std::string& script) {
  scope_.reset();
  driver_ = std::make_unique<runtime::ScriptedDriver>(testsupport::ParseScript(script));
  scope_ = std::make_unique<runtime::DriverScope>(*driver_);
}

void PrintTest::AddParameter(const std::string& reportID, const std::string& name,
                             const std::string& valueType, const std::string& kind,
                             const std::string& value) {
  PXPBP() = PX_PrintButtonParameter{reportID, name, valueType, kind, value};
  Insert("PX_PRINTBUTTONPARAMETER");
}

void PrintTest::AddPeriod(core::LONG period, core::Date start, core::Date end) {
  PXP() = PXPeriod{};
  PXP().PeriodID = period;
  PXP().StartDate = start;
  PXP().EndDate = end;
  Insert("PXPERIOD");
}

void PrintTest::AddType(const std::string& trType, const std::string& site,
                        const std::string& description) {
  RPT1() = RPTRType{};
  RPT1().TrType = trType;
  RPT1().SiteID = site;
  RPT1().Description = description;
  Insert("RPTRTYPE");
}

std::string PrintTest::LastPdfText() {
  auto record = report::ReportOutput::Shared().LastRecord();
  EXPECT_TRUE(record) << "nothing was printed";
  return record ? testsupport::PdfText(record->file) : "";
}

}  // namespace quarn::testing
