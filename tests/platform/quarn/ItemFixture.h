#pragma once
// The window fixtures of the data module's browse tests: a table of items with a group
// joined to it, their list on QRBSQL1 written as the module's lists are (locator, sort
// drop list, Insert, Change, Delete, Select and Exit), and the items' update form.

#include <atomic>
#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarntest {

struct QuarnItem {
  static constexpr std::string_view kTable = "QuarnItem";
  static constexpr std::string_view kPrefix = "QIT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Kind_"), Key("Description_"));

  core::CSTRING<11> TORVA_FIELD(Code, InKey("PK"));
  core::CSTRING<41> TORVA_FIELD(Description, InKey("Description_"));
  core::SHORT TORVA_FIELD(Kind, InKey("Kind_"));
  core::DECIMAL<14, 2> TORVA_FIELD(Amount);
  core::LONG TORVA_FIELD(GroupID);
  core::DATE TORVA_FIELD(Added);
  core::CSTRING<21> TORVA_FIELD(Note);  // not selected by the list
};

struct QuarnGroup {
  static constexpr std::string_view kTable = "QuarnGroup";
  static constexpr std::string_view kPrefix = "QGR";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(GroupID, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(Name);
};

#define QUARNTEST_FILES(X)       \
  X("QUARNITEM", QIT, QuarnItem) \
  X("QUARNGROUP", QGR, QuarnGroup)

QUARNTEST_FILES(TORVA_DECLARE_BUFFER)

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
