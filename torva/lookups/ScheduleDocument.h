#pragma once
// What the schedule windows ask of the document whose schedule they show (the RPTransHdr
// buffer, as the calling form or list left it): whether it is approved, which locks its
// schedule, whether amounts stay within its net amount, and whether an allocation pays
// one of its instalments. Stateless; on the calling thread with its buffers.

#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// Approved when RPT:Approved is 1 or one of its approvers has approved it already.
bool DocumentApproved();
// An amount within RPT:NetAmt (not above), and below it; both rounded to two decimals,
// as the approval checks compare a schedule with its document.
bool WithinNetAmount(const core::Decimal& amount);
bool BelowNetAmount(const core::Decimal& amount);
// Whether an allocation pays the instalment (an RPPmtAllocation row under PMA:FK_INV).
bool InstalmentAllocated(std::string_view siteID, core::LONG sys, core::LONG number);
// The picture of schedule amounts: four decimals when GLO:APPicturePrice is 4, else two.
std::string_view ScheduleAmountPicture();

}  // namespace torva
