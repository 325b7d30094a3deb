#include "server/lines/LineAmounts.h"

#include "platform/core/Text.h"
#include "server/lines/LineRounding.h"

namespace server::lines {

core::Decimal LineAmounts::Base() const { return Stored(gross - discountAmount - headerDiscountShare); }

TaxCalculation TaxCalculationOf(std::string_view code) {
  std::string_view trimmed = core::Trim(code);
  if (trimmed == "E") return TaxCalculation::Exclusive;
  if (trimmed == "I") return TaxCalculation::Inclusive;
  if (trimmed == "N") return TaxCalculation::NoTax;
  return TaxCalculation::None;
}

}  // namespace server::lines
