#pragma once
// The printouts of the AP payment list: Preview and Print on form 51 ("1000006"), Print2
// to Print5 on forms 52 to 55, the reprint label of "1000006R", and the batch prints of
// "1010039" to "1010043". A constant table; thread-safe.

#include "torva/lookups/DocumentPrint.h"

namespace torva {

const DocumentPrintouts& PaymentPrintouts();

}  // namespace torva
