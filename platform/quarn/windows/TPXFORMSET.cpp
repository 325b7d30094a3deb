// The print form sets, the choice in PXFS:FormSetID; the supplier form offers them for
// the supplier's form set.

#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/quarn/windows/ValueLookup.h"

namespace quarn {

void TPXFORMSET() {
  static const ValueLookupProfile kProfile{
      .procedure = "TPXFormSet",
      .resource = "quarn$tpxformset",
      .file = "PXFORMSET",
      .alias = "PXFS",
      .codeField = "PXFS:FormSetID",
      .descriptionField = "PXFS:Description",
      .sortChoices = {{"Form Set ID", "PXFS:FormSetID"}, {"Description", "PXFS:Description"}},
  };
  ValueLookup(kProfile);
}

}  // namespace quarn
