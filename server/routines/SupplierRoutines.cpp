// The supplier routines of the database: AP_CopyTaxGroup(from, to) gives a supplier the
// item tax groups of another, keeping the rows it has already (its own choice for an item
// stands) and copying nothing to a supplier that does not exist; AP_BalanceEnding(...)
// is the ending payable of a supplier balance row, which the view VAPBALANCE shows,
// computed exactly on either engine.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R AP_CopyTaxGroup(RoutineCall& call) {
  Connection& db = call.connection;
  std::string from(core::Clip(call.Argument(0).AsText()));
  std::string to(core::Clip(call.Argument(1).AsText()));
  auto q = [&db](const char* name) { return db.QuoteIdentifier(name); };
  std::string groups = q("APSupplierTaxGroup");
  std::vector<SqlValue> values{SqlValue::Text(to), SqlValue::Text(from), SqlValue::Text(to),
                               SqlValue::Text(to)};
  Status copied = db.Execute(
      "INSERT INTO " + groups + " (" + q("SuppID") + ", " + q("ItemID") + ", " + q("TaxGroupID") +
          ", " + q("ChangedBy") + ") SELECT ?, s." + q("ItemID") + ", s." + q("TaxGroupID") +
          ", s." + q("ChangedBy") + " FROM " + groups + " s WHERE s." + q("SuppID") +
          " = ? AND EXISTS (SELECT 1 FROM " + q("APSupplier") + " WHERE " + q("SuppID") +
          " = ?) AND NOT EXISTS (SELECT 1 FROM " + groups + " t WHERE t." + q("SuppID") +
          " = ? AND t." + q("ItemID") + " = s." + q("ItemID") + ")",
      values);
  if (!copied) return R::Failure("AP_CopyTaxGroup: " + copied.Message());
  return R(SqlValue::Null());
}

const RoutineRegistration kCopyTaxGroup({
    .name = "AP_CopyTaxGroup",
    .parameters = {"FromSuppID", "ToSuppID"},
    .body = &AP_CopyTaxGroup,
});

// Beginning - (returns + payments + debit adjustments) + (purchases + credit
// adjustments). A null amount counts as 0.
R AP_BalanceEnding(RoutineCall& call) {
  core::Decimal ending = call.Argument(0).AsDecimal() - call.Argument(1).AsDecimal() -
                         call.Argument(2).AsDecimal() - call.Argument(3).AsDecimal() +
                         call.Argument(4).AsDecimal() + call.Argument(5).AsDecimal();
  return R(SqlValue::Number(ending));
}

const char* kPostgresBalanceEnding = R"sql(
CREATE OR REPLACE FUNCTION ap_balanceending(numeric, numeric, numeric, numeric, numeric, numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce($1, 0) - coalesce($2, 0) - coalesce($3, 0) - coalesce($4, 0)
         + coalesce($5, 0) + coalesce($6, 0)
$$)sql";

const RoutineRegistration kBalanceEnding({
    .name = "AP_BalanceEnding",
    .parameters = {"Beginning", "Purch_Return", "Payment", "DB_Adjust", "Purchase", "CR_Adjust"},
    .body = &AP_BalanceEnding,
    .callableInSql = true,
    .postgresFunctions = {kPostgresBalanceEnding},
});

}  // namespace
}  // namespace server
