#pragma once
// The list both allocation windows show: the allocations of the document (RPPmtAllocation,
// by its number) joined to the instalments they pay (vInvoiceToPay), ordered by invoice
// number, each row carrying the allocation's key as its position. Plain data; thread-safe.

#include "platform/quarn/browse/BrowseProfile.h"

namespace torva {

quarn::BrowseProfile AllocationListBrowse(quarn::BrowseButtons buttons, void (*form)() = nullptr);

}  // namespace torva
