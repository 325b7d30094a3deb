// SelectVAP_UnpaidInvoice: the instalments the document's allocations pay, in every entity.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/PaymentAllocationWindows.h"
#include "torva/payment/UnpaidInvoiceLookup.h"

namespace torva {
namespace {

const ListProfile kProfile =
    UnpaidInvoiceLookupProfile("SelectVAP_UnpaidInvoice", "torva$torva049", false);

const ExportRegistration kExport("SELECTVAP_UNPAIDINVOICE", "()",
                                 &ExportedWindow<&SELECTVAP_UNPAIDINVOICE>);

}  // namespace

void SELECTVAP_UNPAIDINVOICE() { classlib::RunWindow<UnpaidInvoiceLookup>(kProfile); }

}  // namespace torva
