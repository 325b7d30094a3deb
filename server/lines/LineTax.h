#pragma once
// The tax of a line by the header's tax calculation: the taxable amount, the tax of
// each tax type of the line's tax group and the net. Exclusive tax is each type's rate
// of the taxable amount; inclusive tax backs each type's share out of the tax-inclusive
// base with the sum of the taxing rates in the divisor; each type's tax is rounded to
// its type's unit. The tax of every type comes out as a plan of tax lines, which the
// caller writes (TaxLineWrites). Stateless; thread-safe.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "server/lines/LineAmounts.h"

namespace server::lines {

// A tax type's own rules: the unit its tax is rounded to, and the smallest base it taxes
// when useMinimum is set.
struct TaxTypeRules {
  core::Decimal roundTo = {};
  bool useMinimum = false;
  core::Decimal minimum = {};
};

// One tax type of a tax group with its rate in percent; without rules when the type
// itself is missing, and then taxed without rounding or minimum.
struct TaxGroupDetail {
  std::string typeID;
  core::Decimal rate;
  std::optional<TaxTypeRules> rules;
};

// A tax group's types in the order of their key.
using TaxGroup = std::vector<TaxGroupDetail>;

// What the computation knows of the line: the header's calculation, whether the line's
// item exists, and its tax group (nothing when the group does not exist).
struct LineTaxContext {
  TaxCalculation calculation = TaxCalculation::None;
  bool itemFound = false;
  std::optional<TaxGroup> group;
};

// The line form computes with each type's minimum and completes the line also when the
// group is missing; the change-price dialog taxes every type of the group whatever the
// base, and leaves the net (exclusive) or taxable (inclusive) as they were when the
// group is missing.
enum class TaxVariant { LineForm, ChangePrice };

// The tax of one type on the line.
struct TaxLinePlan {
  std::string typeID;
  core::Decimal amount;

  friend bool operator==(const TaxLinePlan&, const TaxLinePlan&) = default;
};

// Computes the line's taxable, tax and net from its gross, discounts, header share and
// rounding; gives the tax of each type of the group, in the group's order.
std::vector<TaxLinePlan> ComputeLineTax(LineAmounts& line, const LineTaxContext& context,
                                        TaxVariant variant = TaxVariant::LineForm);

}  // namespace server::lines
