// Select_APInvoicetoPayMovtEntity: the open instalments of every entity that the supplier-statement
// movement may pay, by date.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/MovementInvoiceToPayLookup.h"

namespace torva {
namespace {

const ListProfile kProfile = InvoiceToPayLookupProfile(
    "Select_APInvoicetoPayMovtEntity", "torva$torva117", InvoiceToPayColumns::MovementDateFirst);

const ExportRegistration kExport("SELECT_APINVOICETOPAYMOVTENTITY", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYMOVTENTITY>);

}  // namespace

void SELECT_APINVOICETOPAYMOVTENTITY() {
  classlib::RunWindow<MovementInvoiceToPayLookup>(kProfile, true);
}

}  // namespace torva
