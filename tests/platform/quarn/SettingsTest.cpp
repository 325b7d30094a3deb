#include "QuarnTest.h"
#include "platform/core/Value.h"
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

// A filter that reads a switch inside the database (GetConfig(key, 'G', 'G', 0) = 0, = 1)
// sees the number the module's own GETCONFIG gives, on either engine.
TEST_P(SettingsTest, TheServersSwitchInAFilterAnswersAsTheModulesReadingOfIt) {
  struct Case {
    const char* stored;  // nullptr: not stored
    const char* number;
  } cases[] = {{nullptr, "0"}, {"0", "0"}, {"1", "1"}, {" 1 ", "1"}, {"", "0"}, {"2", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::string("'") + c.stored + "'" : "not stored");
    Sql("delete from DBA.PXConfig");
    if (c.stored) {
      ASSERT_TRUE(quarn::SETCONFIG("QEV_CounterAcc_UserLimited", "G", "G", c.stored));
    }
    core::Decimal client =
        core::Value(quarn::GETCONFIG("QEV_CounterAcc_UserLimited", "G", "G", "0")).AsNumber();
    EXPECT_EQ(client.ToString(), c.number);
    auto server = server::PassThrough::Query(
        "select GetConfig('QEV_CounterAcc_UserLimited','G','G',0), case when "
        "GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 then 'off' "
        "when GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 then 'on' else 'neither' end");
    ASSERT_TRUE(server) << server.Error();
    EXPECT_EQ(server->rows[0][0].AsDecimal(), client);
    std::string expected =
        client.IsZero() ? "off" : (client == core::Decimal(1) ? "on" : "neither");
    EXPECT_EQ(server->rows[0][1].AsText(), expected);
  }
}

TORVA_FOR_EACH_ENGINE(SettingsTest);

}  // namespace
