#include "tests/torva/HierarchyTest.h"

#include <algorithm>

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/support/PdfText.h"

namespace hierarchytest {

namespace {

std::string Quoted(const std::string& text) {
  return core::SqlString(text);
}

}  // namespace

void HierarchyTest::SetUp() {
  ModuleWindowTest::SetUp();
  if (!Ready()) return;
  report::ReportOutput::Shared().SetFolder(folder_->Path());
  report::ReportOutput::Shared().ClearRecords();
  runtime::GlobalRequest() = runtime::GlobalResponse() = 0;
}

void HierarchyTest::TearDown() {
  report::ReportOutput::Shared().SetFolder({});
  runtime::GlobalRequest() = runtime::GlobalResponse() = 0;
  ModuleWindowTest::TearDown();
}

void HierarchyTest::StoreNames(quarn::APTableNames names) {
  names.ID = 1;
  quarn::APT() = names;
  ASSERT_EQ(classlib::FileManager::ForFile("APTABLENAMES").TryInsert(), classlib::kNoError);
}

void HierarchyTest::AddCode(const std::string& table, const std::string& id,
                            const std::string& description, long ccNo, const std::string& ccID) {
  Sql("insert into DBA." + table + " (ID, Description, CCNo, CCID) values (" + Quoted(id) + ", " +
      Quoted(description) + ", " + std::to_string(ccNo) + ", " + Quoted(ccID) + ")");
}

void HierarchyTest::AddGroup(char tree, long number, const std::string& description,
                             const std::vector<std::string>& segments) {
  std::string t(1, tree);
  std::string sql = "insert into DBA.APSupplierGroup" + t + " (Group" + t +
                    "_ID, Description, Segment01, Segment02, Segment03, Segment04, Segment05) "
                    "values (" +
                    std::to_string(number) + ", " + Quoted(description);
  for (size_t n = 0; n < 5; ++n) sql += ", " + Quoted(n < segments.size() ? segments[n] : "");
  Sql(sql + ")");
}

void HierarchyTest::AddSupplier(const std::string& id, long groupA, long groupB) {
  quarn::APSupplier supplier;
  supplier.SuppID = id;
  supplier.SuppName = "Supplier " + id;
  supplier.GroupA_ID = groupA;
  supplier.GroupB_ID = groupB;
  quarn::APS4() = supplier;
  ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIER").TryInsert(), classlib::kNoError);
}

void HierarchyTest::AddCostCentre(long no, const std::string& id, const std::string& description,
                                  bool closed) {
  Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (" +
      std::to_string(no) + ", " + Quoted(id) + ", " + Quoted(description) + ", " +
      (closed ? "1" : "0") + ")");
}

void HierarchyTest::AddCostCentreName(long no, const std::string& description) {
  Sql("insert into DBA.GLCostCenterNames (No_, Description) values (" + std::to_string(no) + ", " +
      Quoted(description) + ")");
}

void HierarchyTest::RegisterReport(const std::string& id, const std::string& file) {
  Sql("insert into DBA.PX_PrintButtonReportFile (ReportID, ReportFile, Label, Permission) "
      "values (" +
      Quoted(id) + ", " + Quoted(file) + ", 'Print', 0)");
}

Strings HierarchyTest::Play(const std::string& script, const std::function<void()>& procedure,
                            int request) {
  testsupport::ScriptPlayer player(script);
  Strings failures = player.Play(procedure, request);
  sent_ = player.Sql();
  return failures;
}

bool HierarchyTest::Sent(const std::string& sql) const {
  return std::find(sent_.begin(), sent_.end(), sql) != sent_.end();
}

std::string HierarchyTest::LastPrintedText() const {
  auto printed = report::ReportOutput::Shared().LastRecord();
  if (!printed || !testsupport::HasPdfToText()) return "";
  return testsupport::PdfText(printed->file);
}

}  // namespace hierarchytest
