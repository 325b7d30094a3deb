#include "platform/core/Date.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"

using core::Date;

TEST(Date, DayNumbersOfTheStandardForm) {
  struct Case {
    int y, m, d;
    int32_t day;
  } cases[] = {
      {1801, 1, 1, 4},      {2000, 1, 1, 72687},  {1999, 12, 31, 72686}, {2000, 2, 29, 72746},
      {2000, 3, 1, 72747},  {1900, 2, 28, 36221}, {1900, 3, 1, 36222},   {2024, 3, 1, 81513},
      {9999, 12, 31, 2994626},
  };
  for (const auto& c : cases) {
    auto date = Date::FromYmd(c.y, c.m, c.d);
    ASSERT_TRUE(date) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(date->DayNumber(), c.day) << c.y << "-" << c.m << "-" << c.d;
    Date back(c.day);
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.m);
    EXPECT_EQ(back.Day(), c.d);
  }
}

TEST(Date, LeapYearsAndInvalidDates) {
  EXPECT_TRUE(core::IsLeapYear(2000));
  EXPECT_TRUE(core::IsLeapYear(2024));
  EXPECT_FALSE(core::IsLeapYear(1900));
  EXPECT_FALSE(core::IsLeapYear(2023));
  EXPECT_FALSE(Date::FromYmd(1900, 2, 29));
  EXPECT_TRUE(Date::FromYmd(2000, 2, 29));
  EXPECT_FALSE(Date::FromYmd(2024, 13, 1));
  EXPECT_FALSE(Date::FromYmd(2024, 4, 31));
  EXPECT_FALSE(Date::FromYmd(1800, 12, 31));
}

TEST(Date, MonthEndsAndNormalizedDates) {
  EXPECT_EQ(Date::LastDayOfMonth(2024, 2).ToIso(), "2024-02-29");
  EXPECT_EQ(Date::LastDayOfMonth(1900, 2).ToIso(), "1900-02-28");
  EXPECT_EQ(Date::LastDayOfMonth(2024, 12).ToIso(), "2024-12-31");
  EXPECT_EQ(Date::Normalized(2024, 14, 1).ToIso(), "2025-02-01");
  EXPECT_EQ(Date::Normalized(2024, 3, 0).ToIso(), "2024-02-29");
  EXPECT_EQ(Date::Normalized(2024, 0, 1).ToIso(), "2023-12-01");
  EXPECT_EQ(Date(72687).DayOfWeek(), 6);  // 1 January 2000 was a Saturday
}

TEST(Date, IsoTextRoundTripAndNoDate) {
  EXPECT_EQ(Date(72687).ToIso(), "2000-01-01");
  EXPECT_EQ(Date().ToIso(), "");
  EXPECT_EQ(Date::FromIso("2000-01-01")->DayNumber(), 72687);
  EXPECT_EQ(Date::FromIso("2024-03-01 00:00:00")->ToIso(), "2024-03-01");
  EXPECT_TRUE(Date::FromIso("")->IsEmpty());
  EXPECT_FALSE(Date::FromIso("2024-02-30"));
  EXPECT_FALSE(Date::FromIso("01-03-2024"));
  EXPECT_FALSE(Date::FromIso("2024-03-01X"));
}

TEST(Time, HundredthsSinceMidnightPlusOne) {
  EXPECT_EQ(core::Time::FromHms(0, 0, 0)->Value(), 1);
  EXPECT_EQ(core::Time::FromHms(23, 59, 59, 99)->Value(), 8640000);
  auto t = core::Time::FromHms(13, 5, 9, 42);
  EXPECT_EQ(t->Hour(), 13);
  EXPECT_EQ(t->Minute(), 5);
  EXPECT_EQ(t->Second(), 9);
  EXPECT_EQ(t->Hundredths(), 42);
  EXPECT_EQ(t->ToIso(), "13:05:09");
  EXPECT_EQ(core::Time::FromIso("13:05:09.42")->Value(), t->Value());
  EXPECT_EQ(core::Time::FromIso("13:05")->ToIso(), "13:05:00");
  EXPECT_FALSE(core::Time::FromIso("24:00:00"));
  EXPECT_FALSE(core::Time::FromIso("1:05"));
  EXPECT_TRUE(core::Time::FromIso("")->IsEmpty());
}
