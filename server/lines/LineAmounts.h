#pragma once
// The money amounts of one document line as the line arithmetic reads and writes them:
// price and quantities, the discount by percentages or by amount, the line's share of
// the header discount, the rounding, and what is computed from them (gross, taxable,
// tax, net). How the item prices the line (by the dimension quantity, by the secondary
// quantity). Plain value types.

#include <array>

#include "platform/core/Decimal.h"

namespace server::lines {

inline constexpr size_t kDiscountPercents = 5;

struct LineAmounts {
  core::Decimal unitPrice;
  core::Decimal qt;    // in the line's unit
  core::Decimal qty;   // in the item's calculation unit, or from the dimensions
  core::Decimal qty2;  // in the item's second unit
  bool discountByPercent = false;
  std::array<core::Decimal, kDiscountPercents> discountPercents{};
  core::Decimal discountAmount;
  core::Decimal headerDiscountShare;
  core::Decimal rounding;
  core::Decimal gross;
  core::Decimal taxable;
  core::Decimal tax;
  core::Decimal net;

  // Gross less the line discount and the header share (G - D - H), stored.
  core::Decimal Base() const;
};

// What the item says about pricing a line: by the quantity worked out from the
// dimensions, or by the secondary quantity (which wins when both are set).
struct PricingBasis {
  bool useDimension = false;
  bool priceByQty2 = false;
};

// The header's tax calculation: 'E' exclusive, 'I' inclusive, 'N' no tax; any other
// value computes nothing.
enum class TaxCalculation { Exclusive, Inclusive, NoTax, None };

TaxCalculation TaxCalculationOf(std::string_view code);

}  // namespace server::lines
