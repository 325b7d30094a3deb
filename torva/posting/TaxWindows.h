#pragma once
// The windows of the purchase tax runs and the exception log: the tax adjustment run and
// its reprocess (criteria, the session's list, the creation dialog, and the form and
// lookup that add an invoice to a reprocess session by hand), the rounding write-off with
// its settings and contra-account lookup, the batch tax-invoice numbering, and the viewer
// of the AP exception log. Each is a window procedure that runs on the calling thread and
// leaves its outcome in GlobalResponse.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The tax adjustment run: the criteria, then the list of the session's invoices with
// their marks, then the creation of the marked ones' adjustments.
void PRE_CREATEAPTAXADJ();
void TAPTAXADJ(core::LONG session);
void CREATE_APTAXADJ(core::LONG session, core::LONG marked);
// The same run again for invoices adjusted already, by tax-invoice date.
void PRE_RECREATEAPTAXADJ();
void TAPTAXADJREPROCESS(core::LONG session);
void CREATE_APTAXADJREPROCESS(core::LONG session, core::LONG marked);
// Adds an adjusted invoice of the criteria's ranges to a reprocess session.
void FTAPTAXADJREPROCESS(core::LONG session, core::DATE fromDate, core::DATE toDate,
                         std::string_view fromType, std::string_view toType,
                         std::string_view fromSupplier, std::string_view toSupplier);
void SELECTAPINVOICETOREPROCESS(core::LONG session, core::DATE fromDate, core::DATE toDate,
                                std::string_view fromType, std::string_view toType,
                                std::string_view fromSupplier, std::string_view toSupplier);

// The write-off of payment rounding: its settings per entity, the run, and the lookup of
// the entity's AP contra accounts.
void APSETFIXDISCREPANCY();
void AP_FIXDISCREPANCY();
void SELECTGLCOA_AP_CURENT(std::string_view entity);

// One tax-invoice number, date, submit date and tax rate period for a batch of invoices.
void APPRE_BATCHTAXINV();

// The AP entries of the exception log in a date range, and their list.
void AP_EXCEPTIONLOG();
void BROWSEAP_PXEXCEPTIONLOG(core::LONG session);

}  // namespace torva
