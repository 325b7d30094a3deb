#include "torva/supplier/AutomaticSupplierCode.h"

#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "torva/hierarchy/HierarchyNames.h"

namespace torva {

bool SuppliersNumberedAutomatically() {
  return quarn::QueryNumber(
             "Select Autonumber From DBA.PXSetupAutomaticID where masterID='APSupplier'") ==
         core::Decimal(1);
}

std::optional<std::string> DrawSupplierCode(const quarn::APSupplier& supplier) {
  // The names of the trees tell the scheme's segments which group number they hold.
  if (!ReadHierarchyNamesRow()) quarn::APT() = {};
  quarn::SqlCall call("SELECT DBA.PXGetNewMasterID");
  call.Text("APSupplier")
      .Text(quarn::GLO_CurrentEntityID().Clipped())
      .Text(quarn::GLO_CurrentSiteID().Clipped())
      .Text(supplier.SuppName.Clipped())
      .Text(supplier.AutoIDCode.Clipped())
      .Text(std::to_string(supplier.GroupA_ID))
      .Text(std::to_string(supplier.GroupB_ID))
      .Text("")
      .Text("")
      .Text(quarn::APT().GroupA.Clipped())
      .Text(quarn::APT().GroupB.Clipped());
  for (int unused = 0; unused < 10; ++unused) call.Text("");
  if (!quarn::DummyTotalsView({quarn::dummy::kText}).Query(call.Str())) return std::nullopt;
  return quarn::DUM().String1.Str();
}

}  // namespace torva
