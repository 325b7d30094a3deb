#pragma once
// What a line's tax plan writes to its tax lines: a type's existing line takes the new
// tax when it differs (0 included); a type without a line gets one when its tax is not
// 0, or always when new lines of 0 are wanted (the change-price dialog's way). Unchanged
// lines are not written. Stateless; thread-safe.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "server/lines/LineTax.h"

namespace server::lines {

struct TaxLineWrite {
  enum class Kind { Insert, Update };
  Kind kind;
  std::string typeID;
  core::Decimal amount;

  friend bool operator==(const TaxLineWrite&, const TaxLineWrite&) = default;
};

enum class ZeroTaxLines { Skipped, Inserted };

// The writes in the plan's order, given the line's existing tax lines by type.
std::vector<TaxLineWrite> TaxLineWrites(const std::vector<TaxLinePlan>& plan,
                                        const std::map<std::string, core::Decimal>& existing,
                                        ZeroTaxLines zeros = ZeroTaxLines::Skipped);

}  // namespace server::lines
