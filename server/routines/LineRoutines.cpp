// The database's routines that the invoice line form asks while a line is entered:
// GetTaxGroupID2(site, sys, line, receiving, receiving line, mode), the tax group of the
// receiving's line ('' when there is none; also callable inside SQL text);
// RP_CalcAdvAmt(site, sys, line, order, module, flag), what an advance line may still take
// of the order; APOutstandingProjectAmt(site, sys, line, project, item), the item's
// budget the project has left; and PXInsert_PXExceptionLog(status, text, module, menu,
// submenu), a row of the exception log stamped with the server's date and time; and
// PX_EditDeleteLog(app, kind, type, number, login), the same log's record of a deleted
// document.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/lines/Conversion.h"
#include "server/lines/LineRounding.h"
#include "server/routines/LineTables.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

SqlValue Clipped(const SqlValue& value) {
  return SqlValue::Text(value.IsNull() ? std::string() : std::string(core::Clip(value.AsText())));
}

std::string ClippedText(const SqlValue& value) { return Clipped(value).AsText(); }

core::Decimal Amount(const SqlValue& value) {
  return value.IsNull() ? core::Decimal() : value.AsDecimal();
}

core::Result<SqlValue> GetTaxGroupID2(RoutineCall& call) {
  auto group = linetables::ReceivingTaxGroup(call.connection, ClippedText(call.Argument(3)),
                                             call.Argument(4).AsInteger());
  if (!group) return R::Failure(group.Error());
  return R(SqlValue::Text(group->value_or("")));
}

// PL/pgSQL, whose body is read when it first runs: the schema creates it before its tables.
const char* kPostgresTaxGroup = R"sql(
CREATE OR REPLACE FUNCTION gettaxgroupid2(text, integer, integer, text, integer, integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce((SELECT coalesce(nullif(rtrim(d."tax_groupid"), ''), rtrim(i."tax_groupid"), '')
                   FROM intranshdr h
                   JOIN intransdtl d ON d."siteid" = h."siteid" AND d."sys" = h."sys"
                   LEFT JOIN initem i ON i."itemid" = d."itemid"
                   WHERE h."trno" = rtrim($4) AND d."lineno" = $5
                   ORDER BY h."siteid", h."sys" LIMIT 1), '');
END
$$)sql";

const RoutineRegistration kTaxGroup({
    .name = "GetTaxGroupID2",
    .parameters = {"SiteID", "Sys", "LineNo", "ShipTrNo", "ShipLineNo", "Mode"},
    .body = &GetTaxGroupID2,
    .callableInSql = true,
    .postgresFunctions = {kPostgresTaxGroup},
});

// The order's taxable total less the taxable of the advance lines (of an item whose G/L
// group is an advance group) that other documents, not void, hold for the order.
core::Result<SqlValue> RP_CalcAdvAmt(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> order{Clipped(call.Argument(3))};
  auto ordered = db.Query(
      "SELECT l.Taxable FROM PSTransHdr o JOIN PSTransDtl l ON l.SiteID = o.SiteID "
      "AND l.Sys = o.Sys WHERE o.TrNo = ? AND o.Void_ = 0",
      order);
  if (!ordered) return R::Failure(ordered.Error());
  core::Decimal allowed;
  for (const SqlRow& row : ordered->rows) allowed += Amount(row[0]);
  std::vector<SqlValue> advances{Clipped(call.Argument(3)), Clipped(call.Argument(0)),
                                 SqlValue::Integer(call.Argument(1).AsInteger())};
  auto taken = db.Query(
      "SELECT d.Taxable FROM RPTransDtl d "
      "JOIN RPTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys "
      "JOIN INItem i ON i.ItemID = d.ItemID JOIN INGLGroup g ON g.ID = i.GL_GroupID "
      "WHERE g.X = 1 AND d.OrderNo = ? AND h.Void_ = 0 AND NOT (d.SiteID = ? AND d.Sys = ?)",
      advances);
  if (!taken) return R::Failure(taken.Error());
  for (const SqlRow& row : taken->rows) allowed -= Amount(row[0]);
  return R(SqlValue::Number(allowed));
}

const RoutineRegistration kCalcAdvAmt({
    .name = "RP_CalcAdvAmt",
    .parameters = {"SiteID", "Sys", "LineNo", "OrderNo", "Module", "OtherTaxCalc"},
    .body = &RP_CalcAdvAmt,
});

// The rate of the currency in the period: the home currency's units for one of it.
core::Result<std::optional<core::Decimal>> RateOf(Connection& db, long long period,
                                                  const std::string& home,
                                                  const std::string& currency) {
  using Rate = core::Result<std::optional<core::Decimal>>;
  std::vector<SqlValue> key{SqlValue::Integer(period), SqlValue::Text(home),
                            SqlValue::Text(currency)};
  auto found = db.Query("SELECT Rate FROM PXXRate WHERE XRPeriod = ? AND Ccy1 = ? AND Ccy2 = ?",
                        key);
  if (!found) return Rate::Failure(found.Error());
  if (found->rows.empty() || found->rows[0][0].IsNull()) return Rate(std::nullopt);
  auto exact = core::Decimal::FromDouble(found->rows[0][0].AsReal());
  return Rate(std::optional<core::Decimal>(exact));
}

core::Result<std::string> TextSetting(Connection& db, const char* name) {
  using Text = core::Result<std::string>;
  std::vector<SqlValue> arguments{SqlValue::Text(name), SqlValue::Text("G"), SqlValue::Text("G"),
                                  SqlValue::Text("")};
  auto value = RoutineRegistry::Call(db, "GetConfig", arguments);
  if (!value) return Text::Failure(value.Error());
  return Text(std::string(core::Clip(value->rows[0][0].AsText())));
}

// The budget of the item on the project's cost sheet, less the net (or, with
// UseTaxableInPurchaseBudget_, the taxable) of the other invoice lines of the project and
// item that come from no order and no receiving, each brought into the budget currency
// at its header's rate period.
core::Result<SqlValue> APOutstandingProjectAmt(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> key{Clipped(call.Argument(3)), Clipped(call.Argument(4))};
  auto sheet = db.Query("SELECT QT, Unit_Price FROM PRProjectItemCS WHERE ProjectID = ? "
                        "AND ItemID = ?",
                        key);
  if (!sheet) return R::Failure(sheet.Error());
  core::Decimal remaining;
  for (const SqlRow& row : sheet->rows) {
    remaining += lines::Stored(Amount(row[0]) * Amount(row[1]));
  }
  std::vector<SqlValue> project{Clipped(call.Argument(3))};
  auto budgetCurrency = db.Query("SELECT Ccy_BudgetRemain FROM PXProjects WHERE ProjectID = ?",
                                 project);
  if (!budgetCurrency) return R::Failure(budgetCurrency.Error());
  std::string currency =
      budgetCurrency->rows.empty() ? std::string() : ClippedText(budgetCurrency->rows[0][0]);
  auto home = TextSetting(db, "HomeCurrency");
  if (!home) return R::Failure(home.Error());
  std::vector<SqlValue> arguments{SqlValue::Text("UseTaxableInPurchaseBudget_"),
                                  SqlValue::Text("G"), SqlValue::Text("G"), SqlValue::Integer(0)};
  auto byTaxable = RoutineRegistry::Call(db, "GetConfig", arguments);
  if (!byTaxable) return R::Failure(byTaxable.Error());
  std::vector<SqlValue> used{Clipped(call.Argument(3)), Clipped(call.Argument(4))};
  auto others = db.Query(
      "SELECT d.SiteID, d.Sys, d.LineNo, d.NetAmt, d.Taxable, d.OrderNo, d.ShipmentTRNo, "
      "h.CurrencyID, h.XRPeriod FROM RPTransDtl d "
      "JOIN RPTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys "
      "WHERE d.ProjectID = ? AND d.ItemID = ? AND h.Void_ = 0 AND h.TransCode = 1",
      used);
  if (!others) return R::Failure(others.Error());
  std::string site = ClippedText(call.Argument(0));
  long long sys = call.Argument(1).AsInteger();
  long long lineNo = call.Argument(2).AsInteger();
  for (const SqlRow& row : others->rows) {
    bool same = ClippedText(row[0]) == site && row[1].AsInteger() == sys &&
                row[2].AsInteger() == lineNo;
    if (same || !ClippedText(row[5]).empty() || !ClippedText(row[6]).empty()) continue;
    core::Decimal amount = Amount(byTaxable->rows[0][0].AsInteger() != 0 ? row[4] : row[3]);
    std::string from = ClippedText(row[7]);
    if (from != currency) {
      long long period = row[8].IsNull() ? 0 : row[8].AsInteger();
      auto fromRate = RateOf(db, period, *home, from);
      if (!fromRate) return R::Failure(fromRate.Error());
      auto toRate = RateOf(db, period, *home, currency);
      if (!toRate) return R::Failure(toRate.Error());
      amount = lines::ConvertCurrency(amount, *fromRate, *toRate);
    }
    remaining -= amount;
  }
  return R(SqlValue::Number(remaining));
}

const RoutineRegistration kOutstandingProjectAmt({
    .name = "APOutstandingProjectAmt",
    .parameters = {"SiteID", "Sys", "LineNo", "ProjectID", "ItemID"},
    .body = &APOutstandingProjectAmt,
});

// A row of the exception log, numbered after the last one.
core::Result<SqlValue> AddExceptionLogRow(Connection& db, long long status, std::string text,
                                          SqlValue module, SqlValue menu, SqlValue submenu) {
  if (Status locked = db.LockNamed("PXExceptionLog.Sys"); !locked) {
    return R::Failure(locked.Message());
  }
  auto last = db.Query("SELECT coalesce(max(Sys), 0) FROM PXExceptionLog");
  if (!last) return R::Failure(last.Error());
  // The routine runs on the server, so its clock is the server's.
  std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
  std::vector<SqlValue> values{SqlValue::Integer(last->rows[0][0].AsInteger() + 1),
                               SqlValue::Text(now),
                               SqlValue::Integer(status),
                               SqlValue::Text(text.substr(0, 255)),
                               std::move(module), std::move(menu), std::move(submenu)};
  std::string sql =
      "INSERT INTO PXExceptionLog (Sys, EventDate, EventStatus, EventStr, Module, Menu, "
      "Submenu) VALUES (?, ?, ?, ?, ?, ?, ?)";
  if (Status written = db.Execute(sql, values); !written) return R::Failure(written.Message());
  return R(SqlValue::Null());
}

core::Result<SqlValue> PXInsert_PXExceptionLog(RoutineCall& call) {
  return AddExceptionLogRow(call.connection, call.Argument(0).AsInteger(),
                            call.Argument(1).AsText(), Clipped(call.Argument(2)),
                            Clipped(call.Argument(3)), Clipped(call.Argument(4)));
}

// The record of a document a login deleted (application, kind, type, number, login), kept
// in the exception log under the menu "Delete".
core::Result<SqlValue> PX_EditDeleteLog(RoutineCall& call) {
  std::string text = "Delete " + ClippedText(call.Argument(0)) + " " +
                     std::to_string(call.Argument(1).AsInteger()) + " " +
                     ClippedText(call.Argument(2)) + " no. " + ClippedText(call.Argument(3)) +
                     " by " + ClippedText(call.Argument(4));
  return AddExceptionLogRow(call.connection, 0, text, SqlValue::Text("AP"),
                            SqlValue::Text("Transactions"), SqlValue::Text("Delete"));
}

const RoutineRegistration kEditDeleteLog({
    .name = "PX_EditDeleteLog",
    .parameters = {"App", "TransCode", "TrType", "TrNo", "LoginID"},
    .body = &PX_EditDeleteLog,
});

const RoutineRegistration kExceptionLog({
    .name = "PXInsert_PXExceptionLog",
    .parameters = {"EventStatus", "EventStr", "Module", "Menu", "Submenu"},
    .body = &PXInsert_PXExceptionLog,
});

}  // namespace
}  // namespace server
