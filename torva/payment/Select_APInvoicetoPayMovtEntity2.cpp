// Select_APInvoicetoPayMovtEntity2: the open instalments that an inter-entity document being
// allocated may pay in every entity of its supplier, for an allocation booked by its own journal.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/EveryEntityInvoiceToPayLookup.h"

namespace torva {
namespace {

const ListProfile kProfile =
    InvoiceToPayLookupProfile("Select_APInvoicetoPayMovtEntity2", "torva$torva123");

const ExportRegistration kExport("SELECT_APINVOICETOPAYMOVTENTITY2", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYMOVTENTITY2>);

}  // namespace

void SELECT_APINVOICETOPAYMOVTENTITY2() {
  classlib::RunWindow<EveryEntityInvoiceToPayLookup>(kProfile);
}

}  // namespace torva
