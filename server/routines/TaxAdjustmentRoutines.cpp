// RP_DelTaxAdj(trNo, mode) deletes the tax adjustments made for the purchase invoice
// numbered trNo: its debit (32) and credit (11) adjustments, the documents whose
// TrManualRef is the invoice and whose Remarks are '*TaxAdj*'. One that is bound stops it
// and nothing is deleted: a posted debit adjustment (32), a posted or allocated credit
// adjustment (11), or a return made from the invoice (2, FromInvoiceNo the invoice); the
// row then gives that kind and the document's number. Otherwise the adjustments go with
// their lines, instalments, allocations and approval rows, the invoice's TaxAdjCreated
// becomes 0, and the row is (0, ''). The callers send mode 1, the only one there is.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using Row = core::Result<SqlRow>;

constexpr const char* kAdjustments =
    "FROM {RPTransHdr} a WHERE a.{TrManualRef} = ? AND a.{Remarks} = '*TaxAdj*' AND "
    "a.{TransCode} IN (32, 11) AND a.{Void_} = 0";

SqlRow Answer(long long kind, std::string number) {
  return SqlRow{SqlValue::Integer(kind), SqlValue::Text(std::move(number))};
}

// The first bound document, in the order debit adjustment, credit adjustment, return.
core::Result<std::optional<SqlRow>> Bound(Connection& db, const SqlValue& invoice) {
  using B = core::Result<std::optional<SqlRow>>;
  static const SqlText kPostedDebit(std::string("SELECT a.{TrNo} ") + kAdjustments +
                                    " AND a.{TransCode} = 32 AND a.{Posted} = 1 ORDER BY "
                                    "a.{TrNo}");
  static const SqlText kBoundCredit(
      std::string("SELECT a.{TrNo} ") + kAdjustments +
      " AND a.{TransCode} = 11 AND (a.{Posted} = 1 OR EXISTS (SELECT 1 FROM "
      "{RPPmtAllocation} p WHERE p.{SchSiteID} = a.{SiteID} AND p.{SchSys} = a.{Sys})) "
      "ORDER BY a.{TrNo}");
  static const SqlText kReturn(
      "SELECT r.{TrNo} FROM {RPTransHdr} r WHERE r.{FromInvoiceNo} = ? AND r.{TransCode} = 2 "
      "AND r.{Void_} = 0 ORDER BY r.{TrNo}");
  const std::pair<long long, const SqlText*> checks[] = {
      {32, &kPostedDebit}, {11, &kBoundCredit}, {2, &kReturn}};
  for (const auto& [kind, text] : checks) {
    auto found = db.Query(text->For(db), std::vector<SqlValue>{invoice});
    if (!found) return B::Failure(found.Error());
    if (!found->rows.empty()) return B(Answer(kind, ClippedText(found->rows[0][0])));
  }
  return B(std::nullopt);
}

// The adjustments' own allocations go first: the document guards keep a document that
// has allocations made outside it (a tax adjustment's are), and take its lines,
// instalments and approval rows with it.
Status DeleteAdjustments(Connection& db, const SqlValue& invoice) {
  const std::vector<SqlValue> given{invoice};
  static const SqlText kAllocations(
      std::string("DELETE FROM {RPPmtAllocation} WHERE ({SiteID}, {TrNo}) IN (SELECT "
                  "a.{SiteID}, a.{TrNo} ") +
      kAdjustments + ")");
  if (Status s = db.Execute(kAllocations.For(db), given); !s) return s;
  static const SqlText kDelete(
      std::string("DELETE FROM {RPTransHdr} WHERE ({SiteID}, {Sys}) IN (SELECT a.{SiteID}, "
                  "a.{Sys} ") +
      kAdjustments + ")");
  if (Status s = db.Execute(kDelete.For(db), given); !s) return s;
  static const SqlText kInvoice(
      "UPDATE {RPTransHdr} SET {TaxAdjCreated} = 0 WHERE {TrNo} = ? AND {TransCode} = 1");
  return db.Execute(kInvoice.For(db), given);
}

Row DeleteTaxAdjustments(RoutineCall& call) {
  Connection& db = call.connection;
  SqlValue invoice = SqlValue::Text(ClippedText(call.Argument(0)));
  auto bound = Bound(db, invoice);
  if (!bound) return Row::Failure(bound.Error());
  if (*bound) return Row(**bound);
  if (Status s = DeleteAdjustments(db, invoice); !s) return Row::Failure(s.Message());
  return Row(Answer(0, ""));
}

const RoutineRegistration kDelTaxAdj({
    .name = "RP_DelTaxAdj",
    .parameters = {"TrNo", "Mode"},
    .rowBody = &DeleteTaxAdjustments,
    .resultColumns = {"Kind", "TrNo"},
});

}  // namespace
}  // namespace server
