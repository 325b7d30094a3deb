#pragma once
// The item lines behind an AP purchase return: the lines of the inventory returns it
// bills, read only. Runs on the calling thread and uses its record buffers.

namespace torva {

// The lines of the return the shared RPTransHdr buffer holds (RPT:TrNo).
void TPURCHASEINVOICERETURNDTLS();

}  // namespace torva
