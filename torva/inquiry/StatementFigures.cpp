/*
 * A statement tab is turned into a list of tagged queries, and the answers to them into figures.
 * PlanStatement picks the basis and leaves out the queries that don't apply; the caller runs the
 * rest in order and passes the answers to FiguresOf with the same plan. Answers are matched by
 * position and each query's tag says which figure it fills, so neither list may be reordered on
 * its own. Figures that were not asked for stay 0.
 */
#include "torva/inquiry/StatementFigures.h"

#include "platform/core/SqlText.h"

namespace torva {
namespace {

std::string Quoted(std::string_view text) {
  return core::SqlString(text);
}

// The realised and unrealised figures of the supplier's own basis exist only where its
// currency is a home currency: always for GLO:CCY1, for GLO:CCY2 once the period before
// has closing rates to carry the differences from.
bool ComputesDifferences(const StatementRequest& request) {
  if (request.tab != 1) return true;
  if (request.supplierCurrency == request.ccy1) return true;
  return request.supplierCurrency == request.ccy2 && request.previousClosingRateID != 0;
}

}  // namespace

std::string StatementMovementFilter(const StatementRequest& request) {
  return " from DBA.vAPMov where SuppID = " + Quoted(request.supplier) +
         " and PeriodID = " + std::to_string(request.period) +
         " and EntityID = " + Quoted(request.entity);
}

StatementButtons ButtonsFor(bool listed, core::SHORT kind) {
  // Kind 1 gives only paidWith and kind 2 only invoicesToPay. A kind in neither list of exclusions
  // enables both.
  if (!listed) return {};
  return {.invoicesToPay = kind != 1 && kind != 11,
          .paidWith = kind != 2 && kind != 12 && kind != 32};
}

StatementPlan PlanStatement(const StatementRequest& request) {
  StatementPlan plan;
  std::string suffix;
  switch (request.tab) {
    case 1:
      plan.ccy = 3;
      plan.currency = request.supplierCurrency;
      break;
    case 2:
      plan.ccy = 1;
      plan.currency = request.ccy1;
      suffix = "1";
      break;
    case 3:
      plan.ccy = 2;
      plan.currency = request.ccy2;
      suffix = "2";
      break;
    default:
      // The plan goes back with valid false and no queries, so FiguresOf would give zeros
      // throughout.
      return plan;
  }
  plan.valid = true;
  std::string filter = StatementMovementFilter(request);
  // The suffix lands at the end of the whole column name: for tab 2, Debet becomes Debet1 and
  // Debet_FXGL becomes Debet_FXGL1.
  auto sum = [&](StatementFigure figure, const std::string& column) {
    plan.queries.push_back({figure, "select sum(" + column + suffix + ")" + filter});
  };
  // The beginning balance comes from a database function that takes the basis number, not the tab:
  // tab 1 sends 3, tab 2 sends 1 and tab 3 sends 2.
  plan.queries.push_back({StatementFigure::kBeginning,
                          "select DBA.APBeginning(" + std::to_string(request.period) + "," +
                              Quoted(request.entity) + "," + std::to_string(plan.ccy) + "," +
                              Quoted(request.supplier) + ")"});
  sum(StatementFigure::kDebit, "Debet");
  sum(StatementFigure::kCredit, "Kredit");
  // Without differences the plan ends at three queries. With them it has eight, or seven when
  // there is no end date, since only the unrealised amount needs that date.
  bool differences = ComputesDifferences(request);
  if (differences) {
    sum(StatementFigure::kRealisedDebit, "Debet_FXGL");
    sum(StatementFigure::kRealisedCredit, "Credit_FXGL");
    if (request.endDate) {
      plan.queries.push_back({StatementFigure::kUnrealised,
                              "select DBA.AP_CalcUnrealized(" + Quoted(request.endDate->ToIso()) +
                                  "," + Quoted(request.entity) + "," + Quoted(request.supplier) +
                                  "," + Quoted(plan.currency) + ")"});
    }
    sum(StatementFigure::kReversalDebit, "Debit_UFXGL");
    sum(StatementFigure::kReversalCredit, "Credit_UFXGL");
  }
  return plan;
}

StatementFigures FiguresOf(const StatementPlan& plan, const std::vector<core::Decimal>& answers) {
  StatementFigures f;
  for (size_t i = 0; i < plan.queries.size(); ++i) {
    core::Decimal answer = i < answers.size() ? answers[i] : core::Decimal();
    switch (plan.queries[i].figure) {
      case StatementFigure::kBeginning:
        f.beginning = answer;
        break;
      case StatementFigure::kDebit:
        f.totalDebit = answer;
        break;
      case StatementFigure::kCredit:
        f.totalCredit = answer;
        break;
      case StatementFigure::kRealisedDebit:
        f.realisedDebit = answer;
        break;
      case StatementFigure::kRealisedCredit:
        f.realisedCredit = answer;
        break;
      case StatementFigure::kUnrealised:
        f.unrealised = answer;
        break;
      case StatementFigure::kReversalDebit:
        f.reversalDebit = answer;
        break;
      case StatementFigure::kReversalCredit:
        f.reversalCredit = answer;
        break;
    }
  }
  // A gain of the supplier (a larger payable) is a credit; 0 and losses show as debits.
  if (f.unrealised > core::Decimal()) {
    f.unrealisedCredit = f.unrealised;
  } else {
    // The sign is turned so that both columns hold amounts of 0 or more: an answer of -5 becomes a
    // debit of 5.
    f.unrealisedDebit = -f.unrealised;
  }
  // Debits lower the balance and credits raise it. A beginning of 100, debit 30, credit 50 and
  // unrealised -5 end at 100 - 30 + 50 - 5 = 115. The split above has to come first, because the
  // sum uses its two halves and not the signed amount.
  f.ending = f.beginning - f.totalDebit + f.totalCredit - f.realisedDebit + f.realisedCredit -
             f.reversalDebit + f.reversalCredit - f.unrealisedDebit + f.unrealisedCredit;
  return f;
}

}  // namespace torva
