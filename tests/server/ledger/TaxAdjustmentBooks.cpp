/*
 * Fills the books with seven posted documents whose tax may be converted at another rate period
 * than the document, and with an unposted payer allocated to two of them. Documents are written
 * and committed first, then posted one by one through PassThrough, then the payer is committed and
 * allocated. That order is needed because the PassThrough calls are not handed the connection that
 * did the writing. The first failure ends the work, but what was committed before it stays.
 */
#include "tests/server/ledger/TaxAdjustmentBooks.h"

#include <string>
#include <utility>

#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/LedgerBooks.h"

namespace ledgertest {
namespace {

using server::SqlValue;
using server::Status;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

// The last field is stored as XRPeriodTax, apart from the document's own rate period, which keeps
// the default of TestDocument.
struct TaxedDocument {
  long long sys;
  const char* trNo;
  int kind;
  const char* currency;
  long long taxRatePeriod;
};

constexpr TaxedDocument kDocuments[] = {
    {1, "PI-ROSE", 1, "USD", 3},  {2, "PI-FELL", 1, "USD", 1}, {3, "PI-PAID1", 1, "USD", 3},
    {4, "PI-PAID2", 1, "USD", 3}, {5, "PR-RET", 2, "USD", 3},  {6, "PI-SAME", 1, "USD", 2},
    {7, "PI-HOME", 1, "IDR", 3},
};

Status WriteDocuments(server::Connection& db) {
  // Document types for kinds 11 and 32, each granted to the clerk as well.
  for (auto [type, kind] : {std::pair{"TCN", 11}, std::pair{"TDN", 32}}) {
    if (Status s = Insert(db, "RPTRType",
                          {{"TrType", SqlValue::Text(type)}, {"Description", SqlValue::Text(type)},
                           {"Numbering", SqlValue::Text("3")}, {"CL", SqlValue::Integer(4)},
                           {"TransCode", SqlValue::Integer(kind)}, {"RP_", SqlValue::Integer(0)},
                           {"System_", SqlValue::Integer(0)}});
        !s)
      return s;
    if (Status s = Insert(db, "RPTrTypeUsers",
                          {{"TrType", SqlValue::Text(type)}, {"LoginID", SqlValue::Text(kClerk)}});
        !s)
      return s;
  }
  for (const TaxedDocument& d : kDocuments) {
    // Dollar documents go to SUP2, the supplier and currency of the payer, since an allocation to
    // another supplier's or another currency's invoice is refused.
    bool dollars = std::string(d.currency) == "USD";
    TestDocument document{.sys = d.sys, .trNo = d.trNo, .kind = d.kind,
                          .supplier = dollars ? "SUP2" : "SUP1", .currency = d.currency,
                          .net = D("110"), .tax = D("10"),
                          .lines = {{"ITEM1", D("110"), D("10")}}};
    if (Status s = AddDocument(db, document); !s) return s;
    // These two columns are not among the values given to AddDocument, so they are set once the
    // row exists and before it is posted.
    if (Status s = Execute(db, "UPDATE {RPTransHdr} SET {XRPeriodTax} = ?, {TaxInvoiceDate} = "
                               "'2026-02-20' WHERE {Sys} = ?",
                           {SqlValue::Integer(d.taxRatePeriod), SqlValue::Integer(d.sys)});
        !s)
      return s;
    // Invoices get one instalment over the full 110, which the allocations refer to as number 1.
    // The kind 2 document gets none.
    if (d.kind == 1) {
      if (Status s = Insert(db, "RPPmtSch",
                            {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(d.sys)},
                             {"No_", SqlValue::Integer(1)},
                             {"DueDate", SqlValue::Text("2026-03-31")},
                             {"Amount", SqlValue::Number(D("110"))}});
          !s)
        return s;
    }
  }
  return Status::Ok();
}

// A failed write returns before Commit, so a half-written set of documents is not committed.
Status InOwnTransaction(server::Connection& db, Status (*write)(server::Connection&)) {
  server::Transaction transaction(db);
  if (!transaction.Started()) return transaction.Started();
  if (Status s = write(db); !s) return s;
  return transaction.Commit();
}

// The number is still a temporary one, which keeps the payer open for allocations. Its 20 covers
// exactly the two allocations of 10.
Status WritePayer(server::Connection& db) {
  return AddDocument(db, {.sys = 8, .trNo = ":S1-8", .kind = 12, .supplier = "SUP2",
                          .currency = "USD", .net = D("20")});
}

}  // namespace

Status WriteTaxAdjustmentBooks(server::Connection& db) {
  if (Status s = InOwnTransaction(db, &WriteDocuments); !s) return s;
  for (const TaxedDocument& d : kDocuments) {
    // The login is padded with spaces to 12 characters, so five letters get seven spaces. It must
    // not be longer than 12, as the unsigned subtraction would then wrap round to a huge length.
    Status posted = server::PassThrough::Execute("NoResultCall DBA.RP_CreateGL_No('S1'," +
                                                 std::to_string(d.sys) + ",'" + kClerk +
                                                 std::string(12 - std::string(kClerk).size(), ' ') +
                                                 "','" + kBatch + "')");
    if (!posted) return Status::Failure(std::string(d.trNo) + ": " + posted.Message());
  }
  if (Status s = InOwnTransaction(db, &WritePayer); !s) return s;
  // Both invoices have been posted by now and keep 110 - 10 = 100 open.
  for (long long invoice : {3, 4}) {
    Status allocated = server::PassThrough::Execute(
        "NoResultCall DBA.RP_QuickAllocation(0,0,':S1-8','S1'," + std::to_string(invoice) +
        ",1,'2026-02-10','2026-02-11',10)");
    if (!allocated) return allocated;
  }
  return Status::Ok();
}

}  // namespace ledgertest
