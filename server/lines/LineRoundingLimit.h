#pragma once
// The rounding a user may add to a line's net: at most the protection limit (a
// percentage the suite sets) of the line's amount with tax (exclusive) or of its base
// (otherwise). A rounding beyond it is refused with its message and becomes 0; the net
// is then made again, and an inclusive line's tax too. Stateless; thread-safe.

#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "server/lines/LineAmounts.h"
#include "server/lines/LineMessage.h"
#include "server/lines/LineTax.h"

namespace server::lines {

core::Decimal RoundingLimit(const LineAmounts& line, TaxCalculation calculation,
                            const core::Decimal& limitPercent);

// The refusal of a rounding beyond the limit, after which the rounding is 0; nothing
// when the rounding is within it.
std::optional<LineMessage> RefuseRoundingBeyond(LineAmounts& line, TaxCalculation calculation,
                                                const core::Decimal& limitPercent);

struct RoundingOutcome {
  std::optional<LineMessage> refusal;
  std::vector<TaxLinePlan> plan;  // an inclusive line's tax, computed again
};

// The user's rounding taken into the line: refused beyond the limit, then the net made
// with it; an inclusive line's tax is computed again with each type's own unit and
// minimum, so that the line's tax stays the sum of its tax lines.
RoundingOutcome ApplyRounding(LineAmounts& line, const LineTaxContext& context,
                              const core::Decimal& limitPercent);

// The same check when the line is stored: beyond the limit the rounding becomes 0 and
// the net is made again, the tax as it stands.
std::optional<LineMessage> CheckRoundingOnStore(LineAmounts& line, TaxCalculation calculation,
                                                const core::Decimal& limitPercent);

}  // namespace server::lines
