#include "torva/opening/OpeningApprovalRebuild.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/MessageBox.h"
#include "torva/purchase/RatePeriods.h"

namespace torva {

std::optional<core::Decimal> OpeningHomeAmount(const quarn::RPTransHdr& document) {
  core::Decimal net = document.NetAmt.Value();
  if (document.CurrencyID.Clipped() == quarn::GLO_CCY1().Clipped()) return net;
  std::optional<core::REAL> rate = PeriodRate(document.XRPeriod, document.CurrencyID.View());
  if (!rate) return std::nullopt;
  return (net * core::Decimal::FromDouble(*rate)).Round(4);
}

void ShowMissingCurrencyRate(core::LONG ratePeriod) {
  runtime::Message("Commercial Currency Rate for Exchange Rate Period = " +
                       std::to_string(ratePeriod) + " had not been set",
                   "Warning", runtime::icon::kAsterisk);
}

void RebuildOpeningApprovals(const quarn::RPTransHdr& document, const core::Decimal& homeAmount) {
  quarn::SendStatement(quarn::SqlCall("NoresultCall DBA.RPCreate_RPTransHdr_Approval")
                           .Text(core::Clip(document.SiteID.View()))
                           .Number(static_cast<long long>(document.Sys))
                           .Code(document.TrType)
                           .Number(homeAmount)
                           .Str());
}

}  // namespace torva
