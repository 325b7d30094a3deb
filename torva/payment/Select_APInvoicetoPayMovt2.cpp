// Select_APInvoicetoPayMovt2: the open instalments that the document being allocated may pay in its
// own entity, for an allocation booked by its own journal.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/InvoiceToPayLookup.h"

namespace torva {
namespace {

const ListProfile kProfile =
    InvoiceToPayLookupProfile("Select_APInvoicetoPayMovt2", "torva$torva122");

const ExportRegistration kExport("SELECT_APINVOICETOPAYMOVT2", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYMOVT2>);

}  // namespace

void SELECT_APINVOICETOPAYMOVT2() {
  classlib::RunWindow<InvoiceToPayLookup>(kProfile);
}

}  // namespace torva
