#pragma once
// The windows of the general ledger's stand-in (BUKRA) that the host opens from its
// menus. Run on the calling thread.

namespace siblings {

// The journals the AP side has written, with the ledger's Post and Unpost of the
// highlighted one; a refusal shows its reason in the "File Error" box.
void GLAPJOURNALS();

}  // namespace siblings
