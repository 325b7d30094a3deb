/*
 * Rounds at most one figure by the tax method and gets the other by adding or subtracting, so
 * rounding never breaks the sum.
 */
#include "torva/adjustment/AdjustmentTax.h"

namespace torva {

namespace {
constexpr int kPlaces = 4;
}

AdjustmentAmounts ApplyAdjustmentTax(std::string_view taxCalc, const AdjustmentAmounts& typed,
                                     bool netDrives) {
  static const core::Decimal kRate = *core::Decimal::Parse("0.1");
  static const core::Decimal kInclusive = *core::Decimal::Parse("1.1");
  AdjustmentAmounts result = typed;
  if (taxCalc == "E" && !netDrives) {
    result.tax = (typed.taxable * kRate).Round(kPlaces);
    result.net = typed.taxable + result.tax;
  } else if (taxCalc == "I" || taxCalc == "E") {
    // A net of 100 gives a taxable of 90.9091, and the tax takes the remainder, 9.0909.
    result.taxable = (typed.net / kInclusive).Round(kPlaces);
    result.tax = typed.net - result.taxable;
  } else {
    result.tax = core::Decimal();
    result.net = typed.taxable;
  }
  return result;
}

}  // namespace torva
