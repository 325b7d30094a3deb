/*
 * Wires query, queue, sync and pager together without a window, and writes the items they are
 * tested on. The constructor sets up the table, columns, join and links, and then the order by
 * code. After that a test can change the order, load rows through the pager and compare the codes
 * in the queue.
 */
#include "ItemParts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/records/FieldRef.h"
#include "platform/records/FileDefinition.h"
#include "server/PassThrough.h"

namespace quarntest {

namespace {

// The name must exist, since the result of Find is dereferenced unchecked.
records::FieldRef Field(std::string_view name) {
  return *records::FieldRef::Find(name);
}

}  // namespace

std::optional<std::string> GroupName(const PartsItem& item) {
  if (item.group == 1) return "Alpha";
  if (item.group == 2) return "Beta";
  return std::nullopt;
}

void InsertPartsItems() {
  std::vector<std::string> texts{"insert into DBA.QuarnGroup (GroupID, Name) values (1, 'Alpha')",
                                 "insert into DBA.QuarnGroup (GroupID, Name) values (2, 'Beta')"};
  for (const PartsItem& item : kPartsItems) {
    // A missing day becomes an unquoted null: K01 gives '2024-03-01' in quotes, K02 gives null.
    std::string added = item.added ? "'" + std::string(item.added) + "'" : "null";
    texts.push_back(
        "insert into DBA.QuarnItem (Code, Description, Kind, Amount, GroupID, Added) values ('" +
        std::string(item.code) + "', 'item', " + std::to_string(item.kind) + ", 1, " +
        std::to_string(item.group) + ", " + added + ")");
  }
  for (const std::string& text : texts) {
    server::Status status = server::PassThrough::Execute(text);
    // ASSERT returns from this function only, so the remaining rows are not written but the caller
    // goes on.
    ASSERT_TRUE(status) << text << ": " << status.Message();
  }
}

ItemParts::ItemParts()
    : queue({{"QIT:Code", &ShownItem::code},
             {"QIT:Kind", &ShownItem::kind},
             {"QIT:Added", &ShownItem::added},
             {"QGR:Name", &ShownItem::group},
             {"Mark", &ShownItem::mark},
             {"Position", &ShownItem::position}}) {
  const records::FileDefinition& items = *records::FindFileByPrefix("QIT");
  const records::FileDefinition& groups = *records::FindFileByPrefix("QGR");
  query.SetTable(items, "QIT");
  // QIT:GroupID has no queue field; it is selected for the join below.
  for (const char* name : {"QIT:Code", "QIT:Kind", "QIT:Added", "QIT:GroupID"}) {
    query.AddColumn(Field(name), "QIT");
  }
  query.AddColumn(Field("QGR:Name"), "QGR");
  query.AddJoin(groups, "QGR", *groups.FindKey("KEY1"), {Field("QIT:GroupID")});
  sync.SetQueue(queue, kMarkField, kPositionField);
  size_t queueField = 1;
  // Links run from 1 to 4 in the order of the queue's first four fields.
  for (const char* name : {"QIT:Code", "QIT:Kind", "QIT:Added", "QGR:Name"}) {
    sync.AddLink(static_cast<int>(queueField), Field(name), queueField);
    ++queueField;
  }
  sync.Resolve(items);
  OrderOn("QIT:Code", false);
}

void ItemParts::OrderOn(std::string_view field, bool descending) {
  std::vector<int> order{query.ColumnOf(Field(field))};
  int code = query.ColumnOf(Field("QIT:Code"));
  // The code breaks ties: four items have kind 2, and without it their order would be open.
  // Ordering on the code itself needs no second column.
  if (order.front() != code) order.push_back(code);
  query.SetOrder(std::move(order), descending);
}

std::vector<std::string> ItemParts::Codes() const {
  std::vector<std::string> codes;
  for (const ShownItem& row : queue.Rows()) codes.push_back(row.code.Str());
  return codes;
}

std::string ItemParts::CodeAt(size_t position) const {
  return queue[position].code.Str();
}

std::vector<std::string> ItemParts::WalkFromSelected(long long step, size_t pageRows) {
  // A page must be loaded already, as the selected row is read at once.
  std::vector<std::string> seen{CodeAt(pager.Selected())};
  for (;;) {
    size_t row = pager.Move(step, pageRows);
    // Measured before the stop check, so the last move counts too. It is not reset here and keeps
    // the maximum over several walks.
    mostShown = std::max(mostShown, sync.Size());
    // Rows may have scrolled away: the code says whether the selection moved.
    if (CodeAt(row) == seen.back()) return seen;
    pager.Select(row);
    seen.push_back(CodeAt(row));
  }
}

}  // namespace quarntest
