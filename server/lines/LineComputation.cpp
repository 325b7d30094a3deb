#include "server/lines/LineComputation.h"

#include "server/lines/LineDiscount.h"

namespace server::lines {

LineOutcome ComputeByPercent(LineAmounts& line, PricingBasis basis, const LineTaxContext& context,
                             Refusals refusals) {
  LineOutcome outcome;
  std::optional<LineMessage> refusal = RefuseAboveHundred(line.discountPercents[0]);
  if (refusals == Refusals::Shown) outcome.refusal = std::move(refusal);
  line.gross = GrossAmount(line, basis);
  line.discountAmount = CascadeDiscount(line.gross, line.discountPercents);
  outcome.plan = ComputeLineTax(line, context);
  return outcome;
}

LineOutcome ComputeByAmount(LineAmounts& line, PricingBasis basis, const LineTaxContext& context) {
  LineOutcome outcome;
  line.gross = GrossAmount(line, basis);
  outcome.plan = ComputeLineTax(line, context);
  return outcome;
}

std::vector<TaxLinePlan> ComputeChangedPrice(LineAmounts& line, const LineTaxContext& context) {
  if (!line.discountByPercent) return {};
  line.discountAmount = CascadeDiscount(line.gross, line.discountPercents);
  return ComputeLineTax(line, context, TaxVariant::ChangePrice);
}

}  // namespace server::lines
