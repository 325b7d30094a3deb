#include <gtest/gtest.h>

#include "host/HostOptions.h"

namespace {

using host::HostOptions;
using host::Language;

TEST(HostOptions, ReadsTheDatabaseTheLanguageAndTheModes) {
  auto none = HostOptions::Parse({});
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->database);
  EXPECT_FALSE(none->language);
  EXPECT_FALSE(none->list || none->help || none->demoBooks);

  auto all = HostOptions::Parse({"--db", "postgresql://torva@db/books", "--lang", "id", "--list"});
  ASSERT_TRUE(all) << all.Error();
  EXPECT_EQ(*all->database, "postgresql://torva@db/books");
  EXPECT_EQ(*all->language, Language::Indonesian);
  EXPECT_TRUE(all->list);
  EXPECT_EQ(*HostOptions::Parse({"--lang", "en"})->language, Language::English);
  EXPECT_EQ(*HostOptions::Parse({"--demo-books", "5000"})->demoBooks, 5000);
  EXPECT_TRUE(HostOptions::Parse({"-h"})->help);
}

TEST(HostOptions, SaysWhatIsWrongWithAnArgument) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  } const cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--db"}, "--db needs a value"},
      {{"--db", ""}, "--db needs a database"},
      {{"--lang", "fr"}, "--lang takes en or id, not fr"},
      {{"--demo-books", "0"}, "--demo-books takes a number of invoices, not 0"},
      {{"--demo-books", "12x"}, "--demo-books takes a number of invoices, not 12x"},
      {{"books.db"}, "unknown option books.db"},
  };
  for (const Case& c : cases) {
    auto parsed = HostOptions::Parse(c.arguments);
    ASSERT_FALSE(parsed) << c.error;
    EXPECT_EQ(parsed.Error(), c.error);
  }
}

}  // namespace
