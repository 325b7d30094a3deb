// The inventory module's items, the choice in INI26:ItemID; a blocked item carries the
// blocked icon, so that the user sees why a form will not take it.

#include "platform/quarn/windows/InventoryWindows.h"
#include "platform/quarn/windows/ValueLookup.h"

namespace quarn {

void TINITEM() {
  static const ValueLookupProfile kProfile{
      .procedure = "TINItem",
      .resource = "quarn$tinitem",
      .file = "INITEM",
      .alias = "INI26",
      .codeField = "INI26:ItemID",
      .descriptionField = "INI26:Description",
      .blockedField = "INI26:Blocked",
      .sortChoices = {{"Item ID", "INI26:ItemID"}, {"Description", "INI26:Description"}},
  };
  ValueLookup(kProfile);
}

}  // namespace quarn
