// Select_APInvoicetoPayEntity: the open instalments that an inter-entity document being
// allocated may pay, in every entity of its supplier.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/EveryEntityInvoiceToPayLookup.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

const ListProfile kProfile =
    InvoiceToPayLookupProfile("Select_APInvoicetoPayEntity", "torva$torva100");

const ExportRegistration kExport("SELECT_APINVOICETOPAYENTITY", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYENTITY>);

}  // namespace

void SELECT_APINVOICETOPAYENTITY() {
  classlib::RunWindow<EveryEntityInvoiceToPayLookup>(kProfile);
}

}  // namespace torva
