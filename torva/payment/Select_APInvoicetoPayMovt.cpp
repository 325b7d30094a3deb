// Select_APInvoicetoPayMovt: the open instalments of the entity of the supplier-statement movement
// being allocated, with the invoices' remarks where the company shows them.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/MovementInvoiceToPayLookup.h"

namespace torva {
namespace {

const ListProfile kProfile = InvoiceToPayLookupProfile(
    "Select_APInvoicetoPayMovt", "torva$torva116", InvoiceToPayColumns::MovementWithRemarks);

const ExportRegistration kExport("SELECT_APINVOICETOPAYMOVT", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYMOVT>);

}  // namespace

void SELECT_APINVOICETOPAYMOVT() {
  classlib::RunWindow<MovementInvoiceToPayLookup>(kProfile, false);
}

}  // namespace torva
