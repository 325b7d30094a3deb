// Select_APInvoicetoPay: the open instalments that the document being allocated may pay
// in its own entity.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/InvoiceToPayLookup.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = InvoiceToPayLookupProfile("Select_APInvoicetoPay", "torva$torva099");

const ExportRegistration kExport("SELECT_APINVOICETOPAY", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAY>);

}  // namespace

void SELECT_APINVOICETOPAY() { classlib::RunWindow<InvoiceToPayLookup>(kProfile); }

}  // namespace torva
