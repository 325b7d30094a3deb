/*
 * Fills the cash side of the test books from one list of rows, and separately spells the query
 * that pays a run. The rows go in first, one insert each, and then a few updates adjust accounts
 * and an entity that must already be in the database. The first statement that fails ends the
 * writing, and its status goes back to the caller. Neither function starts a transaction itself,
 * so a caller who wants all or nothing opens one around the call.
 */
#include "tests/server/ledger/PaymentRunBooks.h"

#include <utility>
#include <vector>

#include "tests/server/ledger/LedgerBooks.h"

namespace ledgertest {

using server::SqlValue;

server::Status WritePaymentRunBooks(server::Connection& db) {
  auto text = [](const char* t) { return SqlValue::Text(t); };
  auto number = [](long long n) { return SqlValue::Integer(n); };
  // A vector of pairs and not a map, because CATrType comes several times and the inserts follow
  // the order of the list.
  std::vector<std::pair<std::string, std::vector<Column>>> rows = {
      {"RPTRType",
       {{"TrType", text("SPY")},
        {"Description", text("Payment run payments")},
        {"Numbering", text("2")},
        {"CL", number(5)},
        {"TransCode", number(12)},
        {"RP_", number(0)},
        {"System_", number(1)},
        {"EntityID", text("E1")}}},
      {"RPTrTypeUsers", {{"TrType", text("SPY")}, {"LoginID", text(kClerk)}}},
      {"CATrType",
       {{"TrType", text("CD1")},
        {"Description", text("Cash out")},
        {"DocType", text("2")},
        {"system_", number(0)},
        {"Numbering", text("2")},
        {"CL", number(5)},
        {"COAID", number(account::kCash)}}},
      {"CATrType",
       {{"TrType", text("BD1")},
        {"Description", text("Bank out")},
        {"DocType", text("4")},
        {"system_", number(0)},
        {"Numbering", text("2")},
        {"CL", number(5)},
        {"COAID", number(account::kBank)}}},
      {"CATrType",
       {{"TrType", text("CHK")},
        {"Description", text("Checks")},
        {"DocType", text("8")},
        {"system_", number(0)},
        {"Numbering", text("2")},
        {"CL", number(5)},
        {"COAID", number(account::kBank)}}},
      {"CACASHACCOUNTS",
       {{"COAID", number(account::kBank)},
        {"CB_", number(2)},
        {"BankID", text("BNK1")},
        {"BankDescription", text("Dollar account")}}},
      {"CABANKS", {{"BankID", text("BNK1")}, {"Description", text("First bank")}}},
      {"CAContraAccList",
       {{"ListID", text("RND")},
        {"Description", text("Rounding")},
        {"COAID", number(account::kRounding)},
        {"ConnType", number(0)},
        {"Blocked_", number(0)}}},
      {"CACHECKS", {{"ChkNo", text("USED1")}, {"COAID", number(account::kBank)}}},
      {"CA_CHECKBOOK",
       {{"COAID", number(account::kBank)}, {"CheckNo", text("CHQ001")}, {"Status", number(0)}}},
  };
  // Appended after the list above, so each user row is inserted after the type it names.
  for (const char* type : {"CD1", "BD1", "CHK"})
    rows.push_back({"CATRTypeUsers", {{"TrType", text(type)}, {"LoginID", text(kClerk)}}});
  // The third character of the code picks the currency: PS3 gets USD, PS1 and PS2 get IDR.
  for (const char* supplier : {"PS1", "PS2", "PS3"}) {
    rows.push_back({"APSupplier",
                    {{"SuppID", text(supplier)},
                     {"SuppName", text(supplier)},
                     {"CurrencyID", text(supplier[2] == '3' ? "USD" : "IDR")},
                     {"GL_GroupID", text("G1")}}});
  }
  for (const auto& [table, columns] : rows) {
    // One loop serves every table, so the table's name goes before the message to tell which
    // insert failed.
    if (server::Status s = Insert(db, table, columns); !s)
      return server::Status::Failure(table + ": " + s.Message());
  }
  // The account numbers are written out here and must stay equal to kCash, kBank and kRounding. An
  // UPDATE that matches no row is no error in SQL, so a mismatch would not show here.
  for (const char* update :
       {"UPDATE {GLCOA} SET {CurrencyID} = 'IDR', {FixedCcy} = 1 WHERE {COAID} = 9018",
        "UPDATE {GLCOA} SET {CurrencyID} = 'USD', {FixedCcy} = 1 WHERE {COAID} = 9019",
        "UPDATE {GLCOA} SET {SystemAcc_} = 9 WHERE {COAID} = 9020",
        "UPDATE {PXEntity} SET {RoundingAcc} = 9020 WHERE {EntityID} = 'E1'"}) {
    if (server::Status s = Execute(db, update); !s) return s;
  }
  return server::Status::Ok();
}

// The values go by position, in an order that differs from the fields of RunPayment: the date
// follows the cash type. The login is put in as given, so the caller pads it.
std::string PaidCollRunCall(const RunPayment& p, const std::string& login) {
  auto quoted = [](const std::string& t) { return "'" + t + "'"; };
  // Rounding, effective and amount go in bare, so they must be SQL values themselves: the default
  // effective gives null and not the text 'null', and a date there brings its own quotes.
  return "Select DBA.AP_PaidCollRun('S1'," + std::to_string(p.run) + ",'E1',2,'" + login + "'," +
         quoted(p.cashType) + "," + quoted(p.date) + "," + std::to_string(p.ratePeriod) + "," +
         std::to_string(p.kind) + "," + p.rounding + "," + quoted(p.roundingList) + "," +
         quoted(p.supplier) + "," + quoted(p.checkNo) + "," + quoted(p.bank) + "," +
         std::to_string(p.bankAccount) + "," + p.effective + "," + p.amount + "," +
         quoted(p.currency) + "," + quoted(p.returnNo) + "," + quoted(p.batch) + ")";
}

}  // namespace ledgertest
