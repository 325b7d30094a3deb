/*
 * Runs LayOutReport on small row sets and compares the pages as plain text. A JSON definition
 * supplies groups, columns, bands and totals; the result is either a list of pages, split into
 * header, captions, body and footer, or an error. The tests cover the closing of nested groups, a
 * page break before a group header and an amount that is not a number.
 */
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "platform/report/LayOutReport.h"
#include "platform/report/PageGeometry.h"

namespace report {
namespace {

using test::Number;
using test::Text;

// A line's texts joined with " | ", to compare lines at a glance.
std::string Joined(const LaidOutLine& line) {
  std::string text;
  // The separator depends on what is already collected, so an empty first text leaves none behind,
  // while an empty later text still shows, as in "S2 | ".
  for (const PlacedText& placed : line.texts) text += (text.empty() ? "" : " | ") + placed.text;
  return text;
}

std::vector<std::string> Body(const LaidOutPage& page) {
  std::vector<std::string> lines;
  for (const LaidOutLine& line : page.body) lines.push_back(Joined(line));
  return lines;
}

// Region is the outer group and SuppID the inner one, which has a footer but no header. No page
// footer is written, so the default page number line applies.
const char* kByRegionAndSupplier = R"json({
  "title": "Balances", "query": "select Region, SuppID, Amount from T",
  "pageHeader": [ { "left": "{Title} {Region}", "right": "{Count} rows" } ],
  "groups": [ { "field": "Region", "header": "Region {Region}", "footer": "Region {Region}",
                "totals": ["Amount"] },
              { "field": "SuppID", "footer": "{SuppID} ({Count})", "totals": ["Amount"] } ],
  "columns": [ { "field": "SuppID", "width": 60 },
               { "field": "Amount", "width": 90, "picture": "@n-15.2" } ],
  "totals": { "text": "All ({Count})", "columns": ["Amount"] } })json";

// The rows hold the awkward cases: S2 on both sides of a region change, an amount with three
// decimals and a last row without an amount.
RowSet Balances() {
  RowSet rows;
  rows.columns = {"Region", "SuppID", "Amount"};
  rows.rows = {{Text("East"), Text("S1"), Number("0.10")},
               {Text("East"), Text("S1"), Number("0.20")},
               {Text("East"), Text("S2"), Number("5")},
               {Text("West "), Text("S2"), Number("1.005")},
               {Text("West"), Text("S2"), DataValue()}};
  return rows;
}

TEST(LayOutReport, ClosesInnerGroupsBeforeOuterOnesWithExactTotals) {
  ReportDefinition definition = test::Definition(kByRegionAndSupplier);
  auto pages = LayOutReport(definition, {}, Balances(), core::Date());
  ASSERT_TRUE(pages.Ok()) << pages.Error();
  ASSERT_EQ(pages->size(), 1u);
  // S2 closes after the third row although the fourth is S2 too, because the region changes. The
  // row without an amount counts in "S2 (2)" but adds nothing. The grand total is 0.30 + 5 + 1.005
  // = 6.305, printed as 6.31.
  EXPECT_EQ(Body((*pages)[0]), (std::vector<std::string>{
                                   "Region East",
                                   "S1 | 0.10",
                                   "S1 | 0.20",
                                   "S1 (2) | 0.30",
                                   "S2 | 5.00",
                                   "S2 (1) | 5.00",
                                   "Region East | 5.30",
                                   "",
                                   // "West " and "West" are one region: trailing blanks are padding
                                   "Region West",
                                   "S2 | 1.01",
                                   "S2 | ",
                                   "S2 (2) | 1.01",
                                   "Region West | 1.01",
                                   "All (5) | 6.31",
                               }));
  EXPECT_EQ(Joined((*pages)[0].header[0]), "Balances East | 5 rows");
  EXPECT_EQ(Joined((*pages)[0].captions), "SuppID | Amount");
  EXPECT_EQ(Joined((*pages)[0].footer[0]), "Page 1 of 1");
}

TEST(LayOutReport, MovesAGroupHeaderThatWouldStandAloneAtThePageFoot) {
  ReportDefinition definition = test::Definition(kByRegionAndSupplier);
  definition.groups.pop_back();  // the region group alone
  size_t perPage = PageGeometry::Of(definition).BodyLines();
  RowSet rows;
  rows.columns = {"Region", "SuppID", "Amount"};
  // East fills all but the last line of the first page with its header, rows and footer.
  for (size_t i = 0; i < perPage - 3; ++i)
    rows.rows.push_back({Text("East"), Text("S1"), Number("1")});
  // The West header would take the one line left, with its first row on the next page, so the
  // header moves along with the row.
  rows.rows.push_back({Text("West"), Text("S9"), Number("2")});
  auto pages = LayOutReport(definition, {}, rows, core::Date());
  ASSERT_TRUE(pages.Ok()) << pages.Error();
  ASSERT_EQ(pages->size(), 2u);
  // One header, perPage - 3 rows and one footer make perPage - 1 lines, so the last line stays
  // unused.
  EXPECT_EQ((*pages)[0].body.size(), perPage - 1);
  std::vector<std::string> second = Body((*pages)[1]);
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[0], "Region West");
  EXPECT_EQ(second[1], "S9 | 2.00");
  // The page bands read the first row of their own page.
  EXPECT_EQ(Joined((*pages)[1].header[0]),
            "Balances West | " + std::to_string(rows.rows.size()) + " rows");
  EXPECT_EQ(Joined((*pages)[1].footer[0]), "Page 2 of 2");
}

TEST(LayOutReport, RefusesToTotalWhatIsNoNumber) {
  ReportDefinition definition = test::Definition(kByRegionAndSupplier);
  definition.columns[1].picture.reset();  // so that the text prints and only the total fails
  RowSet rows = Balances();
  // The message counts rows from 1 but columns from 0, so rows[2] is reported as row 3.
  rows.rows[2][2] = Text("n/a");
  auto pages = LayOutReport(definition, {}, rows, core::Date());
  ASSERT_FALSE(pages.Ok());
  EXPECT_EQ(
      pages.Error(),
      "Test.json: columns[1] ('Amount'): row 3: 'n/a' is not a number and cannot be totalled");
}

}  // namespace
}  // namespace report
