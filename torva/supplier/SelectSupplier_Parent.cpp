// SELECTSUPPLIER_PARENT: the parent-supplier lookup of the supplier form, from the second
// supplier buffer: the suppliers not blocked for AP that the login may see, of any group.
// The choice is left in the APSupplier2 buffer. The APSupplier buffer, which the inquiry
// buttons read the highlighted supplier from, belongs to the supplier form: it is given
// back as it came, however the lookup ends.

#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierPicker.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = SupplierPickerProfile("SelectSupplier_Parent", "torva$torva200",
                                                   "APSUPPLIER2", "APS1", &OpenSupplierAdvances);

class ParentSupplierLookup : public SupplierPicker {
 public:
  ParentSupplierLookup(const ListProfile& profile, runtime::Window& window)
      : SupplierPicker(profile, window, &quarn::APS1), callersSupplier_(quarn::APS4()) {}

  int Kill() override {
    quarn::APS4() = callersSupplier_;
    return SupplierPicker::Kill();
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = SupplierPicker::SetUpOf(index);
    setUp.globalFilter = "APS1.\"BlockAP_\"=0 and " + SupplierEntityLimit();
    return setUp;
  }

 private:
  const quarn::APSupplier callersSupplier_;
};

const ExportRegistration kExport("SELECTSUPPLIER_PARENT", "()",
                                 &ExportedWindow<&SELECTSUPPLIER_PARENT>);

}  // namespace

void SELECTSUPPLIER_PARENT() { classlib::RunWindow<ParentSupplierLookup>(kProfile); }

}  // namespace torva
