#pragma once
// The whole computation of a line after a change of its price, quantity or discount:
// the gross, the discount (by the percentages, or the amount as typed) and the tax. A
// first percentage above 100 is refused and becomes 0 before the line is computed, so
// that the discount always matches the percentages shown. Stateless; thread-safe.

#include <optional>
#include <vector>

#include "server/lines/LineAmounts.h"
#include "server/lines/LineMessage.h"
#include "server/lines/LineTax.h"

namespace server::lines {

struct LineOutcome {
  std::optional<LineMessage> refusal;  // for the user, when a value was refused
  std::vector<TaxLinePlan> plan;
};

// Whether a refused first percentage is told to the user.
enum class Refusals { Shown, Silent };

// Gross, the cascade of the percentages, tax.
LineOutcome ComputeByPercent(LineAmounts& line, PricingBasis basis, const LineTaxContext& context,
                             Refusals refusals = Refusals::Shown);

// Gross, tax; the typed discount amount stands.
LineOutcome ComputeByAmount(LineAmounts& line, PricingBasis basis, const LineTaxContext& context);

// The change-price dialog's discount: with percentages the cascade over the gross as it
// stands, then the dialog's tax; by amount nothing changes.
std::vector<TaxLinePlan> ComputeChangedPrice(LineAmounts& line, const LineTaxContext& context);

}  // namespace server::lines
