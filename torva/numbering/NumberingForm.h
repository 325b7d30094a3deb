#pragma once
// One counter row of a transaction type's numbering, as the AP and the AR twin forms
// edit it: the type, the sequence set and the next number. A new row is primed for the
// type in the RPTRType buffer with the sequence set its numbering method gives in the
// current period, so that it is the row the next draw raises; a type that numbers by
// hand, or a period that is missing, closes the form at once without a row. Runs on the
// calling thread.

#include <string_view>

namespace torva {

// procedure: the own name, also the rights key; resource: the window resource.
void ShowNumberingForm(std::string_view procedure, std::string_view resource);

}  // namespace torva
