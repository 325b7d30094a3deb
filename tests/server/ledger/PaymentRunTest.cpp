/*
 * Prepares the books for payment run tests, drives a run through its stages and reads the outcome
 * back as text. A test adds invoices with DueInvoice, then calls NewRun, Fill, Plan, Confirm and
 * PayRun in that order, since Plan changes lines that Fill has put in the run. The stages share
 * nothing in memory but the run's Sys; everything else passes through the database. Fill, Plan,
 * Confirm and PayRun go through server::PassThrough, while the reading helpers query db_ directly.
 */
#include "tests/server/ledger/PaymentRunTest.h"

#include <algorithm>
#include <map>

namespace ledgertest {

using server::SqlValue;

void PaymentRunTest::SetUp() {
  AllocationTest::SetUp();
  // A return inside the base SetUp does not end this one, so readiness is tested again before db_
  // is used.
  if (!Ready()) return;
  server::Status written = WritePaymentRunBooks(*db_);
  ASSERT_TRUE(written) << written.Message();
}

// One instalment, number 1, carries the whole net amount, and it is stored before the invoice is
// posted. With approved false, INV6 is stored as ":INV6" and Post is skipped. A failed ASSERT
// leaves only this helper, so a caller that must stop has to check HasFatalFailure.
void PaymentRunTest::DueInvoice(long long sys, const std::string& trNo, const std::string& supplier,
                                const std::string& currency, const Decimal& net,
                                const std::string& due, bool approved) {
  Add({.sys = sys, .trNo = approved ? trNo : ":" + trNo, .kind = 1, .supplier = supplier,
       .currency = currency, .net = net, .lines = {TestLine{"ITEM1", net}}});
  ASSERT_TRUE(Insert(*db_, "RPPmtSch",
                     {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(sys)},
                      {"No_", SqlValue::Integer(1)}, {"DueDate", SqlValue::Text(due)},
                      {"Amount", SqlValue::Number(net)}}));
  if (approved) {
    ASSERT_TRUE(Post(sys)) << trNo;
  }
}

long long PaymentRunTest::NewRun(const std::string& date, long long daysAhead) {
  // An empty table gives 1. The key is read first and inserted later, so create runs one after
  // another.
  long long sys = Value(*db_, "SELECT coalesce(max({Sys}), 0) + 1 FROM {APCollection}").AsInteger();
  server::Status s = Insert(*db_, "APCollection",
                            {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(sys)},
                             {"CollectionDate", SqlValue::Text(date)},
                             {"EntityID", SqlValue::Text("E1")},
                             {"DaysAhead", SqlValue::Integer(daysAhead)}});
  EXPECT_TRUE(s) << s.Message();
  return sys;
}

// The date is passed apart from the run's own, so a run made for a date other than the default
// needs that date here too. Refusals are returned, not asserted, because some tests expect them.
server::Status PaymentRunTest::Fill(long long run, const std::string& date) {
  return server::PassThrough::Execute("NoResultCall DBA.APCollectionSheet('" + date + "','S1'," +
                                      std::to_string(run) + ",'E1')");
}

// The amount goes into the statement unquoted, so it must be a plain number such as 1000000.
void PaymentRunTest::Plan(long long run, const std::string& invoice, int type,
                          const std::string& cashType, const std::string& amount) {
  server::Status s = server::PassThrough::Execute(
      "Update DBA.APCollectionDtl set Selected=1, Type_=" + std::to_string(type) + ", TRType='" +
      cashType + "', ListID='L1', Amount=" + amount + " where SiteID='S1' and Sys=" +
      std::to_string(run) + " and InvoiceNo='" + invoice + "'");
  ASSERT_TRUE(s) << s.Message();
}

server::Status PaymentRunTest::Confirm(long long run, int confirm) {
  return server::PassThrough::Execute("Update DBA.APCollection set Confirm = " +
                                      std::to_string(confirm) + " where SiteID = 'S1' and Sys = " +
                                      std::to_string(run));
}

// The first cell of the answer is the number of documents created: 2 when Cash pays PS1 and PS2.
// No member of the fixture object is used, so several threads may call this at once.
core::Result<long long> PaymentRunTest::PayRun(const Pay& p) {
  auto answer = server::PassThrough::Query(PaidCollRunCall(p, Login()));
  if (!answer) return core::Result<long long>::Failure(answer.Error());
  return core::Result<long long>(answer->rows[0][0].AsInteger());
}

// A failed query yields text starting with "error: ", which makes the caller's comparison fail and
// show the cause. No rows yield an empty string.
std::string PaymentRunTest::Rows(const std::string& sql, std::initializer_list<size_t> amounts) {
  auto rows = db_->QueryOnce(server::SqlText::Spell(*db_, sql));
  if (!rows) return "error: " + rows.Error();
  std::string text;
  for (const server::SqlRow& r : rows->rows) {
    text += text.empty() ? "" : ";";
    for (size_t c = 0; c < r.size(); ++c) {
      bool amount = std::find(amounts.begin(), amounts.end(), c) != amounts.end();
      text += (c ? "|" : "") + (amount ? r[c].AsDecimal().ToString(4)
                                       : std::string(core::Trim(r[c].AsText())));
    }
  }
  return text;
}

std::string PaymentRunTest::Lines(long long run) {
  auto rows = db_->QueryOnce(
      server::SqlText::Spell(*db_, "SELECT {InvoiceNo}, {SchNo}, {Amount}, {Selected} FROM "
                                   "{APCollectionDtl} WHERE {Sys} = ? ORDER BY {InvoiceNo}, {SchNo}"),
      std::vector<SqlValue>{SqlValue::Integer(run)});
  if (!rows) return "error: " + rows.Error();
  std::string text;
  for (const server::SqlRow& r : rows->rows) {
    text += (text.empty() ? "" : ";") + std::string(core::Trim(r[0].AsText())) + "/" +
            r[1].AsText() + " " + r[2].AsDecimal().ToString(2) + " " + r[3].AsText();
  }
  return text;
}

std::string PaymentRunTest::BrokenLedgerInvariants() {
  std::string broken;
  auto expectNone = [&](const char* what, const std::string& sql) {
    if (long long found = Count(sql); found != 0)
      broken += std::string(what) + ": " + std::to_string(found) + "\n";
  };
  expectNone("journals unbalanced in a home currency",
             "SELECT count(*) FROM (SELECT {JournalNo} FROM {GLTRDtl} GROUP BY {JournalNo} "
             "HAVING sum({Amount1}) <> 0 OR sum({Amount2}) <> 0) unbalanced");
  expectNone("document journals unbalanced in their currency",
             "SELECT count(*) FROM (SELECT l.{JournalNo} FROM {GLTRDtl} l JOIN {RPTransHdr} d ON "
             "d.{TrNo} = l.{JournalNo} GROUP BY l.{JournalNo} HAVING sum(l.{Amount}) <> 0) "
             "unbalanced");
  // The CASE gives 1 or 0, so this finds both a posted payment without a journal and an unposted
  // one that has a journal.
  expectNone("payments posted other than with their journal",
             "SELECT count(*) FROM {RPTransHdr} d WHERE d.{TransCode} = 12 AND d.{Posted} <> "
             "(CASE WHEN EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{JournalNo} = d.{TrNo}) THEN 1 "
             "ELSE 0 END)");
  std::map<std::string, Decimal> payable, booked;
  auto lines = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT l.{SuppID}, h.{PeriodID}, l.{Amount1} FROM {GLTRDtl} l JOIN {GLTRHdr} h ON "
            "h.{JournalNo} = l.{JournalNo} WHERE l.{Role} = 'AP'"));
  if (!lines) return broken + lines.Error();
  // Payables credits are negative in the journals, so subtracting turns an invoice's -100 into 100
  // owed, the sign used for the balances below. Both maps are keyed "supplier/period".
  for (const server::SqlRow& row : lines->rows)
    payable[std::string(core::Trim(row[0].AsText())) + "/" + row[1].AsText()] -= row[2].AsDecimal();
  auto balances = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT {SuppID}, {PeriodID}, {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, "
            "{CR_Adjust} FROM {APBalance}"));
  if (!balances) return broken + balances.Error();
  for (const server::SqlRow& row : balances->rows) {
    // Purchases of 500 with payments of 200 give 300. The value is set, not added, so this counts
    // on one balance row per supplier and period.
    booked[std::string(core::Trim(row[0].AsText())) + "/" + row[1].AsText()] =
        row[2].AsDecimal() - row[3].AsDecimal() - row[4].AsDecimal() - row[5].AsDecimal() +
        row[6].AsDecimal();
  }
  // Looking up a missing key adds a default entry, so journals without a balance row are compared
  // too.
  for (auto& [key, amount] : payable) {
    if (booked[key] != amount)
      broken += "balance of " + key + ": " + booked[key].ToString(4) + " booked, " +
                amount.ToString(4) + " in the journals\n";
  }
  // This pass catches balances that have no journal lines; a difference found above is reported
  // here again.
  for (auto& [key, amount] : booked) {
    if (payable[key] != amount)
      broken += "balance of " + key + ": " + amount.ToString(4) + " booked, " +
                payable[key].ToString(4) + " in the journals\n";
  }
  return broken;
}

}  // namespace ledgertest
