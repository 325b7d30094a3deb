/*
 * Checks that a field looked up by a name such as RPN:NextNo reads and writes the same record
 * buffer as the typed accessor. Set returns false and fills the error text when a value does not
 * fit. The buffers are global, so each test first sets the contents it relies on.
 */
#include <gtest/gtest.h>

#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/FieldRef.h"

namespace {

TEST(FieldRef, ReachesTheBufferFieldByQualifiedName) {
  quarn::RPN().NextNo = 41;
  // The lookup ignores case, while QualifiedName gives the declared spelling.
  auto next = records::FieldRef::Find("rpn:nextno");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->QualifiedName(), "RPN:NextNo");
  EXPECT_EQ(next->Get().AsNumber(), core::Decimal(41));
  std::string error;
  EXPECT_TRUE(next->Set(core::Value(500), error));
  EXPECT_EQ(quarn::RPN().NextNo, 500);
  // The second supplier handle is a buffer of its own.
  auto name = records::FieldRef::Find("APS1:SuppName");
  ASSERT_TRUE(name);
  ASSERT_TRUE(name->Set(core::Value("Second"), error));
  EXPECT_EQ(quarn::APS1().SuppName, "Second");
  EXPECT_NE(quarn::APS4().SuppName, "Second");
}

// Each value is just outside its field: 16 digits where 15 fit, 40000 above the 16-bit maximum of
// 32767, or 30 February in a leap year that ends that month on the 29th.
TEST(FieldRef, RefusesWhatDoesNotFitAndNamesTheField) {
  struct Case {
    const char* field;
    core::Value value;
    const char* reason;
  } cases[] = {
      {"RPT1:TrType", core::Value("TOOLONG"),
       "RPT1:TrType: text of 7 characters does not fit CSTRING(6)"},
      {"RPT:TrType", core::Value("ABCDEF"),
       "RPT:TrType: text of 6 characters does not fit STRING(5)"},
      {"RPT:NetAmt", core::Value(*core::Decimal::Parse("1234567890123456")),
       "RPT:NetAmt: value 1234567890123456 has more than 15 digits before the point"},
      {"RPT:Posted", core::Value(40000), "RPT:Posted: value 40000 is not from -32768 to 32767"},
      {"RPT:TrDate", core::Value("2024-02-30"), "RPT:TrDate: '2024-02-30' is not a date"},
  };
  // Known short texts, so that a partly written value would show in the comparison with before.
  quarn::RPT1().TrType = "AB";
  quarn::RPT().TrType = "AB";
  for (const Case& c : cases) {
    auto field = records::FieldRef::Find(c.field);
    ASSERT_TRUE(field) << c.field;
    core::Value before = field->Get();
    std::string error;
    EXPECT_FALSE(field->Set(c.value, error)) << c.field;
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(field->Get().AsText(), before.AsText()) << c.field << " is unchanged";
  }
  // Trailing blanks beyond the width are padding, not an excess.
  std::string error;
  // Ten characters are given, but only five remain once the trailing blanks are dropped.
  EXPECT_TRUE(records::FieldRef::Find("RPT1:TrType")->Set(core::Value("ABCDE     "), error))
      << error;
}

TEST(FieldRef, ReadsDatesAsDayNumbersAndTakesIsoText) {
  std::string error;
  auto date = records::FieldRef::Find("RPT:EntryTime_DATE");
  ASSERT_TRUE(date);
  ASSERT_TRUE(date->Set(core::Value("2000-01-01"), error)) << error;
  // Day numbers count from 1801-01-01 as day 4: the 72683 days from there to 2000-01-01 give
  // 72687.
  EXPECT_EQ(quarn::RPT().EntryTime_DATE.DayNumber(), 72687);
  EXPECT_EQ(date->Get().AsNumber(), core::Decimal(72687));
  // Three ways to miss: an unknown field under a known prefix, an unknown prefix, and no prefix at
  // all.
  EXPECT_FALSE(records::FieldRef::Find("RPT:NoSuchField"));
  EXPECT_FALSE(records::FieldRef::Find("XYZ:TrType"));
  EXPECT_FALSE(records::FieldRef::Find("TrType"));
}

}  // namespace
