#include "server/lines/LineDiscount.h"

#include "server/lines/LineRounding.h"

namespace server::lines {

core::Decimal GrossAmount(const LineAmounts& line, PricingBasis basis) {
  const core::Decimal& quantity =
      basis.priceByQty2 ? line.qty2 : (basis.useDimension ? line.qty : line.qt);
  return Stored(line.unitPrice * quantity);
}

core::Decimal CascadeDiscount(const core::Decimal& base, std::span<const core::Decimal> percents) {
  // Each percentage takes its share of what the discount so far has left of the base
  // (the first one of the whole base).
  core::Decimal discount;
  for (const core::Decimal& percent : percents) {
    if (!percent.IsZero()) discount = Stored((base - discount) * percent / 100 + discount);
  }
  return discount;
}

std::optional<LineMessage> RefuseAboveHundred(core::Decimal& percent) {
  if (percent <= core::Decimal(100)) return std::nullopt;
  percent = core::Decimal();
  return LineMessage{kCaptionError, "Discount cannot higher than 100"};
}

}  // namespace server::lines
