// SELECTSUPPLIER_APPAYMENTRUN: the supplier lookup of the creation of payments: the
// suppliers with payable lines of one payment type in one run (the run's view of them,
// which the payment of a check reads too), within the conditions of the module's supplier
// lookups: not blocked for AP, group A in the user's range (read when the window opens)
// and, when the company limits suppliers by login, a G/L group with accounts for an
// entity of the login. Every value is bound. The choice is left in the APSupplier buffer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "server/drivers/SqlValue.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierPicker.h"

namespace torva {
namespace {

using server::SqlValue;

const ListProfile kProfile = SupplierPickerProfile("SelectSupplier_APPaymentRun", "torva$torva212",
                                                   "APSUPPLIER", "APS4", &OpenDocumentAdvances);

class RunSupplierLookup : public SupplierPicker {
 public:
  RunSupplierLookup(const ListProfile& profile, runtime::Window& window, std::string site,
                    core::LONG sys, core::SHORT paymentType)
      : SupplierPicker(profile, window, &quarn::APS4),
        site_(std::move(site)),
        sys_(sys),
        paymentType_(paymentType) {
    LoadSupplierGroups();
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = SupplierPicker::SetUpOf(index);
    std::vector<SqlValue>& values = setUp.filterValues;
    values = {SqlValue::Integer(Glo_FromSuppGroup()), SqlValue::Integer(Glo_ToSuppGroup())};
    std::string limit = SupplierEntityLimit(values);
    values.insert(values.end(), {SqlValue::Text(site_), SqlValue::Integer(sys_),
                                 SqlValue::Integer(paymentType_)});
    setUp.globalFilter =
        "APS4.\"BlockAP_\"=0 and APS4.\"GroupA_ID\" >= ? and APS4.\"GroupA_ID\" <= ? and " + limit +
        " and exists(select 1 from DBA.vAPCollectionSuppID where SuppID = APS4.\"SuppID\" and "
        "SiteID = ? and Sys = ? and Type_ = ?)";
    return setUp;
  }

 private:
  std::string site_;
  core::LONG sys_;
  core::SHORT paymentType_;
};

const ExportRegistration kExport("SELECTSUPPLIER_APPAYMENTRUN", "(STRING,LONG,SHORT)",
                                 &ExportedCall<&SELECTSUPPLIER_APPAYMENTRUN>);

}  // namespace

void SELECTSUPPLIER_APPAYMENTRUN(std::string_view runSite, core::LONG runSys,
                                 core::SHORT paymentType) {
  classlib::RunWindow<RunSupplierLookup>(kProfile, std::string(core::Clip(runSite)), runSys,
                                         paymentType);
}

}  // namespace torva
