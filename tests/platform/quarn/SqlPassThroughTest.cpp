#include "QuarnTest.h"
#include "tests/support/ScriptPlayer.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"

namespace {

using Player = testsupport::ScriptPlayer;
using testsupport::Quoted;
using Strings = std::vector<std::string>;

class SqlPassThroughTest : public quarntest::QuarnTest {
 protected:
  // The driver's message for a text that fails on this engine.
  std::string DriverMessage(const std::string& sql) {
    server::Status status = server::PassThrough::Execute(sql);
    EXPECT_FALSE(status) << sql;
    return status.Message();
  }
};

TEST_P(SqlPassThroughTest, AnEmptyResultGivesZeroAndAnEmptyText) {
  Player player("");
  const char* none = " from DBA.PXConfig where Name = 'none'";
  EXPECT_EQ(quarn::QueryCount(std::string("select 1") + none), 0);
  EXPECT_EQ(quarn::QueryText(std::string("select Value") + none), "");
  EXPECT_EQ(quarn::QueryNumber(std::string("select 2.5") + none), core::Decimal(0));
  EXPECT_TRUE(quarn::QueryDate(std::string("select current date") + none).IsEmpty());
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.PXConfig"), 0);
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(SqlPassThroughTest, QueriesFillTheirFieldsAndTwoFieldViewsFillBoth) {
  Player player("");
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('A', 'G', 'G', 'x')");
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('B', 'G', 'G', 'y')");
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.PXConfig"), 2);
  EXPECT_EQ(quarn::QueryNumber("select sum(12.34567) from DBA.PXConfig"),
            *core::Decimal::Parse("24.6913"))
      << "held with four decimals";
  EXPECT_EQ(quarn::QueryText("select max(Value) from DBA.PXConfig"), "y");
  EXPECT_EQ(quarn::QueryDate("select current date"), core::Date::Today());
  ASSERT_TRUE(quarn::DummyTotalsView({quarn::dummy::kCount, quarn::dummy::kText})
                  .Query("select count(*), min(Name) from DBA.PXConfig"));
  EXPECT_EQ(quarn::DUM().Long1, 2);
  EXPECT_EQ(quarn::DUM().String1, "A");
  EXPECT_EQ(quarn::DUM().Decimal1, core::Decimal(0)) << "fields outside the view stay cleared";
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(SqlPassThroughTest, AQuoteInAValueIsDoubledAndTheStatementSucceeds) {
  Player player("");
  std::string value = "it's Bob's";
  ASSERT_TRUE(quarn::SendStatement(
      "Insert Into DBA.PXConfig(Name,Scope1,Scope2,Value) on existing skip values('Q','G','G'," +
      core::SqlString(value) + ")"));
  EXPECT_EQ(quarn::QueryText("select Value from DBA.PXConfig where Name = 'Q'"), value);
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.PXConfig where Value = " +
                              core::SqlString(value)),
            1);
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(SqlPassThroughTest, AServerErrorShowsFileErrorAndTheWorkGoesOn) {
  std::string bad = "update DBA.NoSuchTable set Value = 'x'";
  std::string message = DriverMessage(bad);
  Player player("message \"File Error\" " + Quoted(message) + "\nmessage \"File Error\" " +
                Quoted(DriverMessage("select count(*) from DBA.NoSuchTable")));
  EXPECT_FALSE(quarn::SendStatement(bad));
  // The next step of the procedure still runs.
  EXPECT_TRUE(quarn::SendStatement(
      "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('After', 'G', 'G', '1')"));
  quarn::DUM().Long1 = 99;
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.NoSuchTable"), 0)
      << "the cleared value is the answer";
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.PXConfig where Name = 'After'"), 1);
  EXPECT_EQ(player.icons, (Strings{runtime::icon::kHand, runtime::icon::kHand}));
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(SqlPassThroughTest, SendersMayAskForTheOtherFailureForms) {
  std::string bad = "delete from DBA.NoSuchTable";
  std::string message = DriverMessage(bad);
  Player player("message \"\" " + Quoted(message) + "\nmessage \"\" " +
                Quoted("PX_EditDeleteLog : " + message) + "\nstop " + Quoted(message) +
                " -> ignore");
  EXPECT_FALSE(quarn::SendStatement(bad, quarn::SqlFailure::Untitled()));
  EXPECT_FALSE(quarn::SendStatement(bad, quarn::SqlFailure::Untitled("PX_EditDeleteLog : ")));
  EXPECT_EQ(quarn::QueryCount("select count(*) from DBA.NoSuchTable", quarn::SqlFailure::Stop()),
            0);
  EXPECT_EQ(player.icons, (Strings{runtime::icon::kNone, runtime::icon::kNone}));
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(SqlPassThroughTest, ACarrierThatCannotBeOpenedStopsWithTheDriversMessage) {
  Sql("drop table DBA.DummyTotals");
  std::string message = DriverMessage("select * from DBA.DummyTotals where 1 = 0");
  Player player("stop " + Quoted(message) + " -> ignore\nstop " + Quoted(message) + " -> abort");
  EXPECT_FALSE(quarn::SendStatement("delete from DBA.PXConfig"));
  EXPECT_THROW(quarn::QueryCount("select count(*) from DBA.PXConfig"), runtime::ProgramStop);
  EXPECT_EQ(player.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(SqlPassThroughTest);

}  // namespace
