#pragma once
// The new-number functions: each draws the next document number of a type (its code as
// stored, up to five characters) in an accounting period (PXP:PeriodID), or gives an
// empty text when the type draws none. They differ by the types they number: the AP and
// AR transaction types, the general ledger's journal types and the suite's transaction
// types. Run on the calling thread, with its record buffers and UI driver.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// RPTRType with its counters in RPNumbering; the counter as long as the type's RPT1:CL.
std::string RPTRTYPEGETNEWTRNO(std::string_view trType, core::LONG period);
// GLJournalType with its counters in GLNUMBERING; the counter as long as GLJ:CL.
std::string APGLGETNEWTRNO(std::string_view journalType, core::LONG period);
// PXTrType with its counters in PXNUMBERING; ten counter digits for continuous
// numbering, six for the others.
std::string INGETNEWTRNO2(std::string_view trType, core::LONG period);

}  // namespace torva
