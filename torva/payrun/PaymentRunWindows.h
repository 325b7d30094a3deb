#pragma once
// The windows of the payment run: the list of the runs of the current period, from which
// a run is created, its sheet built, confirmed, voided and printed. Each is a window
// procedure that runs on the calling thread and leaves its outcome in GlobalResponse.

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

}  // namespace torva
