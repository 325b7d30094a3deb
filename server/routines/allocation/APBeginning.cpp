// APBeginning(period, entity, basis, supplier): the supplier's balance at the start of the
// period in the entity, in basis 3 (the supplier's currency), 1 (the home currency) or 2
// (the second currency): over the statement's rows (vAPMov) of earlier periods, credits
// less debits with the realised differences and the reversals of unrealised ones, and the
// unrealised differences booked at the end of earlier periods (APUFXDetail; in basis 3
// those of the home currency that is the supplier's, none in a third currency).
// Added up exactly, row by row.

#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

// The basis of the booked unrealised differences: 1 or 2, or 0 when there are none in
// it (basis 3 of a supplier whose currency is neither home currency).
core::Result<long long> UnrealisedBasis(Connection& db, long long basis,
                                        const std::string& suppID) {
  using B = core::Result<long long>;
  if (basis == 1 || basis == 2) return B(basis);
  static const SqlText kCurrency("SELECT {CurrencyID} FROM {APSupplier} WHERE {SuppID} = ?");
  auto supplier = db.Query(kCurrency.For(db), std::vector<SqlValue>{SqlValue::Text(suppID)});
  if (!supplier) return B::Failure(supplier.Error());
  if (supplier->rows.empty()) return B(0);
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return B::Failure(currencies.Error());
  std::string currency(core::Clip(supplier->rows[0][0].AsText()));
  if (currency == currencies->first) return B(1);
  if (currency == currencies->second) return B(2);
  return B(0);
}

// The unrealised differences booked on the supplier's documents before the period.
core::Result<core::Decimal> BookedUnrealised(Connection& db, long long basis,
                                             const std::vector<SqlValue>& filter) {
  using D = core::Result<core::Decimal>;
  auto booked = UnrealisedBasis(db, basis, filter[2].AsText());
  if (!booked) return D::Failure(booked.Error());
  if (*booked == 0) return D(core::Decimal());
  static const SqlText kFirst(
      "SELECT {U1} FROM {APUFXDetail} WHERE {AppID} = 'AP' AND {PeriodID} < ? AND "
      "{EntityID} = ? AND {SuppID} = ?");
  static const SqlText kSecond(
      "SELECT {U2} FROM {APUFXDetail} WHERE {AppID} = 'AP' AND {PeriodID} < ? AND "
      "{EntityID} = ? AND {SuppID} = ?");
  auto rows = db.Query((*booked == 1 ? kFirst : kSecond).For(db), filter);
  if (!rows) return D::Failure(rows.Error());
  core::Decimal sum;
  for (const SqlRow& row : rows->rows) sum += row[0].AsDecimal().Round(4);
  return D(sum);
}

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
  auto unrealised = BookedUnrealised(db, basis, filter);
  if (!unrealised) return R::Failure(unrealised.Error());
  return SqlValue::Number(balance + *unrealised);
}

const RoutineRegistration kBeginning({
    .name = "APBeginning",
    .parameters = {"PeriodID", "EntityID", "Basis", "SuppID"},
    .body = &Beginning,
});

}  // namespace
}  // namespace server
