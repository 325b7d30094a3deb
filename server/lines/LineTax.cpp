#include "server/lines/LineTax.h"

#include "server/lines/LineRounding.h"

namespace server::lines {
namespace {

// Whether the type's minimum leaves it out for this amount. A type that is missing has
// no minimum, nor has any type in the change-price dialog.
bool BelowMinimum(const TaxGroupDetail& detail, const core::Decimal& amount, TaxVariant variant) {
  if (variant == TaxVariant::ChangePrice || !detail.rules || !detail.rules->useMinimum) return false;
  return amount < detail.rules->minimum;
}

core::Decimal UnitOf(const TaxGroupDetail& detail) {
  return detail.rules ? detail.rules->roundTo : core::Decimal();
}

// The tax of each type of the group, added up into the line's tax. The divisor of an
// inclusive tax sums the rates of the types whose minimum the gross reaches.
std::vector<TaxLinePlan> TaxByType(LineAmounts& line, const TaxGroup& group,
                                   TaxCalculation calculation, TaxVariant variant) {
  core::Decimal totalRate;
  for (const TaxGroupDetail& detail : group) {
    if (!BelowMinimum(detail, line.gross, variant)) totalRate = Stored(totalRate + detail.rate);
  }
  core::Decimal base = line.Base();
  core::Decimal divisor = core::Decimal(100) + totalRate;
  std::vector<TaxLinePlan> plan;
  plan.reserve(group.size());
  for (const TaxGroupDetail& detail : group) {
    core::Decimal typeTax;
    if (calculation == TaxCalculation::Exclusive) {
      if (!BelowMinimum(detail, line.taxable, variant)) {
        typeTax = Stored(RoundToUnit(detail.rate / 100 * line.taxable, UnitOf(detail)));
      }
    } else if (!BelowMinimum(detail, line.gross, variant) && !divisor.IsZero()) {
      typeTax = Stored(RoundToUnit(base * detail.rate / divisor, UnitOf(detail)));
    }
    line.tax = Stored(line.tax + typeTax);
    plan.push_back({detail.typeID, typeTax});
  }
  return plan;
}

}  // namespace

std::vector<TaxLinePlan> ComputeLineTax(LineAmounts& line, const LineTaxContext& context,
                                        TaxVariant variant) {
  core::Decimal base = line.Base();
  switch (context.calculation) {
    case TaxCalculation::Exclusive:
      line.taxable = base;
      break;
    case TaxCalculation::Inclusive:
      line.net = Stored(base + line.rounding);
      break;
    case TaxCalculation::NoTax:
      line.tax = core::Decimal();
      line.net = Stored(base + line.rounding);
      line.taxable = base;
      return {};
    case TaxCalculation::None:
      return {};
  }
  line.tax = core::Decimal();
  std::vector<TaxLinePlan> plan;
  // A missing item or group taxes nothing; without its group the dialog's line keeps its
  // net (exclusive) or taxable (inclusive).
  bool complete = true;
  if (context.itemFound && context.group) {
    plan = TaxByType(line, *context.group, context.calculation, variant);
  } else if (context.itemFound) {
    complete = variant == TaxVariant::LineForm;
  }
  if (complete) {
    if (context.calculation == TaxCalculation::Exclusive) {
      line.net = Stored(line.taxable + line.tax + line.rounding);
    } else {
      line.taxable = Stored(base - line.tax);
    }
  }
  return plan;
}

}  // namespace server::lines
