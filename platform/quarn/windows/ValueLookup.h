#pragma once
// The lookup of a table of codes with their descriptions, on the SQL browse: search
// entry, sort drop list, the list, Select and Exit. Its profile names the window, the
// table and its two fields, an optional blocked flag shown as an icon, a fixed filter,
// the set-up name that becomes the caption and the sort choices. The choice is left in
// the table's buffer. The parts of it are offered too, for the module's own lookups of
// value lists. Used on the calling thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/browse/QRBSQL1.h"

namespace runtime {
class Window;
}

namespace quarn {

struct ValueLookupProfile {
  std::string procedure = {};  // the own name, for error reports: "TPXFormSet"
  std::string resource = {};   // "quarn$tpxformset"
  std::string file = {};       // "PXFORMSET"
  std::string alias = {};      // "PXFS"
  std::string codeField = {};  // "PXFS:FormSetID"
  std::string descriptionField = {};
  std::string blockedField = {};  // "PXD3:Blocked": an icon for blocked values; "" for none
  std::string globalFilter = {};  // module SQL text; "" for none
  std::string captionField = {};  // "PXS:Dtl3Name": the caption from the set-up row 1
  std::vector<std::pair<std::string, std::string>> sortChoices = {};
};

void ValueLookup(const ValueLookupProfile& profile);

// The list of the lookup: the blocked flag as an icon column first when the profile has
// one, the code (sorted by the table's primary key) and the description, the fixed
// filter, the search entry, Select and Exit. It refers to the profile's texts, so the
// profile outlives it.
BrowseProfile ValueBrowseProfile(const ValueLookupProfile& profile);
// The browse of the list: one that gives a blocked value's row its icon when the profile
// has a blocked flag.
std::unique_ptr<QRBSQL1> MakeValueBrowse(const ValueLookupProfile& profile);
// What the window shows once open: the company's name for the field as its caption (also
// when that name is empty; without the set-up row the window keeps its own caption), and
// the blocked icon of the list's first column.
void ShowValueWindow(runtime::Window& window, const ValueLookupProfile& profile);

}  // namespace quarn
