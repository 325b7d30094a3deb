// The values of line analysis field 3 that are not blocked; the choice in PXD4:ID.

#include "platform/quarn/windows/LineAnalysisPicker.h"
#include "platform/quarn/windows/QuarnWindows.h"

namespace quarn {

void TPXDETAIL3P() {
  static const ValueLookupProfile kProfile = LineAnalysisPicker(3);
  ValueLookup(kProfile);
}

}  // namespace quarn
