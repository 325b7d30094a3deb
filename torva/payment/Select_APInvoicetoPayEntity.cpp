// Select_APInvoicetoPayEntity: the open instalments that an inter-entity document being
// allocated may pay, in every entity of its supplier.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/InvoiceToPayLookup.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

const ListProfile kProfile =
    InvoiceToPayLookupProfile("Select_APInvoicetoPayEntity", "torva$torva100");

class EveryEntityLookup : public InvoiceToPayLookup {
 public:
  using InvoiceToPayLookup::InvoiceToPayLookup;

 protected:
  std::optional<std::string_view> Entity() const override { return std::nullopt; }
};

const ExportRegistration kExport("SELECT_APINVOICETOPAYENTITY", "()",
                                 &ExportedWindow<&SELECT_APINVOICETOPAYENTITY>);

}  // namespace

void SELECT_APINVOICETOPAYENTITY() { classlib::RunWindow<EveryEntityLookup>(kProfile); }

}  // namespace torva
