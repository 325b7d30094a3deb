#pragma once
// The windows of a supplier's advances (down payments) over the database's view of
// advance lines (vAPAdvance, one buffer per thread that the windows hand to each other):
// the advance list of a period, the documents an advance line paid, the lookups of the
// advance lines a line may use and of the orders with an open advance, and the write-off
// of advance rests. Each is a
// window procedure that runs on the calling thread and leaves its outcome in
// GlobalResponse.

#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The advance lines of the supplier in the APSupplier buffer, of the period chosen in the
// window (the current one first).
void TAPADVANCE();
// The allocations that used the advance line, for the row the advance list left in the
// vAPAdvance buffer.
void TPAIDWITH(std::string_view advTrNo, core::LONG advLineNo);
// The advance allocations of the line (taking advances) picked in the advance list, whose
// row is in the vAPAdvance buffer, booked in the advance list's period; and their form,
// for the request in GlobalRequest, with the line's unallocated rest (below 0 while it
// needs more).
void TDPTOPAY(std::string_view siteID, core::LONG sys, core::LONG lineNo, core::LONG period);
void FTDPTOPAY(std::string_view siteID, core::LONG sys, core::LONG lineNo, double unallocated,
               core::LONG period);
// The same for the purchase-invoice line in the RPTransDtl buffer of the invoice in the
// RPTransHdr buffer, booked when the invoice is posted.
void TRPADVALLOCATION();
void FTDPTOPAY_TRANS(std::string_view siteID, core::LONG sys, core::LONG lineNo,
                     double unallocated);
// The approved advance lines with an open part that the line in the RPTransDtl buffer of
// the document in the RPTransHdr buffer may use: of its supplier, currency and item, dated
// up to the document, and of its entity when sameEntity is 1.
void SELECTAPADVANCE(core::SHORT sameEntity);
// The advance lines with an order number and an open part of the supplier, entity and
// currency, dated up to the day.
void SELECTORDERTOADVANCE_AP(std::string_view suppID, core::Date upToDate,
                             std::string_view entityID, std::string_view currencyID);

// The write-off of advance rests of the current entity up to the current period, with the
// stored settings as this run's defaults; its settings; and the lookup of the service
// items that may serve as the write-off item.
void AP_WRITEOFFADV();
void AP_WRITEOFFADVDEF();
void SELECTSERVICEITEM_APADV();

}  // namespace torva
