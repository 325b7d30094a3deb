// RP_DuplicateInv4Tax(site, sys, login) cancels a purchase invoice's tax invoice number so
// that a replacement may be entered: the number and date it had are kept in
// RPTaxNoHistory under the cancelled copy's number (the setting AP_PrevNoPrefix before the
// invoice's number), with the login and the server's time; the invoice's TaxCancel becomes
// 1 and its tax invoice number empty. An invoice without a tax invoice number, or a
// company without the prefix, fails and nothing changes.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/routines/ClippedText.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R CancelTaxNumber(RoutineCall& call) {
  Connection& db = call.connection;
  const std::vector<SqlValue> invoice{SqlValue::Text(ClippedText(call.Argument(0))),
                                      SqlValue::Integer(call.Argument(1).AsInteger())};
  static const SqlText kInvoice(
      "SELECT {TrNo}, {TaxInvoiceNo}, {TaxInvoiceDate} FROM {RPTransHdr} WHERE {SiteID} = ? "
      "AND {Sys} = ?");
  auto found = db.Query(kInvoice.For(db), invoice);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R::Failure("The purchase invoice does not exist");
  const SqlRow& header = found->rows[0];
  std::string taxNumber = ClippedText(header[1]);
  if (taxNumber.empty()) return R::Failure("The purchase invoice has no tax invoice number");
  auto prefix = ReadConfig(db, "AP_PrevNoPrefix", "G", "G", SqlValue::Text(""));
  if (!prefix) return R::Failure(prefix.Error());
  std::string prefixText = ClippedText(*prefix);
  if (prefixText.empty()) return R::Failure("Missing Prefix for previous invoice no");

  static const SqlText kNext(
      "SELECT coalesce(max({No_}), 0) + 1 FROM {RPTaxNoHistory} WHERE {SiteID} = ? AND {Sys} = ?");
  auto next = db.Query(kNext.For(db), invoice);
  if (!next) return R::Failure(next.Error());
  std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
  std::vector<SqlValue> history{invoice[0],
                                invoice[1],
                                SqlValue::Integer(next->rows[0][0].AsInteger()),
                                SqlValue::Text((prefixText + ClippedText(header[0])).substr(0, 25)),
                                SqlValue::Text(taxNumber),
                                header[2],
                                SqlValue::Text(ClippedText(call.Argument(2))),
                                SqlValue::Text(now)};
  static const SqlText kKeep(
      "INSERT INTO {RPTaxNoHistory} ({SiteID}, {Sys}, {No_}, {PrevTrNo}, {TaxInvoiceNo}, "
      "{TaxInvoiceDate}, {LoginID}, {CancelledAt}) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  if (Status s = db.Execute(kKeep.For(db), history); !s) return R::Failure(s.Message());
  static const SqlText kCancel(
      "UPDATE {RPTransHdr} SET {TaxCancel} = 1, {TaxInvoiceNo} = '' WHERE {SiteID} = ? AND "
      "{Sys} = ?");
  if (Status s = db.Execute(kCancel.For(db), invoice); !s) return R::Failure(s.Message());
  return R(SqlValue::Null());
}

const RoutineRegistration kDuplicateInv4Tax({
    .name = "RP_DuplicateInv4Tax",
    .parameters = {"SiteID", "Sys", "LoginID"},
    .body = &CancelTaxNumber,
});

}  // namespace
}  // namespace server
