/*
 * Pins down, character by character, the SQL literals built from text, dates and numbers.
 */
#include "platform/core/SqlText.h"

#include <gtest/gtest.h>

TEST(SqlText, QuotesTextDoublingEmbeddedQuotes) {
  EXPECT_EQ(core::SqlString("AB"), "'AB'");
  EXPECT_EQ(core::SqlString("O'Brien"), "'O''Brien'");
  // The two quotes double to four, and the enclosing pair makes six.
  EXPECT_EQ(core::SqlString("''"), "''''''");
  EXPECT_EQ(core::SqlString("x'; delete from RPTRType --"), "'x''; delete from RPTRType --'");
  EXPECT_EQ(core::SqlString("AP   "), "'AP   '") << "fixed-width codes keep their blanks";
  EXPECT_EQ(core::SqlEscape("it's"), "it''s");
}

TEST(SqlText, DatesAndNumbers) {
  EXPECT_EQ(core::SqlDate(core::Date(72687)), "'2000-01-01'");
  // An empty date gives a bare null, or a quoted empty string from SqlDateOrEmpty.
  EXPECT_EQ(core::SqlDate(core::Date()), "null");
  EXPECT_EQ(core::SqlDateOrEmpty(core::Date()), "''");
  EXPECT_EQ(core::SqlNumber(*core::Decimal::Parse("-1234.5000")), "-1234.5");
  EXPECT_EQ(core::SqlNumber(*core::Decimal::Parse("1234567.25")), "1234567.25");
  EXPECT_EQ(core::SqlNumber(-42LL), "-42");
}
