/*
 * Three queries run in turn, each keyed by what the one before it returned: the type leads to its
 * set, the set and the absolute amount to one band, the band to its approvers. A step that finds
 * nothing hands back the empty band, while a database error comes back as a failure, so callers
 * can tell the two apart.
 */
#include "server/routines/approval/GoverningBand.h"

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"

namespace server::approval {

core::Result<Band> GoverningBand(Connection& db, const std::string& trType,
                                 const core::Decimal& homeAmount) {
  using R = core::Result<Band>;
  static const SqlText kSet(
      "SELECT s.{AppSetID}, s.{Status} FROM {RPTRType} t JOIN {PXApprovalSet} s ON "
      "s.{AppSetID} = t.{AppSetID} WHERE t.{TrType} = ?");
  // With bands 0 to 1000 and 200 to 0 (no upper limit), an amount of 500 fits both and takes the
  // one from 200.
  static const SqlText kBand(
      "SELECT {PK_} FROM {PXApprovalSetDtl} WHERE {AppSetID} = ? AND {FromAmount} <= ? AND "
      "({ToAmount} = 0 OR {ToAmount} >= ?) ORDER BY {FromAmount} DESC, {PK_} LIMIT 1");
  static const SqlText kApprovers(
      "SELECT {LoginID}, {GroupNo} FROM {PXApprovalSetUser} WHERE {PK_} = ? "
      "ORDER BY {GroupNo}, {Seq}");
  Band band;
  std::vector<SqlValue> type{SqlValue::Text(trType)};
  auto set = db.Query(kSet.For(db), type);
  if (!set) return R::Failure(set.Error());
  if (set->rows.empty() || set->rows[0][1].AsInteger() == 0) return R(band);
  core::Decimal amount = homeAmount.Abs();
  std::vector<SqlValue> range{set->rows[0][0], SqlValue::Number(amount), SqlValue::Number(amount)};
  auto found = db.Query(kBand.For(db), range);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(band);
  long long pk = found->rows[0][0].AsInteger();
  std::vector<SqlValue> key{SqlValue::Integer(pk)};
  auto approvers = db.Query(kApprovers.For(db), key);
  if (!approvers) return R::Failure(approvers.Error());
  // The key is set only after this test, so a band with a nonzero pk has at least one approver.
  if (approvers->rows.empty()) return R(band);
  band.pk = pk;
  for (const SqlRow& row : approvers->rows) {
    band.approvers.push_back({std::string(core::Clip(row[0].AsText())), row[1].AsInteger()});
  }
  return R(std::move(band));
}

}  // namespace server::approval
