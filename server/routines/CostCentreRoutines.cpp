// The cost-centre choice of an adjustment, on the work rows of one document, line and
// module (PXTempCCID) for one cost-centre number:
//   PX_InsCCIDTemp(site, sys, line, module, ccNo): the number's open cost-centre IDs as
//     work rows, made afresh; those the document already carries (RPTRCCDtl) come marked
//     with their figures, also when they have been closed since;
//   PX_ProrateCCID(site, sys, line, module, ccNo, xr): the marked rows share the
//     document's Taxable equally (amounts at four places, percentages at three), the
//     last row by ID taking the remainder, so that they add up to the Taxable and to
//     100.000; Amount1 and Amount2 share the Taxable converted to the two home
//     currencies at the rate period xr alike (0 when a rate is missing);
//   PX_CopyCCID(site, sys, line, module, ccNo): the document's cost-centre rows of the
//     number become the marked work rows, as percentages.
// Each runs in one transaction on the caller's connection.

#include <map>
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"

namespace server {
namespace {

using core::Decimal;
using R = core::Result<SqlValue>;

// The work rows' key without the cost-centre ID, as the call gives it.
std::vector<SqlValue> WorkKey(const RoutineCall& call) {
  return {SqlValue::Text(ClippedText(call.Argument(0))),
          SqlValue::Integer(call.Argument(1).AsInteger()),
          SqlValue::Integer(call.Argument(2).AsInteger()),
          SqlValue::Text(ClippedText(call.Argument(3))),
          SqlValue::Integer(call.Argument(4).AsInteger())};
}

struct Figures {
  Decimal pct, amount, amount1, amount2;
};

R InsCCIDTemp(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> key = WorkKey(call);
  static const SqlText kClear(
      "DELETE FROM {PXTempCCID} WHERE {SiteID} = ? AND {Sys} = ? AND {LineNo} = ? AND "
      "{Module} = ? AND {CC_No} = ?");
  if (Status s = db.Execute(kClear.For(db), key); !s) return R::Failure(s.Message());
  std::vector<SqlValue> document{key[0], key[1], key[4]};
  static const SqlText kCarried(
      "SELECT {CC_ID}, {Pct}, {Amount}, {Amount1}, {Amount2} FROM {RPTRCCDtl} WHERE "
      "{SiteID} = ? AND {Sys} = ? AND {CC_No} = ?");
  auto carried = db.Query(kCarried.For(db), document);
  if (!carried) return R::Failure(carried.Error());
  std::map<std::string, Figures> marked;
  for (const SqlRow& row : carried->rows) {
    marked[ClippedText(row[0])] = {row[1].AsDecimal(), row[2].AsDecimal(), row[3].AsDecimal(),
                                   row[4].AsDecimal()};
  }
  static const SqlText kOpen(
      "SELECT {CC_ID} FROM {GLCostCenter} WHERE {CC_No} = ? AND coalesce({Closed}, 0) = 0");
  auto open = db.Query(kOpen.For(db), std::vector<SqlValue>{key[4]});
  if (!open) return R::Failure(open.Error());
  std::map<std::string, bool> offered;
  for (const SqlRow& row : open->rows) offered[ClippedText(row[0])] = false;
  for (const auto& [id, figures] : marked) offered[id] = true;
  static const SqlText kInsert(
      "INSERT INTO {PXTempCCID} ({SiteID}, {Sys}, {LineNo}, {Module}, {CC_No}, {CC_ID}, {Pct}, "
      "{Amount}, {Amount1}, {Amount2}, {Selected}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const auto& [id, onDocument] : offered) {
    Figures f = onDocument ? marked[id] : Figures{};
    std::vector<SqlValue> row = key;
    row.push_back(SqlValue::Text(id));
    for (const Decimal* value : {&f.pct, &f.amount, &f.amount1, &f.amount2}) {
      row.push_back(SqlValue::Number(*value));
    }
    row.push_back(SqlValue::Integer(onDocument ? 1 : 0));
    if (Status s = db.Execute(kInsert.For(db), row); !s) return R::Failure(s.Message());
  }
  return R(SqlValue::Null());
}

// `whole` in `count` equal shares at `places`, the last taking what the others leave.
std::vector<Decimal> EqualShares(const Decimal& whole, size_t count, int places) {
  std::vector<Decimal> shares(count, (whole / Decimal(static_cast<long long>(count))).Round(places));
  Decimal given;
  for (size_t k = 0; k + 1 < count; ++k) given += shares[k];
  shares.back() = whole - given;
  return shares;
}

R ProrateCCID(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> key = WorkKey(call);
  long ratePeriod = static_cast<long>(call.Argument(5).AsInteger());
  static const SqlText kHeader(
      "SELECT {Taxable}, {CurrencyID} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  auto header = db.Query(kHeader.For(db), std::vector<SqlValue>{key[0], key[1]});
  if (!header) return R::Failure(header.Error());
  if (header->rows.empty()) return R(SqlValue::Null());
  Decimal taxable = header->rows[0][0].AsDecimal();
  std::string currency = ClippedText(header->rows[0][1]);
  static const SqlText kMarked(
      "SELECT {CC_ID} FROM {PXTempCCID} WHERE {SiteID} = ? AND {Sys} = ? AND {LineNo} = ? AND "
      "{Module} = ? AND {CC_No} = ? AND {Selected} = 1 ORDER BY {CC_ID}");
  auto marked = db.Query(kMarked.For(db), key);
  if (!marked) return R::Failure(marked.Error());
  size_t count = marked->rows.size();
  if (count == 0) return R(SqlValue::Null());
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  Decimal home1 = money.Between(ratePeriod, currency, currencies->first, taxable);
  Decimal home2 = currencies->second.empty()
                      ? Decimal()
                      : money.Between(ratePeriod, currency, currencies->second, taxable);
  std::vector<Decimal> pcts = EqualShares(Decimal(100), count, 3);
  std::vector<Decimal> amounts = EqualShares(taxable, count, 4);
  std::vector<Decimal> amounts1 = EqualShares(home1, count, 4);
  std::vector<Decimal> amounts2 = EqualShares(home2, count, 4);
  static const SqlText kShare(
      "UPDATE {PXTempCCID} SET {Pct} = ?, {Amount} = ?, {Amount1} = ?, {Amount2} = ? WHERE "
      "{SiteID} = ? AND {Sys} = ? AND {LineNo} = ? AND {Module} = ? AND {CC_No} = ? AND "
      "{CC_ID} = ?");
  for (size_t k = 0; k < count; ++k) {
    std::vector<SqlValue> row{SqlValue::Number(pcts[k]), SqlValue::Number(amounts[k]),
                              SqlValue::Number(amounts1[k]), SqlValue::Number(amounts2[k])};
    row.insert(row.end(), key.begin(), key.end());
    row.push_back(SqlValue::Text(ClippedText(marked->rows[k][0])));
    if (Status s = db.Execute(kShare.For(db), row); !s) return R::Failure(s.Message());
  }
  return R(SqlValue::Null());
}

R CopyCCID(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> key = WorkKey(call);
  static const SqlText kClear(
      "DELETE FROM {RPTRCCDtl} WHERE {SiteID} = ? AND {Sys} = ? AND {CC_No} = ?");
  if (Status s = db.Execute(kClear.For(db), std::vector<SqlValue>{key[0], key[1], key[4]}); !s) {
    return R::Failure(s.Message());
  }
  static const SqlText kCopy(
      "INSERT INTO {RPTRCCDtl} ({SiteID}, {Sys}, {CC_No}, {CC_ID}, {Pct_}, {Pct}, {Amount}, "
      "{Amount1}, {Amount2}) SELECT {SiteID}, {Sys}, {CC_No}, {CC_ID}, 1, {Pct}, {Amount}, "
      "{Amount1}, {Amount2} FROM {PXTempCCID} WHERE {SiteID} = ? AND {Sys} = ? AND "
      "{LineNo} = ? AND {Module} = ? AND {CC_No} = ? AND {Selected} = 1");
  if (Status s = db.Execute(kCopy.For(db), key); !s) return R::Failure(s.Message());
  return R(SqlValue::Null());
}

const std::vector<std::string> kWorkParameters{"SiteID", "Sys", "LineNo", "Module", "CC_No"};

const RoutineRegistration kInsCCIDTemp({
    .name = "PX_InsCCIDTemp",
    .parameters = kWorkParameters,
    .body = &InsCCIDTemp,
});

const RoutineRegistration kProrateCCID({
    .name = "PX_ProrateCCID",
    .parameters = {"SiteID", "Sys", "LineNo", "Module", "CC_No", "XRPeriod"},
    .body = &ProrateCCID,
});

const RoutineRegistration kCopyCCID({
    .name = "PX_CopyCCID",
    .parameters = kWorkParameters,
    .body = &CopyCCID,
});

}  // namespace
}  // namespace server
