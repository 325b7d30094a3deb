// Amounts in PDECIMAL(19,4) columns on each engine: comparisons with literals, bound
// values and other columns, ordering, grouping, min/max, the index and sums, all on the
// exact values, as the module's SQL text meets them through the pass-through.

#include <gtest/gtest.h>

#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/records/Record.h"
#include "platform/records/Schema.h"
#include "tests/server/TestAmounts.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::SqlValue;
using testsupport::PassThroughRows;
using testsupport::TAM;

// The parsed result is dereferenced unchecked, so the text must be a literal that parses.
core::Decimal D(const char* text) {
  return *core::Decimal::Parse(text);
}

// Creates the schema through the initializer and fills TESTAMOUNT with ten rows before a test body
// runs, so the tests can name rows by fixed IDs. Rows 5 and 6 differ by 0.0001 at nineteen digits;
// a double rounds both to 1000000000000000, so a comparison that passes through one cannot tell
// them apart.
class ExactAmountsTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  // The base SetUp has to run first, since Ready() and the inserts depend on what it opens.
  // Returning early here does not stop gtest from running the test body, which is why the tests
  // ask Ready() again.
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    // The amounts are text so that they reach Decimal without passing through a double. Rows 1 and
    // 2 are neighbours around 100.004, rows 3 and 4 lie at and just below zero, and row 7 mirrors
    // row 5 on the negative side.
    struct Row {
      int id;
      const char* group;
      const char* amount;
      const char* paid;
    } const rows[] = {
        {1, "A", "100.0040", "100"},
        {2, "A", "100.0041", "100.0041"},
        {3, "B", "-0.0001", "0"},
        {4, "B", "0", "0"},
        {5, "C", "999999999999999.9999", "999999999999999.9998"},
        {6, "C", "999999999999999.9998", "0"},
        {7, "C", "-999999999999999.9999", "0"},
        {8, "A", "1.5", "1.50"},
        {9, "B", "99999999999.9999", "0"},
        {10, "B", "2", "3"},
    };
    classlib::FileManager& file = classlib::FileManager::ForFile("TESTAMOUNT");
    for (const Row& row : rows) {
      // TAM() is one record reused for all the rows, and Insert takes its values from there;
      // clearing it keeps the previous row's fields from carrying over.
      records::ClearRecord(TAM());
      TAM().ID = row.id;
      TAM().Grp = row.group;
      TAM().Amount = D(row.amount);
      TAM().Paid = D(row.paid);
      // A failed insert is fatal, so the test body does not run on a partly filled table.
      ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
    }
  }

  // The IDs the query finds, bound to the values, as "1;2".
  std::string Bound(const std::string& sql, std::vector<SqlValue> values) {
    // The rows come out in the order the query returns them, so a query that finds several needs
    // an ORDER BY to give a stable text.
    return testsupport::RowsText(db_->Query(sql, values));
  }
};

// The expected texts follow from the ten rows. Group A sums to 100.0040 + 100.0041 + 1.5 =
// 201.5081, and the whole table to 1000100000000203.5077, a digit count beyond what a double
// keeps. Paid has six distinct values because five rows hold 0 and 1.50 counts as 1.5.
TEST_P(ExactAmountsTest, ComparesOrdersAndGroupsTheExactValues) {
  if (!Ready()) return;
  struct Case {
    const char* sql;
    // Rows are separated by semicolons and columns by bars, and no rows give an empty text.
    // Numbers appear without trailing zeros, so the stored 100.0040 is expected as 100.004.
    const char* rows;
  } const cases[] = {
      {"select ID from DBA.TestAmount where Amount = 100.004 order by ID", "1"},
      {"select ID from DBA.TestAmount where Amount = 100.0040 order by ID", "1"},
      {"select ID from DBA.TestAmount where Amount > 100.004 order by ID", "2;5;6;9"},
      {"select ID from DBA.TestAmount where Amount < 0 order by ID", "3;7"},
      {"select ID from DBA.TestAmount where Amount < -0.00005 order by ID", "3;7"},
      {"select ID from DBA.TestAmount where Amount = 1.50", "8"},
      {"select ID from DBA.TestAmount where Amount = '1.50'", "8"},
      {"select ID from DBA.TestAmount where Amount > 999999999999999.9998", "5"},
      {"select ID from DBA.TestAmount where Amount = -999999999999999.9999", "7"},
      {"select ID from DBA.TestAmount where Amount between -0.0001 and 0 order by ID", "3;4"},
      {"select ID from DBA.TestAmount where Amount in (2, 1.5, 100.0041) order by ID", "2;8;10"},
      {"select ID from DBA.TestAmount a where a.Paid < a.Amount order by ID", "1;5;6;9"},
      {"select ID from DBA.TestAmount a where a.Paid = a.Amount order by ID", "2;4;8"},
      // Arithmetic in SQL, on amounts a double holds.
      {"select ID from DBA.TestAmount where ID < 5 and Amount - Paid > 0 order by ID", "1"},
      {"select ID from DBA.TestAmount where Amount - Paid < 0 order by ID", "3;7;10"},
      {"select Amount * 2 + 1 from DBA.TestAmount where ID = 8", "4"},
      // Through the amount's index.
      {"select ID from DBA.TestAmount where Amount >= 100.004 and Amount < 100.0042 "
       "order by Amount",
       "1;2"},
      {"select ID from DBA.TestAmount order by Amount, ID", "7;3;4;8;10;1;2;9;6;5"},
      {"select ID from DBA.TestAmount order by Amount desc, ID", "5;6;9;2;1;10;8;4;3;7"},
      {"select count(distinct Paid) from DBA.TestAmount", "6"},
      {"select Paid, count(*) from DBA.TestAmount group by Paid order by Paid",
       "0|5;1.5|1;3|1;100|1;100.0041|1;999999999999999.9998|1"},
      {"select min(Amount), max(Amount) from DBA.TestAmount",
       "-999999999999999.9999|999999999999999.9999"},
      {"select max(Amount) from DBA.TestAmount where Grp = 'A'", "100.0041"},
      {"select Amount from DBA.TestAmount where ID = 1", "100.004"},
      // Sums of every size are exact.
      {"select sum(Amount) from DBA.TestAmount where Grp = 'A'", "201.5081"},
      {"select Grp, sum(Amount), sum(Paid) from DBA.TestAmount group by Grp order by Grp",
       "A|201.5081|201.5041;B|100000000001.9998|3;C|999999999999999.9998|999999999999999.9998"},
      {"select sum(Amount) from DBA.TestAmount", "1000100000000203.5077"},
      {"select Grp from DBA.TestAmount group by Grp having sum(Amount) < 202 order by Grp", "A"},
      {"select Grp from DBA.TestAmount group by Grp having sum(Amount) <> 0 order by Grp", "A;B;C"},
      {"select Grp from DBA.TestAmount group by Grp having sum(Paid) = 3", "B"},
      // A compared sum of any length compares as the number it is (B: -0.0001, C: the
      // most negative amount).
      {"select Grp from DBA.TestAmount where ID in (3, 7) group by Grp having sum(Amount) < 0 "
       "order by Grp",
       "B;C"},
      {"select Grp from DBA.TestAmount where ID in (3, 7) group by Grp having sum(Amount) > 0", ""},
      {"select Grp from DBA.TestAmount where ID in (3, 7) group by Grp having "
       "sum(Amount) between -1e16 and -999999999999999.9998 order by Grp",
       "C"},
      {"select Grp from DBA.TestAmount group by Grp having sum(Amount) = 999999999999999.9998",
       "C"},
      // A REAL is written with the fifteen digits it holds, so that a REAL meets a decimal
      // column on its exact value (a later SQLite writes seventeen unless told otherwise).
      {"select cast(12.3 as varchar(20))", "12.3"},
  };
  // EXPECT keeps the loop going after a mismatch, and the SQL text identifies the case that
  // failed.
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.sql), c.rows) << c.sql;
}

// Here the values arrive as parameters through Query instead of as literals in the SQL text, and
// decimal, integer and real parameters must all compare with the column by value.
TEST_P(ExactAmountsTest, BoundAmountsMeetTheColumnExactly) {
  if (!Ready()) return;
  EXPECT_EQ(Bound("SELECT ID FROM TestAmount WHERE Amount = ?", {SqlValue::Number(D("100.004"))}),
            "1");
  // Row 6 equals the bound value and must stay out, while row 5 is larger by 0.0001. A parameter
  // bound as a double would lose that difference.
  EXPECT_EQ(Bound("SELECT ID FROM TestAmount WHERE Amount > ? ORDER BY ID",
                  {SqlValue::Number(D("999999999999999.9998"))}),
            "5");
  EXPECT_EQ(
      Bound("SELECT ID FROM TestAmount WHERE Amount < ? ORDER BY ID", {SqlValue::Number(D("0"))}),
      "3;7");
  // An integer and a real are bound against the decimal column. 1.5 has an exact binary form, so
  // equality with row 8 is well defined.
  EXPECT_EQ(Bound("SELECT ID FROM TestAmount WHERE Amount = ? OR Amount = ? ORDER BY ID",
                  {SqlValue::Integer(2), SqlValue::Real(1.5)}),
            "8;10");
  // The row comparison continues after a known position: row 9 equals the pair and is left out,
  // then 6 and 5 follow by amount. The ID decides only between equal amounts.
  EXPECT_EQ(Bound("SELECT ID FROM TestAmount WHERE (Amount, ID) > (?, ?) ORDER BY Amount, ID",
                  {SqlValue::Number(D("99999999999.9999")), SqlValue::Integer(9)}),
            "6;5");
}

// Reading the value back must give the Decimal kind with all nineteen digits, both from the table
// and through a view over the column.
TEST_P(ExactAmountsTest, AnAmountReadsAsANumberFromATableAndAView) {
  if (!Ready()) return;
  ASSERT_TRUE(db_->Execute("CREATE VIEW vTestAmount AS SELECT ID, Amount FROM TestAmount"));
  for (const char* from : {"TestAmount", "vTestAmount"}) {
    auto result = db_->Query(std::string("SELECT Amount FROM ") + from + " WHERE ID = 5");
    // The check is fatal because the next line dereferences the result.
    ASSERT_TRUE(result) << result.Error();
    const SqlValue& amount = result->rows.at(0).at(0);
    EXPECT_EQ(amount.GetKind(), SqlValue::Kind::Decimal) << from;
    EXPECT_EQ(amount.AsDecimal(), D("999999999999999.9999")) << from;
  }
}

// Supplies the engines as parameters; the TEST_P bodies have nothing to run with until they are
// instantiated.
TORVA_FOR_EACH_ENGINE(ExactAmountsTest);

}  // namespace
