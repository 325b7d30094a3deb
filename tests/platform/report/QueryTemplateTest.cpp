/*
 * Checks how QueryTemplate finds the named places in SQL text, written as {Name} or :Name, and how
 * Bind turns them into a BoundQuery. Parse has to tell a place from quoted text, comments, casts
 * and brace escapes. Bind asks its callback for the parameter behind a name, and Text then writes
 * the SQL with markers.
 */
#include <gtest/gtest.h>

#include "platform/report/QueryTemplate.h"

namespace report {
namespace {

TEST(QueryTemplate, FindsPlacesAndLeavesQuotedTextCommentsAndCastsAlone) {
  struct Case {
    const char* sql;
    const char* withMarkers;  // the text with "?" at each place
    // One name for each place in order of appearance, repeated if used twice: {Site} and :Site
    // give Site, Site.
    std::vector<std::string> names;
  } cases[] = {
      {"select * from T where SiteID = {CurrentSite}",
       "select * from T where SiteID = ?",
       {"CurrentSite"}},
      {"where d between :StartDate and :EndDate",
       "where d between ? and ?",
       {"StartDate", "EndDate"}},
      {"where a = {Site} or b = :Site", "where a = ? or b = ?", {"Site", "Site"}},
      {"where a = ':Site' and b = 'it''s {x'", "where a = ':Site' and b = 'it''s {x'", {}},
      {"select \"odd:Name\" from T", "select \"odd:Name\" from T", {}},
      {"select x::date, y from T -- not :This\nwhere z = :That",
       "select x::date, y from T -- not :This\nwhere z = ?",
       {"That"}},
      {"select /* {Skip} :skip */ 1 where a=:A", "select /* {Skip} :skip */ 1 where a=?", {"A"}},
      {"select {fn now()}, { d '2024-01-01' }, a[1:2]",
       "select {fn now()}, { d '2024-01-01' }, a[1:2]",
       {}},
  };
  for (const auto& c : cases) {
    auto query = QueryTemplate::Parse(c.sql);
    ASSERT_TRUE(query.Ok()) << c.sql << ": " << query.Error();
    EXPECT_EQ(query->Names(), c.names) << c.sql;
    BoundQuery bound = query->Bind([](const std::string& name) {
      return BoundParameter{name, DataValue::Text(name)};
    });
    EXPECT_EQ(bound.Text(), c.withMarkers) << c.sql;
  }
}

TEST(QueryTemplate, WritesEachEnginesMarkers) {
  auto query = QueryTemplate::Parse("where a = {A} and b = :B");
  ASSERT_TRUE(query.Ok());
  BoundQuery bound = query->Bind([](const std::string& name) {
    return BoundParameter{name, DataValue()};
  });
  // Places count from 0, so the + 1 gives $1 for A and $2 for B.
  EXPECT_EQ(bound.Text([](size_t place) { return "$" + std::to_string(place + 1); }),
            "where a = $1 and b = $2");
}

TEST(QueryTemplate, ReportsBracedNamesInsideQuotedText) {
  auto query = QueryTemplate::Parse("where SiteID = '{CurrentSite}'");
  ASSERT_TRUE(query.Ok());
  EXPECT_TRUE(query->Names().empty());
  // Such a name is no place, since a marker inside quotes would be plain text to the database. It
  // is listed apart so that a caller can refuse it, as the report definition does.
  EXPECT_EQ(query->NamesInQuotedText(), std::vector<std::string>{"CurrentSite"});
}

TEST(QueryTemplate, RefusesUnclosedQuotesAndComments) {
  for (const char* sql : {"where a = 'open", "select \"open", "select /* open"}) {
    auto query = QueryTemplate::Parse(sql);
    EXPECT_FALSE(query.Ok()) << sql;
    EXPECT_NE(query.Error().find("not closed"), std::string::npos) << query.Error();
  }
}

}  // namespace
}  // namespace report
