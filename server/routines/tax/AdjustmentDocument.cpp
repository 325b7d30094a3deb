/*
 * Creates adjustment and payment documents in RPTransHdr, from the type check to the approval
 * rows. AddAdjustment is a batch of one, so AddAdjustments holds the whole sequence: check, draw
 * numbers, write the allocations that go by number, insert the headers, fill and rename, then
 * build approval chains. A document with a fill goes in unapproved under a temporary number and
 * gets its final one once the fill has run. Numbers, keys, stored numbers and chain flags are
 * matched to the input by position, so their order must not change on the way.
 */
#include "server/routines/tax/AdjustmentDocument.h"

#include <vector>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/RowsInsert.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::tax {
namespace {

using Added = core::Result<std::vector<AddedAdjustment>>;

// Type and kind must match in the same row, so a payment type passed with kind 11 is refused. The
// message names any kind other than 11 and 12 a debit adjustment.
Status CheckType(Connection& db, const NewAdjustment& a) {
  static const SqlText kType(
      "SELECT 1 FROM {RPTRType} WHERE {TrType} = ? AND {TransCode} = ? AND {RP_} = 0");
  std::vector<SqlValue> type{SqlValue::Text(a.type), SqlValue::Integer(a.kind)};
  auto found = db.Query(kType.For(db), type);
  if (!found) return Status::Failure(found.Error());
  if (found->rows.empty())
    return Status::Failure("Transaction type '" + a.type + "' is no " +
                           (a.kind == 11   ? "credit adjustment"
                            : a.kind == 12 ? "payment"
                                           : "debit adjustment") +
                           " type");
  return Status::Ok();
}

// The site's largest document key; the new documents take the keys after it.
core::Result<long long> LargestSys(Connection& db, const std::string& site) {
  static const SqlText kLargest("SELECT coalesce(max({Sys}), 0) FROM {RPTransHdr} WHERE {SiteID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(site)};
  auto largest = db.Query(kLargest.For(db), key);
  if (!largest) return core::Result<long long>::Failure(largest.Error());
  // A site without documents gives 0, so its first new document gets key 1.
  return core::Result<long long>(largest->rows.empty() ? 0 : largest->rows[0][0].AsInteger());
}

// Each header is written approved as its guard derives it of a new document without
// approval rows (approved once it stands under its final number), so that the guard has
// nothing to set right after the insert; the type's approval chain is built afterwards.
Status InsertHeaders(Connection& db, const std::vector<NewAdjustment>& adjustments,
                     const std::vector<AddedAdjustment>& added,
                     const std::vector<std::string>& stored) {
  return InsertRows(
      db,
      "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, "
      "{XRPeriodTax}, {TrNo}, {TrManualRef}, {TrManualRef2}, {TrDate}, {TrType}, {TransCode}, "
      "{SuppID}, {TaxCalc}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, {COAID}, {Added_by}, "
      "{Remarks}, {Approved}) VALUES ",
      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, ?, 0, ?, ?, ?, ?, ?)", adjustments.size(),
      [&](size_t i, std::vector<SqlValue>& values) {
        const NewAdjustment& a = adjustments[i];
        // The 20 values must follow the question marks of the row text, which sets TaxCalc to 'N'
        // and Tax to 0 itself. The amount is passed twice, for Taxable and NetAmt, which are equal
        // because there is no tax.
        for (SqlValue& v : std::vector<SqlValue>{
                 SqlValue::Text(a.site),           SqlValue::Integer(added[i].sys),
                 SqlValue::Integer(a.period),      SqlValue::Text(a.entity),
                 SqlValue::Integer(a.ratePeriod),  SqlValue::Integer(a.taxRatePeriod),
                 SqlValue::Text(stored[i]),        SqlValue::Text(a.manualRef),
                 SqlValue::Text(a.manualRef2),     SqlValue::Text(a.date),
                 SqlValue::Text(a.type),           SqlValue::Integer(a.kind),
                 SqlValue::Text(a.supplier),       SqlValue::Text(a.currency),
                 SqlValue::Number(a.amount),       SqlValue::Number(a.amount),
                 SqlValue::Integer(a.contraAccount), SqlValue::Text(a.login),
                 SqlValue::Text(a.remarks),
                 SqlValue::Integer(a.fill ? 0 : 1)})
          values.push_back(std::move(v));
      });
}

// The documents still unapproved, unposted and not void: those whose approval chain is
// built (an approved, posted or void document keeps its chain).
core::Result<std::vector<bool>> ChainsToBuild(Connection& db, const std::string& site,
                                              const std::vector<AddedAdjustment>& added) {
  using R = core::Result<std::vector<bool>>;
  static const SqlText kOpen(
      "SELECT {Sys} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} BETWEEN ? AND ? AND "
      "{Approved} = 0 AND {Posted} = 0 AND {Void_} = 0");
  // The list must not be empty, which AddAdjustments ensures by returning early. Its keys run
  // without gaps, so first and last enclose the whole batch.
  long long first = added.front().sys;
  std::vector<SqlValue> range{SqlValue::Text(site), SqlValue::Integer(first),
                              SqlValue::Integer(added.back().sys)};
  auto open = db.Query(kOpen.For(db), range);
  if (!open) return R::Failure(open.Error());
  std::vector<bool> build(added.size(), false);
  // The distance from the first key is the document's position: with keys 101 to 103, an open row
  // 102 sets flag 1. Documents that the query does not return keep false.
  for (const SqlRow& row : open->rows) build[static_cast<size_t>(row[0].AsInteger() - first)] = true;
  return R(std::move(build));
}

}  // namespace

core::Result<AddedAdjustment> AddAdjustment(Connection& db, const NewAdjustment& adjustment) {
  // Goes through the batch path so that both ways of adding obey the same rules; a successful
  // batch of one holds exactly one result.
  auto added = AddAdjustments(db, {adjustment});
  if (!added) return core::Result<AddedAdjustment>::Failure(added.Error());
  return core::Result<AddedAdjustment>(added->front());
}

Added AddAdjustments(Connection& db, const std::vector<NewAdjustment>& adjustments,
                     const AllocateAll& allocateAll) {
  if (adjustments.empty()) return Added(std::vector<AddedAdjustment>{});
  const NewAdjustment& first = adjustments.front();
  // The type check, the period check and the number draw below look at the first document only, so
  // the others have to agree with it. Supplier, entity, currency and amount may differ.
  for (const NewAdjustment& a : adjustments) {
    if (a.site != first.site || a.type != first.type || a.kind != first.kind ||
        a.period != first.period)
      return Added::Failure("documents added together share their site, type, kind and period");
  }
  // Both refusals come before the numbers are drawn, so a refused batch takes none from the
  // counter.
  if (Status s = CheckType(db, first); !s) return Added::Failure(s.Message());
  if (Status open = RefuseClosedPeriod(db, first.period); !open) return Added::Failure(open.Message());
  auto numbers = NextDocumentNumbers(db, first.type, first.period,
                                     static_cast<long long>(adjustments.size()));
  if (!numbers) return Added::Failure(numbers.Error());
  // A document that is filled first stands under a temporary number until it is: its
  // final number would approve it at once, before its allocations are written.
  std::vector<std::string> stored;
  stored.reserve(adjustments.size());
  for (size_t i = 0; i < adjustments.size(); ++i) {
    const std::string& number = (*numbers)[i];
    // A colon and at most 14 characters of the final number, so number 12345 is stored as :12345
    // for the time being. The full number stays in numbers and is the one that callers get back.
    stored.push_back(adjustments[i].fill ? ":" + number.substr(0, 14) : number);
    if (adjustments[i].allocate) {
      // Called with the final number, even for a document that is stored under a temporary one. No
      // header exists yet at this point, so the callback cannot rely on finding it.
      if (Status s = adjustments[i].allocate(number); !s) return Added::Failure(s.Message());
    }
  }
  if (allocateAll) {
    if (Status s = allocateAll(*numbers); !s) return Added::Failure(s.Message());
  }
  // Read after the allocation callbacks and just before the insert. With a largest key of 100,
  // three documents get 101, 102 and 103 in the order given.
  auto largest = LargestSys(db, first.site);
  if (!largest) return Added::Failure(largest.Error());
  std::vector<AddedAdjustment> added;
  added.reserve(adjustments.size());
  for (size_t i = 0; i < adjustments.size(); ++i)
    added.push_back({*largest + 1 + static_cast<long long>(i), (*numbers)[i]});
  if (Status s = InsertHeaders(db, adjustments, added, stored); !s) return Added::Failure(s.Message());
  for (size_t i = 0; i < adjustments.size(); ++i) {
    if (!adjustments[i].fill) continue;
    // The fill gets the document's key, under which the header now stands. It must finish before
    // the rename below, because the final number can approve the document.
    if (Status s = adjustments[i].fill(added[i].sys); !s) return Added::Failure(s.Message());
    static const SqlText kNumber("UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
    std::vector<SqlValue> numbered{SqlValue::Text(added[i].number), SqlValue::Text(first.site),
                                   SqlValue::Integer(added[i].sys)};
    if (Status s = db.Execute(kNumber.For(db), numbered); !s) return Added::Failure(s.Message());
  }
  // The state is read back from the database, since the insert, the fills and the renames may each
  // have changed it. Only documents found open here go on to the approval routine.
  auto build = ChainsToBuild(db, first.site, added);
  if (!build) return Added::Failure(build.Error());
  for (size_t i = 0; i < adjustments.size(); ++i) {
    if (!(*build)[i]) continue;
    // The routine takes its arguments by position: site, Sys, type and amount. The amount is each
    // document's own, while site and type are shared by the batch.
    std::vector<SqlValue> approval{SqlValue::Text(first.site), SqlValue::Integer(added[i].sys),
                                   SqlValue::Text(first.type),
                                   SqlValue::Number(adjustments[i].amount)};
    auto built = RoutineRegistry::Call(db, "RPCreate_RPTransHdr_Approval", approval);
    if (!built) return Added::Failure(built.Error());
  }
  return Added(std::move(added));
}

}  // namespace server::tax
