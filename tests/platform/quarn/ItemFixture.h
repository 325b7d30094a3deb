#pragma once
// The window fixtures of the data module's browse tests: a table of items with a group
// joined to it, their list on QRBSQL1 written as the module's lists are (locator, sort
// drop list, Insert, Change, Delete, Select and Exit), and the items' update form.

#include <atomic>
#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarntest {

struct QuarnItem {
  static constexpr std::string_view kTable = "QuarnItem";
  static constexpr std::string_view kPrefix = "QIT";

  core::CSTRING<11> Code;
  core::CSTRING<41> Description;
  core::SHORT Kind = 0;
  core::DECIMAL<14, 2> Amount;
  core::LONG GroupID = 0;
  core::DATE Added;
  core::CSTRING<21> Note;  // not selected by the list

  template <typename V>
  void Fields(V& v) {
    v.Field("Code", Code);
    v.Field("Description", Description);
    v.Field("Kind", Kind);
    v.Field("Amount", Amount);
    v.Field("GroupID", GroupID);
    v.Field("Added", Added);
    v.Field("Note", Note);
  }
  static void Keys(quarn::KeyBuilder& k) {
    k.Primary("PK", {"Code"}).Key("Kind_", {"Kind"}).Key("Description_", {"Description"});
  }
};

struct QuarnGroup {
  static constexpr std::string_view kTable = "QuarnGroup";
  static constexpr std::string_view kPrefix = "QGR";

  core::LONG GroupID = 0;
  core::CSTRING<31> Name;

  template <typename V>
  void Fields(V& v) {
    v.Field("GroupID", GroupID);
    v.Field("Name", Name);
  }
  static void Keys(quarn::KeyBuilder& k) { k.Primary("KEY1", {"GroupID"}); }
};

QuarnItem& QIT();
QuarnGroup& QGR();

// How the next call of ItemList sets its browse up.
struct ItemListSetup {
  size_t pageRows = 4;
  std::string globalFilter;
  std::string whereClause;
  int joinType = 3;
  int order = 7;
  int sortColumn = 0;
  bool saveFormat = false;
  bool fetchRecord = false;
};
ItemListSetup& ItemListOptions();

// What the last call of ItemList saw.
struct ItemListResult {
  size_t rowsFetched = 0;
  int foundCalls = 0;   // BrowseRecordsFound
  int emptyCalls = 0;   // BrowseNoRecordsFound
  std::string sqlName;  // GetFieldSQLName("QIT:Kind")
};
ItemListResult& ItemListLast();

// How many lists have finished opening in the process (for tests on other threads).
std::atomic<int>& ItemListsOpened();

// The list; its outcome in GlobalResponse.
void ItemList();
// The update form of one item, for GlobalRequest.
void ItemForm();

}  // namespace quarntest
