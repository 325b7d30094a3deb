// APBeginning(period, entity, basis, supplier): the supplier's balance at the start of the
// period in the entity, in basis 3 (the supplier's currency), 1 (the home currency) or 2
// (the second currency): over the statement's rows (vAPMov) of earlier periods, credits
// less debits with the realised differences and the reversals of unrealised ones.
// Added up exactly, row by row.

#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R Beginning(RoutineCall& call) {
  Connection& db = call.connection;
  static const SqlText kSupplierBasis(
      "SELECT {kredit}, {debet}, {Credit_FXGL}, {debet_FXGL}, {Credit_UFXGL}, {Debit_UFXGL} "
      "FROM {vAPMov} WHERE {PeriodID} < ? AND {entityid} = ? AND {suppid} = ?");
  static const SqlText kFirst(
      "SELECT {Kredit1}, {Debet1}, {Credit_FXGL1}, {debet_FXGL1}, {Credit_UFXGL1}, "
      "{Debit_UFXGL1} FROM {vAPMov} WHERE {PeriodID} < ? AND {entityid} = ? AND {suppid} = ?");
  static const SqlText kSecond(
      "SELECT {Kredit2}, {Debet2}, {Credit_FXGL2}, {debet_FXGL2}, {Credit_UFXGL2}, "
      "{Debit_UFXGL2} FROM {vAPMov} WHERE {PeriodID} < ? AND {entityid} = ? AND {suppid} = ?");
  long long basis = call.Argument(2).AsInteger();
  const SqlText& query = basis == 1 ? kFirst : basis == 2 ? kSecond : kSupplierBasis;
  std::vector<SqlValue> filter{call.Argument(0),
                               SqlValue::Text(std::string(core::Clip(call.Argument(1).AsText()))),
                               SqlValue::Text(std::string(core::Clip(call.Argument(3).AsText())))};
  auto rows = db.Query(query.For(db), filter);
  if (!rows) return R::Failure(rows.Error());
  core::Decimal balance;
  for (const SqlRow& row : rows->rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      core::Decimal value = row[c].AsDecimal().Round(4);
      balance += c % 2 == 0 ? value : -value;
    }
  }
  return SqlValue::Number(balance);
}

const RoutineRegistration kBeginning({
    .name = "APBeginning",
    .parameters = {"PeriodID", "EntityID", "Basis", "SuppID"},
    .body = &Beginning,
});

}  // namespace
}  // namespace server
