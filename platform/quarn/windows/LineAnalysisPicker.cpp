#include "platform/quarn/windows/LineAnalysisPicker.h"

#include <string>

namespace quarn {

ValueLookupProfile LineAnalysisPicker(int field) {
  // Line field n lives in PXDetailn under the prefix PXDn+1; the set-up row's second
  // line name belongs to the numeric line field.
  std::string n = std::to_string(field);
  std::string prefix = "PXD" + std::to_string(field + 1);
  return ValueLookupProfile{
      .procedure = "TPXDetail" + n + "p",
      .resource = "quarn$tpxdetailp",
      .file = "PXDETAIL" + n,
      .alias = prefix,
      .codeField = prefix + ":ID",
      .descriptionField = prefix + ":Description",
      .blockedField = prefix + ":Blocked",
      .globalFilter = "isnull(" + prefix + ".\"Blocked\",0) = 0",
      .captionField = "PXS:Dtl" + std::to_string(field + 1) + "Name",
      .sortChoices = {{"ID", prefix + ":ID"}, {"Description", prefix + ":Description"}},
  };
}

}  // namespace quarn
