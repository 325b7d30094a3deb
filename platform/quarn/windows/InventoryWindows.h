#pragma once
// The inventory module's (STOKA's) browses that the module opens as lookups: its items and
// its tax groups. They stand here, beside the data module's own windows, because they read
// the suite's inventory tables through the data module's record layouts. Each leaves the
// chosen row in its table's record buffer and the outcome in GlobalResponse (1 chosen, 2
// not chosen). Run on the calling thread, with the request in GlobalRequest (4).

namespace quarn {

// The items, blocked ones marked: the choice in INI26:ItemID.
void TINITEM();
// The tax groups: the choice in INT3:ID.
void TINTAXGROUP();

}  // namespace quarn
