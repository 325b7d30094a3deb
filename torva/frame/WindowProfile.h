#pragma once
// What a window of the module declares about itself, once, as constant data: its rights
// list as named positions with the controls each governs, the tables it opens, its lists
// with their columns, the sort choices, the buttons that call other windows, the Print
// buttons; an update form its table, history fields, lookups and drop lists; a dialog its
// controls. The window kinds (ListWindow, FormWindow, DialogWindow) run a profile in one
// fixed order; a window's own file holds its profile and the overrides that make it
// differ. Plain data; thread-safe.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/access/WindowRights.h"
#include "platform/quarn/browse/BrowseProfile.h"

namespace torva {

// One right of a window's rights list: its position (bit n of the mask the access
// library returns for the window's key), its name, and the controls that lose their use
// while it is not held.
struct Right {
  size_t position;
  std::string_view name;
  std::vector<std::string_view> controls = {};
  accesslib::RightEffect effect = accesslib::RightEffect::Disabled;
};

// A window's rights: its key and its rights after Access (position 0). A window with no
// key has no rights list and opens for everybody.
struct RightsProfile {
  std::string_view key = {};
  std::vector<Right> rights = {};

  bool Empty() const { return key.empty(); }
  // The list as the access library keeps it: 32 positions separated by '|', Access first,
  // the named rights at their positions, the others empty.
  std::string List() const;
};

// A Print button: the report the database names for the identifier, previewed under the
// title.
struct PrintButtonProfile {
  std::string_view control;
  std::string_view reportID;
  std::string_view title;
};

// A button that calls another window with this one's screen taken into the variables
// before and shown again after (the selected row is in the buffers).
struct ButtonCall {
  std::string_view control;
  void (*call)();
};

// A drop list filled from a table in the order of one of its keys: the fields it shows
// (the first one is what the entry shows) and the chosen row's fields written to the
// window's variables (a local a control shows, or a record field).
struct DropListProfile {
  // A table joined to the drop list's own (inner), by its key and the fields of the
  // tables before it that hold the key's values.
  struct Join {
    std::string_view file;
    std::string_view key;
    std::vector<std::string> linkingFields;
  };

  std::string_view control;
  std::string_view file;
  std::string_view sortKey;
  std::string_view filter = {};
  std::vector<std::string> fields;
  std::vector<std::pair<std::string_view, std::string_view>> updates;  // {from, to}
  std::vector<Join> joins = {};
};

// The window's resizer: how the controls follow the window (WindowResizeClass's
// strategies) and whether its opening size is its least.
struct ResizerProfile {
  int strategy;
  int setMinSize = 0;
  int setMaxSize = 0;
};

struct ListProfile {
  std::string_view procedure;  // the own name, for error reports and the list formats
  std::string_view resource;
  std::string_view window = "P1$BROWSEWINDOW";
  RightsProfile rights = {};
  // The tables the window opens besides its lists' own.
  std::vector<std::string_view> files = {};
  std::vector<quarn::BrowseProfile> browses;  // the main list first
  std::vector<std::pair<std::string, std::string>> sortChoices = {};
  std::string_view sortList = "?SortList";
  std::string_view sortButton = "?SortButton";
  std::vector<ButtonCall> calls = {};
  std::vector<PrintButtonProfile> printButtons = {};
  // The lists are read again once when the window's restored placement changed its size.
  bool reloadWhenResized = false;
  // A resizable window has a resizer; the others keep their size.
  std::optional<ResizerProfile> resizer = {};
};

// A field of the form's table whose value must exist in a lookup's table: a value the
// table lacks opens the lookup with the select request, and the lookup's "..." button
// opens it on the field's value at any time.
struct FieldLookupProfile {
  std::string_view control;  // its use variable is the form's field
  std::string_view button = {};
  int lookup = 1;             // the form's lookup it opens
  std::string_view file;      // the lookup's table
  std::string_view keyField;  // "PXE:EntityID": the field of its key the value goes to
  std::string_view key;       // "PXE:KEY1"
};

// A history field: the control and the number of its field in the form's table.
struct HistoryField {
  std::string_view control;
  int field;
};

struct FormProfile {
  std::string_view procedure;
  std::string_view resource;
  std::string_view window = "P1$QUICKWINDOW";
  RightsProfile rights = {};
  std::string_view table;  // the file the form writes
  std::vector<std::string_view> files = {};
  std::string_view firstField;
  std::string_view okButton = "?OK";
  std::string_view cancelButton = "?Cancel";
  std::vector<HistoryField> history = {};
  // Lookups numbered from 1 in this order, called through Run(n, request).
  std::vector<void (*)()> lookups = {};
  std::vector<FieldLookupProfile> fieldLookups = {};
  std::vector<quarn::BrowseProfile> details = {};  // lists inside the form
  std::vector<DropListProfile> dropLists = {};
  // Cancelling an insert or a change whose row was altered asks the user first.
  bool confirmCancel = false;
  // The company setting (GETCONFIG with 'G','G', default 0) that, when 1, keeps an insert
  // form open after each completed insert with the next row primed (quick entry).
  std::string_view quickEntrySetting = {};
};

struct DialogProfile {
  std::string_view procedure;
  std::string_view resource;
  std::string_view window = "P1$WINDOW";
  RightsProfile rights = {};
  std::vector<std::string_view> files = {};
  std::string_view firstField;
  std::string_view okButton = "?OK";
  std::string_view cancelButton = "?Cancel";
  std::vector<DropListProfile> dropLists = {};
  // The data module is told when the dialog opens and when it closes (SETCOUNTWINDOW).
  bool countsWindow = false;
};

}  // namespace torva
