// SelectVAP_UnpaidInvoice2: the instalments the document's allocations pay in its own
// entity, with the entity in the list and only the supplier above it.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/PaymentAllocationWindows.h"
#include "torva/payment/UnpaidInvoiceLookup.h"

namespace torva {
namespace {

const ListProfile kProfile =
    UnpaidInvoiceLookupProfile("SelectVAP_UnpaidInvoice2", "torva$torva060", true);

class EntityUnpaidInvoiceLookup : public UnpaidInvoiceLookup {
 public:
  using UnpaidInvoiceLookup::UnpaidInvoiceLookup;

 protected:
  std::string DocumentFilter() const override {
    const quarn::RPTransHdr& document = quarn::RPT();
    return "VAP3.\"SUPPID\" = '" + core::SqlEscape(document.SuppID.View()) +
           "' AND VAP3.\"ENTITYID\" = '" + core::SqlEscape(document.EntityID.View()) +
           "' and VAP3.PmtNo='" + core::SqlEscape(document.TrNo.View()) + "'";
  }
  void ShowLines() override { ShowSupplier(); }
};

const ExportRegistration kExport("SELECTVAP_UNPAIDINVOICE2", "()",
                                 &ExportedWindow<&SELECTVAP_UNPAIDINVOICE2>);

}  // namespace

void SELECTVAP_UNPAIDINVOICE2() { classlib::RunWindow<EntityUnpaidInvoiceLookup>(kProfile); }

}  // namespace torva
