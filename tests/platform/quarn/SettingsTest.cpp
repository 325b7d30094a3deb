#include "QuarnTest.h"
#include "platform/quarn/Settings.h"

namespace {

class SettingsTest : public quarntest::QuarnTest {};

TEST_P(SettingsTest, CompanySettingsGiveTheDefaultUntilStoredAndTheLastValueAfter) {
  EXPECT_EQ(quarn::GETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "0"), "0");
  ASSERT_TRUE(quarn::SETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "1"));
  EXPECT_EQ(quarn::GETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "0"), "1");
  ASSERT_TRUE(quarn::SETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "it's 2"));
  EXPECT_EQ(quarn::GETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "0"), "it's 2");
  EXPECT_EQ(quarn::GETCONFIG("AP_AllowChangePurchaseRateID", "L", "G", "none"), "none")
      << "the scope letters are part of the key";
  // The server's own function in filter texts reads the same value.
  auto read = server::PassThrough::Query(
      "select DBA.GetConfig('AP_AllowChangePurchaseRateID', 'G', 'G', '0')");
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(read->rows[0][0].AsText(), "it's 2");
}

TEST_P(SettingsTest, EntityAndLoginValuesAreKeptApart) {
  EXPECT_EQ(quarn::GETENTCONFIG("E1", "SupGrpAF", "0"), "0");
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "ANN         ", "Glo:APPicturePrice", "4", "Preserved"));
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "BOB", "Glo:APPicturePrice", "2", "Preserved"));
  Sql("insert into DBA.PXEntConfig (EntityID, Name, Value) values ('E1', 'SupGrpAF', '100')");
  EXPECT_EQ(quarn::GETENTCONFIG("E1", "SupGrpAF", "0"), "100");
  EXPECT_EQ(quarn::GETENTCONFIG("E2", "SupGrpAF", "0"), "0");
  EXPECT_EQ(quarn::GETPRESERVED("AP", "ANN", "Glo:APPicturePrice", "0", "Preserved"), "4")
      << "the login is compared without its trailing blanks";
  EXPECT_EQ(quarn::GETPRESERVED("AP", "BOB         ", "Glo:APPicturePrice", "0", "Preserved"), "2");
  EXPECT_EQ(quarn::GETPRESERVED("IN", "ANN", "Glo:APPicturePrice", "0", "Preserved"), "0");
  EXPECT_EQ(quarn::GETPRESERVED("AP", "ANN", "Glo:APPicturePrice", "7", "Contact"), "7");
}

TEST_P(SettingsTest, AValueTooLongForItsColumnIsNotStoredAndTheOldOneStays) {
  ASSERT_TRUE(quarn::SETCONFIG("AP_PrevNoPrefix", "G", "G", "INV"));
  EXPECT_FALSE(quarn::SETCONFIG("AP_PrevNoPrefix", "G", "G", std::string(300, 'x')));
  EXPECT_EQ(quarn::GETCONFIG("AP_PrevNoPrefix", "G", "G", ""), "INV");
}

TORVA_FOR_EACH_ENGINE(SettingsTest);

}  // namespace
