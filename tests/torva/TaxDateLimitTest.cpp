// The latest tax invoice date of a purchase invoice: the last day of the month after its
// base date's month, across year ends and leap years.

#include <gtest/gtest.h>

#include "torva/purchase/TaxDateLimit.h"

namespace {

core::Date Ymd(int y, int m, int d) { return *core::Date::FromYmd(y, m, d); }

TEST(TaxDateLimitTest, TheLastDayOfTheFollowingMonth) {
  struct Case {
    core::Date base;
    core::Date limit;
  };
  const Case cases[] = {
      {Ymd(2020, 1, 15), Ymd(2020, 2, 29)},   // a leap February
      {Ymd(2023, 11, 30), Ymd(2023, 12, 31)},
      {Ymd(2024, 1, 31), Ymd(2024, 2, 29)},   // from a month's last day to a shorter month
      {Ymd(2023, 1, 31), Ymd(2023, 2, 28)},
      {Ymd(2023, 12, 1), Ymd(2024, 1, 31)},   // over the year's end
      {Ymd(2024, 3, 1), Ymd(2024, 4, 30)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(torva::TaxDateLimit(c.base), c.limit) << c.base.Day() << "-" << c.base.Month();
  }
}

TEST(TaxDateLimitTest, AnEmptyDateHasNoLimit) {
  EXPECT_EQ(torva::TaxDateLimit(core::Date()), core::Date());
}

}  // namespace
