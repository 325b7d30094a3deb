/*
 * Runs one connection of each engine through what its callers rely on: values written and read
 * back, padding and length limits of text keys, refusals and their wording, lock waits and the
 * sharing of compiled statements. The tests that need a table make it with CreateCodes and then
 * work through db_, the fixture's connection. Where the way a table types its columns could
 * matter, a test repeats its steps on both tables and expects the same outcome. The lock test
 * opens a second connection to the same database, and the test of kept forms runs on SQLite alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <utility>

#include "platform/core/Text.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/Connection.h"
#include "server/drivers/LockWait.h"
#include "tests/support/Engines.h"

namespace {

using server::TableColumn;
using server::SqlValue;

class ConnectionTest : public testsupport::DatabaseTest {
 protected:
  // A table with a text key of up to 5 characters and a few typed columns: "codes", of
  // columns that name no table (a work table's), and "typedcodes", whose columns name it,
  // as the schema's do, so that the engine may type them by the table (PostgreSQL's
  // length domains).
  static constexpr const char* kTables[] = {"codes", "typedcodes"};

  // Makes the table from the connection's own type texts and column definitions, so that each
  // engine gets its own SQL for the same five columns. The owner is the one difference between the
  // two tables: empty for "codes", the table's name for any other.
  void CreateCodes(const std::string& table = "codes") {
    std::string owner = table == "codes" ? "" : table;
    const TableColumn columns[] = {
        {"Code", TableColumn::Kind::Text, 5, 0, 0, false, owner},
        {"Amount", TableColumn::Kind::Decimal, 0, 19, 4, false, owner},
        {"Rate", TableColumn::Kind::Real, 0, 0, 0, false, owner},
        {"Quantity", TableColumn::Kind::Integer, 0, 0, 0, false, owner},
        {"Due", TableColumn::Kind::Date, 0, 0, 0, true, owner},
    };
    // The types go first, as the column definitions of the CREATE TABLE below may name them.
    for (const std::string& text : db_->ColumnTypeTexts(table, columns))
      ASSERT_TRUE(db_->ExecuteOnce(text)) << text;
    std::string sql = "CREATE TABLE " + table + " (";
    for (const TableColumn& column : columns) sql += db_->ColumnDefinition(column) + ", ";
    // The tests rely on this key for their duplicates. They also write the column as code while it
    // is declared as Code, so the quoted name has to answer to both spellings.
    sql += "PRIMARY KEY (" + db_->QuoteIdentifier("Code") + "))";
    ASSERT_TRUE(db_->ExecuteOnce(sql)) << sql;
  }
};

TEST_P(ConnectionTest, BoundValuesComeBackAsWritten) {
  CreateCodes();
  // The values stand in the order of the columns, as the insert names none. They are ones a
  // careless conversion would spoil: fifteen digits of an amount, a small real, the lowest 32-bit
  // integer and a leap day.
  std::vector<SqlValue> row{SqlValue::Text("AB"),
                            SqlValue::Number(*core::Decimal::Parse("12345678901.2345")),
                            SqlValue::Real(0.000123456789), SqlValue::Integer(-2147483648LL),
                            SqlValue::Text("2024-02-29")};
  ASSERT_TRUE(db_->Execute("INSERT INTO codes VALUES (?, ?, ?, ?, ?)", row));
  auto result = db_->Query("SELECT code, amount, rate, quantity, due FROM codes WHERE code = ?",
                           std::vector<SqlValue>{SqlValue::Text("AB")});
  ASSERT_TRUE(result) << result.Error();
  ASSERT_EQ(result->rows.size(), 1u);
  const server::SqlRow& r = result->rows[0];
  EXPECT_EQ(r[0].AsText(), "AB");
  // Rounded to the column's four places, so that only the value counts and not how many places the
  // engine returns.
  EXPECT_EQ(r[1].AsDecimal().Round(4), *core::Decimal::Parse("12345678901.2345"));
  EXPECT_DOUBLE_EQ(r[2].AsReal(), 0.000123456789);
  EXPECT_EQ(r[3].AsInteger(), -2147483648LL);
  EXPECT_EQ(r[4].AsText(), "2024-02-29");
}

TEST_P(ConnectionTest, TrailingBlanksArePaddingInKeysAndComparisons) {
  for (std::string table : kTables) {
    SCOPED_TRACE(table);
    CreateCodes(table);
    ASSERT_TRUE(db_->Execute("INSERT INTO " + table + " (code) VALUES ('AB')"));
    // Two letters and three blanks make exactly the five characters allowed, so the refusal can
    // only come from the key and not from the length.
    server::Status again = db_->Execute("INSERT INTO " + table + " (code) VALUES ('AB   ')");
    EXPECT_EQ(again.Code(), server::Status::kDuplicateKey) << again.Message();
    // A count of 1 shows two things: the padded insert left no second row, and the comparison
    // finds 'AB' by its padded spelling.
    auto found = db_->Query("SELECT count(*) FROM " + table + " WHERE code = 'AB   '");
    ASSERT_TRUE(found) << found.Error();
    EXPECT_EQ(found->rows[0][0].AsInteger(), 1);
  }
}

TEST_P(ConnectionTest, TooLongTextIsRefusedNamingTheColumn) {
  for (std::string table : kTables) {
    SCOPED_TRACE(table);
    CreateCodes(table);
    // Six characters, one past the limit, and none of them a blank that could pass as padding.
    server::Status status = db_->Execute("INSERT INTO " + table + " (code) VALUES ('ABCDEF')");
    EXPECT_EQ(status.Code(), server::Status::kServerError);
    // Searched in lower case, so that the column may be reported as Code or as code.
    EXPECT_NE(core::Lower(status.Message()).find("code: up to 5 characters"), std::string::npos)
        << status.Message();
    // Eight characters as written but five without the trailing blanks, so the limit has to be
    // measured after the padding is left out.
    EXPECT_TRUE(db_->Execute("INSERT INTO " + table + " (code) VALUES ('ABCDE   ')"))
        << "blanks past the limit are padding";
  }
}

TEST_P(ConnectionTest, ALengthRefusalReadsTheSameWhicheverWayTheTableChecksIt) {
  for (std::string table : kTables) CreateCodes(table);
  // A value too long refused as a literal, as a bound value (PostgreSQL refuses a bound
  // value of a typed column before the statement runs), by an update and by a copy.
  const std::string statements[] = {
      "INSERT INTO $ (code) VALUES ('ABCDEF')",
      "INSERT INTO $ (code) VALUES (?)",
      "UPDATE $ SET code = code || 'CDEF' WHERE code = 'AB'",
      "INSERT INTO $ (code) SELECT code || 'CDEF' FROM $",
  };
  for (const std::string& statement : statements) {
    SCOPED_TRACE(statement);
    std::vector<std::string> messages;
    for (std::string table : kTables) {
      // Each statement starts from the single row 'AB', which the update and the copy need: both
      // build 'ABCDEF' from it by adding 'CDEF'.
      ASSERT_TRUE(db_->Execute("DELETE FROM " + table));
      ASSERT_TRUE(db_->Execute("INSERT INTO " + table + " (code) VALUES ('AB')"));
      std::string sql = statement;
      // Replaces every mark, as the copy names its table twice; the loop ends when no mark is
      // left. This works because neither table's name contains the mark itself.
      for (size_t at; (at = sql.find('$')) != std::string::npos;) sql.replace(at, 1, table);
      std::vector<SqlValue> bound;
      // Only the statement with a parameter gets a value; the others run with an empty list.
      if (sql.find('?') != std::string::npos) bound.push_back(SqlValue::Text("ABCDEF"));
      server::Status status = db_->Execute(sql, bound);
      EXPECT_EQ(status.Code(), server::Status::kServerError) << table;
      std::string message = status.Message();
      // The table's own name aside, the two refusals read alike.
      if (size_t at = message.find("\"" + table + "\""); at != std::string::npos)
        message.replace(at, table.size() + 2, "\"<table>\"");
      messages.push_back(message);
      auto rows = db_->Query("SELECT count(*) FROM " + table);
      ASSERT_TRUE(rows) << rows.Error();
      EXPECT_EQ(rows->rows[0][0].AsInteger(), 1) << table << ": nothing written";
    }
    // The messages stand in the order of kTables, "codes" first. As they must be equal, checking
    // the wording of one below covers both.
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_NE(core::Lower(messages[1]).find("code: up to 5 characters"), std::string::npos)
        << messages[1];
  }
}

// The limit counts characters, not bytes: five Chinese characters take 15 bytes in UTF-8 and five
// emoji take 20, yet both fit, while a sixth character is refused in each script. The blank inside
// the mixed text counts as one of its five, since only trailing blanks are padding.
TEST_P(ConnectionTest, TextColumnsCountCharactersOfAnyScript) {
  struct Case {
    const char* code;
    bool stored;
  } cases[] = {
      {"供应商发票", true},    {"😀😀😀😀😀", true},   {"ÀÉÎÕÜ", true},   {"A é供😀", true},
      {"供应商发票供", false}, {"😀😀😀😀😀😀", false}, {"ÀÉÎÕÜÇ", false},
  };
  for (std::string table : kTables) {
    CreateCodes(table);
    for (const Case& c : cases) {
      SCOPED_TRACE(table + ": " + c.code);
      server::Status status = db_->Execute("INSERT INTO " + table + " (code) VALUES (?)",
                                           std::vector<SqlValue>{SqlValue::Text(c.code)});
      if (!c.stored) {
        EXPECT_NE(status.Message().find("up to 5 characters"), std::string::npos)
            << status.Message();
        continue;
      }
      ASSERT_TRUE(status) << status.Message();
      // Stored rows stay in the table from case to case. Each code is different, so the lookup
      // must find one row and give back the same text.
      auto found = db_->Query("SELECT code FROM " + table + " WHERE code = ?",
                              std::vector<SqlValue>{SqlValue::Text(c.code)});
      ASSERT_TRUE(found) << found.Error();
      ASSERT_EQ(found->rows.size(), 1u);
      EXPECT_EQ(found->rows[0][0].AsText(), c.code);
    }
  }
}

TEST_P(ConnectionTest, FailuresCarryTheDriversMessageAndTheConnectionGoesOn) {
  struct Case {
    const char* sql;
  } cases[] = {{"SELEC 1"}, {"SELECT * FROM no_such_table"}, {"SELECT 1; SELECT 2"}};
  // A misspelt keyword, a missing table and two statements in one text: each must be refused with
  // a message, the last because a call takes a single statement.
  for (const Case& c : cases) {
    server::Status status = db_->Execute(c.sql);
    EXPECT_EQ(status.Code(), server::Status::kServerError) << c.sql;
    EXPECT_FALSE(status.Message().empty()) << c.sql;
  }
  // Run on the same connection straight after the refusals, so none of them may leave it in a
  // failed state.
  auto after = db_->Query("SELECT 7");
  ASSERT_TRUE(after) << after.Error();
  EXPECT_EQ(after->rows[0][0].AsInteger(), 7);
}

TEST_P(ConnectionTest, MarksInsideLiteralsAndNamesAreNotParameters) {
  // Only the middle mark is a parameter. If the one in the literal or the one in the quoted name
  // counted too, the single bound value would be too few.
  auto result = db_->Query("SELECT '?', ? AS \"a?\"", std::vector<SqlValue>{SqlValue::Text("x")});
  ASSERT_TRUE(result) << result.Error();
  EXPECT_EQ(result->rows[0][0].AsText(), "?");
  EXPECT_EQ(result->rows[0][1].AsText(), "x");
}

TEST_P(ConnectionTest, ARowAnotherConnectionHoldsFailsClearlyOnceTheLockWaitIsOver) {
  CreateCodes();
  ASSERT_TRUE(db_->Execute("INSERT INTO codes (code, quantity) VALUES ('AB', 1)"));
  server::DatabaseTarget target = database_->Target();
  // The target is a copy, so the short wait holds for the second connection only.
  target.lockWait = std::chrono::seconds(1);
  auto second = server::Database::Connect(target);
  ASSERT_TRUE(second) << second.Error();

  // The open transaction keeps the updated row locked until the rollback below; without it the
  // update would be committed at once and nothing would block.
  ASSERT_TRUE(db_->Begin());
  ASSERT_TRUE(db_->Execute("UPDATE codes SET quantity = 2 WHERE code = 'AB'"));
  auto start = std::chrono::steady_clock::now();
  // The blocked update runs on a thread of its own, so that this one stays free to give up on it
  // and release the lock.
  auto waited = std::async(std::launch::async, [&] {
    server::Status status = (*second)->Execute("UPDATE codes SET quantity = 3 WHERE code = 'AB'");
    return std::make_pair(status, std::chrono::steady_clock::now() - start);
  });
  // Without a lock wait the second connection would wait as long as the first holds on.
  bool gaveUp = waited.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  // The rollback has to come before get(): if the second connection were still waiting, get()
  // would block on it while this thread held the lock, and the test would hang instead of failing.
  ASSERT_TRUE(db_->Rollback());
  auto [status, elapsed] = waited.get();
  EXPECT_TRUE(gaveUp) << "the second connection waited for ever";
  EXPECT_EQ(status.Code(), server::Status::kServerError);
  EXPECT_EQ(status.Message(), server::kLockWaitOver);
  // A little under the full second, to leave room for the coarseness of timers.
  EXPECT_GE(elapsed, std::chrono::milliseconds(900)) << "it waits its lock wait first";
  EXPECT_TRUE((*second)->Execute("UPDATE codes SET quantity = 3 WHERE code = 'AB'"))
      << "the lock once released";
}

// Statements that differ only in their text literals share one compiled statement on
// SQLite, with the literals bound: the rows, their types and the errors stay those of
// the text as written, whichever value came first.
TEST_P(ConnectionTest, TextLiteralsGiveTheRowsOfTheTextAsWritten) {
  CreateCodes();
  ASSERT_TRUE(db_->Execute(
      "INSERT INTO codes (code, amount, quantity, due) VALUES ('AB', '12.5', 1, '2024-02-29'), "
      "('CD', '7', 2, NULL), ('it''s', '-3.25', 3, '2024-03-01'), ('A_C', '0', 4, NULL)"));
  // The amounts tell a comparison of numbers from one of texts. Between '-4' and '7.5' lie 7,
  // -3.25 and 0, so CD, it's and A_C are found; compared as texts, '12.5' would come before '7.5'
  // and let AB in, and '-3.25' would come before '-4' and drop it's.
  struct Case {
    std::string sql;
    std::vector<std::string> codes;  // the rows' codes, in order
  } cases[] = {
      {"SELECT code FROM codes WHERE code = 'AB'", {"AB"}},
      {"SELECT code FROM codes WHERE code = 'CD'", {"CD"}},
      // Trailing blanks are padding, for a bound text as for a literal.
      {"SELECT code FROM codes WHERE code = 'CD   '", {"CD"}},
      {"SELECT code FROM codes WHERE code = 'it''s'", {"it's"}},
      {"SELECT code FROM codes WHERE code = ''", {}},
      // A decimal text compares as the number it is, under the column's collation.
      {"SELECT code FROM codes WHERE amount = '12.50'", {"AB"}},
      {"SELECT code FROM codes WHERE amount > '-4' AND amount < '7.5' ORDER BY quantity",
       {"CD", "it's", "A_C"}},
      {"SELECT code FROM codes WHERE amount > '1' ORDER BY amount", {"CD", "AB"}},
      {"SELECT code FROM codes WHERE due >= '2024-03-01'", {"it's"}},
      {"SELECT code FROM codes WHERE code IN ('AB', 'it''s', 'ZZ') ORDER BY quantity",
       {"AB", "it's"}},
      {"SELECT code FROM codes WHERE code LIKE 'A_%' ORDER BY quantity", {"AB", "A_C"}},
      {"SELECT code FROM codes WHERE code LIKE 'A\\_%' ESCAPE '\\'", {"A_C"}},
      {"SELECT code FROM codes WHERE code = 'AB' -- AND code = 'CD'", {"AB"}},
      {"SELECT code FROM codes WHERE quantity = (SELECT quantity FROM codes WHERE code = 'CD')",
       {"CD"}},
  };
  // The second round repeats each text once statements of its form have run with other values, so
  // a value left over from an earlier run would show as a wrong row.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.sql);
      auto found = db_->QueryOnce(c.sql);
      ASSERT_TRUE(found) << found.Error();
      std::vector<std::string> codes;
      for (const server::SqlRow& row : found->rows) codes.push_back(row[0].AsText());
      EXPECT_EQ(codes, c.codes);
    }
  }
  // A literal in the result list keeps its text as the column's name and its type.
  auto named = db_->QueryOnce("SELECT 'x' AS k, 'y', quantity FROM codes WHERE code = 'AB'");
  ASSERT_TRUE(named) << named.Error();
  EXPECT_EQ(core::Lower(named->columns[0]), "k");
  // SQLite names a column without an alias by its text, quotes included, so a literal turned into
  // a parameter must not show there. Other engines choose such names their own way.
  if (GetParam() == server::Engine::SQLite) {
    EXPECT_EQ(named->columns[1], "'y'");
  }
  ASSERT_EQ(named->rows.size(), 1u);
  EXPECT_EQ(named->rows[0][1].AsText(), "y");
  EXPECT_EQ(named->rows[0][2].AsInteger(), 1);
  // Writes bind their values the same way, with the caller's own parameters beside them.
  ASSERT_TRUE(db_->Execute("UPDATE codes SET due = '2025-01-31' WHERE code = ? AND amount = '7'",
                           std::vector<SqlValue>{SqlValue::Text("CD")}));
  // CD began with the amount 7 and no due date, so the new date shows that the bound code and the
  // literal amount both reached their places.
  auto written = db_->Query("SELECT due FROM codes WHERE code = 'CD'");
  ASSERT_TRUE(written) << written.Error();
  EXPECT_EQ(written->rows[0][0].AsText(), "2025-01-31");
}

TEST_P(ConnectionTest, ATextWithLiteralsFailsWithTheMessageOfTheTextAsWritten) {
  CreateCodes();
  // The second round shows that a failed text leaves nothing behind that would make it succeed, or
  // fail differently, the next time.
  for (int round = 0; round < 2; ++round) {
    auto plain = db_->QueryOnce("SELECT code FROM codes WHERE nosuch = 'x'");
    ASSERT_FALSE(plain);
    EXPECT_NE(plain.Error().find("nosuch"), std::string::npos) << plain.Error();
    auto unclosed = db_->QueryOnce("SELECT code FROM codes WHERE code = 'x");
    EXPECT_FALSE(unclosed);
  }
  ASSERT_TRUE(db_->Execute("INSERT INTO codes (code) VALUES ('AB')"));
  // The same text again must reach the key check, and the longer code after it the length check,
  // each with its own error although the three inserts differ only in their literal.
  server::Status twice = db_->Execute("INSERT INTO codes (code) VALUES ('AB')");
  EXPECT_EQ(twice.Code(), server::Status::kDuplicateKey) << twice.Message();
  server::Status tooLong = db_->Execute("INSERT INTO codes (code) VALUES ('ABCDEF')");
  EXPECT_FALSE(tooLong);
  EXPECT_NE(tooLong.Message().find("up to 5 characters"), std::string::npos) << tooLong.Message();
}

TEST_P(ConnectionTest, TextsOfOneFormShareACompiledStatementUpToTheLimit) {
  if (GetParam() != server::Engine::SQLite) GTEST_SKIP() << "SQLite compiles the forms";
  CreateCodes();
  ASSERT_TRUE(db_->Execute("INSERT INTO codes (code, quantity) VALUES ('AB', 1), ('CD', 2)"));
  // The statements above may have left forms of their own, so the test counts from here.
  size_t before = db_->KeptForms();
  // Gives -1 when the query fails or does not find exactly one row, which no stored quantity
  // equals, so the caller's check fails without reading a missing row.
  auto quantityOf = [&](const std::string& code) -> long long {
    auto found = db_->QueryOnce("SELECT quantity FROM codes WHERE code = '" + code + "'");
    EXPECT_TRUE(found) << found.Error();
    return found && found->rows.size() == 1 ? found->rows[0][0].AsInteger() : -1;
  };
  EXPECT_EQ(quantityOf("AB"), 1);
  EXPECT_EQ(quantityOf("CD"), 2);
  // The two texts differ only in 'AB' and 'CD', so together they add one form.
  EXPECT_EQ(db_->KeptForms(), before + 1);

  // A statement of the form still lent out: the same form runs beside it, and the first
  // goes on with its own values, also after a reset.
  server::StatementLease held = db_->Prepare("SELECT quantity FROM codes WHERE code = 'AB'");
  ASSERT_TRUE(held.Ok()) << held.Error().Message();
  ASSERT_EQ(held->Next(), server::Statement::Step::Row);
  EXPECT_EQ(quantityOf("CD"), 2);
  EXPECT_EQ(held->Integer(0), 1);
  held->Reset();
  ASSERT_EQ(held->Next(), server::Statement::Step::Row);
  EXPECT_EQ(held->Integer(0), 1);

  // A literal read as a name (SQLite takes 'codes' for the table) compiles as written.
  auto named = db_->QueryOnce("SELECT quantity FROM 'codes' WHERE code = 'CD'");
  ASSERT_TRUE(named) << named.Error();
  ASSERT_EQ(named->rows.size(), 1u);
  EXPECT_EQ(named->rows[0][0].AsInteger(), 2);

  // Many forms: the least recently used make room, and every text keeps its own rows.
  for (size_t n = 0; n < server::Connection::kFormLimit + 20; ++n) {
    auto found =
        db_->QueryOnce("SELECT quantity + " + std::to_string(n) + " FROM codes WHERE code = 'CD'");
    ASSERT_TRUE(found) << found.Error();
    // CD's quantity is 2, so n = 5 must give 7; a statement of another form run by mistake would
    // give another sum.
    ASSERT_EQ(found->rows[0][0].AsInteger(), 2 + static_cast<long long>(n));
  }
  EXPECT_EQ(db_->KeptForms(), server::Connection::kFormLimit);
  EXPECT_EQ(held->Integer(0), 1) << "the form lent out stays";
  EXPECT_EQ(quantityOf("AB"), 1);
}

TORVA_FOR_EACH_ENGINE(ConnectionTest);

}  // namespace
