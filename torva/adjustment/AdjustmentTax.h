#pragma once
// The tax rule of an AP adjustment: one fixed rate of ten percent, the tax added to the
// taxable amount ("E"), taken out of the net amount ("I") or none ("N"), each result at
// the amounts' four places so that taxable and tax always add up to the net amount.
// Plain functions over values; thread-safe.

#include <string_view>

#include "platform/core/Decimal.h"

namespace torva {

struct AdjustmentAmounts {
  core::Decimal taxable;
  core::Decimal tax;
  core::Decimal net;
  bool operator==(const AdjustmentAmounts&) const = default;
};

// The amounts after the rule of the tax method: "E" and "N" keep the taxable, "I" the net.
// Where the net amount drives the document (its allocation gives it), "E" keeps the net
// and splits it as "I" does.
AdjustmentAmounts ApplyAdjustmentTax(std::string_view taxCalc, const AdjustmentAmounts& typed,
                                     bool netDrives = false);

}  // namespace torva
