#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/classlib/INIClass.h"

namespace {

class INIClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("torva-ini-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    classlib::INIClass::SetFolder(folder_);
  }
  void TearDown() override {
    classlib::INIClass::SetFolder({});
    std::filesystem::remove_all(folder_);
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path folder_;
};

TEST_F(INIClassTest, WritingCreatesTheFileTheSectionAndTheEntry) {
  classlib::INIClass ini;
  ini.Init(".\\AP.INI", 0, 0);
  EXPECT_FALSE(ini.TryFetch("Preserved", "TrType"));
  EXPECT_EQ(ini.Fetch("Preserved", "TrType", "PI"), "PI");
  ASSERT_TRUE(ini.Update("Preserved", "TrType", "PI2"));
  ASSERT_TRUE(ini.Update("Preserved", "Entity", "E1"));
  ASSERT_TRUE(ini.Update("AP Report Setting", "Order", "2"));
  ASSERT_TRUE(ini.Update("preserved", "trtype", "PI3"));
  EXPECT_EQ(Read("AP.INI"),
            "[Preserved]\r\nTrType=PI3\r\nEntity=E1\r\n\r\n[AP Report Setting]\r\nOrder=2\r\n");
  EXPECT_EQ(ini.Fetch("PRESERVED", "ENTITY"), "E1");
  ASSERT_TRUE(ini.DeleteEntry("Preserved", "Entity"));
  EXPECT_FALSE(ini.TryFetch("Preserved", "Entity"));
}

TEST_F(INIClassTest, AFileInAnotherCaseIsFoundAndItsOtherLinesKept) {
  {
    std::ofstream out(folder_ / "TORVA.ini");
    out << "; settings of the module\n[Window]\nHeight = 300\n\n[Other]\nA=1\n";
  }
  classlib::INIClass ini;
  ini.Init("torva.INI");
  EXPECT_EQ(ini.Path().filename(), "TORVA.ini");
  EXPECT_EQ(ini.Fetch("window", "height"), "300");
  ASSERT_TRUE(ini.Update("Window", "Width", "640"));
  EXPECT_EQ(Read("TORVA.ini"),
            "; settings of the module\r\n[Window]\r\nHeight = "
            "300\r\nWidth=640\r\n\r\n[Other]\r\nA=1\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "torva.INI"));
}

}  // namespace
