// The approval sets, the choice in PXA:AppSetID; the transaction-type forms offer them
// for a type's approval set.

#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/quarn/windows/ValueLookup.h"

namespace quarn {

void SELECTPXAPPROVALSET() {
  static const ValueLookupProfile kProfile{
      .procedure = "SelectPXApprovalSet",
      .resource = "quarn$selectpxapprovalset",
      .file = "PXAPPROVALSET",
      .alias = "PXA",
      .codeField = "PXA:AppSetID",
      .descriptionField = "PXA:Description",
      .sortChoices = {{"Approval Set ID", "PXA:AppSetID"}, {"Description", "PXA:Description"}},
  };
  ValueLookup(kProfile);
}

}  // namespace quarn
