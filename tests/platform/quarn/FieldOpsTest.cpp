#include "platform/records/FieldOps.h"

#include <gtest/gtest.h>

namespace {

// A number set into a decimal field by name is rounded to the field's scale; one that then
// has too many digits before the point, or more than a Decimal holds, is refused with the
// reason and leaves the target as it was.
TEST(FieldOps, SetDecimalRoundsAndRefusesWhatDoesNotFit) {
  struct Case {
    const char* value;
    int precision;
    int scale;
    const char* stored;  // nullptr: refused
  } cases[] = {
      {"1.23456", 19, 4, "1.2346"},
      {"99999.994", 7, 2, "99999.99"},
      {"99999.995", 7, 2, nullptr},
      {"999999999999999999999999999.4", 31, 0, "999999999999999999999999999"},
      {"999999999999999999999999999.5", 31, 0, nullptr},
      {"-999999999999999999999999999.99995", 31, 4, nullptr},
  };
  for (const Case& c : cases) {
    core::Decimal value = *core::Decimal::Parse(c.value);
    core::Decimal out = 7;
    std::string error;
    bool set = false;
    EXPECT_NO_THROW(
        set = records::fieldops::SetDecimal(core::Value(value), c.precision, c.scale, out, error))
        << c.value;
    if (c.stored == nullptr) {
      EXPECT_FALSE(set) << c.value;
      EXPECT_EQ(error, "value " + value.ToString() + " has more than " +
                           std::to_string(c.precision - c.scale) + " digits before the point");
      EXPECT_EQ(out, core::Decimal(7)) << c.value;
    } else {
      EXPECT_TRUE(set) << c.value << ": " << error;
      EXPECT_EQ(out, *core::Decimal::Parse(c.stored)) << c.value;
    }
  }
}

}  // namespace
