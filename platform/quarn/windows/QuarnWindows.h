#pragma once
// The data module's own windows that the module opens: lookups that leave the chosen
// row in their table's record buffer and the outcome in GlobalResponse (1 chosen,
// 2 not chosen). Run on the calling thread, with the request in GlobalRequest (4).

#include "platform/core/FieldTypes.h"

namespace quarn {

// The rates of exchange-rate periods, opened on the given period: the chosen period in
// the PXXRPeriod buffer (PXX3:XRPeriod).
void SELECTVIEWXRRATE(core::LONG period);
// The values of line analysis fields 2 to 4: the choice in PXD3:ID, PXD4:ID, PXD5:ID.
void TPXDETAIL2P();
void TPXDETAIL3P();
void TPXDETAIL4P();
// The print form sets: the choice in PXFS:FormSetID.
void TPXFORMSET();
// The approval sets: the choice in PXA:AppSetID.
void SELECTPXAPPROVALSET();

}  // namespace quarn
