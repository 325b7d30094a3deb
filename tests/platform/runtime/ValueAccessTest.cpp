/*
 * Checks the conversions between text and typed variables: assignment into a field, and formatting
 * and parsing under a picture. A value that does not fit is refused with a message and never cut
 * or wrapped, and the field keeps what it held.
 */
#include <gtest/gtest.h>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/FieldText.h"
#include "platform/runtime/ValueAccess.h"

namespace {

template <typename T>
std::string Assign(T& target, const char* text) {
  auto r = runtime::AssignValue(target, core::Value(text));
  return r.Ok() ? "ok" : r.Error();
}

TEST(ValueAccess, AssignRefusesWhatDoesNotFitAndKeepsTheOldValue) {
  core::STRING<5> type("PI");
  core::CSTRING<4> ccy("IDR");
  core::DECIMAL<6, 2> amount = 1;
  core::SHORT kind = 1;
  core::BYTE flag = 1;
  core::Date date;
  double rate = 0;
  EXPECT_EQ(Assign(type, "AB"), "ok");
  // A shorter text is padded with blanks to the full five characters.
  EXPECT_EQ(type.View(), "AB   ");
  EXPECT_EQ(Assign(type, "ABCDEF"), "\"ABCDEF\" is longer than its field (5 characters)");
  // A CSTRING<4> takes three characters, one fewer than its size, while the STRING<5> above takes
  // all five.
  EXPECT_EQ(Assign(ccy, "USDX"), "\"USDX\" is longer than its field (3 characters)");
  EXPECT_EQ(ccy, "IDR");
  // Surplus decimals are rounded, not refused. Surplus whole digits are refused: DECIMAL(6,2)
  // leaves four places before the point, so 12345 does not fit.
  EXPECT_EQ(Assign(amount, "1234.567"), "ok");
  EXPECT_EQ(core::Decimal(amount), *core::Decimal::Parse("1234.57"));
  EXPECT_EQ(Assign(amount, "12345"), "12345 does not fit DECIMAL(6,2)");
  EXPECT_EQ(Assign(kind, "12"), "ok");
  EXPECT_EQ(Assign(kind, "1.5"), "1.5 is not a whole number");
  EXPECT_EQ(Assign(kind, "70000"), "70000 is out of range for its field");
  EXPECT_EQ(Assign(flag, "-1"), "-1 is out of range for its field");
  EXPECT_EQ(Assign(kind, "abc"), "\"abc\" is not a number");
  // Still the 12 accepted earlier, after three refused values.
  EXPECT_EQ(kind, 12);
  EXPECT_EQ(Assign(date, "72687"), "ok");
  EXPECT_EQ(date, *core::Date::FromYmd(2000, 1, 1));
  EXPECT_EQ(Assign(rate, "1.25"), "ok");
  EXPECT_DOUBLE_EQ(rate, 1.25);
}

TEST(ValueAccess, FieldTextUnderPictures) {
  core::Picture date = core::Picture::Of("@d6-");
  core::Picture money = core::Picture::Of("@n-12.2");
  EXPECT_EQ(runtime::FormatValue(core::Value(72687), &date), "01-01-2000");
  EXPECT_EQ(runtime::ParseText("01-01-2000", &date, true)->AsText(), "72687");
  // The picture pads its result to a fixed width, hence the trim.
  EXPECT_EQ(core::Trim(runtime::FormatValue(core::Value(core::Decimal(1500)), &money)), "1,500.00");
  EXPECT_EQ(runtime::ParseText("1,500.00", &money, true)->AsText(), "1500");
  // The text has the right shape, but February has no 31st day.
  EXPECT_FALSE(runtime::ParseText("31-02-2000", &date, true).Ok());
  EXPECT_FALSE(runtime::ParseText("x", nullptr, true).Ok());
  core::Picture code = core::Picture::Of("@s3");
  EXPECT_FALSE(runtime::ParseText("ABCD", &code, false).Ok());
  EXPECT_EQ(runtime::ParseText("AB", &code, false)->AsText(), "AB");
}

}  // namespace
