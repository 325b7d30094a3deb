#pragma once
// The line form's computations on the shared line buffer RPTransDtl, as the form and the
// change-price dialog call them: they take the line's amounts, the header's tax
// calculation, the item in the INItem buffer and the line's tax group (a receiving
// line's, the supplier's for the item, or the item's) with its types, hand them to the
// module's one line arithmetic, and write back its amounts and tax lines. Uses the
// calling thread's record buffers; one per window.

#include <array>
#include <optional>
#include <vector>

#include "server/lines/LineAmounts.h"
#include "server/lines/LineComputation.h"
#include "server/lines/LineMessage.h"
#include "server/lines/LineTax.h"
#include "server/lines/TaxLineWrites.h"

namespace torva {

class LineCalculation {
 public:
  // The amounts of the line in the buffer, and back into it.
  static server::lines::LineAmounts Amounts();
  static void Store(const server::lines::LineAmounts& amounts);
  // The line's five discount percentages, and one of them (from 0) set to 0.
  static std::array<core::Decimal, server::lines::kDiscountPercents> Percents();
  static void ClearPercent(size_t index);
  // How the item in the INItem buffer prices the line.
  static server::lines::PricingBasis Basis();

  // CalcPercentDiscount and CalcPercentDiscountQuiet: the gross, the cascade of the
  // percentages and the tax; a refusal is for the caller to show.
  std::optional<server::lines::LineMessage> PercentDiscount(server::lines::Refusals refusals);
  // CalcAmountDiscount: the gross and the tax; the typed amount stands.
  void AmountDiscount();
  // CalcLineTax: the tax of the line as it stands, its tax lines written.
  void LineTax();
  // The change-price dialog's own computation: its discount (the cascade over the gross
  // as it stands; by amount nothing changes) and its tax, which taxes every type whatever
  // the base, writes new tax lines of 0 too and never takes the receiving's group.
  void ChangedPriceDiscount();
  void ChangedPriceTax();
  // The gross from the price and the quantity the item prices the line by.
  static void Gross();

  // Whether the line's group may be its receiving line's (asked of the database).
  enum class ReceivingGroup { Asked, Ignored };
  // What the arithmetic knows of the line: the header's calculation, the item, the group.
  server::lines::LineTaxContext Context(ReceivingGroup receiving = ReceivingGroup::Asked);
  // The line's tax lines made to follow the plan.
  static void WriteTaxLines(const std::vector<server::lines::TaxLinePlan>& plan,
                            server::lines::ZeroTaxLines zeros = server::lines::ZeroTaxLines::Skipped);
  // Removes every tax line of the line in the buffer.
  static void RemoveTaxLines();
};

}  // namespace torva
