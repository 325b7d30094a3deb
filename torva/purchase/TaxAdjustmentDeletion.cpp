/*
 * Sends the deletion as a database call and takes its answer from the DUM buffer, Long1 as the
 * kind and String1 as the number; showing a refusal is a separate step left to the caller.
 */
#include "torva/purchase/TaxAdjustmentDeletion.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"

namespace torva {

std::optional<TaxAdjustmentAnswer> DeleteTaxAdjustmentsOf(std::string_view trNo) {
  if (!quarn::DummyTotalsView({quarn::dummy::kCount, quarn::dummy::kText})
           .Query("call DBA.RP_DelTaxAdj('" + core::SqlEscape(core::Clip(trNo)) + "',1)")) {
    return std::nullopt;
  }
  // The answer is copied out at once, since a later query may overwrite DUM.
  return TaxAdjustmentAnswer{quarn::DUM().Long1,
                             std::string(core::Clip(quarn::DUM().String1.View()))};
}

void RefuseTaxAdjustmentDeletion(const std::string& reason) {
  runtime::Message("Error: Cannot delete Tax Adjustment.|" + reason, "Delete Tax Adjustment",
                   runtime::icon::kHand);
}

}  // namespace torva
