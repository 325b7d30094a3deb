#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ItemParts.h"

namespace {

using From = quarn::BrowseQuery::From;
using quarntest::ItemParts;
using quarntest::kPartsItems;
using quarntest::PartsItem;
using server::SqlValue;
using Strings = std::vector<std::string>;

// The value of an order column for an item, nothing for null.
std::optional<std::string> OrderValue(const PartsItem& item, const std::string& field) {
  if (field == "QIT:Kind") return std::to_string(item.kind);
  if (field == "QIT:Added") {
    return item.added ? std::optional<std::string>(item.added) : std::nullopt;
  }
  return quarntest::GroupName(item);
}

// The codes in the order of the field and then the code; null comes first.
Strings Expected(const std::string& field, bool descending) {
  std::vector<PartsItem> items(std::begin(kPartsItems), std::end(kPartsItems));
  std::stable_sort(items.begin(), items.end(), [&](const PartsItem& a, const PartsItem& b) {
    auto va = OrderValue(a, field), vb = OrderValue(b, field);
    if (va != vb) return va < vb;  // nothing orders before every value
    return std::string(a.code) < b.code;
  });
  Strings codes;
  for (const PartsItem& item : items) codes.push_back(item.code);
  if (descending) std::reverse(codes.begin(), codes.end());
  return codes;
}

struct Order {
  const char* field;
  bool descending;
};
constexpr Order kOrders[] = {{"QGR:Name", false}, {"QGR:Name", true},  {"QIT:Added", false},
                             {"QIT:Added", true}, {"QIT:Kind", false}, {"QIT:Kind", true}};

class BrowsePagerTest : public quarntest::ItemPartsTest {};

// Page after page forward from the first row, and backward from the last, every row comes
// once and in its place, whatever ties or nulls stand at the edge of a page.
TEST_P(BrowsePagerTest, MovingOverThePagesMeetsEveryRowOnceInOrder) {
  for (const Order& order : kOrders) {
    for (size_t page : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(order.field) + (order.descending ? " descending" : "") +
                   ", pages of " + std::to_string(page));
      ItemParts parts;
      parts.OrderOn(order.field, order.descending);
      Strings expected = Expected(order.field, order.descending);

      parts.pager.Load(From::Start, {}, page);
      parts.pager.Select(1);
      EXPECT_EQ(parts.WalkFromSelected(1, page), expected);
      EXPECT_TRUE(parts.pager.AtEnd());

      parts.pager.Load(From::End, {}, page);
      parts.pager.Select(parts.sync.Size());
      Strings backward = parts.WalkFromSelected(-1, page);
      std::reverse(backward.begin(), backward.end());
      EXPECT_EQ(backward, expected);
      EXPECT_TRUE(parts.pager.AtStart());
      EXPECT_EQ(parts.failures, Strings{});
    }
  }
}

// The codes met moving from the first row by the step in rows: every step-th row, and the
// last one, where the move stops short.
Strings EveryStep(const Strings& codes, size_t step) {
  Strings met;
  for (size_t i = 0; i < codes.size(); i += step) met.push_back(codes[i]);
  if (met.back() != codes.back()) met.push_back(codes.back());
  return met;
}

// A list that shows one page at a time keeps no more rows than a page, on the way down and
// back up by rows and by pages, and each move lands where it would in a list that keeps
// them all, also when the selected row is among those that scroll away.
TEST_P(BrowsePagerTest, PageByPageKeepsOnePageAndMovesAsFar) {
  for (size_t page : {1u, 2u, 4u}) {
    for (size_t step : std::set<size_t>{1, page}) {
      SCOPED_TRACE("pages of " + std::to_string(page) + ", moves of " + std::to_string(step));
      ItemParts parts;
      parts.OrderOn("QGR:Name", false);
      parts.pager.SetFillForward(false);
      Strings expected = Expected("QGR:Name", false);

      parts.pager.Load(From::Start, {}, page);
      parts.pager.Select(1);
      EXPECT_EQ(parts.WalkFromSelected(static_cast<long long>(step), page),
                EveryStep(expected, step));
      Strings up = parts.WalkFromSelected(-static_cast<long long>(step), page);
      Strings reversed(expected.rbegin(), expected.rend());
      EXPECT_EQ(up, EveryStep(reversed, step));
      EXPECT_LE(parts.mostShown, page);
      EXPECT_EQ(parts.failures, Strings{});
    }
  }
}

// The page at a row starts at that row and the page before it ends just before it: a row's
// position finds its own place among rows of the same value and among the nulls.
TEST_P(BrowsePagerTest, ThePagesAtAndBeforeARowMeetAtThatRow) {
  for (const Order& order : kOrders) {
    SCOPED_TRACE(std::string(order.field) + (order.descending ? " descending" : ""));
    ItemParts parts;
    parts.OrderOn(order.field, order.descending);
    Strings expected = Expected(order.field, order.descending);
    parts.pager.Load(From::Start, {}, expected.size());
    ASSERT_EQ(parts.Codes(), expected);
    std::vector<std::vector<SqlValue>> positions;
    for (size_t row = 1; row <= expected.size(); ++row) {
      positions.push_back(parts.sync.Position(parts.sync.At(row)));
    }
    for (size_t k = 0; k < expected.size(); ++k) {
      parts.pager.Load(From::AtOrAfter, positions[k], 2);
      Strings at(expected.begin() + static_cast<std::ptrdiff_t>(k),
                 expected.begin() + static_cast<std::ptrdiff_t>(std::min(k + 2, expected.size())));
      EXPECT_EQ(parts.Codes(), at) << "at row " << k + 1;
      parts.pager.Load(From::Before, positions[k], 2);
      Strings before(expected.begin() + static_cast<std::ptrdiff_t>(k < 2 ? 0 : k - 2),
                     expected.begin() + static_cast<std::ptrdiff_t>(k));
      EXPECT_EQ(parts.Codes(), before) << "before row " << k + 1;
    }
    EXPECT_EQ(parts.failures, Strings{});
  }
}

// The located rows are those whose sort column reaches the value: ascending, the nulls never
// do; descending, they follow the values; a value nothing reaches shows the last rows.
TEST_P(BrowsePagerTest, ALocatedValueShowsTheRowsThatReachItAndTheNullsOnlyDescending) {
  struct Case {
    Order order;
    SqlValue value;
    Strings rows;  // a page of five
    size_t selected;
  };
  const Case cases[] = {
      {{"QGR:Name", false}, SqlValue::Text("B"), {"K03", "K06"}, 1},
      {{"QGR:Name", true}, SqlValue::Text("Alpha"), {"K09", "K07", "K04", "K01", "K08"}, 1},
      {{"QIT:Added", true}, SqlValue::Text("2024-02-10"), {"K09", "K07", "K05", "K08", "K04"}, 1},
      {{"QIT:Added", false}, SqlValue::Text("2024-02-10"), {"K07", "K09", "K01", "K03", "K06"}, 1},
      {{"QIT:Kind", false}, SqlValue::Number(core::Decimal(3)), {"K04", "K08"}, 1},
      {{"QGR:Name", false}, SqlValue::Text("Zeta"), {"K04", "K07", "K09", "K03", "K06"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.order.field) + (c.order.descending ? " descending " : " ") +
                 c.value.AsText());
    ItemParts parts;
    parts.OrderOn(c.order.field, c.order.descending);
    EXPECT_EQ(parts.pager.Locate(c.value, 5), c.selected);
    EXPECT_EQ(parts.Codes(), c.rows);
  }
}

// A filter with '?' marks takes its values bound ahead of the page's own: every page of
// the rows it keeps, forward and backward, and a located value among them.
TEST_P(BrowsePagerTest, AFiltersBoundValuesHoldOnEveryPage) {
  Strings expected;
  for (const std::string& code : Expected("QGR:Name", false)) {
    for (const PartsItem& item : kPartsItems)
      if (item.code == code && item.kind == 2 && item.group != 9) expected.push_back(code);
  }
  for (size_t page : {1u, 2u}) {
    SCOPED_TRACE("pages of " + std::to_string(page));
    ItemParts parts;
    parts.query.SetFilters("QIT.\"Kind\" = ? and QIT.\"GroupID\" <> ?", "");
    parts.query.SetFilterValues({SqlValue::Integer(2), SqlValue::Integer(9)});
    parts.OrderOn("QGR:Name", false);
    parts.pager.Load(From::Start, {}, page);
    parts.pager.Select(1);
    EXPECT_EQ(parts.WalkFromSelected(1, page), expected);
    parts.pager.Load(From::End, {}, page);
    parts.pager.Select(parts.sync.Size());
    Strings backward = parts.WalkFromSelected(-1, page);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(parts.pager.Locate(SqlValue::Text("B"), 5), 1u);
    EXPECT_EQ(parts.Codes(), (Strings{"K03", "K06"}));
    EXPECT_EQ(parts.failures, Strings{});
  }
}

TORVA_FOR_EACH_ENGINE(BrowsePagerTest);

}  // namespace
