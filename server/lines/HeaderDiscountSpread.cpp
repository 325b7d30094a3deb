#include "server/lines/HeaderDiscountSpread.h"

#include "server/lines/LineRounding.h"

namespace server::lines {

std::vector<core::Decimal> SpreadInProportion(const core::Decimal& amount,
                                              std::span<const core::Decimal> bases) {
  std::vector<core::Decimal> shares(bases.size());
  if (bases.empty()) return shares;
  core::Decimal total;
  for (const core::Decimal& base : bases) total += base;
  core::Decimal given;
  if (!total.IsZero()) {
    for (size_t i = 0; i + 1 < bases.size(); ++i) {
      shares[i] = Stored(amount * bases[i] / total);
      given += shares[i];
    }
  }
  shares.back() = Stored(amount - given);
  return shares;
}

std::vector<core::Decimal> SpreadHeaderDiscount(const core::Decimal& discount,
                                                std::span<const core::Decimal> bases) {
  return SpreadInProportion(discount, bases);
}

}  // namespace server::lines
