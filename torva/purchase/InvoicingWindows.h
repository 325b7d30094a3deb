#pragma once
// The invoicing processes, which make purchase invoices from approved receivings on the
// database: the newer one, opened by the purchase invoice list, and the older one, reached
// from the host's menu, with the list its dialog opens. Each runs on the calling thread
// and uses its record buffers.

#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The batch criteria, the session's receivings, their marks, the tax-invoice data and the
// creation, in one window.
void APPRE_INVOICETOPROCESS();

// The older process's criteria dialog; its OK fills a session and opens the list below.
void APPRE_INVOICETOPROCESS_LAMA();

// The older process's list of the session's receivings, with the batch's values: the
// invoices are made with the type, date, rate periods and entity, and the given number
// for a type numbered by hand (empty otherwise).
void TAPINVOICETOPROCESS(core::LONG session, core::Date invoiceDate, std::string_view type,
                         core::LONG ratePeriod, core::LONG taxRatePeriod, std::string_view entity,
                         std::string_view currency, core::SHORT withReturns,
                         std::string_view invoiceNo);

}  // namespace torva
