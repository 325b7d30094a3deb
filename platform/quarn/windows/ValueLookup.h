#pragma once
// The lookup of a table of codes with their descriptions, on the SQL browse: search
// entry, sort drop list, the list, Select and Exit. Its profile names the window, the
// table and its two fields, an optional blocked flag shown as an icon, a fixed filter,
// the set-up name that becomes the caption and the sort choices. The choice is left in
// the table's buffer. Used on the calling thread.

#include <string>
#include <utility>
#include <vector>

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

}  // namespace quarn
