// APCollectionSheet('date', site, sys, entity): fills the sheet of the run (site, sys) with
// the open instalments of the entity's invoices and credit adjustments (PaymentCloseFlag
// 0 and something left to pay in vInvoiceToPay) due by the date plus the run's days
// ahead, one line each: not selected, no payment type, the amount the instalment still
// owes. An instalment that a line of another run that is not void holds, and that no
// payment from that run has settled (no standing history row), is left out, so that no
// instalment is planned twice. Refused (error 90, nothing written): an unknown run, a
// void or confirmed one, one that has lines already. The run and the entity are held
// while the sheet is built, so that two sheets of an entity built at the same moment are
// built one after the other and never share an instalment. Gives the number of lines.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/payrun/PaymentRun.h"

namespace server::payrun {
namespace {

using R = core::Result<SqlValue>;

R Refused(const std::string& why) {
  return R::Failure("APCollectionSheet: " + why);
}

R APCollectionSheet(RoutineCall& call) {
  Connection& db = call.connection;
  std::string site = ClippedText(call.Argument(1));
  long long sys = call.Argument(2).AsInteger();
  std::string entity = ClippedText(call.Argument(3));
  std::optional<core::Date> date = core::Date::FromIso(core::Clip(call.Argument(0).AsText()));
  if (!date) return Refused("'" + call.Argument(0).AsText() + "' is no payment date");
  auto run = HoldRun(db, site, sys);
  if (!run) return R::Failure(run.Error());
  if (!*run) return Refused("there is no Payment Run " + std::to_string(sys) + " of site " + site);
  const HeldRun& held = **run;
  if (held.isVoid) return Refused("Payment Run " + held.orderNo + " is void");
  if (held.confirmed) return Refused("Payment Run " + held.orderNo + " is confirmed");
  static const SqlText kHasLines(
      "SELECT 1 FROM {APCollectionDtl} WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(site), SqlValue::Integer(sys)};
  auto lines = db.Query(kHasLines.For(db), key);
  if (!lines) return R::Failure(lines.Error());
  if (!lines->rows.empty()) return Refused("the sheet of Payment Run " + held.orderNo + " is built");
  if (Status s = HoldEntity(db, entity); !s) return R::Failure(s.Message());

  std::string dueBy = (*date + static_cast<int>(held.daysAhead)).ToIso();
  static const SqlText kFill(
      "INSERT INTO {APCollectionDtl} ({SiteID}, {Sys}, {InvoiceNo}, {Remarks}, {SchNo}, {Type_}, "
      "{TRType}, {ListID}, {Amount}, {Selected}) SELECT ?, ?, v.{TRNo}, '', v.{No_}, 0, '', '', "
      "v.{Discrepancy}, 0 FROM {vInvoiceToPay} v WHERE v.{EntityID} = ? AND v.{PaymentCloseFlag} "
      "= 0 AND v.{Discrepancy} > 0 AND v.{Duedate} <= ? AND NOT EXISTS (SELECT 1 FROM "
      "{APCollectionDtl} d JOIN {APCollection} c ON c.{SiteID} = d.{SiteID} AND c.{Sys} = "
      "d.{Sys} WHERE d.{InvoiceNo} = v.{TRNo} AND d.{SchNo} = v.{No_} AND c.{void_} = 0 AND NOT "
      "(d.{SiteID} = ? AND d.{Sys} = ?) AND NOT EXISTS (SELECT 1 FROM {APCollectionDtlHistory} h "
      "WHERE h.{SiteID} = d.{SiteID} AND h.{Sys} = d.{Sys} AND h.{InvoiceNo} = d.{InvoiceNo} AND "
      "h.{SchNo} = d.{SchNo} AND h.{Status} = 0))");
  std::vector<SqlValue> values{SqlValue::Text(site),   SqlValue::Integer(sys),
                               SqlValue::Text(entity), SqlValue::Text(dueBy),
                               SqlValue::Text(site),   SqlValue::Integer(sys)};
  if (Status s = db.Execute(kFill.For(db), values); !s) return R::Failure(s.Message());
  static const SqlText kCount(
      "SELECT count(*) FROM {APCollectionDtl} WHERE {SiteID} = ? AND {Sys} = ?");
  auto count = db.Query(kCount.For(db), key);
  if (!count) return R::Failure(count.Error());
  return R(count->rows.empty() ? SqlValue::Integer(0) : count->rows[0][0]);
}

const RoutineRegistration kSheet({
    .name = "APCollectionSheet",
    .parameters = {"CollectionDate", "SiteID", "Sys", "EntityID"},
    .body = &APCollectionSheet,
});

}  // namespace
}  // namespace server::payrun
