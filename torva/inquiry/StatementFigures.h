#pragma once
// The figures of the supplier statement for one tab, worked out in two pure steps: the
// plan (the basis of the tab and the database queries that give its figures, in the
// order they are sent) and the figures made from the answers (the unrealised amount
// split by its sign, the ending balance). The statement window, its print and the tests
// share it. Plain functions over plain values; thread-safe.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// What the figures of a tab depend on.
struct StatementRequest {
  int tab = 1;  // 1 the supplier's currency, 2 GLO:CCY1, 3 GLO:CCY2
  std::string supplier;
  std::string supplierCurrency;
  std::string ccy1, ccy2;
  core::LONG period = 0;
  std::string entity;
  // The closing-rate ID of the period before the chosen one (0 when none or no row).
  core::LONG previousClosingRateID = 0;
  // The end date of the chosen period; none when its row does not exist, and then no
  // unrealised amount is asked for.
  std::optional<core::Date> endDate;
};

enum class StatementFigure {
  kBeginning,
  kDebit,
  kCredit,
  kRealisedDebit,
  kRealisedCredit,
  kUnrealised,
  kReversalDebit,
  kReversalCredit,
};

struct StatementQuery {
  StatementFigure figure;
  std::string sql;
};

// The basis of the tab and its queries. A tab other than 1 to 3 has no basis.
struct StatementPlan {
  bool valid = false;
  core::SHORT ccy = 0;   // the basis: 3 supplier currency, 1 GLO:CCY1, 2 GLO:CCY2
  std::string currency;  // the currency shown
  std::vector<StatementQuery> queries;
};

struct StatementFigures {
  core::Decimal beginning, totalDebit, totalCredit;
  core::Decimal realisedDebit, realisedCredit;
  core::Decimal reversalDebit, reversalCredit;
  core::Decimal unrealised;  // signed, as the database answers it
  core::Decimal unrealisedDebit, unrealisedCredit;
  core::Decimal ending;
};

StatementPlan PlanStatement(const StatementRequest& request);

// The figures from the answers, one per query of the plan in its order (a missing answer
// counts as 0).
StatementFigures FiguresOf(const StatementPlan& plan, const std::vector<core::Decimal>& answers);

// Which of the two buttons act on the listed movement: the allocations ("&Invoices to
// pay...") of anything but invoices and credit adjustments, the payments ("&Paid with
// ...") of anything but returns, payments and debit adjustments; neither without a listed
// movement.
struct StatementButtons {
  bool invoicesToPay = false;
  bool paidWith = false;
};
StatementButtons ButtonsFor(bool listed, core::SHORT kind);

// The filter of the statement's movements of the supplier, period and entity, as the
// figure queries and the count use it.
std::string StatementMovementFilter(const StatementRequest& request);

}  // namespace torva
