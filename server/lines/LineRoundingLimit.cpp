#include "server/lines/LineRoundingLimit.h"

#include "server/lines/LineRounding.h"

namespace server::lines {
namespace {

// The net with the rounding as it stands, the tax as it stands.
void MakeNet(LineAmounts& line, TaxCalculation calculation) {
  core::Decimal base = line.Base();
  line.net = calculation == TaxCalculation::Exclusive ? Stored(base + line.tax + line.rounding)
                                                      : Stored(base + line.rounding);
}

}  // namespace

core::Decimal RoundingLimit(const LineAmounts& line, TaxCalculation calculation,
                            const core::Decimal& limitPercent) {
  core::Decimal amount =
      calculation == TaxCalculation::Exclusive ? Stored(line.Base() + line.tax) : line.Base();
  return Stored(amount * limitPercent / 100).Abs();
}

std::optional<LineMessage> RefuseRoundingBeyond(LineAmounts& line, TaxCalculation calculation,
                                                const core::Decimal& limitPercent) {
  core::Decimal limit = RoundingLimit(line, calculation, limitPercent);
  if (line.rounding.Abs() <= limit) return std::nullopt;
  line.rounding = core::Decimal();
  if (limit.IsZero()) return LineMessage{kCaptionWarning, "Net amount cannot be rounded."};
  std::string shown = limit.ToString();
  return LineMessage{kCaptionWarning,
                     "Rounding value must be >= -" + shown + " or <= " + shown + "."};
}

RoundingOutcome ApplyRounding(LineAmounts& line, const LineTaxContext& context,
                              const core::Decimal& limitPercent) {
  RoundingOutcome outcome;
  outcome.refusal = RefuseRoundingBeyond(line, context.calculation, limitPercent);
  MakeNet(line, context.calculation);
  switch (context.calculation) {
    case TaxCalculation::Exclusive:
      break;
    case TaxCalculation::Inclusive:
      outcome.plan = ComputeLineTax(line, context);
      break;
    case TaxCalculation::NoTax:
    case TaxCalculation::None:
      line.taxable = Stored(line.Base() - line.tax);
      break;
  }
  return outcome;
}

std::optional<LineMessage> CheckRoundingOnStore(LineAmounts& line, TaxCalculation calculation,
                                                const core::Decimal& limitPercent) {
  std::optional<LineMessage> refusal = RefuseRoundingBeyond(line, calculation, limitPercent);
  if (refusal) MakeNet(line, calculation);
  return refusal;
}

}  // namespace server::lines
