#pragma once
// The return invoicing process, which makes AP purchase returns (kind 2) from the
// inventory's purchase returns on the database: its criteria dialog, opened from the
// purchase return list and the host's menu, and the list of the session its OK fills.
// Each runs on the calling thread and uses its record buffers.

#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The criteria; OK fills a session with the returns that match and opens the list below,
// and deletes the session's rows when it closes.
void APPRE_INVOICETOPROCESS_RET();

// The session's returns, marked and made into AP purchase returns with the batch's date,
// type, rate period, entity and tax rate period: option 1 one per return, option 2 one per
// supplier, tax calculation, currency, terms with their days and project (the given
// number for a type numbered by hand).
void TAPINVOICETOPROCESS_RET(core::LONG session, core::Date invoiceDate, std::string_view type,
                             core::LONG ratePeriod, std::string_view entity, core::SHORT option,
                             std::string_view invoiceNo, core::LONG taxRatePeriod);

}  // namespace torva
