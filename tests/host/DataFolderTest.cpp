#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/DataFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("torva-data-" + std::to_string(::getpid()));
    fs::create_directories(root_);
    Keep("XDG_DATA_HOME", xdg_);
    Keep("HOME", home_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", xdg_);
    Restore("HOME", home_);
    fs::remove_all(root_);
  }
  static void Keep(const char* name, std::optional<std::string>& kept) {
    if (const char* value = std::getenv(name)) kept = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& kept) {
    if (kept) {
      setenv(name, kept->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  fs::path root_;
  std::optional<std::string> xdg_, home_;
};

TEST_F(DataFolderTest, FollowsXdgDataHomeAndMakesAPrivateFolder) {
  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  auto folder = host::DataFolder();
  ASSERT_TRUE(folder) << folder.Error();
  EXPECT_EQ(*folder, root_ / "xdg" / "torva");
  EXPECT_TRUE(fs::is_directory(*folder));
  EXPECT_EQ(fs::status(*folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(DataFolderTest, WithoutAnAbsoluteXdgDataHomeUsesTheHomeFolder) {
  setenv("HOME", (root_ / "home").c_str(), 1);
  for (const char* xdg : {"", "relative/data"}) {
    setenv("XDG_DATA_HOME", xdg, 1);
    EXPECT_EQ(host::DataFolder().ValueOr({}), root_ / "home" / ".local" / "share" / "torva");
  }
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_FALSE(host::DataFolder());
}

}  // namespace
