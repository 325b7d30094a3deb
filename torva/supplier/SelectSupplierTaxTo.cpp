// SELECTSUPPLIERTAXTO: the supplier a purchase invoice's tax invoice is made out to, from
// the second supplier buffer: the suppliers the login may see and, while the company uses
// parent suppliers, only the children of the document's supplier. The choice is left in
// the APSupplier2 buffer, and the APSupplier buffer holds the same supplier, so that the
// inquiry buttons see the highlighted one.

#include "platform/core/SqlText.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierPicker.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = SupplierPickerProfile("SelectSupplierTaxTo", "torva$torva159",
                                                   "APSUPPLIER2", "APS1", &OpenSupplierAdvances);

class TaxAddresseeLookup : public SupplierPicker {
 public:
  TaxAddresseeLookup(const ListProfile& profile, runtime::Window& window)
      : SupplierPicker(profile, window, &quarn::APS1) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = SupplierPicker::SetUpOf(index);
    setUp.globalFilter = SupplierEntityLimit();
    if (quarn::GETCONFIG("AP_UseParentSupplier", "G", "G", "1") == "1") {
      setUp.globalFilter +=
          " and APS1.\"ParentID\"='" + core::SqlEscape(quarn::RPT().SuppID.View()) + "'";
    }
    return setUp;
  }
};

const ExportRegistration kExport("SELECTSUPPLIERTAXTO", "()",
                                 &ExportedWindow<&SELECTSUPPLIERTAXTO>);

}  // namespace

void SELECTSUPPLIERTAXTO() { classlib::RunWindow<TaxAddresseeLookup>(kProfile); }

}  // namespace torva
