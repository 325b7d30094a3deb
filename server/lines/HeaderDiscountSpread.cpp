#include "server/lines/HeaderDiscountSpread.h"

#include "server/lines/LineRounding.h"

namespace server::lines {

std::vector<core::Decimal> SpreadHeaderDiscount(const core::Decimal& discount,
                                                std::span<const core::Decimal> bases) {
  std::vector<core::Decimal> shares(bases.size());
  if (bases.empty()) return shares;
  core::Decimal total;
  for (const core::Decimal& base : bases) total += base;
  core::Decimal given;
  if (!total.IsZero()) {
    for (size_t i = 0; i + 1 < bases.size(); ++i) {
      shares[i] = Stored(discount * bases[i] / total);
      given += shares[i];
    }
  }
  shares.back() = Stored(discount - given);
  return shares;
}

}  // namespace server::lines
