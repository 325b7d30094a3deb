#pragma once
// The purchase return list, which other windows and the host open. Runs on the calling
// thread and uses its record buffers.

namespace torva {

// The list of the purchase returns of the login's context.
void TAPPURCHASEINVOICERETURN();

}  // namespace torva
