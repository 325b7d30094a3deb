#include <gtest/gtest.h>

#include "platform/quarn/ReportFolder.h"
#include "platform/report/ReportLibrary.h"

namespace quarn {
namespace {

std::filesystem::path ThisProgramsFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path();
}

TEST(ReportFolder, TheModulesReportsLieBesideTheBinariesOfTheBuild) {
  std::filesystem::path folder = ReportFolder();
  EXPECT_EQ(folder, ThisProgramsFolder() / "reports");
  auto definition = report::ReportLibrary(folder).Load("AP_TRType.rpt");
  ASSERT_TRUE(definition) << definition.Error();
  EXPECT_EQ(definition->title, "Master AP Transaction Types");
}

TEST(ReportFolder, AnotherFolderCanBeNamedAndUnnamed) {
  std::filesystem::path beside = ReportFolder();
  SetReportFolder("/srv/torva/reports");
  EXPECT_EQ(ReportFolder(), "/srv/torva/reports");
  SetReportFolder({});
  EXPECT_EQ(ReportFolder(), beside);
}

}  // namespace
}  // namespace quarn
