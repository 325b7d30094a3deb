/*
 * Writes the rows the ledger's tests start from, by two routes: Insert turns column and value
 * pairs into one INSERT with '?' marks, while Execute and Value run statements whose braced names
 * SqlText::Spell first fits to the connection. WriteBooks gathers the fixed setup as data and
 * inserts it in list order; AddDocument then writes one document on top of it, header before
 * lines, and sets the header's totals last. The first failed insert ends either of them and its
 * status goes back to the caller. No function here opens a transaction, so undoing rows written
 * before a failure is up to the caller.
 */
#include "tests/server/ledger/LedgerBooks.h"

#include "platform/core/Date.h"
#include "server/routines/SqlText.h"

namespace ledgertest {
namespace {

using server::SqlValue;
using server::Status;

SqlValue Text(const std::string& text) {
  return SqlValue::Text(text);
}
SqlValue Number(long long n) {
  return SqlValue::Integer(n);
}
SqlValue Amount(const Decimal& d) {
  return SqlValue::Number(d);
}

// The year is fixed at 2026 and the parsed date is dereferenced unchecked, so period must be a
// month from 1 to 12 and day must exist in it. AddDocument replaces other periods before it calls
// this.
std::string DateIn(int period, int day) {
  return core::Date::FromYmd(2026, period, day)->ToIso();
}

}  // namespace

// The remainder makes a closing rate period share the rate of its own period: for 2 and for 102
// alike, 25 * 2 = 50 is added, giving 16062.3456.
Decimal DollarRate(int period) {
  return *Decimal::Parse("16012.3456") + Decimal(25 * (period % 100));
}

// Built like DollarRate with a step of 10, so periods 3 and 103 both give 17530.5.
Decimal EuroRate(int period) {
  return *Decimal::Parse("17500.5") + Decimal(10 * (period % 100));
}

// Names, marks and values grow in the same pass, so the n-th mark belongs to the n-th column; two
// columns give "(a, b) VALUES (?, ?)" with the names quoted. Names are given plain here, not in
// braces. At least one column is needed, or both lists come out empty.
Status Insert(server::Connection& db, const std::string& table,
              const std::vector<Column>& columns) {
  std::string names, marks;
  std::vector<SqlValue> values;
  for (const Column& column : columns) {
    names += (names.empty() ? "" : ", ") + db.QuoteIdentifier(column.first);
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(column.second);
  }
  return db.Execute("INSERT INTO " + db.QuoteIdentifier(table) + " (" + names + ") VALUES (" +
                        marks + ")",
                    values);
}

Status Execute(server::Connection& db, const std::string& sql, const std::vector<SqlValue>& values) {
  return db.ExecuteOnce(server::SqlText::Spell(db, sql), values);
}

SqlValue Value(server::Connection& db, const std::string& sql,
               const std::vector<SqlValue>& values) {
  auto found = db.QueryOnce(server::SqlText::Spell(db, sql), values);
  // A failed query and a query without rows both come back as null, and the error text is dropped
  // here.
  if (!found || found->rows.empty()) return SqlValue::Null();
  return found->rows[0][0];
}

std::string TypeOf(int kind) {
  switch (kind) {
    case 1:
      return "PI";
    case 2:
      return "PR";
    case 11:
      return "CN";
    case 12:
      return "PY";
    case 32:
      return "DN";
  }
  // A kind outside the five gets this placeholder instead of a failure; WriteBooks writes no such
  // type, so a document of another kind should name its type itself.
  return "??";
}

Status WriteBooks(server::Connection& db) {
  // The list is not in order of reference: PXEntity names account 9001 before GLCOA holds it. Some
  // gaps belong to the books: supplier BARE names group NONE, which has no row, item group ING2
  // has no accounts, tax type VAT has no AP account and E2 has no AP_UFXType. Filling one in
  // changes what a document using it meets.
  std::vector<std::pair<std::string, std::vector<Column>>> rows = {
      {"PXConfig", {{"Name", Text("HomeCurrency")}, {"Scope1", Text("G")}, {"Scope2", Text("G")},
                    {"Value", Text("IDR")}}},
      {"PXConfig", {{"Name", Text("SecondCurrency")}, {"Scope1", Text("G")}, {"Scope2", Text("G")},
                    {"Value", Text("USD")}}},
      {"PXEntity", {{"EntityID", Text("E1")}, {"Description", Text("Entity one")},
                    {"SystemErrorAcc", Number(account::kSystemError)}, {"BatchID", Text(kSystemBatch)},
                    {"AP_UFXType", Text("UFX")}, {"AP_JournalType", Text("APJ")}}},
      {"PXEntity", {{"EntityID", Text("E2")}, {"Description", Text("Entity two")},
                    {"SystemErrorAcc", Number(account::kOtherEntity)}, {"BatchID", Text(kSystemBatch)},
                    {"AP_JournalType", Text("APJ")}}},
      {"GLJournalType", {{"JournalType", Text("APJ")}, {"Description", Text("AP journals")},
                         {"System_", Number(1)}, {"SystemType", Text("AP")}, {"UFX_", Number(0)}}},
      {"GLJournalType", {{"JournalType", Text("UFX")}, {"Description", Text("AP unrealised")},
                         {"System_", Number(1)}, {"SystemType", Text("AP")}, {"UFX_", Number(1)}}},
      {"GLBatch", {{"BatchID", Text(kBatch)}, {"Description", Text("Clerks' batch")}}},
      {"GLBatch", {{"BatchID", Text(kSystemBatch)}, {"Description", Text("System journals")}}},
      {"GLBatchUsers", {{"BatchID", Text(kBatch)}, {"LoginID", Text(kClerk)}}},
      {"APGLGroup", {{"ID", Text("G1")}, {"Description", Text("Trade suppliers")}}},
      {"APGLGroupDtl", {{"ID", Text("G1")}, {"EntityID", Text("E1")},
                        {"AP_Acc", Number(account::kPayable)},
                        {"AP_TempAcc", Number(account::kTemporary)},
                        {"AP_Advance", Number(account::kAdvance)},
                        {"Purchase_Acc", Number(account::kPurchase)},
                        {"Purchase_TempAcc", Number(account::kPurchaseTemp)},
                        {"PurchaseReturn_Acc", Number(account::kReturn)},
                        {"PurchaseReturn_TempAcc", Number(account::kReturnTemp)},
                        {"VAT", Number(account::kVat)}}},
      {"APSupplier", {{"SuppID", Text("SUP1")}, {"SuppName", Text("Supplier one")},
                      {"CurrencyID", Text("IDR")}, {"GL_GroupID", Text("G1")}}},
      {"APSupplier", {{"SuppID", Text("SUP2")}, {"SuppName", Text("Supplier two")},
                      {"CurrencyID", Text("USD")}, {"GL_GroupID", Text("G1")}}},
      {"APSupplier", {{"SuppID", Text("BARE")}, {"SuppName", Text("Supplier without group")},
                      {"CurrencyID", Text("IDR")}, {"GL_GroupID", Text("NONE")}}},
      {"INGLGroup", {{"ID", Text("ING1")}, {"Description", Text("Goods")}, {"X", Number(0)}}},
      {"INGLGroup", {{"ID", Text("ING2")}, {"Description", Text("Services")}, {"X", Number(0)}}},
      {"INGLGroup", {{"ID", Text("ADV")}, {"Description", Text("Advances")}, {"X", Number(1)}}},
      {"INGLGroupDtl", {{"ID", Text("ING1")}, {"EntityID", Text("E1")},
                        {"PurchaseAcc", Number(account::kItemPurchase)},
                        {"PurchaseReturnAcc", Number(account::kItemReturn)}}},
      {"INItem", {{"ItemID", Text("ITEM1")}, {"Description", Text("Goods item")},
                  {"GL_GroupID", Text("ING1")}}},
      {"INItem", {{"ItemID", Text("ITEM2")}, {"Description", Text("Service item")},
                  {"GL_GroupID", Text("ING2")}}},
      {"INItem", {{"ItemID", Text("ADV1")}, {"Description", Text("Down payment")},
                  {"GL_GroupID", Text("ADV")}}},
      {"PXTaxType", {{"TypeID", Text("VAT")}, {"Description", Text("Value added tax")}}},
      {"PXTaxType", {{"TypeID", Text("LUX")}, {"Description", Text("Luxury goods tax")},
                     {"APTaxAcc", Number(account::kLuxuryTax)}}},
  };
  for (int code : {1, 2, 11, 12, 32}) {
    rows.push_back({"RPTRType", {{"TrType", Text(TypeOf(code))}, {"Description", Text(TypeOf(code))},
                                 {"Numbering", Text("1")}, {"TransCode", Number(code)},
                                 {"RP_", Number(0)}, {"System_", Number(0)}}});
    rows.push_back({"RPTrTypeUsers", {{"TrType", Text(TypeOf(code))}, {"LoginID", Text(kClerk)}}});
  }
  // Shares TransCode 1 with PI but is marked System_, and the clerk gets no RPTrTypeUsers row for
  // it.
  rows.push_back({"RPTRType", {{"TrType", Text("SYS")}, {"Description", Text("System invoices")},
                               {"Numbering", Text("1")}, {"TransCode", Number(1)}, {"RP_", Number(0)},
                               {"System_", Number(1)}}});
  // The range covers all the account constants of E1; 9010, 9011 and 9016 to 9020 are extra
  // accounts without a constant.
  for (long long coaid = 9001; coaid <= 9020; ++coaid) {
    rows.push_back({"GLCOA", {{"COAID", Number(coaid)}, {"Code", Text("A" + std::to_string(coaid))},
                              {"EntityID", Text("E1")}, {"LongDesc", Text("Account")}}});
  }
  // Belongs to E2, so a journal line of E1 that lands on it can be told apart by the account's
  // entity.
  rows.push_back({"GLCOA", {{"COAID", Number(account::kOtherEntity)}, {"Code", Text("B8001")},
                            {"EntityID", Text("E2")}, {"LongDesc", Text("Account of E2")}}});
  // Periods 1 to 4 are January to April 2026. ClosingRateID 100 + p must match the second rate
  // period written below.
  for (int p = 1; p <= 4; ++p) {
    rows.push_back({"PXPeriod", {{"PeriodID", Number(p)}, {"Description", Text("2026-" + std::to_string(p))},
                                 {"StartDate", Text(DateIn(p, 1))},
                                 {"EndDate", Text(core::Date::LastDayOfMonth(2026, p).ToIso())},
                                 {"Year", Number(2026)}, {"Month", Number(p)},
                                 {"BeginningPeriod", Number(p == 1 ? 1 : 0)},
                                 {"ClosingRateID", Number(100 + p)}}});
    // Both rows get the same rate because the rate functions drop the hundreds: the euro stands at
    // 17520.5 in rate period 2 and in 102.
    for (int ratePeriod : {p, 100 + p}) {
      rows.push_back({"PXXRate", {{"XRPeriod", Number(ratePeriod)}, {"Ccy1", Text("IDR")},
                                  {"Ccy2", Text("USD")}, {"Rate", SqlValue::Real(DollarRate(ratePeriod).ToDouble())}}});
      rows.push_back({"PXXRate", {{"XRPeriod", Number(ratePeriod)}, {"Ccy1", Text("IDR")},
                                  {"Ccy2", Text("EUR")}, {"Rate", SqlValue::Real(EuroRate(ratePeriod).ToDouble())}}});
    }
  }
  for (const auto& [table, columns] : rows) {
    // The table's name is put in front because the rows go through one shared loop, and the
    // driver's message alone might not tell which of them failed.
    if (Status s = Insert(db, table, columns); !s) return Status::Failure(table + ": " + s.Message());
  }
  return Status::Ok();
}

Status AddDocument(server::Connection& db, const TestDocument& d) {
  // An explicit type allows a kind under another name, such as SYS with kind 1.
  std::string type = d.type.empty() ? TypeOf(d.kind) : d.type;
  // Taxable is derived, so net 111 with tax 11 stores 100. TrDate is the 10th of the period's
  // month; a period outside 1 to 12 takes January's date, while PeriodID keeps the odd number for
  // tests that want it.
  std::vector<Column> header = {
      {"SiteID", Text(d.site)},          {"Sys", Number(d.sys)},
      {"PeriodID", Number(d.period)},    {"EntityID", Text(d.entity)},
      {"XRPeriod", Number(d.ratePeriod)}, {"TrNo", Text(d.trNo)},
      {"TrDate", Text(DateIn(d.period < 1 || d.period > 12 ? 1 : d.period, 10))},
      {"TrType", Text(type)},            {"TransCode", Number(d.kind)},
      {"SuppID", Text(d.supplier)},      {"CurrencyID", Text(d.currency)},
      {"Taxable", Amount(d.net - d.tax)}, {"Tax", Amount(d.tax)},
      {"NetAmt", Amount(d.net)},         {"COAID", Number(d.coaid)},
      {"TaxCalc", Text("E")}};
  if (Status s = Insert(db, "RPTransHdr", header); !s) return s;
  long long lineNo = 0;
  for (const TestLine& line : d.lines) {
    // Lines count from 1 in the order given, and the tax rows below repeat the number to tie
    // themselves to their line.
    ++lineNo;
    // TaxAmt comes from line.tax, not from the sum of line.taxes; nothing here makes the two
    // agree.
    std::vector<Column> row = {{"SiteID", Text(d.site)},      {"Sys", Number(d.sys)},
                               {"LineNo", Number(lineNo)},    {"TransCode", Number(d.kind)},
                               {"ItemID", Text(line.item)},   {"PeriodID", Number(d.period)},
                               {"Taxable", Amount(line.net - line.tax)},
                               {"TaxAmt", Amount(line.tax)},  {"NetAmt", Amount(line.net)},
                               {"ShipmentTRNo", Text(line.fromReceiving ? "RCV-1" : "")}};
    if (Status s = Insert(db, "RPTransDtl", row); !s) return s;
    for (const auto& [typeID, amount] : line.taxes) {
      if (Status s = Insert(db, "RPTransTaxDtl",
                            {{"SiteID", Text(d.site)}, {"Sys", Number(d.sys)},
                             {"LineNo", Number(lineNo)}, {"TypeID", Text(typeID)},
                             {"TaxAmt", Amount(amount)}});
          !s)
        return s;
    }
  }
  // Cost centres hang on the document by site and Sys, not on a line, and their three amounts are
  // stored as given, without conversion.
  for (const TestCostCentre& cc : d.costCentres) {
    if (Status s = Insert(db, "RPTRCCDtl",
                          {{"SiteID", Text(d.site)}, {"Sys", Number(d.sys)},
                           {"CC_No", Number(cc.ccNo)}, {"CC_ID", Text(cc.ccID)},
                           {"Amount", Amount(cc.amount)}, {"Amount1", Amount(cc.amount1)},
                           {"Amount2", Amount(cc.amount2)}});
        !s)
      return s;
  }
  // The database moves the header's totals by each line written; the document keeps the
  // totals it declares (a test's header may disagree with its lines on purpose).
  std::string totals = "UPDATE " + db.QuoteIdentifier("RPTransHdr") + " SET " +
                       db.QuoteIdentifier("Taxable") + " = ?, " + db.QuoteIdentifier("Tax") +
                       " = ?, " + db.QuoteIdentifier("NetAmt") + " = ? WHERE " +
                       db.QuoteIdentifier("SiteID") + " = ? AND " + db.QuoteIdentifier("Sys") +
                       " = ?";
  // The values follow the marks: three totals, then the two key columns. This has to stay after
  // the last line insert: a header of 100 with one line of 100 would otherwise be left at 200.
  return db.Execute(totals, std::vector<SqlValue>{Amount(d.net - d.tax), Amount(d.tax),
                                                  Amount(d.net), Text(d.site), Number(d.sys)});
}

}  // namespace ledgertest
