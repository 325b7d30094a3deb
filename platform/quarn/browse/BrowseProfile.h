#pragma once
// What a window declares about one of its SQL browses, once: the table and its alias, the
// list control, one table of columns (each field the SELECT reads, kept in the queue and
// shown as a list column or hidden beside them, with the key its sort goes by), the joined
// tables, the filters and the order, the search entry and the buttons. The list's queue,
// the select fields and the queue fields are all derived from the columns. Plain data,
// declared as constants; thread-safe.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// A filter that keeps no row: a list that shows nothing until it knows what to show.
inline constexpr const char* kNoRows = "1 = 2";

enum class ColumnUse {
  Shown,   // a list column, in the order of the list's format
  Hidden,  // kept in the queue after the shown ones' places, not shown
  Read,    // read by the SELECT only: into the buffers, not into the queue
};

struct BrowseColumn {
  std::string_view field;  // "RPT1:TrType"
  ColumnUse use = ColumnUse::Shown;
  // The key that starts with the field ("RPT1:PK"), by which a sort on it goes.
  std::string_view key = {};
  // The column shows an icon, whose number the queue keeps in a field right after it
  // ("Icon"); the window's browse sets it as each row is read.
  bool icon = false;
};

// A table joined to the browse's table: its key, its alias and the fields of the tables
// before it that hold the key's values.
struct BrowseJoin {
  std::string_view key;    // "RPT1:PK"
  std::string_view alias;  // "RPT1"
  std::vector<std::string> linkingFields;
};

// Shown columns, from the first field to the last, under one header above theirs; an
// empty header only sets the columns apart.
struct BrowseColumnGroup {
  std::string_view header;  // "Amount to Pay"
  std::string_view first;   // "vIn3:Amount"
  std::string_view last;    // "vIn3:Discrepancy"
};

// The search entry with its prompt and clear button.
struct BrowseLocator {
  std::string_view entry = "?LOC:Locator";
  std::string_view prompt = "?LocatorPrompt";
  std::string_view clear = "?ClearLocator";
  size_t maxLength = 200;
  std::string_view datePicture = "@D10-";
};

// The buttons of the browse's rows: the update form's Insert, Change and Delete, the
// lookup's Select and the window's Exit. An empty equate is no button.
struct BrowseButtons {
  std::string_view insert = {};
  std::string_view change = {};
  std::string_view remove = {};
  std::string_view select = {};
  std::string_view close = {};
};

struct BrowseProfile {
  std::string_view label = "SQL1";
  std::string_view file;   // "RPTRTYPE"
  std::string_view alias;  // "RPT1": the table's alias in the SELECT and its fields' prefix
  std::string_view list = "?List";
  std::vector<BrowseColumn> columns;
  // The list's column groups, in column order.
  std::vector<BrowseColumnGroup> groups = {};
  std::vector<BrowseJoin> joins = {};
  // Module SQL text; a window whose filters depend on what it is opened with gives them
  // when it sets the browse up.
  std::string globalFilter = " ";
  std::string whereClause = {};
  std::array<int, 3> filterScope = {2, 0, 1};
  int saveFormat = 0;
  int order = 7;  // 7: the first sort ascending; 8: descending
  std::optional<BrowseLocator> locator = {};
  BrowseButtons buttons = {};
  // The frame's record toolbar moves in the list and presses its buttons while the list
  // has the focus (the first such list until another takes it).
  bool toolbarTarget = false;
  // A list that follows another (the rates of the selected period) is read when that one
  // tells it, not when the window opens.
  bool loadOnOpen = true;
  // The update form the buttons call; a window that calls it with arguments gives it
  // when it sets the browse up.
  void (*form)() = nullptr;
};

}  // namespace quarn
