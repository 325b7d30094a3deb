#pragma once
// The parts of an SQL browse without a window, for their own tests: the items joined to their
// groups (outer join), a queue of what the list shows, the sync and the pager. Test thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ItemFixture.h"
#include "QuarnTest.h"
#include "platform/quarn/browse/BrowsePager.h"
#include "platform/quarn/browse/BrowseQuery.h"
#include "platform/quarn/browse/BrowseSync.h"
#include "platform/runtime/Queue.h"

namespace quarntest {

// A row of the list: the item's code, its kind as a text and its day as a number (queue
// fields of other types than their record fields), its group's name, the mark and the
// position.
struct ShownItem {
  core::CSTRING<11> code;
  core::CSTRING<6> kind;
  core::LONG added = 0;
  core::CSTRING<31> group;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

// An item of the parts' tests: kinds, groups and days tie, and the group (0 and 9 have no
// row) or the day (nullptr) is missing, so that every order column meets ties and nulls.
struct PartsItem {
  const char* code;
  int kind;
  int group;
  const char* added;
};
inline constexpr PartsItem kPartsItems[] = {
    {"K01", 2, 1, "2024-03-01"}, {"K02", 1, 0, nullptr},      {"K03", 2, 2, "2024-03-01"},
    {"K04", 3, 1, nullptr},      {"K05", 1, 9, "2024-01-15"}, {"K06", 2, 2, "2024-03-01"},
    {"K07", 1, 1, "2024-02-10"}, {"K08", 3, 0, nullptr},      {"K09", 2, 1, "2024-02-10"}};
// The name of the item's group, nothing when the group has no row.
std::optional<std::string> GroupName(const PartsItem& item);
// Writes the groups Alpha (1) and Beta (2) and the items; a failure fails the test.
void InsertPartsItems();

class ItemParts : private quarn::BrowsePager::Owner {
 public:
  static constexpr size_t kMarkField = 5, kPositionField = 6;

  // Selects QIT:Code, QIT:Kind, QIT:Added, QIT:GroupID and QGR:Name, in the order of the
  // code.
  ItemParts();
  // The order of the field ("QGR:Name"), then the code.
  void OrderOn(std::string_view field, bool descending);

  // The codes the queue shows, in its order.
  std::vector<std::string> Codes() const;
  std::string CodeAt(size_t position) const;
  // The codes met while the selection moves by the step from where it is, the selected one
  // first, until it moves no more; mostShown counts the most rows shown meanwhile.
  std::vector<std::string> WalkFromSelected(long long step, size_t pageRows);
  size_t mostShown = 0;

  quarn::BrowseQuery query;
  runtime::Queue<ShownItem> queue;
  quarn::BrowseSync sync{query};
  quarn::BrowsePager pager{query, sync, *this};
  std::vector<std::string> failures;

 private:
  void RowQueued(size_t position) override { sync.FillQueue(position); }
  void PageLoaded(bool) override {}
  void ReadFailed(const std::string& message) override { failures.push_back(message); }
};

// The data module's test on each engine, with the parts' items written.
class ItemPartsTest : public QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    InsertPartsItems();
  }
};

}  // namespace quarntest
