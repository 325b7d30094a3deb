// The Cash, Bank and AP Checks payments of a payment run (kinds 1 to 3). The lines paid
// are the run's payable lines of the kind and cash-module type (for a check, of its
// supplier). Per supplier, in supplier order, one cash document (CATRHdr, kind '2', '4'
// or '8') in the currency of its account (the type's account; for a check, the bank
// account it is drawn on) for the lines converted at the rate period (Curr_Conv), the
// rounding on the last one; its lines are the run's lines it pays, numbered 1 ... n. Per
// supplier and invoice currency one AP payment (kind 12) of the entity's system payment
// type (the lowest code the system numbers) at the rate period, for the lines in that currency, each allocated to its
// instalment (FromMovt 0, naming the cash document and its line), numbered and its
// approval built: once approved it posts itself (system type). Each line gets its history
// row. A check also becomes a CACHECKS row, and its check-book entry is marked used.
// Refused: a cash-module type that is not of the kind, not the login's, not of the
// entity or not numbered by the system; a missing rate; a positive rounding beyond the
// write-off limits; a rounding without a rounding list the creation of payments offers;
// for a check a missing number or one used already, a used or (with check books) missing
// check-book entry, no bank, a bank account that is no bank account of the entity, an
// amount of 0, no effective date.

#include <map>
#include <string>
#include <vector>

#include "server/drivers/Counter.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationNumber.h"
#include "server/routines/ClippedText.h"
#include "server/routines/RowsInsert.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/payrun/PaymentRequest.h"
#include "server/routines/payrun/PaymentRunOffers.h"
#include "server/routines/payrun/PaymentRunRounding.h"
#include "server/routines/tax/AdjustmentDocument.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::payrun {
namespace {

using core::Decimal;
using Count = core::Result<long long>;

// The kind of cash document of each payment type.
std::string DocumentKind(int type) {
  switch (type) {
    case static_cast<int>(PaymentType::Cash):
      return "2";
    case static_cast<int>(PaymentType::Bank):
      return "4";
    default:
      return "8";
  }
}

std::string KindName(int type) {
  switch (type) {
    case static_cast<int>(PaymentType::Cash):
      return "cash disbursement";
    case static_cast<int>(PaymentType::Bank):
      return "bank disbursement";
    default:
      return "issue check";
  }
}

// The currency of the cash-module type's account once the type passes.
core::Result<std::string> CheckCashType(Connection& db, const PaymentRequest& request,
                                        const HeldRun& run) {
  using R = core::Result<std::string>;
  static const SqlText kType(
      "SELECT t.{DocType}, t.{system_}, t.{Numbering}, g.{EntityID}, g.{CurrencyID}, (SELECT "
      "count(*) FROM {CATRTypeUsers} u WHERE u.{TrType} = t.{TrType} AND u.{LoginID} = ?) FROM "
      "{CATrType} t LEFT JOIN {GLCOA} g ON g.{COAID} = t.{COAID} WHERE t.{TrType} = ?");
  std::vector<SqlValue> key{SqlValue::Text(request.ClippedLogin()), SqlValue::Text(request.cashType)};
  auto rows = db.Query(kType.For(db), key);
  if (!rows) return R::Failure(rows.Error());
  std::string refusal = "'" + request.cashType + "' is no " + KindName(request.kind) +
                        " type of login " + request.ClippedLogin() + " in entity " + run.entity;
  if (rows->rows.empty()) return R::Failure(refusal);
  const SqlRow& row = rows->rows[0];
  if (ClippedText(row[0]) != DocumentKind(request.kind) || row[1].AsInteger() != 0 ||
      ClippedText(row[2]) == "1" || ClippedText(row[3]) != run.entity || row[5].AsInteger() == 0)
    return R::Failure(refusal);
  return R(ClippedText(row[4]));
}

// The currency of the check's bank account once the check passes.
core::Result<std::string> CheckCheck(Connection& db, const PaymentRequest& request,
                                     const HeldRun& run) {
  using R = core::Result<std::string>;
  static const SqlText kAccount(
      "SELECT g.{CurrencyID} FROM {CACASHACCOUNTS} a JOIN {GLCOA} g ON g.{COAID} = a.{COAID} "
      "WHERE a.{COAID} = ? AND a.{CB_} = 2 AND g.{EntityID} = ?");
  std::vector<SqlValue> account{SqlValue::Integer(request.bankAccount), SqlValue::Text(run.entity)};
  auto found = db.Query(kAccount.For(db), account);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty())
    return R::Failure("account " + std::to_string(request.bankAccount) +
                      " is no bank account of entity " + run.entity);
  static const SqlText kBank("SELECT 1 FROM {CABANKS} WHERE {BankID} = ?");
  std::vector<SqlValue> bank{SqlValue::Text(request.bank)};
  auto bankFound = db.Query(kBank.For(db), bank);
  if (!bankFound) return R::Failure(bankFound.Error());
  if (request.bank.empty() || bankFound->rows.empty())
    return R::Failure("Incomplete Bank ID for this Cash/Bank Account");
  if (request.checkNo.empty()) return R::Failure("Check number cannot be empty.");
  static const SqlText kUsed("SELECT 1 FROM {CACHECKS} WHERE {ChkNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(request.checkNo)};
  auto used = db.Query(kUsed.For(db), number);
  if (!used) return R::Failure(used.Error());
  if (!used->rows.empty()) return R::Failure("Check No " + request.checkNo + " is not unique.");
  static const SqlText kEntry(
      "SELECT {Status} FROM {CA_CHECKBOOK} WHERE {COAID} = ? AND {CheckNo} = ?");
  std::vector<SqlValue> entryKey{SqlValue::Integer(request.bankAccount),
                                 SqlValue::Text(request.checkNo)};
  auto entry = db.Query(kEntry.For(db), entryKey);
  if (!entry) return R::Failure(entry.Error());
  auto checkBooks = CompanyNumberSetting(db, "CA_UseCheckBookinIssueCheckTra", 0);
  if (!checkBooks) return R::Failure(checkBooks.Error());
  if ((*checkBooks == 1 && entry->rows.empty()) ||
      (!entry->rows.empty() && entry->rows[0][0].AsInteger() != 0))
    return R::Failure("Check No " + request.checkNo + " is not an unused check of the check book");
  if (request.amount.IsZero()) return R::Failure("The check amount cannot be 0");
  if (request.effective.empty()) return R::Failure("The check has no effective date");
  return R(ClippedText(found->rows[0][0]));
}

// A rounding list the creation of payments offers (its rounding-list lookup filters by the
// same condition).
Status CheckRoundingList(Connection& db, const PaymentRequest& request, const HeldRun& run,
                         const std::string& currency) {
  auto limited = CompanyNumberSetting(db, "QEV_CounterAcc_UserLimited", 0);
  if (!limited) return Status::Failure(limited.Error());
  static const SqlText kList(
      "SELECT g.{EntityID} FROM {CAContraAccList} c JOIN {GLCOA} g ON g.{COAID} = c.{COAID} "
      "WHERE c.{ListID} = ? AND " +
      OfferedRoundingList("c", "g"));
  std::vector<SqlValue> key{SqlValue::Text(request.roundingList)};
  for (SqlValue& value :
       OfferedRoundingListValues(currency, run.entity, *limited, request.ClippedLogin()))
    key.push_back(std::move(value));
  auto rows = db.Query(kList.For(db), key);
  if (!rows) return Status::Failure(rows.Error());
  if (request.roundingList.empty() || rows->rows.empty())
    return Status::Failure("The rounding of " + request.rounding.ToString(4) +
                           " needs a rounding account list of entity " + run.entity + " in " +
                           currency);
  return Status::Ok();
}

Status CheckRates(Money& money, long period, const std::vector<PayableLine>& lines,
                  const std::string& currency) {
  std::vector<std::string> needed{currency, money.Currencies().second};
  for (const PayableLine& line : lines) needed.push_back(line.currency);
  for (const std::string& c : needed) {
    if (!money.Rate(period, c))
      return Status::Failure("There is no rate of " + c + " in rate period " +
                             std::to_string(period));
  }
  return Status::Ok();
}

// The entity's (or every entity's) system payment type of the lowest code among those the
// system numbers: the database cannot number a payment by hand.
core::Result<std::string> SystemPaymentType(Connection& db, const std::string& entity) {
  using R = core::Result<std::string>;
  static const SqlText kType(
      "SELECT {TrType} FROM {RPTRType} WHERE {TransCode} = 12 AND {System_} = 1 AND {RP_} = 0 AND "
      "{Numbering} IN ('2', '3', '4', '5') AND ({EntityID} = ? OR coalesce({EntityID}, '') = '') "
      "ORDER BY {TrType}");
  std::vector<SqlValue> key{SqlValue::Text(entity)};
  auto rows = db.Query(kType.For(db), key);
  if (!rows) return R::Failure(rows.Error());
  if (rows->rows.empty())
    return R::Failure("Entity " + entity + " has no system payment type that numbers itself");
  return R(ClippedText(rows->rows[0][0]));
}

struct CashDocument {
  long long sys = 0;
  std::string number;
};

// The keys of `count` new cash documents of the site (CATRHdr.CATRSys), drawn at once
// from the site's sequence "CATRHdr.<site>" (PXSequence) under its row lock, so that two
// runs of different entities paid at the same moment never draw the same key. The
// sequence starts after the site's largest key (read when the sequence is made), and a
// key a document written outside the sequence carries already is passed.
core::Result<std::vector<long long>> DrawCashDocumentKeys(Connection& db, const std::string& site,
                                                          long long count) {
  static const SqlText kUsed(
      "SELECT {CATRSys} FROM {CATRHdr} WHERE {SiteID} = ? AND {CATRSys} BETWEEN ? AND ?");
  auto afterLargest = [&db, &site]() -> core::Result<long long> {
    static const SqlText kLargest(
        "SELECT coalesce(max({CATRSys}), 0) FROM {CATRHdr} WHERE {SiteID} = ?");
    std::vector<SqlValue> siteKey{SqlValue::Text(site)};
    auto largest = db.Query(kLargest.For(db), siteKey);
    if (!largest) return core::Result<long long>::Failure(largest.Error());
    return core::Result<long long>(largest->rows.empty() ? 1 : largest->rows[0][0].AsInteger() + 1);
  };
  const CounterTable sequence{"PXSequence", "NextNo", {"Name"}};
  const std::vector<SqlValue> name{SqlValue::Text("CATRHdr." + site)};
  return DrawUnusedCounters(db, sequence, name, count, afterLargest, kUsed.For(db),
                            {SqlValue::Text(site)});
}

// One supplier's cash document: the lines it pays, numbered 1 ... n in this order, its
// amount with the rounding it carries, and its key and number once written.
struct PlannedDocument {
  std::string supplier;
  std::vector<const PayableLine*> lines;
  Decimal amount = {}, rounding = {};
  CashDocument written = {};
};

// The cash documents, numbered and keyed in their order, written together.
Status AddCashDocuments(Connection& db, const PaymentRequest& request, const HeldRun& run,
                        const std::string& currency, std::vector<PlannedDocument>& documents) {
  auto count = static_cast<long long>(documents.size());
  auto numbers = tax::NextCashDocumentNumbers(db, request.cashType, request.period, count);
  if (!numbers) return Status::Failure(numbers.Error());
  auto keys = DrawCashDocumentKeys(db, request.site, count);
  if (!keys) return Status::Failure(keys.Error());
  for (size_t i = 0; i < documents.size(); ++i) documents[i].written = {(*keys)[i], (*numbers)[i]};
  bool check = request.kind == static_cast<int>(PaymentType::Checks);
  return InsertRows(
      db,
      "INSERT INTO {CATRHdr} ({SiteID}, {CATRSys}, {TRNo}, {TRType}, {Kind}, {Void_}, {PeriodID}, "
      "{EntityID}, {TRDate}, {XRPeriod}, {SuppID}, {CurrencyID}, {Amount}, {Rounding}, "
      "{RoundListID}, {ChkNo}, {BankID}, {BankCOAID}, {Effective}, {Added_by}) VALUES ",
      "(?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", documents.size(),
      [&](size_t i, std::vector<SqlValue>& values) {
        const PlannedDocument& d = documents[i];
        for (SqlValue& v : std::vector<SqlValue>{
                 SqlValue::Text(request.site),
                 SqlValue::Integer(d.written.sys),
                 SqlValue::Text(d.written.number),
                 SqlValue::Text(request.cashType),
                 SqlValue::Text(DocumentKind(request.kind)),
                 SqlValue::Integer(request.period),
                 SqlValue::Text(run.entity),
                 SqlValue::Text(request.date),
                 SqlValue::Integer(request.ratePeriod),
                 SqlValue::Text(d.supplier),
                 SqlValue::Text(currency),
                 SqlValue::Number(d.amount),
                 SqlValue::Number(d.rounding),
                 SqlValue::Text(d.rounding.IsZero() ? std::string() : request.roundingList),
                 SqlValue::Text(check ? request.checkNo : std::string()),
                 SqlValue::Text(check ? request.bank : std::string()),
                 SqlValue::Integer(check ? request.bankAccount : 0),
                 check ? SqlValue::Text(request.effective) : SqlValue::Null(),
                 SqlValue::Text(request.ClippedLogin())})
          values.push_back(std::move(v));
      });
}

Status AddCheck(Connection& db, const PaymentRequest& request, const CashDocument& document,
                const std::string& supplier, Money& money) {
  std::optional<Decimal> home =
      money.ToFirst(request.amount, request.currency, static_cast<long>(request.ratePeriod));
  static const SqlText kCheck(
      "INSERT INTO {CACHECKS} ({ChkNo}, {COAID}, {SupplierID}, {Effective}, {Amount1}, {Cleared}, "
      "{CurrencyID}, {Amount}, {BankID}, {SiteID}, {CATRSys}) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, "
      "?, ?)");
  std::vector<SqlValue> values{
      SqlValue::Text(request.checkNo),   SqlValue::Integer(request.bankAccount),
      SqlValue::Text(supplier),          SqlValue::Text(request.effective),
      SqlValue::Number(home ? *home : Decimal()), SqlValue::Text(request.currency),
      SqlValue::Number(request.amount),  SqlValue::Text(request.bank),
      SqlValue::Text(request.site),      SqlValue::Integer(document.sys)};
  if (Status s = db.Execute(kCheck.For(db), values); !s) return s;
  static const SqlText kUsed(
      "UPDATE {CA_CHECKBOOK} SET {Status} = 1 WHERE {COAID} = ? AND {CheckNo} = ?");
  std::vector<SqlValue> entry{SqlValue::Integer(request.bankAccount),
                              SqlValue::Text(request.checkNo)};
  return db.Execute(kUsed.For(db), entry);
}

// One line of a cash document: the run's line and its number in the document.
struct CashLine {
  const PayableLine* line = nullptr;
  long long number = 0;
};

// The AP payment of a supplier's lines in one invoice currency, its allocations naming
// its cash document's lines.
struct PlannedPayment {
  const PlannedDocument* document = nullptr;
  std::vector<CashLine> lines;
};

// The AP payments with their allocations (numbered in one draw, in the order of the
// payments and their lines) and the history rows of their lines.
Status AddPayments(Connection& db, const PaymentRequest& request, const HeldRun& run,
                   const std::string& type, const std::vector<PlannedPayment>& payments) {
  std::vector<PaidLine> paid;
  for (const PlannedPayment& p : payments) {
    for (const CashLine& l : p.lines) {
      paid.push_back({l.line,
                      {.type = request.kind,
                       .amount = l.line->amount,
                       .cashSys = p.document->written.sys,
                       .cashLine = l.number,
                       .cashNo = p.document->written.number}});
    }
  }
  auto allocate = [&](const std::vector<std::string>& payers) -> Status {
    auto numbers = DrawAllocationNumbers(db, request.site, static_cast<long long>(paid.size()));
    if (!numbers) return Status::Failure(numbers.Error());
    size_t at = 0;
    for (size_t p = 0; p < payments.size(); ++p) {
      for (size_t i = 0; i < payments[p].lines.size(); ++i) paid[at++].history.paymentNo = payers[p];
    }
    return InsertRows(
        db,
        "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, "
        "{TrDate}, {SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {DateAllocated}, {FromMovt}) VALUES ",
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)", paid.size(),
        [&](size_t i, std::vector<SqlValue>& values) {
          const PayableLine& line = *paid[i].line;
          const LineHistory& h = paid[i].history;
          for (SqlValue& v : std::vector<SqlValue>{
                   SqlValue::Text(request.site),      SqlValue::Integer(h.cashSys),
                   SqlValue::Integer(h.cashLine),     SqlValue::Integer((*numbers)[i]),
                   SqlValue::Text(h.paymentNo),       SqlValue::Text(request.date),
                   SqlValue::Text(line.invoiceSite),  SqlValue::Integer(line.invoiceSys),
                   SqlValue::Integer(line.schNo),     SqlValue::Number(line.amount),
                   SqlValue::Text(request.date)})
            values.push_back(std::move(v));
        });
  };
  std::vector<tax::NewAdjustment> adjustments;
  adjustments.reserve(payments.size());
  for (const PlannedPayment& p : payments) {
    const PayableLine& first = *p.lines.front().line;
    Decimal net;
    for (const CashLine& l : p.lines) net += l.line->amount;
    adjustments.push_back({.site = request.site,
                           .entity = run.entity,
                           .supplier = first.supplier,
                           .currency = first.currency,
                           .type = type,
                           .date = request.date,
                           .kind = 12,
                           .period = request.period,
                           .ratePeriod = request.ratePeriod,
                           .taxRatePeriod = request.ratePeriod,
                           .contraAccount = 0,
                           .amount = net,
                           .manualRef = p.document->written.number,
                           .manualRef2 = "",
                           .remarks = "",
                           .login = request.ClippedLogin()});
  }
  auto added = tax::AddAdjustments(db, adjustments, allocate);
  if (!added) return Status::Failure(added.Error());
  return AddHistories(db, request, paid);
}

}  // namespace

Count PayByCash(Connection& db, const PaymentRequest& request, const HeldRun& run,
                const std::vector<PayableLine>& payable) {
  bool check = request.kind == static_cast<int>(PaymentType::Checks);
  auto typeCurrency = CheckCashType(db, request, run);
  if (!typeCurrency) return Count::Failure(typeCurrency.Error());
  std::string currency = *typeCurrency;
  // A check is refused as it stands, also when its lines are paid already.
  if (check) {
    auto bankCurrency = CheckCheck(db, request, run);
    if (!bankCurrency) return Count::Failure(bankCurrency.Error());
    currency = *bankCurrency;
  }
  std::vector<PayableLine> lines =
      LinesPaidTogether(payable, request.kind, request.cashType, request.supplier);
  if (lines.empty()) return Count(0);
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return Count::Failure(currencies.Error());
  Money money(db, *currencies);
  long period = static_cast<long>(request.ratePeriod);
  if (Status s = CheckRates(money, period, lines, currency); !s) return Count::Failure(s.Message());
  if (request.rounding > Decimal()) {
    auto within = RoundingWithinLimits(
        db, {.ratePeriod = request.ratePeriod, .currency = currency, .rounding = request.rounding},
        lines);
    if (!within) return Count::Failure(within.Error());
    if (!*within) return Count::Failure("Rounding Amount exceeds limit amount of write off AP rounding");
  }
  if (!request.rounding.IsZero()) {
    if (Status s = CheckRoundingList(db, request, run, currency); !s)
      return Count::Failure(s.Message());
  }
  auto paymentType = SystemPaymentType(db, run.entity);
  if (!paymentType) return Count::Failure(paymentType.Error());

  std::map<std::string, std::vector<const PayableLine*>> bySupplier;
  for (const PayableLine& line : lines) bySupplier[line.supplier].push_back(&line);
  std::vector<PlannedDocument> documents;
  documents.reserve(bySupplier.size());
  for (auto& [supplier, supplierLines] : bySupplier) {
    PlannedDocument& d = documents.emplace_back(PlannedDocument{supplier, std::move(supplierLines)});
    for (const PayableLine* line : d.lines)
      d.amount += money.Between(period, line->currency, currency, line->amount);
  }
  // The rounding rides on the last document.
  documents.back().rounding = request.rounding;
  documents.back().amount += request.rounding;
  if (Status s = AddCashDocuments(db, request, run, currency, documents); !s)
    return Count::Failure(s.Message());
  std::vector<PlannedPayment> payments;
  for (const PlannedDocument& d : documents) {
    std::map<std::string, std::vector<CashLine>> byCurrency;
    long long number = 0;
    for (const PayableLine* line : d.lines) byCurrency[line->currency].push_back({line, ++number});
    for (auto& [lineCurrency, cashLines] : byCurrency) payments.push_back({&d, std::move(cashLines)});
  }
  if (Status s = AddPayments(db, request, run, *paymentType, payments); !s)
    return Count::Failure(s.Message());
  if (check) {
    for (const PlannedDocument& d : documents) {
      if (Status s = AddCheck(db, request, d.written, d.supplier, money); !s)
        return Count::Failure(s.Message());
    }
  }
  return Count(static_cast<long long>(documents.size()));
}

}  // namespace server::payrun
