// The values of line analysis field 2 that are not blocked; the choice in PXD3:ID.

#include "platform/quarn/windows/LineAnalysisPicker.h"
#include "platform/quarn/windows/QuarnWindows.h"

namespace quarn {

void TPXDETAIL2P() {
  static const ValueLookupProfile kProfile = LineAnalysisPicker(2);
  ValueLookup(kProfile);
}

}  // namespace quarn
