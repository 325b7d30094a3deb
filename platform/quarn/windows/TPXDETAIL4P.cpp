// The values of line analysis field 4 that are not blocked; the choice in PXD5:ID.

#include "platform/quarn/windows/LineAnalysisPicker.h"
#include "platform/quarn/windows/QuarnWindows.h"

namespace quarn {

void TPXDETAIL4P() {
  static const ValueLookupProfile kProfile = LineAnalysisPicker(4);
  ValueLookup(kProfile);
}

}  // namespace quarn
