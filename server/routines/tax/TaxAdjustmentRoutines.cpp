// The tax adjustment runs of the database. A foreign purchase invoice's tax is booked at
// its tax rate period (XRPeriodTax); where the home amount of that tax differs from the
// one at the invoice's own rate period, a home-currency adjustment books the difference
// against the supplier group's input tax account.
//   APTaxAdjust(session, site, e, p, d1, d2, t1, t2, s1, s2, ret, login): the session's
//     unmarked rows for the posted, non-void invoices (returns too when ret = 1) of the
//     site, entity and period with invoice date, type and supplier in the ranges, in a
//     currency other than the home one, whose home tax differs at the two rate periods and
//     that have no tax adjustment yet;
//   APCreateTaxAdj(session, dbType, crType, login): per marked row one adjustment for the
//     home tax difference: a credit adjustment (crType, kind 11) when it grows, a debit
//     adjustment (dbType, kind 32) when it shrinks, the other way round for a return;
//     it refers to the invoice (TrManualRef, TrManualRef2 "TaxAdj", Remarks "*TaxAdj*"),
//     is numbered by its type and has its approval rows built, and is not allocated (an
//     allocation joins documents of one currency). A paid invoice (one with allocations)
//     is skipped; a difference of 0 counts as done and creates nothing. Gives the count
//     of invoices done;
//   APTaxAdjustReprocess(...): the same arguments; the invoices that already have a tax
//     adjustment, by tax-invoice date;
//   APCreateTaxAdjReprocess(...): the same arguments as APCreateTaxAdj; replaces the
//     adjustments of the marked rows (a row added by hand, of kind 0, is an invoice),
//     skipping invoices whose adjustment is posted or allocated. While another user runs
//     it (its PXLock row is held) it gives -1 and changes nothing.
// A write into a closed period refuses the whole run (error 90); nothing is written then.

#include <optional>
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/tax/AdjustmentDocument.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;
using core::Decimal;

constexpr const char* kReprocessLock = "APCreateTaxAdjReprocess";

// Which documents a selection offers.
enum class Offered {
  NotYetAdjusted,  // by invoice date, with a rate difference and no adjustment
  Adjusted,        // by tax-invoice date, with an adjustment
};

// The home amount of a document's tax at its tax rate period less the one at its own rate
// period; nothing when a rate is missing.
std::optional<Decimal> TaxDifference(Money& money, const Decimal& tax, const std::string& currency,
                                     long ratePeriod, long taxRatePeriod) {
  auto atTaxRate = money.ToFirst(tax, currency, taxRatePeriod);
  auto atOwnRate = money.ToFirst(tax, currency, ratePeriod);
  if (!atTaxRate || !atOwnRate) return std::nullopt;
  return *atTaxRate - *atOwnRate;
}

// The condition that a tax adjustment (not void) refers to the invoice h.
constexpr const char* kHasAdjustment =
    "EXISTS (SELECT 1 FROM {RPTransHdr} a WHERE a.{TransCode} IN (11, 32) AND a.{Void_} = 0 "
    "AND a.{TrManualRef} = h.{TrNo} AND a.{TrManualRef2} = 'TaxAdj' AND a.{SiteID} = h.{SiteID})";

R FillSession(RoutineCall& call, Offered offered) {
  Connection& db = call.connection;
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  static const SqlText kByInvoiceDate(
      "SELECT h.{SiteID}, h.{Sys}, h.{TrNo}, h.{SuppID}, h.{Taxable}, h.{Tax}, h.{NetAmt}, "
      "h.{CurrencyID}, h.{TOP_days}, h.{TaxCalc}, h.{TOP_ID}, h.{ProjectID}, h.{TransCode}, "
      "h.{XRPeriod}, h.{XRPeriodTax} FROM {RPTransHdr} h WHERE h.{SiteID} = ? AND h.{EntityID} = ? "
      "AND h.{PeriodID} = ? AND h.{TrDate} BETWEEN ? AND ? AND rtrim(h.{TrType}) BETWEEN ? AND ? "
      "AND h.{SuppID} BETWEEN ? AND ? AND h.{TransCode} IN (1, ?) AND h.{Posted} = 1 AND "
      "h.{Void_} = 0 AND h.{CurrencyID} <> ? AND NOT " + std::string(kHasAdjustment) +
      " AND NOT EXISTS (SELECT 1 FROM {APInvoiceToProcess} w WHERE w.{SessionID} = ? AND "
      "w.{SiteID} = h.{SiteID} AND w.{Sys} = h.{Sys}) ORDER BY h.{TrNo}");
  static const SqlText kByTaxInvoiceDate(
      "SELECT h.{SiteID}, h.{Sys}, h.{TrNo}, h.{SuppID}, h.{Taxable}, h.{Tax}, h.{NetAmt}, "
      "h.{CurrencyID}, h.{TOP_days}, h.{TaxCalc}, h.{TOP_ID}, h.{ProjectID}, h.{TransCode}, "
      "h.{XRPeriod}, h.{XRPeriodTax} FROM {RPTransHdr} h WHERE h.{SiteID} = ? AND h.{EntityID} = ? "
      "AND h.{PeriodID} = ? AND h.{TaxInvoiceDate} BETWEEN ? AND ? AND rtrim(h.{TrType}) BETWEEN ? "
      "AND ? AND h.{SuppID} BETWEEN ? AND ? AND h.{TransCode} IN (1, ?) AND h.{Posted} = 1 AND "
      "h.{Void_} = 0 AND h.{CurrencyID} <> ? AND " + std::string(kHasAdjustment) +
      " AND NOT EXISTS (SELECT 1 FROM {APInvoiceToProcess} w WHERE w.{SessionID} = ? AND "
      "w.{SiteID} = h.{SiteID} AND w.{Sys} = h.{Sys}) ORDER BY h.{TrNo}");
  const SqlValue& session = call.Argument(0);
  std::vector<SqlValue> criteria{
      SqlValue::Text(ClippedText(call.Argument(1))), SqlValue::Text(ClippedText(call.Argument(2))),
      SqlValue::Integer(call.Argument(3).AsInteger()), call.Argument(4), call.Argument(5),
      SqlValue::Text(ClippedText(call.Argument(6))), SqlValue::Text(ClippedText(call.Argument(7))),
      SqlValue::Text(ClippedText(call.Argument(8))), SqlValue::Text(ClippedText(call.Argument(9))),
      SqlValue::Integer(call.Argument(10).AsInteger() == 1 ? 2 : 1),
      SqlValue::Text(currencies->first), SqlValue::Integer(session.AsInteger())};
  const SqlText& query = offered == Offered::Adjusted ? kByTaxInvoiceDate : kByInvoiceDate;
  auto documents = db.Query(query.For(db), criteria);
  if (!documents) return R::Failure(documents.Error());
  static const SqlText kInsert(
      "INSERT INTO {APInvoiceToProcess} ({SessionID}, {SiteID}, {Sys}, {TrNo}, {SuppID}, "
      "{taxable}, {tax}, {netamt}, {currentyid}, {TOP_days}, {Taxcalc}, {TOP_ID}, {ProjectID}, "
      "{Transcode}, {Selected}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
  for (const SqlRow& d : documents->rows) {
    if (offered == Offered::NotYetAdjusted) {
      auto difference = TaxDifference(money, d[5].AsDecimal(), ClippedText(d[7]),
                                      static_cast<long>(d[13].AsInteger()),
                                      static_cast<long>(d[14].AsInteger()));
      if (!difference || difference->IsZero()) continue;
    }
    std::vector<SqlValue> row{SqlValue::Integer(session.AsInteger())};
    row.insert(row.end(), d.begin(), d.begin() + 13);
    if (Status added = db.Execute(kInsert.For(db), row); !added) return R::Failure(added.Message());
  }
  return R(SqlValue::Null());
}

// One invoice of a marked row, as the creation reads it.
struct Invoice {
  std::string site, trNo, supplier, entity, currency, date;
  long long sys = 0, kind = 0, period = 0, ratePeriod = 0, taxRatePeriod = 0;
  Decimal tax;
};

core::Result<std::vector<Invoice>> MarkedInvoices(Connection& db, const SqlValue& session) {
  using I = core::Result<std::vector<Invoice>>;
  static const SqlText kMarked(
      "SELECT h.{SiteID}, h.{Sys}, h.{TrNo}, h.{SuppID}, h.{EntityID}, h.{CurrencyID}, "
      "h.{TrDate}, h.{TransCode}, h.{PeriodID}, h.{XRPeriod}, h.{XRPeriodTax}, h.{Tax} "
      "FROM {APInvoiceToProcess} w JOIN {RPTransHdr} h ON h.{SiteID} = w.{SiteID} AND "
      "h.{Sys} = w.{Sys} WHERE w.{SessionID} = ? AND w.{Selected} = 1 AND h.{Void_} = 0 "
      "ORDER BY h.{TrNo}");
  std::vector<SqlValue> key{SqlValue::Integer(session.AsInteger())};
  auto rows = db.Query(kMarked.For(db), key);
  if (!rows) return I::Failure(rows.Error());
  std::vector<Invoice> invoices;
  for (const SqlRow& r : rows->rows) {
    invoices.push_back({ClippedText(r[0]), ClippedText(r[2]), ClippedText(r[3]), ClippedText(r[4]),
                        ClippedText(r[5]), r[6].AsText(), r[1].AsInteger(), r[7].AsInteger(),
                        r[8].AsInteger(), r[9].AsInteger(), r[10].AsInteger(), r[11].AsDecimal()});
  }
  return I(std::move(invoices));
}

core::Result<bool> Exists(Connection& db, const SqlText& query, std::vector<SqlValue> values) {
  auto rows = db.Query(query.For(db), values);
  if (!rows) return core::Result<bool>::Failure(rows.Error());
  return core::Result<bool>(!rows->rows.empty());
}

// The supplier group's input tax account in the invoice's entity.
core::Result<long long> InputTaxAccount(Connection& db, const Invoice& invoice) {
  using A = core::Result<long long>;
  static const SqlText kVat(
      "SELECT g.{VAT} FROM {APSupplier} s JOIN {APGLGroupDtl} g ON g.{ID} = s.{GL_GroupID} AND "
      "g.{EntityID} = ? WHERE s.{SuppID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(invoice.entity), SqlValue::Text(invoice.supplier)};
  auto rows = db.Query(kVat.For(db), key);
  if (!rows) return A::Failure(rows.Error());
  long long account = rows->rows.empty() ? 0 : rows->rows[0][0].AsInteger();
  if (account == 0)
    return A::Failure("TAX account of the G/L group of supplier " + invoice.supplier +
                      " for entity " + invoice.entity + " is not set");
  return A(account);
}

// Creates the adjustment of the invoice for the home tax difference.
Status CreateAdjustment(Connection& db, const Invoice& invoice, const Decimal& difference,
                        const std::string& debitType, const std::string& creditType,
                        const std::string& login, const std::string& homeCurrency) {
  bool grows = difference > Decimal();
  if (invoice.kind == 2) grows = !grows;
  auto account = InputTaxAccount(db, invoice);
  if (!account) return Status::Failure(account.Error());
  tax::NewAdjustment adjustment{.site = invoice.site,
                                .entity = invoice.entity,
                                .supplier = invoice.supplier,
                                .currency = homeCurrency,
                                .type = grows ? creditType : debitType,
                                .date = invoice.date,
                                .kind = grows ? 11 : 32,
                                .period = invoice.period,
                                .ratePeriod = invoice.ratePeriod,
                                .taxRatePeriod = invoice.taxRatePeriod,
                                .contraAccount = *account,
                                .amount = difference.Abs(),
                                .manualRef = invoice.trNo,
                                .manualRef2 = "TaxAdj",
                                .remarks = "*TaxAdj*",
                                .login = login};
  auto added = tax::AddAdjustment(db, adjustment);
  if (!added) return Status::Failure(added.Error());
  return Status::Ok();
}

// The unposted, unallocated adjustments of the invoice removed, so that it can be adjusted
// again; false when one of them is posted or allocated, and then none is removed.
core::Result<bool> RemoveAdjustments(Connection& db, const Invoice& invoice) {
  using B = core::Result<bool>;
  static const SqlText kBlocked(
      "SELECT 1 FROM {RPTransHdr} a WHERE a.{TransCode} IN (11, 32) AND a.{Void_} = 0 AND "
      "a.{TrManualRef} = ? AND a.{TrManualRef2} = 'TaxAdj' AND a.{SiteID} = ? AND (a.{Posted} = 1 "
      "OR EXISTS (SELECT 1 FROM {RPPmtAllocation} p WHERE p.{TrNo} = a.{TrNo} OR "
      "(p.{SchSiteID} = a.{SiteID} AND p.{SchSys} = a.{Sys})))");
  auto blocked = Exists(db, kBlocked, {SqlValue::Text(invoice.trNo), SqlValue::Text(invoice.site)});
  if (!blocked) return blocked;
  if (*blocked) return B(false);
  static const SqlText kRemove(
      "DELETE FROM {RPTransHdr} WHERE {TransCode} IN (11, 32) AND {Void_} = 0 AND "
      "{TrManualRef} = ? AND {TrManualRef2} = 'TaxAdj' AND {SiteID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(invoice.trNo), SqlValue::Text(invoice.site)};
  if (Status removed = db.Execute(kRemove.For(db), key); !removed) return B::Failure(removed.Message());
  return B(true);
}

// The process's row held until the transaction ends; another transaction holding it
// fails the call with the lock-wait message, which the registry answers with -1.
Status HoldProcess(Connection& db, const std::string& login) {
  static const SqlText kAdd(
      "INSERT INTO {PXLock} ({Process}, {LoginID}) SELECT ?, '' WHERE NOT EXISTS (SELECT 1 FROM "
      "{PXLock} WHERE {Process} = ?)");
  std::vector<SqlValue> process{SqlValue::Text(kReprocessLock), SqlValue::Text(kReprocessLock)};
  if (Status added = db.Execute(kAdd.For(db), process); !added) return added;
  static const SqlText kHold("SELECT {Process} FROM {PXLock} WHERE {Process} = ?");
  std::vector<SqlValue> key{SqlValue::Text(kReprocessLock)};
  auto held = db.Query(kHold.For(db) + db.RowLockClause(false), key);
  if (!held) return Status::Failure(held.Error());
  static const SqlText kNote("UPDATE {PXLock} SET {LoginID} = ? WHERE {Process} = ?");
  std::vector<SqlValue> note{SqlValue::Text(login), SqlValue::Text(kReprocessLock)};
  return db.Execute(kNote.For(db), note);
}

R CreateAdjustments(RoutineCall& call, bool replacing) {
  Connection& db = call.connection;
  std::string debitType = ClippedText(call.Argument(1));
  std::string creditType = ClippedText(call.Argument(2));
  std::string login = ClippedText(call.Argument(3));
  if (replacing) {
    if (Status held = HoldProcess(db, login); !held) return R::Failure(held.Message());
  }
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  auto invoices = MarkedInvoices(db, call.Argument(0));
  if (!invoices) return R::Failure(invoices.Error());
  static const SqlText kPaid(
      "SELECT 1 FROM {RPPmtAllocation} WHERE {SchSiteID} = ? AND {SchSys} = ?");
  long long done = 0;
  for (const Invoice& invoice : *invoices) {
    if (Status open = tax::RefuseClosedPeriod(db, invoice.period); !open)
      return R::Failure(open.Message());
    if (replacing) {
      auto removed = RemoveAdjustments(db, invoice);
      if (!removed) return R::Failure(removed.Error());
      if (!*removed) continue;
    } else {
      auto paid = Exists(db, kPaid, {SqlValue::Text(invoice.site), SqlValue::Integer(invoice.sys)});
      if (!paid) return R::Failure(paid.Error());
      if (*paid) continue;
    }
    auto difference = TaxDifference(money, invoice.tax, invoice.currency,
                                    static_cast<long>(invoice.ratePeriod),
                                    static_cast<long>(invoice.taxRatePeriod));
    if (!difference)
      return R::Failure("The rates of " + invoice.currency + " for invoice " + invoice.trNo +
                        " are missing");
    if (!difference->IsZero()) {
      Status created = CreateAdjustment(db, invoice, *difference, debitType, creditType, login,
                                        currencies->first);
      if (!created) return R::Failure(created.Message());
    }
    ++done;
  }
  return R(SqlValue::Integer(done));
}

const std::vector<std::string> kSelectionParameters = {
    "SessionID", "SiteID", "EntityID", "PeriodID", "Date1", "Date2",
    "TrType1",   "TrType2", "SuppID1", "SuppID2", "Return_", "LoginID"};
const std::vector<std::string> kCreationParameters = {"SessionID", "DBType", "CRType", "LoginID"};

const RoutineRegistration kTaxAdjust({
    .name = "APTaxAdjust",
    .parameters = kSelectionParameters,
    .body = [](RoutineCall& call) { return FillSession(call, Offered::NotYetAdjusted); },
});

const RoutineRegistration kTaxAdjustReprocess({
    .name = "APTaxAdjustReprocess",
    .parameters = kSelectionParameters,
    .body = [](RoutineCall& call) { return FillSession(call, Offered::Adjusted); },
});

const RoutineRegistration kCreateTaxAdj({
    .name = "APCreateTaxAdj",
    .parameters = kCreationParameters,
    .body = [](RoutineCall& call) { return CreateAdjustments(call, false); },
});

const RoutineRegistration kCreateTaxAdjReprocess({
    .name = "APCreateTaxAdjReprocess",
    .parameters = kCreationParameters,
    .body = [](RoutineCall& call) { return CreateAdjustments(call, true); },
    .whenBusy = SqlValue::Integer(-1),
});

}  // namespace
}  // namespace server
