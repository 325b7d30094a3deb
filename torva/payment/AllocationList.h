#pragma once
// The list both allocation windows show: the allocations of the document (RPPmtAllocation,
// by its number) joined to the instalments they pay (vInvoiceToPay), ordered by invoice
// number, each row carrying the allocation's key as its position. Plain data; thread-safe.

#include "platform/quarn/browse/BrowseProfile.h"

namespace torva {

// The lists of allocations booked by their own journals add the journal's number as a
// last column, and carry the paying document's number and the row's origin.
enum class AllocationListColumns { Plain, WithJournal };

quarn::BrowseProfile AllocationListBrowse(
    quarn::BrowseButtons buttons, void (*form)() = nullptr,
    AllocationListColumns columns = AllocationListColumns::Plain);

}  // namespace torva
