// FAPPAYMENT: the update form of one AP payment. It keeps the exchange-rate period in step
// with the date and the type, takes the supplier's currency and terms, gives a new payment
// a temporary number when it is first allocated and opens its allocation window, has the
// database rebuild the approval rows on OK and draws the number when an insert completes.
// Its Approval tab lists the approval rows and ticks or unticks the selected one. Opened
// with 1 (from the outstanding history) the payment is shown read-only: it is marked void
// in the buffer only, so that its locks apply, and nothing is stored. The file manager
// writes only the columns the form changed, so the approved, posted, void and printed
// marks of another session survive an OK here.

#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/payment/PaymentForm.h"
#include "torva/payment/PaymentWindows.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::RPT;

constexpr size_t kInvoicePayment = 1;

void RateLookup() {
  quarn::SELECTVIEWXRRATE(RPT().XRPeriod);
}

quarn::BrowseColumn Read(std::string_view field) {
  return {.field = field, .use = quarn::ColumnUse::Read};
}

const FormProfile kProfile{
    .procedure = "fAPPayment",
    .resource = "torva$torva046",
    .rights = {.key = "fAPPayment",
               .rights = {{kInvoicePayment,
                           "Invoice Payment",
                           {"?InvoiceToPay"},
                           accesslib::RightEffect::Hidden}}},
    .table = "RPTRANSHDR",
    .files = {"DUMMYTOTALS", "RPTRTYPE", "RPTRTYPEUSERS", "PXENTITY", "PXCURRENCY", "PXPERIOD",
              "PXXRPERIOD", "PXXRATE", "APSUPPLIER", "RPPMTALLOCATION", "RPTRHDRAPPROVAL",
              "PXAPPROVALSETDTL", "PXAPPROVALSET"},
    .firstField = "?RPT:TrDate",
    .lookups = {&RateLookup, &SELECTXPERIOD_AP, &SELECTSUPPLIER_AP},
    .fieldLookups = {{.control = "?RPT:SuppID",
                      .button = "?LookupSupplier",
                      .lookup = PaymentForm::kSupplierLookup,
                      .file = "APSUPPLIER",
                      .keyField = "APS4:SuppID",
                      .key = "APS4:KEY1"}},
    .details = {{.label = "SQL12",
                 .file = "RPTRHDRAPPROVAL",
                 .alias = "RPA",
                 .list = "?ApprovalList",
                 .columns = {{.field = "RPA:Approved", .icon = true},
                             {.field = "RPA:GroupNo"},
                             {.field = "RPA:ApproverNo", .key = "RPA:PK"},
                             {.field = "RPA:ApproverID"},
                             {.field = "RPA:ApprovedDate"},
                             Read("RPA:SiteID"),
                             Read("RPA:Sys")},
                 .globalFilter = quarn::kNoRows}},
    .dropLists = PaymentDropLists(),
};

const ExportRegistration kExport("FAPPAYMENT", "(SHORT)", &ExportedShortWindow<&FAPPAYMENT>);

}  // namespace

void FAPPAYMENT(core::SHORT readOnly) {
  classlib::RunWindow<PaymentForm>(kProfile, readOnly);
}

}  // namespace torva
