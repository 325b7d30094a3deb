#include <algorithm>
#include <string>
#include <vector>

#include "ItemParts.h"

namespace {

using From = quarn::BrowseQuery::From;
using quarntest::ItemParts;
using quarntest::kPartsItems;
using server::SqlValue;

class BrowseSyncTest : public quarntest::ItemPartsTest {};

core::Date DayOf(const char* iso) {
  return iso ? *core::Date::FromIso(iso) : core::Date();
}

// Each row goes back into the buffers as it was read, a missing group's name and day as
// empty ones, and the fields the list does not read keep what the window put there.
TEST_P(BrowseSyncTest, ARowGoesBackIntoTheBuffersAsReadAndTheOtherFieldsStay) {
  ItemParts parts;
  parts.pager.Load(From::Start, {}, std::size(kPartsItems));
  ASSERT_EQ(parts.sync.Size(), std::size(kPartsItems));
  quarntest::QIT().Description = "typed in the form";
  quarntest::QIT().Note = "a note";
  for (size_t row = 1; row <= parts.sync.Size(); ++row) {
    const quarntest::PartsItem& item = kPartsItems[row - 1];
    SCOPED_TRACE(item.code);
    quarntest::QIT().Code = "other";
    quarntest::QIT().Kind = 99;
    quarntest::QIT().Added = core::Date(80000);
    quarntest::QIT().GroupID = 77;
    quarntest::QGR().Name = "other";
    parts.sync.PutBuffers(parts.sync.At(row));
    EXPECT_EQ(quarntest::QIT().Code, item.code);
    EXPECT_EQ(quarntest::QIT().Kind, item.kind);
    EXPECT_EQ(quarntest::QIT().Added, DayOf(item.added));
    EXPECT_EQ(quarntest::QIT().GroupID, item.group);
    EXPECT_EQ(quarntest::QGR().Name, quarntest::GroupName(item).value_or(""));
    EXPECT_EQ(quarntest::QIT().Description, "typed in the form");
    EXPECT_EQ(quarntest::QIT().Note, "a note");
  }
}

// The key in the buffers finds its row as the runtime compares texts: trailing blanks do
// not count, case and every other character do.
TEST_P(BrowseSyncTest, TheBuffersKeyFindsItsRowAsTheRuntimeComparesTexts) {
  ItemParts parts;
  parts.pager.Load(From::Start, {}, 5);
  struct Case {
    const char* code;
    size_t row;
  };
  for (Case c : {Case{"K03", 3}, Case{"K03   ", 3}, Case{"K01", 1}, Case{"k03", 0}, Case{" K03", 0},
                 Case{"K06", 0}}) {
    quarntest::QIT().Code = c.code;
    EXPECT_EQ(parts.sync.Find(parts.sync.BufferKey()), c.row) << "\"" << c.code << "\"";
  }
  for (size_t row = 1; row <= parts.sync.Size(); ++row) {
    EXPECT_EQ(parts.sync.Find(parts.sync.KeyOf(parts.sync.At(row))), row);
  }
}

// A row's place in the order is its values as the database holds them: null for a missing
// group or an empty day, numbers as numbers, days as dates; the queue shows the same row
// with each field as it is or converted to the queue field's type, and its key as the
// position's text.
TEST_P(BrowseSyncTest, ARowsPositionAndQueueRecordHoldItsValuesAsEachSideTakesThem) {
  struct Case {
    const char* field;
    const char* code;
    std::vector<SqlValue> position;
  };
  const Case cases[] = {
      {"QGR:Name", "K01", {SqlValue::Text("Alpha"), SqlValue::Text("K01")}},
      {"QGR:Name", "K02", {SqlValue::Null(), SqlValue::Text("K02")}},
      {"QIT:Added", "K01", {SqlValue::Text("2024-03-01"), SqlValue::Text("K01")}},
      {"QIT:Added", "K04", {SqlValue::Null(), SqlValue::Text("K04")}},
      {"QIT:Kind", "K05", {SqlValue::Integer(1), SqlValue::Text("K05")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.code);
    ItemParts parts;
    parts.OrderOn(c.field, false);
    parts.pager.Load(From::Start, {}, std::size(kPartsItems));
    std::vector<std::string> codes = parts.Codes();
    size_t row =
        static_cast<size_t>(std::find(codes.begin(), codes.end(), c.code) - codes.begin()) + 1;
    ASSERT_LE(row, codes.size());
    EXPECT_EQ(parts.sync.Position(parts.sync.At(row)), c.position);
  }

  ItemParts parts;
  parts.pager.Load(From::Start, {}, 2);
  const quarntest::ShownItem& first = parts.queue[1];
  EXPECT_EQ(first.code, "K01");
  EXPECT_EQ(first.kind, "2");
  EXPECT_EQ(first.added, DayOf("2024-03-01").DayNumber());
  EXPECT_EQ(first.group, "Alpha");
  EXPECT_EQ(first.position, "K01");
  const quarntest::ShownItem& second = parts.queue[2];
  EXPECT_EQ(second.added, 0);
  EXPECT_EQ(second.group, "");
  EXPECT_EQ(second.position, "K02");
}

TORVA_FOR_EACH_ENGINE(BrowseSyncTest);

}  // namespace
