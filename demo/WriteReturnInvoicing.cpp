// The purchase returns of the demo company: a receiving of the first entity's first rupiah
// supplier in the year's last month, invoiced by the invoicing process and posted; two
// inventory returns of it, approved: the first (one unit of its first line) made into an
// AP purchase return by the return invoicing, allocated to the invoice's instalment,
// approved and posted, the second (one unit of each line) still to invoice. The clerk
// approves the entity's purchase returns, so that a return made waits for its allocation.

#include <string>
#include <vector>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoItems.h"
#include "demo/DemoLedger.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace demo {
namespace {

using server::SqlValue;
using Values = std::vector<SqlValue>;

constexpr int kMonth = kPeriods;
// The days run in the order the steps need: goods received on the 12th, invoiced on the 14th, sent
// back on the 16th and the 18th. The 18th also dates the first return's AP document, its
// allocation and the approvals.
constexpr int kReceivedDay = 12, kInvoicedDay = 14, kFirstReturnDay = 16, kSecondReturnDay = 18;
// Ties together the rows of one invoicing run. The invoice run and the return run below share it,
// and the marking statement finds its rows by this number alone.
constexpr long long kSession = 9'000'001;
constexpr const char* kReceivingNo = "RCV/JKT/0103";
constexpr std::string_view kReturnApprovalSet = "RET";

struct ReturnedGoods {
  long long sys;
  const char* number;
  int day;
  int lines;  // the receiving's first lines sent back, one unit each
  bool posted;
};

// The first entry has to stay the return that gets invoiced: WriteReturnInvoicing allocates and
// posts kReturns[0] and lists returns by kFirstReturnDay. The keys follow the receiving's 110 and
// stay clear of 101 and 102, which WriteReceivingsToInvoice uses at the same site.
constexpr ReturnedGoods kReturns[] = {
    {111, "RET/JKT/0001", kFirstReturnDay, 1, true},
    {112, "RET/JKT/0002", kSecondReturnDay, 2, false},
};

// Line n of the receiving and of its returns takes entry n - 1, so no document may ask for more
// lines than there are entries here.
constexpr std::string_view kReceivedItems[] = {"SRV-CLEAN", "SRV-RICE"};

// The day must exist in the month, since the date is dereferenced unchecked. The routines and the
// approval update take their dates as this ISO text.
std::string DayOf(int day) {
  return core::Date::FromYmd(kYear, kMonth, day)->ToIso();
}

// An unknown code yields the first item instead of an error, so a misspelt code in kReceivedItems
// would show only as a wrong item on the line.
const DemoItem& ItemOf(std::string_view itemID) {
  for (const DemoItem& item : kItems) {
    if (item.itemID == itemID) return item;
  }
  return kItems[0];
}

// Writes a receiving (kind 1) or a return of it (kind 2), header first and then its lines. The
// kind sets the transaction code, the prefix of the manual reference, the quantity and whether the
// lines point back to the receiving. It stops at the first row that fails and leaves the rows
// already added.
server::Status WriteInventoryDocument(const DemoSupplier& supplier, long long sys,
                                      const std::string& number, int day, int kind, int lines,
                                      bool posted) {
  const DemoEntity& entity = kEntities[0];
  quarn::INTransHdr header;
  header.SiteID = entity.siteID;
  header.Sys = sys;
  header.PeriodID = kMonth;
  header.EntityID = entity.entityID;
  header.TrNo = number;
  // Gives DO-RCV/JKT/0103 for the receiving and RT-RET/JKT/0001 for the first return.
  // ApproveAndPost searches the AP documents by the bare number, without this prefix.
  header.TrManualRef = (kind == 1 ? "DO-" : "RT-") + number;
  header.TrDate = *core::Date::FromYmd(kYear, kMonth, day);
  header.Transcode = static_cast<core::SHORT>(kind);
  header.Approved = 1;
  header.Posted = posted ? 1 : 0;
  header.SuppID = supplier.suppID;
  header.TOP_ID = supplier.terms;
  header.CurrencyID = kHomeCurrency;
  header.TaxCalc = "E";
  if (server::Status s = AddRow("INTRANSHDR", header); !s) return s;
  for (int lineNo = 1; lineNo <= lines; ++lineNo) {
    const DemoItem& item = ItemOf(kReceivedItems[lineNo - 1]);
    quarn::INTransDtl line;
    line.SiteID = header.SiteID;
    line.Sys = sys;
    line.LineNo = lineNo;
    line.ItemID = item.itemID;
    line.LineType = "N";
    // The receiving took two units of each; a return sends one back.
    line.QT = core::Decimal(kind == 1 ? 2 : 1);
    line.UnitID = item.unitID;
    line.UnitPrice = core::Decimal(item.priceRupiah);
    // Two units on a receiving line give twice the item's price, one unit on a return line gives
    // the price itself.
    line.GrossAmt = line.QT.Value() * line.UnitPrice.Value();
    if (kind == 2) {
      line.ReceivingTrNo = kReceivingNo;
      line.ReceivingLineNo = lineNo;
    }
    if (server::Status s = AddRow("INTRANSDTL", line); !s) return s;
  }
  return server::Status::Ok();
}

// Keeps only whether the routine succeeded and drops what it returned. A failure carries the
// routine's name, which tells the several calls below apart.
server::Status Call(server::Connection& c, const char* routine, std::vector<SqlValue> arguments) {
  auto called = server::RoutineRegistry::Call(c, routine, arguments);
  if (!called) return server::Status::Failure(std::string("the demo's ") + routine + ": " +
                                              called.Error());
  return server::Status::Ok();
}

// The document the routine made under the inventory document's number, its approvals
// given; then posted.
server::Status ApproveAndPost(server::Connection& c, const std::string& manualRef, int kind) {
  // The transaction code narrows the search to an invoice (1) or a purchase return (2). The
  // query's column order matters: site and key are read by position further down.
  static const server::SqlText kMade(
      "SELECT {SiteID}, {Sys}, {TrNo} FROM {RPTransHdr} WHERE {TrManualRef} = ? AND "
      "{TransCode} = ?");
  auto made = c.Query(kMade.For(c), Values{SqlValue::Text(manualRef), SqlValue::Integer(kind)});
  if (!made) return server::Status::Failure(made.Error());
  // A routine can succeed without making a document, for instance when nothing was listed or
  // marked, so an empty result is a failure of its own.
  if (made->rows.empty())
    return server::Status::Failure("the demo made no document of " + manualRef);
  static const server::SqlText kApprove(
      "UPDATE {RPTrHdrApproval} SET {Approved} = 1, {ApprovedDate} = ? WHERE {SiteID} = ? AND "
      "{Sys} = ?");
  const server::SqlRow& row = made->rows[0];
  // No approver is named in the condition, so one update approves all the document's approval rows
  // at once. It has to run before the posting call.
  if (server::Status s =
          c.Execute(kApprove.For(c), Values{SqlValue::Text(DayOf(kSecondReturnDay)), row[0], row[1]});
      !s)
    return s;
  return Call(c, "RP_CreateGL_No",
              {row[0], row[1], SqlValue::Text(std::string(kAdministrator)),
               SqlValue::Text(std::string(kPostingBatch))});
}

}  // namespace

server::Status WriteReturnInvoicing() {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(0);
  // Ends only at a supplier in the home currency, so the demo's suppliers must include one. If
  // supplier 0 is foreign, the first pass reads it again and the next goes on to supplier 1.
  for (int number = 0; supplier.currencyID != kHomeCurrency; ++number)
    supplier = SupplierAt(number);
  if (server::Status s =
          WriteInventoryDocument(supplier, 110, kReceivingNo, kReceivedDay, 1, 2, true);
      !s)
    return s;
  // Both returns are written before either could be invoiced; the second is dated two days later
  // than the day the return run is given.
  for (const ReturnedGoods& r : kReturns) {
    if (server::Status s =
            WriteInventoryDocument(supplier, r.sys, r.number, r.day, 2, r.lines, r.posted);
        !s)
      return s;
  }
  // Has to be in place before the return is made below, or the return would not wait for the
  // clerk.
  if (server::Status s = WriteSingleApproverSet(kReturnApprovalSet, "Purchase returns: the clerk",
                                                kClerk, TypeCode("PR", entity));
      !s)
    return s;
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  // Refers to the connection db holds, so db must stay in scope until the last call.
  server::Connection& c = **db;
  SqlValue session = SqlValue::Integer(kSession);
  SqlValue site = SqlValue::Text(std::string(entity.siteID));
  SqlValue entityID = SqlValue::Text(std::string(entity.entityID));
  SqlValue supplierID = SqlValue::Text(supplier.suppID);
  SqlValue home = SqlValue::Text(std::string(kHomeCurrency));
  SqlValue login = SqlValue::Text(std::string(kAdministrator));
  SqlValue period = SqlValue::Integer(kMonth);
  static const server::SqlText kMark(
      "UPDATE {APInvoiceToProcess} SET {Selected} = 1 WHERE {SessionID} = ?");

  // The receiving invoiced by the older process on its own day, and posted.
  SqlValue received = SqlValue::Text(DayOf(kReceivedDay));
  if (server::Status s = Call(c, "APInvoiceToProcess",
                              {session, site, received, received, supplierID, SqlValue::Text("E"),
                               home, SqlValue::Integer(0), entityID, SqlValue::Integer(0)});
      !s)
    return s;
  // Marks every row listed under the session, without looking at the document. What gets invoiced
  // is therefore decided by the arguments of the listing call before it.
  if (server::Status s = c.Execute(kMark.For(c), Values{session}); !s) return s;
  SqlValue invoiced = SqlValue::Text(DayOf(kInvoicedDay));
  // Month and kPeriods + month are the same pair that WritePayment stores as XRPeriod and
  // XRPeriodTax.
  if (server::Status s = Call(c, "APCreateInvoiceToProcess",
                              {session, invoiced, SqlValue::Text(TypeCode("PI", entity)),
                               SqlValue::Integer(kMonth), SqlValue::Integer(kPeriods + kMonth),
                               entityID, period, site, login, SqlValue::Text("")});
      !s)
    return s;
  // The invoice comes first because the return's allocation below looks it up by number.
  if (server::Status s = ApproveAndPost(c, kReceivingNo, 1); !s) return s;

  // The first return made into an AP purchase return, allocated to the invoice's one
  // instalment for its whole amount, approved and posted.
  SqlValue returned = SqlValue::Text(DayOf(kFirstReturnDay));
  // The 16th fills both date arguments, while the second return is dated the 18th and is meant to
  // stay uninvoiced.
  if (server::Status s =
          Call(c, "APInvoiceToProcess_Ret", {session, site, returned, returned, supplierID,
                                             SqlValue::Text("E"), home, SqlValue::Integer(0),
                                             entityID});
      !s)
    return s;
  if (server::Status s = c.Execute(kMark.For(c), Values{session}); !s) return s;
  SqlValue billed = SqlValue::Text(DayOf(kSecondReturnDay));
  if (server::Status s = Call(c, "APCreateInvoiceToProcess_Ret",
                              {session, billed, SqlValue::Text(TypeCode("PR", entity)),
                               SqlValue::Integer(kMonth), entityID, period, site, login,
                               SqlValue::Integer(0), billed, SqlValue::Integer(1),
                               SqlValue::Text("")});
      !s)
    return s;
  // Here r is the return and i the invoice named in its FromInvoiceNo. The inner join gives no row
  // when the return names no invoice, which the check below reports.
  static const server::SqlText kToAllocate(
      "SELECT r.{TrNo}, r.{NetAmt}, i.{SiteID}, i.{Sys} FROM {RPTransHdr} r JOIN {RPTransHdr} i "
      "ON i.{TrNo} = r.{FromInvoiceNo} WHERE r.{TrManualRef} = ? AND r.{TransCode} = 2");
  auto toAllocate = c.Query(kToAllocate.For(c), Values{SqlValue::Text(kReturns[0].number)});
  if (!toAllocate) return server::Status::Failure(toAllocate.Error());
  if (toAllocate->rows.empty())
    return server::Status::Failure("the demo's purchase return names no invoice");
  const server::SqlRow& r = toAllocate->rows[0];
  // The return's number comes first, then the invoice's site and key, and last the return's net
  // amount, so the whole return is allocated.
  if (server::Status s = Call(c, "RP_QuickAllocation",
                              {SqlValue::Integer(0), SqlValue::Integer(0), r[0], r[2], r[3],
                               SqlValue::Integer(1), billed, billed, r[1]});
      !s)
    return s;
  // Comes last, since the return must be allocated while it still waits for approval.
  return ApproveAndPost(c, kReturns[0].number, 2);
}

}  // namespace demo
