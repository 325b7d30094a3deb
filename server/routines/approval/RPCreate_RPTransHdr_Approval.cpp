// RPCreate_RPTransHdr_Approval(site, sys, type, amount) rebuilds a document's approval
// chain for its home amount (a number, or a number in quotes): the band that governs it
// (GoverningBand) gives one row per approver, numbered 1 to n in chain order, none
// approved. When the band, the amount and the approvers are those the chain was last
// built from, the rows and their ticks stay. The band is kept as the document's
// approval key and the document's Approved follows from the rows. An approved, posted
// or void document keeps its chain.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/drivers/NumberText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/approval/GoverningBand.h"

namespace server::approval {
namespace {

using R = core::Result<SqlValue>;

std::optional<core::Decimal> AmountOf(const SqlValue& value) {
  if (value.IsNumber()) return value.AsDecimal();
  // The scanned number reads the text it was scanned from, so the text is kept here.
  std::string text = value.AsText();
  std::optional<NumberText> number = NumberText::Scan(core::Trim(text));
  if (!number) return std::nullopt;
  return number->ToDecimal();
}

// Whether the chain stands as it was built for this band, amount and approvers.
core::Result<bool> Unchanged(Connection& db, const std::vector<SqlValue>& document,
                             const Band& band, const core::Decimal& amount) {
  using B = core::Result<bool>;
  static const SqlText kKey(
      "SELECT {SetDtlPK}, {HomeAmount} FROM {RPTrHdrApprovalKey} WHERE {SiteID} = ? AND "
      "{Sys} = ? AND {App} = 'RP'");
  static const SqlText kRows(
      "SELECT {ApproverNo}, {ApproverID}, {GroupNo} FROM {RPTrHdrApproval} WHERE {SiteID} = ? "
      "AND {Sys} = ? ORDER BY {ApproverNo}");
  auto key = db.Query(kKey.For(db), document);
  if (!key) return B::Failure(key.Error());
  if (key->rows.empty() || key->rows[0][0].AsInteger() != band.pk ||
      key->rows[0][1].AsDecimal() != amount)
    return B(false);
  auto rows = db.Query(kRows.For(db), document);
  if (!rows) return B::Failure(rows.Error());
  if (rows->rows.size() != band.approvers.size()) return B(false);
  for (size_t i = 0; i < band.approvers.size(); ++i) {
    const SqlRow& row = rows->rows[i];
    Approver held{std::string(core::Clip(row[1].AsText())), row[2].AsInteger()};
    if (row[0].AsInteger() != static_cast<long long>(i + 1) || !(held == band.approvers[i]))
      return B(false);
  }
  return B(true);
}

Status ReplaceRows(Connection& db, const std::vector<SqlValue>& document, const Band& band) {
  static const SqlText kDelete("DELETE FROM {RPTrHdrApproval} WHERE {SiteID} = ? AND {Sys} = ?");
  static const SqlText kInsert(
      "INSERT INTO {RPTrHdrApproval} ({SiteID}, {Sys}, {ApproverNo}, {ApproverID}, {Approved}, "
      "{GroupNo}, {ApprovedDate}) VALUES (?, ?, ?, ?, 0, ?, NULL)");
  if (Status s = db.Execute(kDelete.For(db), document); !s) return s;
  for (size_t i = 0; i < band.approvers.size(); ++i) {
    std::vector<SqlValue> row{document[0], document[1], SqlValue::Integer(static_cast<long long>(i + 1)),
                              SqlValue::Text(band.approvers[i].loginID),
                              SqlValue::Integer(band.approvers[i].groupNo)};
    if (Status s = db.Execute(kInsert.For(db), row); !s) return s;
  }
  return Status::Ok();
}

Status StoreKey(Connection& db, const std::vector<SqlValue>& document, const Band& band,
                const core::Decimal& amount) {
  static const SqlText kUpdate(
      "UPDATE {RPTrHdrApprovalKey} SET {SetDtlPK} = ?, {HomeAmount} = ?, {BuiltAt} = ? "
      "WHERE {SiteID} = ? AND {Sys} = ? AND {App} = 'RP'");
  static const SqlText kInsert(
      "INSERT INTO {RPTrHdrApprovalKey} ({SetDtlPK}, {HomeAmount}, {BuiltAt}, {SiteID}, {Sys}, "
      "{App}) VALUES (?, ?, ?, ?, ?, 'RP')");
  std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
  std::vector<SqlValue> values{SqlValue::Integer(band.pk), SqlValue::Number(amount),
                               SqlValue::Text(now), document[0], document[1]};
  StatementLease update = db.Prepare(kUpdate.For(db));
  if (!update.Ok()) return update.Error();
  update->BindAll(values);
  if (update->Next() == Statement::Step::Error) return update->Error();
  if (update->Changes() > 0) return Status::Ok();
  return db.Execute(kInsert.For(db), values);
}

R Rebuild(RoutineCall& call) {
  Connection& db = call.connection;
  std::string site(core::Clip(call.Argument(0).AsText()));
  long long sys = call.Argument(1).AsInteger();
  std::string type(core::Trim(call.Argument(2).AsText()));
  std::optional<core::Decimal> given = AmountOf(call.Argument(3));
  if (!given) {
    return R::Failure("RPCreate_RPTransHdr_Approval: the amount '" + call.Argument(3).AsText() +
                      "' is not a number");
  }
  core::Decimal amount = given->Round(4);
  std::vector<SqlValue> document{SqlValue::Text(site), SqlValue::Integer(sys)};
  static const SqlText kState(
      "SELECT {Approved}, {Posted}, {Void_} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  auto state = db.Query(kState.For(db) + db.RowLockClause(false), document);
  if (!state) return R::Failure(state.Error());
  if (state->rows.empty()) {
    return R::Failure("RPCreate_RPTransHdr_Approval: there is no document " + site + "/" +
                      std::to_string(sys));
  }
  const SqlRow& s = state->rows[0];
  if (s[0].AsInteger() != 0 || s[1].AsInteger() != 0 || s[2].AsInteger() != 0) return SqlValue::Null();

  auto band = GoverningBand(db, type, amount);
  if (!band) return R::Failure(band.Error());
  auto unchanged = Unchanged(db, document, *band, amount);
  if (!unchanged) return R::Failure(unchanged.Error());
  if (!*unchanged) {
    if (Status st = ReplaceRows(db, document, *band); !st) return R::Failure(st.Message());
  }
  if (Status st = StoreKey(db, document, *band, amount); !st) return R::Failure(st.Message());
  // Setting Approved has the header's guard derive it again from the rows.
  static const SqlText kTouch(
      "UPDATE {RPTransHdr} SET {Approved} = {Approved} WHERE {SiteID} = ? AND {Sys} = ?");
  if (Status st = db.Execute(kTouch.For(db), document); !st) return R::Failure(st.Message());
  return SqlValue::Null();
}

const RoutineRegistration kRebuild({
    .name = "RPCreate_RPTransHdr_Approval",
    .parameters = {"SiteID", "Sys", "TrType", "Amount"},
    .body = &Rebuild,
});

}  // namespace
}  // namespace server::approval
