// SELECTSUPPLIER_AP: the supplier lookup of the documents: the suppliers not blocked for
// AP whose group A lies in the user's range of groups and, when the company limits
// suppliers by login, whose G/L group has accounts for an entity of the login. The choice
// is left in the APSupplier buffer; Advance shows the advances that fit the document.

#include <string>

#include "torva/frame/ModuleExports.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierPicker.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = SupplierPickerProfile("SelectSupplier_ap", "torva$torva127",
                                                   "APSUPPLIER", "APS4", &OpenDocumentAdvances);

class DocumentSupplierLookup : public SupplierPicker {
 public:
  DocumentSupplierLookup(const ListProfile& profile, runtime::Window& window)
      : SupplierPicker(profile, window, &quarn::APS4) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = SupplierPicker::SetUpOf(index);
    setUp.globalFilter = "APS4.\"BlockAP_\"=0 and APS4.\"GroupA_ID\" >= " +
                         std::to_string(Glo_FromSuppGroup()) + " and APS4.\"GroupA_ID\" <= " +
                         std::to_string(Glo_ToSuppGroup()) + " and " + SupplierEntityLimit();
    return setUp;
  }
};

const ExportRegistration kExport("SELECTSUPPLIER_AP", "()", &ExportedWindow<&SELECTSUPPLIER_AP>);

}  // namespace

void SELECTSUPPLIER_AP() { classlib::RunWindow<DocumentSupplierLookup>(kProfile); }

}  // namespace torva
