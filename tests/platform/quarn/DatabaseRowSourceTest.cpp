/*
 * Runs report queries against a real database and checks that typed values come back, that bound
 * values stay data, and that failures return as text. Run parses the SQL template, binds the
 * test's values to its {Name} places and passes the bound query to DatabaseRowSource. The tests
 * write their own rows through PassThrough first, on the schema that Initializer supplies.
 */
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/quarn/DatabaseRowSource.h"
#include "platform/records/Schema.h"
#include "platform/report/QueryTemplate.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"

namespace quarn {
namespace {

using report::DataValue;

class DatabaseRowSourceTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  core::Result<report::RowSet> Run(const std::string& sql,
                                   const std::map<std::string, DataValue>& values) {
    auto parsed = report::QueryTemplate::Parse(sql);
    EXPECT_TRUE(parsed) << parsed.Error();
    report::BoundQuery query = parsed->Bind([&](const std::string& name) {
      // The map must hold every name this is asked for, as at() throws std::out_of_range for a
      // missing one.
      return report::BoundParameter{name, values.at(name)};
    });
    return DatabaseRowSource().Run(query);
  }
};

TEST_P(DatabaseRowSourceTest, RunsTheModulesSqlWithTheValuesBound) {
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate) values "
      "(1, 'O''Brien''s March', '2024-03-01', '2024-03-31'), "
      "(2, 'April', '2024-04-01', '2024-04-30')"));
  server::Status inserted = server::PassThrough::Execute(
      "insert into DBA.DummyTotals (Long1, Decimal1, Real1) values (1, 1234.5678, 0.25)");
  ASSERT_TRUE(inserted) << inserted.Message();
  // No period is numbered 99, so the left join finds nothing for q: isnull turns its Description
  // into 'none', while its StartDate stays null.
  auto rows = Run(
      "select p.PeriodID, p.Description, p.StartDate, d.Decimal1, d.Real1, isnull(q.Description, "
      "'none') as Fallback, q.StartDate as Missing from DBA.PXPeriod p join DBA.DummyTotals d on "
      "d.Long1 = 1 left join DBA.PXPeriod q on q.PeriodID = 99 where p.Description = {Name} and "
      "p.StartDate >= {From} and p.PeriodID < {Below} "
      "order by p.PeriodID",
      {{"Name", DataValue::Text("O'Brien's March")},
       {"From", DataValue::Date(*core::Date::FromYmd(2024, 1, 1))},
       {"Below", DataValue::Number(core::Decimal(5))}});
  ASSERT_TRUE(rows) << rows.Error();
  ASSERT_EQ(rows->rows.size(), 1u);
  ASSERT_EQ(rows->columns.size(), 7u);
  EXPECT_TRUE(core::EqualsIgnoreCase(rows->columns[1], "Description"));
  const report::Row& row = rows->rows[0];
  EXPECT_EQ(row[0], DataValue::Number(core::Decimal(1)));
  EXPECT_EQ(row[1], DataValue::Text("O'Brien's March"));
  // A date column arrives as ISO text, although the {From} value was bound as a date.
  EXPECT_EQ(row[2], DataValue::Text("2024-03-01"));
  EXPECT_EQ(row[3], DataValue::Number(*core::Decimal::Parse("1234.5678")));
  // 0.25 is exact in binary, so the Real1 column can be compared without a tolerance.
  EXPECT_EQ(row[4], DataValue::Number(*core::Decimal::Parse("0.25")));
  EXPECT_EQ(row[5], DataValue::Text("none"));
  EXPECT_TRUE(row[6].IsNull());
}

TEST_P(DatabaseRowSourceTest, AValueNeverChangesWhatTheQueryDoes) {
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.PXPeriod (PeriodID, Description) values (1, 'March')"));
  // Pasted into the SQL, this value would make the condition true for each row. Bound, it is one
  // text that differs from 'March', so no row matches.
  auto rows = Run("select PeriodID from DBA.PXPeriod where Description = {Name}",
                  {{"Name", DataValue::Text("x' or '1'='1")}});
  ASSERT_TRUE(rows) << rows.Error();
  EXPECT_TRUE(rows->rows.empty());
  rows = Run("select PeriodID from DBA.PXPeriod where Description = {Name}",
             {{"Name", DataValue::Text("March'; delete from DBA.PXPeriod; --")}});
  ASSERT_TRUE(rows) << rows.Error();
  // The row count shows that the delete inside the second value did not run: the one period is
  // still there.
  auto left = server::PassThrough::Query("select count(*) from DBA.PXPeriod");
  ASSERT_TRUE(left);
  EXPECT_EQ(left->rows[0][0].AsInteger(), 1);
}

TEST_P(DatabaseRowSourceTest, AFailureCarriesTheDatabasesMessageAndOnlyOneSelectRuns) {
  auto failed = Run("select Missing from DBA.NoSuchTable", {});
  ASSERT_FALSE(failed);
  // Both sides are in lower case, so the test does not depend on how an engine spells the table
  // name.
  EXPECT_NE(core::Lower(failed.Error()).find("nosuchtable"), std::string::npos) << failed.Error();
  auto two = Run("select 1; delete from DBA.PXPeriod", {});
  ASSERT_FALSE(two);
  EXPECT_EQ(two.Error(), "the data query of a report is one select statement");
}

// TEST_P only defines a pattern; the cases run for the engines instantiated here.
TORVA_FOR_EACH_ENGINE(DatabaseRowSourceTest);

}  // namespace
}  // namespace quarn
