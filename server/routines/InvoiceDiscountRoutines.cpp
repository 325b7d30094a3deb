// RP_InvDisc(site, sys): the header discount of a document spread over its lines in line
// order, pro rata to each line's gross less its discount, each share stored, the last
// line taking what the others leave (all of it when no line has a base); then every line
// is taxed again with its new share and its tax lines follow. A document that is
// approved, partly approved, posted or void keeps its lines as they are.

#include <vector>

#include "server/lines/HeaderDiscountSpread.h"
#include "server/routines/LineTables.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

core::Result<SqlValue> RP_InvDisc(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  auto header = linetables::ReadHeader(db, call.Argument(0).AsText(), call.Argument(1).AsInteger());
  if (!header) return R::Failure(header.Error());
  if (header->locked) return R(SqlValue::Null());
  auto stored = linetables::ReadLines(db, *header);
  if (!stored) return R::Failure(stored.Error());
  std::vector<linetables::StoredLine> rows = std::move(stored).Value();
  std::vector<core::Decimal> bases;
  bases.reserve(rows.size());
  for (const linetables::StoredLine& line : rows) {
    bases.push_back(line.amounts.gross - line.amounts.discountAmount);
  }
  std::vector<core::Decimal> shares = lines::SpreadHeaderDiscount(header->discountAmount, bases);
  for (size_t i = 0; i < rows.size(); ++i) {
    linetables::StoredLine& line = rows[i];
    line.amounts.headerDiscountShare = shares[i];
    auto context = linetables::TaxContextOf(db, *header, line);
    if (!context) return R::Failure(context.Error());
    std::vector<lines::TaxLinePlan> plan = lines::ComputeLineTax(line.amounts, *context);
    if (Status written = linetables::WriteLineAmounts(db, *header, line); !written) {
      return R::Failure(written.Message());
    }
    if (Status taxed = linetables::WriteTaxPlan(db, *header, line.lineNo, plan); !taxed) {
      return R::Failure(taxed.Message());
    }
  }
  return R(SqlValue::Null());
}

const RoutineRegistration kInvDisc({
    .name = "RP_InvDisc",
    .parameters = {"SiteID", "Sys"},
    .body = &RP_InvDisc,
});

}  // namespace
}  // namespace server
