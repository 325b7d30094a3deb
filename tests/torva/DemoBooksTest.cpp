/*
 * State shared by the whole process carries the fixture: SetUp fills the GLO_ values and the
 * shared report output, a test runs its windows through Play, and TearDown resets the output
 * before the base fixture's own teardown. The demo company is written before the module starts,
 * and a failed write ends SetUp there.
 */
#include "tests/torva/DemoBooksTest.h"

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/report/ReportOutput.h"
#include "demo/DemoCompany.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ModuleFiles.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"

namespace torvatest {

void DemoBooksTest::SetUp() {
  QuarnTest::SetUp();
  if (!Ready()) return;
  demo::DemoCompanyOptions options;
  options.administratorPassword = "first run secret";
  server::Status written = demo::WriteDemoCompany(options);
  ASSERT_TRUE(written) << written.Message();
  torva::TORVA_INIT(nullptr, nullptr);
  for (std::string_view label : torva::ModuleFiles()) {
    classlib::FileManager::SetErrorsFor(label, torva::ErrorReference());
  }
  ActAs("ADMIN");
  quarn::GLO_CurrentSiteID() = "JKT";
  quarn::GLO_CurrentEntityID() = "SMJ";
  quarn::GLO_CurrentPeriod() = 2;
  quarn::GLO_SiteID1() = "JKT";
  quarn::GLO_SiteID2() = "JKT";
  quarn::GLO_Entity1() = "SMJ";
  quarn::GLO_Entity2() = "SMJ";
  report::ReportOutput& output = report::ReportOutput::Shared();
  output.SetFolder(folder_->Path());
  // The output is shared, so tests that count its records need those of earlier prints gone.
  output.ClearRecords();
  output.SetSystemPrinter(report::SystemPrinter((folder_->Path() / "no-lpstat").string()));
}

void DemoBooksTest::TearDown() {
  Nobody();
  accesslib::ds_CloseTables();
  report::ReportOutput::Shared().SetFolder({});
  report::ReportOutput::Shared().SetSystemPrinter(report::SystemPrinter());
  QuarnTest::TearDown();
}

void DemoBooksTest::Play(const std::function<void()>& procedure, const std::string& script,
                         int request) {
  testsupport::ScriptPlayer player(script);
  // Comparing with an empty list, not checking the size, makes a mismatch print the failures
  // themselves; the test then goes on.
  EXPECT_EQ(player.Play(procedure, request), Strings{});
}

}  // namespace torvatest
