#pragma once
// The sub-windows of the AP documents: the payment schedule of a document (its lists and
// the form of one instalment, over the invoices' schedules and over the debit
// adjustments' new schedules), the forms of its additional remarks, and the batch print
// of the documents of one kind. Each is a window procedure that runs on the calling
// thread and leaves its outcome in GlobalResponse.

#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The instalments of the document in the RPTransHdr buffer: the editable lists, their
// forms of one instalment (the request in GlobalRequest), and the read-only lists.
void TAPPMTSCH();
void FAPPMTSCH();
void TAPPMTSCH2();
void TAPPMTSCHTEMP();
void FAPPMTSCHTEMP();
void TAPPMTSCHTEMP2();

// One additional remark of the document (or document line) that GLO:SITEID, GLO:SYS,
// GLO:APP (and GLO:LINENO) name, for the request in GlobalRequest.
void FAPADDREMARKS();
void FAPADDREMARKSDTL();

// Prints the documents of the kind whose numbers and dates the user bounds, on the form
// of the list's printout forms (its code, report file and report identifier), starting
// from the number and date of the document the list shows.
void APBATCHPRINT(core::LONG kind, core::LONG formCode, std::string_view reportFile,
                  std::string_view fromNumber, core::Date date, std::string_view reportID);

}  // namespace torva
