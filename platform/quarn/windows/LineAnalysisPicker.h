#pragma once
// The lookup profile of line analysis field 2, 3 or 4: the field's value list PXDetailn
// (prefixes PXD3, PXD4, PXD5, as the line form names them), its values that are not
// blocked, captioned with the company's name for the field (PXS:Dtl3Name to Dtl5Name).

#include "platform/quarn/windows/ValueLookup.h"

namespace quarn {

ValueLookupProfile LineAnalysisPicker(int field);

}  // namespace quarn
