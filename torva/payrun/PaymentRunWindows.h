#pragma once
// The windows of the payment run: the list of the runs of the current period, from which
// a run is created, its sheet built, confirmed, voided and printed, and the lookups of the
// creation of payments from a run. Each is a window procedure that runs on the calling
// thread and leaves its outcome in GlobalResponse.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The runs of the working site, the login's entities and the current period.
void TPAYMENTRUN();
// The header form of the run in the APCollection buffer, with the request in
// GlobalRequest: a new run, its reference and note changed, or the run deleted.
void FPAYMENTRUN();
// The creation of the payments of one payment type from the confirmed run in the
// APCollection buffer: the database makes the documents; the window reports their count.
void FPAIDPAYMENTRESULT();
// The sheet of the run in the APCollection buffer (its keys also in APCD:SiteID and
// APCD:Sys): the lines selected and how each is paid, and the payment creation.
void UpdatePaymentSheetQuickForm();
// The contra-account lists that may pay the sheet line being edited; a lookup.
void SELECT_CAL_AP();

// The lookups of the creation of payments, with the select request in GlobalRequest:
// the rounding lists of the run's entity in the payment currency (the run in the
// APCollection buffer), left in the CAContraAccList buffer;
void SELECT_CAL_ROUNDING_AP(std::string_view currency);
// the supplier's returns of the run's site and entity in the currency with something
// open, left in the VPaymentAllocated buffer;
void SELECTAPRETURN2ALLOCATED(std::string_view supplier, std::string_view currency);
// the currencies of the supplier's Return lines to pay in the run, left in the PXCurrency
// buffer;
void SELECTCCYRETURN_APPAYMENTRUN(std::string_view site, core::LONG sys, std::string_view supplier);
// the suppliers with lines of the payment type to pay in the run, left in the APSupplier
// buffer.
void SELECTSUPPLIER_APPAYMENTRUN(std::string_view runSite, core::LONG runSys,
                                 core::SHORT paymentType);

}  // namespace torva
