// The inventory module's tax groups, the choice in INT3:ID.

#include "platform/quarn/windows/InventoryWindows.h"
#include "platform/quarn/windows/ValueLookup.h"

namespace quarn {

void TINTAXGROUP() {
  static const ValueLookupProfile kProfile{
      .procedure = "TINTaxGroup",
      .resource = "quarn$tintaxgroup",
      .file = "INTAXGROUP",
      .alias = "INT3",
      .codeField = "INT3:ID",
      .descriptionField = "INT3:Description",
      .sortChoices = {{"Tax Group ID", "INT3:ID"}, {"Description", "INT3:Description"}},
  };
  ValueLookup(kProfile);
}

}  // namespace quarn
