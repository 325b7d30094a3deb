#include <fstream>

#include "QuarnTest.h"
#include "platform/quarn/IniFiles.h"
#include "platform/quarn/IniObject.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/UserPreferences.h"

namespace {

using quarn::GLO_APDefaultJournalType;
using quarn::GLO_APPicturePrice;

class UserPreferencesTest : public quarntest::QuarnTest {
 protected:
  // The AP defaults as the settings window and the document lists load them.
  void LoadAPDefaults() {
    quarn::UserPreferences ap(quarn::APPreferences());
    ap.Load("Preserved", "Glo:APDefaultJournalType", GLO_APDefaultJournalType());
    ap.Load("Preserved", "Glo:APPicturePrice", GLO_APPicturePrice());
  }
};

TEST_P(UserPreferencesTest, WithoutAnIniFileThePreferencesLoadAsZero) {
  GLO_APDefaultJournalType() = "PI";
  GLO_APPicturePrice() = 4;
  LoadAPDefaults();
  EXPECT_EQ(GLO_APDefaultJournalType(), "0");
  EXPECT_EQ(GLO_APPicturePrice(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_->Path() / "AP.INI")) << "loading writes nothing";
}

TEST_P(UserPreferencesTest, PerLoginWithoutAStoredValueTheGlobalsKeepTheirValues) {
  ASSERT_TRUE(quarn::SETCONFIG("QEV_UserLimited", "G", "G", "1"));
  GLO_APDefaultJournalType() = "PI";
  GLO_APPicturePrice() = 4;
  LoadAPDefaults();
  EXPECT_EQ(GLO_APDefaultJournalType(), "PI");
  EXPECT_EQ(GLO_APPicturePrice(), 4);
}

TEST_P(UserPreferencesTest, SwitchingToPerLoginMakesTheIniValuesInvisible) {
  quarn::UserPreferences ap(quarn::APPreferences());
  GLO_APDefaultJournalType() = "PI2";
  GLO_APPicturePrice() = 4;
  ASSERT_TRUE(ap.Save("Preserved", "Glo:APDefaultJournalType", GLO_APDefaultJournalType()));
  ASSERT_TRUE(ap.Save("Preserved", "Glo:APPicturePrice", GLO_APPicturePrice()));
  GLO_APDefaultJournalType() = "X";
  GLO_APPicturePrice() = 2;
  LoadAPDefaults();
  EXPECT_EQ(GLO_APDefaultJournalType(), "PI2");
  EXPECT_EQ(GLO_APPicturePrice(), 4);

  ASSERT_TRUE(quarn::SETCONFIG("QEV_UserLimited", "G", "G", "1"));
  GLO_APDefaultJournalType() = "X";
  GLO_APPicturePrice() = 2;
  LoadAPDefaults();
  EXPECT_EQ(GLO_APDefaultJournalType(), "X") << "nothing copies the INI values over";
  EXPECT_EQ(GLO_APPicturePrice(), 2);
  EXPECT_EQ(quarn::GETINI("Preserved", "Glo:APPicturePrice", "", ".\\ap.ini"), "4");

  // Saved per login, the value comes back for that login only.
  GLO_APPicturePrice() = 4;
  ASSERT_TRUE(ap.Save("Preserved", "Glo:APPicturePrice", GLO_APPicturePrice()));
  quarn::GLO_CurrentLogin() = "BOB";
  LoadAPDefaults();
  EXPECT_EQ(GLO_APPicturePrice(), 4) << "BOB has none stored and keeps the value";
  GLO_APPicturePrice() = 2;
  LoadAPDefaults();
  EXPECT_EQ(GLO_APPicturePrice(), 2);
  quarn::GLO_CurrentLogin() = "ANN";
  LoadAPDefaults();
  EXPECT_EQ(GLO_APPicturePrice(), 4);
}

TEST_P(UserPreferencesTest, CodesKeepTheirBlanksAndNumbersThatDoNotReadBecomeZero) {
  quarn::UserPreferences ap(quarn::APPreferences());
  core::STRING<5> type("PI");
  ASSERT_TRUE(ap.Save("Preserved", "Glo:APDefaultJournalType", type));
  EXPECT_EQ(quarn::GETINI("Preserved", "Glo:APDefaultJournalType", "", ".\\AP.INI"), "PI");
  ASSERT_TRUE(quarn::PUTINI("Preserved", "Glo:APPicturePrice", "four", ".\\AP.INI"));
  core::SHORT picture = 4;
  ap.Load("Preserved", "Glo:APPicturePrice", picture);
  EXPECT_EQ(picture, 0);
  ASSERT_TRUE(quarn::SETCONFIG("QEV_UserLimited", "G", "G", "1"));
  ASSERT_TRUE(ap.Save("Preserved", "Glo:APDefaultJournalType", type));
  EXPECT_EQ(quarn::GETPRESERVED("AP", "ANN", "Glo:APDefaultJournalType", "", "Preserved"), "PI   ")
      << "a code goes as stored, with its trailing blanks";
}

TORVA_FOR_EACH_ENGINE(UserPreferencesTest);

class IniFilesTest : public ::testing::Test {
 protected:
  quarntest::WorkingFolder folder_;
};

TEST_F(IniFilesTest, NamesInAnyCaseMeetOneFileWhichWritingCreates) {
  EXPECT_EQ(quarn::GETINI("Preserved", "Glo:FromSuppGroup", "0", ".\\ap.ini"), "0");
  ASSERT_TRUE(quarn::PUTINI("Preserved", "Glo:FromSuppGroup", "100", ".\\AP.INI"));
  EXPECT_EQ(quarn::GETINI("preserved", "glo:fromsuppgroup", "0", ".\\ap.ini"), "100");
  EXPECT_EQ(quarn::GETINI("Preserved", "Glo:FromSuppGroup", "0", "ap.ini"), "100");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"AP.INI"});
}

TEST_F(IniFilesTest, TheDataModulesIniObjectsReadTheirFiles) {
  {
    std::ofstream out(folder_.Path() / "pp.ini");
    out << "[AP Report Setting]\nOpening Balance Invoice=1\n";
  }
  EXPECT_EQ(quarn::PPINI().TryFetch("AP Report Setting", "Opening Balance Invoice"), "1");
  EXPECT_FALSE(quarn::PPINI().TryFetch("AP Report Setting", "Opening Balance Payment"));
  EXPECT_FALSE(quarn::INIMGR2().TryFetch("ID", "SuppName")) << "not open yet";
  quarn::INIMGR2().Init(".\\AP.INI");
  ASSERT_TRUE(quarn::PUTINI("ID", "SuppName", "PT. Maju", ".\\AP.INI"));
  EXPECT_EQ(quarn::INIMGR2().TryFetch("ID", "SuppName"), "PT. Maju");
}

}  // namespace
