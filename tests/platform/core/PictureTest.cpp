#include "platform/core/Picture.h"

#include <gtest/gtest.h>

#include <span>

using core::Decimal;
using core::Picture;

namespace {

Decimal D(const char* text) { return *Decimal::Parse(text); }

TEST(Picture, FormatsNumbers) {
  struct Case {
    const char* picture;
    const char* value;
    const char* expected;
  } cases[] = {
      {"@n-21.2", "1234567.891", "         1,234,567.89"},
      {"@n-21.2", "-1234.5", "            -1,234.50"},
      {"@n-21.2", "0", "                 0.00"},
      {"@n-25.4", "-0.00005", "                  -0.0001"},
      {"@n-25.4", "12345678.12345", "          12,345,678.1235"},
      {"@N05", "7", "00007"},
      {"@N05", "123456", "#####"},
      {"@N010", "1", "0000000001"},
      {"@n04", "2024", "2024"},
      {"@n04", "112", "0112"},
      {"@n02", "3", "03"},
      {"@n_4", "2024", "2024"},
      {"@n_4", "24", "  24"},
      {"@n(19.2)", "-1500", "         (1,500.00)"},
      {"@n(19.2)", "1500", "           1,500.00"},
      {"@n-14", "1234567", "     1,234,567"},
      {"@n-7", "-12", "    -12"},
      {"@n10.2", "12.345", "     12.35"},
      {"@n14", "0", "             0"},
      {"@n-14B", "0", "              "},
      {"@n12.2-", "-5", "       5.00-"},
      {"@n12_.2", "1234567", "1 234 567.00"},
      {"@n$-12.2", "-9.5", "      -$9.50"},
      {"@n-6", "-9999", "-9,999"},
      {"@n-6", "-999999", "######"},
      {"@n-9.2", "-0.004", "     0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Picture::Of(c.picture).Format(D(c.value)), c.expected) << c.picture << " " << c.value;
  }
}

// A text typed under a picture and the value it reads as.
struct NumberCase {
  const char* picture;
  const char* input;
  const char* expected;  // nullptr: refused, with an error naming the picture
};

void ExpectReadsNumbers(std::span<const NumberCase> cases) {
  for (const auto& c : cases) {
    auto r = Picture::Of(c.picture).ParseNumber(c.input);
    if (c.expected == nullptr) {
      EXPECT_FALSE(r.Ok()) << c.picture << " '" << c.input << "' read as "
                           << r.ValueOr(Decimal()).ToString();
      if (!r.Ok()) {
        EXPECT_NE(r.Error().find(c.picture), std::string::npos) << r.Error();
      }
    } else {
      ASSERT_TRUE(r.Ok()) << c.picture << " '" << c.input << "': " << r.Error();
      EXPECT_EQ(*r, D(c.expected)) << c.picture << " '" << c.input << "'";
    }
  }
}

TEST(Picture, ParsesNumbersAndRefusesWhatDoesNotRead) {
  NumberCase cases[] = {
      {"@n-21.2", "1,234,567.89", "1234567.89"},
      {"@n-21.2", "  -1234.5 ", "-1234.5"},
      {"@n-21.2", "1234.567", "1234.57"},
      {"@n-21.2", "", "0"},
      {"@n(19.2)", "(1,500.00)", "-1500"},
      {"@n12.2-", "5.00-", "-5"},
      {"@N05", "00042", "42"},
      {"@n-14", "500", "500"},
      {"@n-21.2", "12abc", nullptr},
      {"@n-21.2", "1.2.3", nullptr},
      {"@n14", "-5", "-5"},  // the minus a picture without a sign shows is read back
      {"@n14", "5-", nullptr},
      {"@n14", "(5)", nullptr},
      {"@n-6", "1234567", nullptr},
      {"@n$-12.2", "$9.50", "9.5"},
  };
  ExpectReadsNumbers(cases);
}

// A grouping character after the point or out of its place is a mistyped number (a decimal
// comma, a slip), never read as some other amount.
TEST(Picture, RefusesGroupingOutOfItsPlace) {
  NumberCase cases[] = {
      {"@n-25.4", "12,5", nullptr},
      {"@n-25.4", "1.234,56", nullptr},
      {"@n-21.2", "1.234,56", nullptr},
      {"@n-21.2", "1,23", nullptr},
      {"@n-21.2", ",123", nullptr},
      {"@n-21.2", "123,", nullptr},
      {"@n-21.2", "1,,234", nullptr},
      {"@n-21.2", "1234,567.00", nullptr},
      {"@n-21.2", "1,234.5,6", nullptr},
      {"@n-15`2", "12.5", nullptr},
      {"@n-15`2", "1,234.56", nullptr},
      {"@n12_.2", "1 23 4567", nullptr},
      {"@n-21.2", "1,234.56", "1234.56"},
      {"@n-21.2", "1234.56", "1234.56"},
      {"@n-21.2", "-1,234,567.5", "-1234567.5"},
      {"@n-21.2", "123,456", "123456"},
      {"@n-25.4", "12.5", "12.5"},
      {"@n-15`2", "1.234,56", "1234.56"},
      {"@n-15`2", "1234,56", "1234.56"},
      {"@n12_.2", "1 234 567.00", "1234567"},
      {"@n12_.2", "1,234,567.00", "1234567"},
  };
  ExpectReadsNumbers(cases);
}

// Whatever a number picture shows reads back under it as the value, to the picture's
// decimals: negatives under pictures without a sign, fills, groupings, currencies.
TEST(Picture, ReadsBackWhatItShows) {
  const char* pictures[] = {
      "@n-21.2", "@n21.2",   "@n14",    "@n-14",    "@n-14B",  "@n(19.2)",      "@n12.2-",
      "@N05",    "@n010",    "@n_6",    "@n12_.2",  "@n-15`2", "@n-15.`2",      "@n12-.2",
      "@n*12.2", "@n(*14.2)", "@n$-12.2", "@n-25.4", "@n-9.4", "@n-16.2~ IDR~", "@n~Rp ~16.2-",
      "@n-30.10"};
  const char* values[] = {"0",       "1",       "-1",      "0.5",         "-0.5",
                          "0.004",   "-0.004",  "0.005",   "-0.005",      "12.345",
                          "-12.345", "999.995", "-1234.5", "100000",      "-1000000",
                          "1234567.891", "-98765432.10987", "0.0000000001", "123456789012345678.5"};
  for (const char* text : pictures) {
    Picture picture = Picture::Of(text);
    int readBack = 0;
    for (const char* v : values) {
      Decimal value = D(v);
      std::string shown = picture.Format(value);
      if (shown.find('#') != std::string::npos) continue;  // too wide to show
      auto r = picture.ParseNumber(shown);
      ASSERT_TRUE(r.Ok()) << text << " showing " << v << " as '" << shown << "': " << r.Error();
      EXPECT_EQ(*r, value.Round(picture.Places()))
          << text << " showing " << v << " as '" << shown << "'";
      ++readBack;
    }
    EXPECT_GE(readBack, 5) << text;
  }
}

TEST(Picture, FormatsAndParsesDates) {
  core::Date date = *core::Date::FromYmd(2024, 3, 5);
  struct Case {
    const char* picture;
    const char* text;
  } cases[] = {
      {"@d6-", "05-03-2024"},    {"@D10-", "2024-03-05"},  {"@d6", "05/03/2024"},
      {"@d2", "03/05/2024"},     {"@d1", "03/05/24"},      {"@d5.", "05.03.24"},
      {"@d8", "05 Mar 2024"},    {"@d3", "Mar 05,2024"},   {"@d4", "March 05, 2024"},
      {"@d12", "20240305"},      {"@d11", "240305"},       {"@d14", "03/2024"},
      {"@d17", "05/03/2024"},    {"@D010-", "2024-03-05"},
  };
  for (const auto& c : cases) {
    Picture p = Picture::Of(c.picture);
    EXPECT_EQ(p.Format(date), c.text) << c.picture;
    auto back = p.ParseDate(c.text);
    ASSERT_TRUE(back.Ok()) << c.picture << ": " << back.Error();
    if (std::string(c.picture) != "@d14") {
      EXPECT_EQ(*back, date) << c.picture;
    }
  }
  Picture dmy = Picture::Of("@d6-");
  EXPECT_EQ(dmy.Format(core::Date()), "");
  EXPECT_TRUE(dmy.ParseDate("")->IsEmpty());
  EXPECT_EQ(*dmy.ParseDate("5/3/2024"), date);
  EXPECT_EQ(*dmy.ParseDate("05032024"), date);
  EXPECT_EQ(*dmy.ParseDate("050324"), date);
  EXPECT_EQ(dmy.ParseDate("31-12-99")->Year(), 1999);
  EXPECT_EQ(*Picture::Of("@d8").ParseDate("5 Mei 2024"), *core::Date::FromYmd(2024, 5, 5));
  for (const char* bad : {"30-02-2024", "5-13-2024", "2024", "ab-cd-efgh", "1-2-3-4"}) {
    EXPECT_FALSE(dmy.ParseDate(bad).Ok()) << bad;
  }
  EXPECT_EQ(Picture::Of("@D10-").Width(), 10);
}

// Under every date picture, the date it shows reads back, and the same text with anything
// before or after it is refused rather than read as that date.
TEST(Picture, RefusesADateWithTextBesideIt) {
  core::Date date = *core::Date::FromYmd(2024, 2, 1);
  const char* separators[] = {"", "-", ".", "_", "'"};
  const char* around[][2] = {{"", "x"},  {"", " x"}, {"", "-"}, {"", "/"}, {"", "."},
                             {"", "!"},  {"", "ab"}, {"x", ""}, {"-", ""}, {"#", ""}};
  for (int form = 1; form <= 18; ++form) {
    for (const char* separator : separators) {
      Picture picture = Picture::Of("@d" + std::to_string(form) + separator);
      std::string shown = picture.Format(date);
      auto back = picture.ParseDate(shown);
      ASSERT_TRUE(back.Ok()) << picture.Text() << " '" << shown << "': " << back.Error();
      EXPECT_EQ(picture.Format(*back), shown) << picture.Text();
      for (const auto& [before, after] : around) {
        std::string typed = before + shown + after;
        EXPECT_FALSE(picture.ParseDate(typed).Ok()) << picture.Text() << " '" << typed << "'";
      }
    }
  }
  EXPECT_FALSE(Picture::Of("@d6-").ParseDate("01-02-2024x").Ok());
  EXPECT_FALSE(Picture::Of("@d8").ParseDate("01 Feb 2024 Feb").Ok());
}

TEST(Picture, FormatsAndParsesTimesAndStrings) {
  core::Time t = *core::Time::FromHms(14, 7, 9);
  EXPECT_EQ(Picture::Of("@t1").Format(t), "14:07");
  EXPECT_EQ(Picture::Of("@t4").Format(t), "14:07:09");
  EXPECT_EQ(Picture::Of("@t3").Format(t), "02:07PM");
  EXPECT_EQ(Picture::Of("@t5").Format(t), "140709");
  EXPECT_EQ(Picture::Of("@t4").Format(core::Time()), "");
  EXPECT_EQ(*Picture::Of("@t4").ParseTime("14:07:09"), t);
  EXPECT_EQ(*Picture::Of("@t3").ParseTime("2:07PM"), *core::Time::FromHms(14, 7, 0));
  EXPECT_EQ(*Picture::Of("@t5").ParseTime("140709"), t);
  EXPECT_FALSE(Picture::Of("@t4").ParseTime("25:00").Ok());

  Picture s5 = Picture::Of("@s5");
  EXPECT_EQ(s5.Format("ABCDEFG"), "ABCDE");
  EXPECT_EQ(*s5.ParseString("AB   "), "AB");
  EXPECT_FALSE(s5.ParseString("ABCDEF").Ok());
  EXPECT_EQ(Picture::Of("@s40").Width(), 40);

  Picture phone = Picture::Of("@P(###) ###-####P");
  EXPECT_EQ(phone.Format("2125551234"), "(212) 555-1234");
  EXPECT_EQ(*phone.ParseString("(212) 555-1234"), "2125551234");
}

TEST(Picture, RejectsBadPictures) {
  for (const char* bad : {"", "n-21.2", "@x5", "@n", "@n-21.", "@n(19.2", "@d19", "@d0", "@s",
                          "@t9", "@n5.9", "@P###"}) {
    auto p = Picture::Parse(bad);
    EXPECT_FALSE(p.Ok()) << bad;
  }
  EXPECT_THROW(Picture::Of("@q"), core::ValueError);
}

TEST(Picture, CachedFormattingHelpers) {
  EXPECT_EQ(core::Format(7LL, "@N05"), "00007");
  EXPECT_EQ(core::Format(D("-2.5"), "@n-9.2"), "    -2.50");
  EXPECT_EQ(core::Format(*core::Date::FromYmd(2026, 12, 27), "@d6-"), "27-12-2026");
  EXPECT_EQ(core::FormatText("Supplier", "@s4"), "Supp");
}

}  // namespace
