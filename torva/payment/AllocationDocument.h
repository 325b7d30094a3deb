#pragma once
// What the allocation windows ask of the document they allocate (the RPTransHdr buffer,
// as the calling form left it) and of the instalment chosen for it: copy mode, the locks,
// the module's queries of its allocated total, tax share and stored approval, and the
// period and closing-rate checks of an instalment. Stateless; on the calling thread with
// its buffers.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

// The controls every form of one allocation to an instalment has.
namespace allocation_form {
inline constexpr const char* kSchedule = "?PMA:SchNo_";
inline constexpr const char* kAmount = "?PMA:Amount";
inline constexpr const char* kOK = "?OK";
}  // namespace allocation_form

// The profile such a form starts from: one RPPmtAllocation row whose instalment, entered
// first, must be an instalment of vInvoiceToPay, chosen through `lookup` (lookup 1, also
// opened by `lookupButton` when the form has one).
FormProfile InstalmentAllocationProfile(std::string_view procedure, std::string_view resource,
                                        void (*lookup)(), std::string_view lookupButton = {});

// The amount follows the allocations instead of bounding them: the copy setting is on
// and the document is no purchase return.
bool AllocationCopyMode();
// Approved, void, or ticked by one of its approvers.
bool AllocationDocumentLocked();
// The picture of allocation amounts: four decimals when GLO:APPicturePrice is 4.
std::string_view AllocationAmountPicture();

// The realised journal type of the AP settings when it is a system type outside the
// budget; blank otherwise (the settings' row or the type missing included).
std::string ValidRealisedJournalType();

// The module's queries of the document numbered trNo.
std::string TotalAllocatedSql(std::string_view trNo);
std::string TaxShareSql(std::string_view trNo);

// Whether the stored header of the document is approved, as the database holds it now;
// none when the query failed (its message shown under "File Error").
std::optional<bool> StoredHeaderApproved();
// Refuses a save or delete on an approved, partly approved or unreadable header with the
// message; true when refused.
bool RefusesApprovedDocument(std::string_view message);

// The checks of an instalment of an invoice of the period: the later of the document's
// and the invoice's period open for AP, and a closing rate for every period between
// them. A failed check has shown its warnings; false then.
bool InstalmentPeriodsAllowed(core::LONG documentPeriod, core::LONG invoicePeriod);
// The same for a paying document in the currency given (the one in the RPTransHdr buffer
// above).
bool InstalmentPeriodsAllowed(core::LONG documentPeriod, core::LONG invoicePeriod,
                              std::string_view documentCurrency);

}  // namespace torva
