/*
 * Bills the inventory's receivings and purchase returns as documents of RPTransHdr, in two steps
 * that share the session's rows of APInvoiceToProcess. FillSession offers the unbilled documents
 * that fit the criteria, priced by ReadDocument but not locked. CreateInvoices takes the rows
 * marked as selected, reads those documents again under a lock, groups them by KeyOf and writes
 * one invoice or AP purchase return for each group. A document is stored under a temporary number,
 * then gets its lines, totals and approval rows, and its final number after those. No transaction
 * is begun or ended here, so a failure returns with the earlier writes still pending in the
 * caller's.
 */
#include "server/routines/invoicing/ReceivingInvoices.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "server/lines/LineComputation.h"
#include "server/routines/ClippedText.h"
#include "server/routines/LineTables.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::invoicing {
namespace {

using core::Decimal;

// Document kinds of INTransHdr the invoicing takes.
constexpr long long kReceiving = 1;
constexpr long long kPurchaseReturn = 2;
// Transaction codes of RPTransHdr. They share the numbers 1 and 2 with the INTransHdr kinds above
// but belong to another table, so the two pairs must not be swapped for each other.
constexpr long long kInvoiceKind = 1;
constexpr long long kReturnKind = 2;
constexpr size_t kDocumentNumberLength = 15;  // RPTransHdr.TrNo

long long Number(const SqlValue& value) {
  return value.IsNull() ? 0 : value.AsInteger();
}
std::string Clipped(const SqlValue& value) {
  return linetables::Clipped(value);
}

// A receiving or purchase return with its lines as the invoice will carry them: the lines
// of a return with their quantities (and so their amounts) turned negative. A purchase
// return that an AP purchase return bills keeps its quantities, and each line names the
// invoice that billed its receiving line ('' when none did).
struct Document {
  std::string site, trNo, supplier, currency, taxCalc, topID, projectID;
  long long sys = 0, kind = 0, topDays = 0;
  // Three parallel lists: plans[i] and invoices[i] belong to lines[i], so whatever adds or drops a
  // line must do the same in all three. WriteLines and ReturnedInvoice rely on it.
  std::vector<linetables::NewLine> lines;
  std::vector<std::vector<lines::TaxLinePlan>> plans;
  std::vector<std::string> invoices;
  // Sums over the lines as they are signed here, so a return set against an invoice normally has
  // negative totals and can simply be added to those of the receivings.
  Decimal taxable, tax, net;
};

// The purchase invoice line that billed a receiving's line: its invoice's number and the
// terms the line was billed on.
struct BilledLine {
  std::string invoiceNo;
  lines::LineAmounts terms;
  Decimal quantity;
};

// Looks the receiving line up among the lines of purchase invoices that are not void. When several
// invoices billed the line, the earliest by date, number and line is taken, which keeps the answer
// the same from run to run. An unbilled line gives an empty optional, not a failure.
core::Result<std::optional<BilledLine>> BilledLineOf(Connection& db, const std::string& receivingNo,
                                                     long long lineNo) {
  using R = core::Result<std::optional<BilledLine>>;
  static const SqlText kBilled(
      "SELECT h.{TrNo}, d.{UnitPrice}, d.{DISCPCT_}, d.{DiscPct}, d.{DISCPCT2}, d.{DISCPCT3}, "
      "d.{DISCPCT4}, d.{DISCPCT5}, d.{DiscAmt}, d.{QT} FROM {RPTransDtl} d JOIN {RPTransHdr} h ON "
      "h.{SiteID} = d.{SiteID} AND h.{Sys} = d.{Sys} WHERE h.{TransCode} = 1 AND "
      "coalesce(h.{Void_}, 0) = 0 AND d.{ShipmentTRNo} = ? AND d.{ShipmentLineNo} = ? ORDER BY "
      "h.{TrDate}, h.{TrNo}, d.{LineNo}");
  std::vector<SqlValue> key{SqlValue::Text(receivingNo), SqlValue::Integer(lineNo)};
  auto found = db.Query(kBilled.For(db), key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  const SqlRow& row = found->rows[0];
  BilledLine billed{.invoiceNo = Clipped(row[0]), .terms = {}, .quantity = linetables::Amount(row[9])};
  billed.terms.unitPrice = linetables::Amount(row[1]);
  billed.terms.discountByPercent = Number(row[2]) == 1;
  // The select puts the five percentages in columns 3 to 7 and DiscAmt in column 8. Its column
  // list, the loop's bound and the fixed indexes after it have to change together.
  for (size_t i = 0; i < lines::kDiscountPercents; ++i) {
    billed.terms.discountPercents[i] = linetables::Amount(row[3 + i]);
  }
  billed.terms.discountAmount = linetables::Amount(row[8]);
  return R(std::move(billed));
}

// The document's header (locked for the transaction when `locking`); nothing when it is
// gone, void or billed already.
core::Result<std::optional<Document>> ReadDocument(Connection& db, const std::string& site,
                                                   long long sys, bool locking, Making making) {
  using R = core::Result<std::optional<Document>>;
  // The InvoiceNo column decides whether the document is billed already: Complete fills it in when
  // an invoice or AP purchase return takes the document.
  static const SqlText kHeader(
      "SELECT h.{TrNo}, h.{SuppID}, h.{CurrencyID}, h.{TaxCalc}, h.{TOP_ID}, h.{ProjectID}, "
      "h.{Transcode}, coalesce(h.{InvoiceNo}, ''), h.{Void_} FROM {INTransHdr} h WHERE "
      "h.{SiteID} = ? AND h.{Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(site), SqlValue::Integer(sys)};
  // The lock clause is appended to the end of the statement. FillSession reads without it because
  // it merely offers documents; CreateInvoices asks for it so that no other session can bill the
  // same document before this transaction ends.
  auto header =
      db.Query(kHeader.For(db) + (locking ? db.RowLockClause(false) : std::string()), key);
  if (!header) return R::Failure(header.Error());
  if (header->rows.empty()) return R(std::nullopt);
  const SqlRow& h = header->rows[0];
  // An empty optional tells the caller to pass over the document, while a failure stops the whole
  // run. A document that was billed between the fill and the creation ends here.
  if (!Clipped(h[7]).empty() || Number(h[8]) != 0) return R(std::nullopt);
  Document d{.site = site,
             .trNo = Clipped(h[0]),
             .supplier = Clipped(h[1]),
             .currency = Clipped(h[2]),
             .taxCalc = Clipped(h[3]),
             .topID = Clipped(h[4]),
             .projectID = Clipped(h[5]),
             .sys = sys,
             .kind = Number(h[6]),
             .topDays = 0,
             .lines = {},
             .plans = {},
             .invoices = {},
             .taxable = {},
             .tax = {},
             .net = {}};
  static const SqlText kDays("SELECT {TOP_days} FROM {PXTopid} WHERE {TOP_ID} = ?");
  std::vector<SqlValue> terms{SqlValue::Text(d.topID)};
  auto days = db.Query(kDays.For(db), terms);
  if (!days) return R::Failure(days.Error());
  // Terms that PXTopid does not know leave topDays at 0, which makes the instalment fall due on
  // the invoice date itself.
  if (!days->rows.empty()) d.topDays = Number(days->rows[0][0]);

  // Takes lines of type 'N' and no others. The percentages sit in columns 6 to 10, DiscAmt in 11
  // and the receiving reference in 12 and 13, and the code below reads them by these positions.
  static const SqlText kLines(
      "SELECT {LineNo}, {ItemID}, {QT}, {UnitID}, {UnitPrice}, {DISCPCT_}, {DiscPct}, "
      "{DISCPCT2}, {DISCPCT3}, {DISCPCT4}, {DISCPCT5}, {DiscAmt}, {ReceivingTrNo}, "
      "{ReceivingLineNo} FROM {INTransDtl} WHERE "
      "{SiteID} = ? AND {Sys} = ? AND {LineType} = 'N' ORDER BY {LineNo}");
  auto read = db.Query(kLines.For(db), key);
  if (!read) return R::Failure(read.Error());
  // The header the arithmetic taxes the lines under: the receiving's calculation and
  // supplier; each line's group is its receiving line's.
  linetables::DocumentHeader taxedAs{.siteID = site,
                                     .sys = 0,
                                     .taxCalc = d.taxCalc,
                                     .suppID = d.supplier,
                                     .discountAmount = {},
                                     .locked = false};
  // Making::Returns means the purchase returns are billed by documents of their own. Otherwise
  // they reduce an invoice.
  bool billsReturn = making == Making::Returns;
  // A return of 5 units set against an invoice is carried as -5, so its amounts lower the
  // invoice's. Billed by its own AP purchase return it stays 5, since the document's kind already
  // says that it is a return.
  Decimal sign = d.kind == kPurchaseReturn && !billsReturn ? Decimal(-1) : Decimal(1);
  for (const SqlRow& row : read->rows) {
    // The line number and period are placeholders here. WriteLines sets both when the document is
    // written, because the number depends on the lines of the group that come before.
    linetables::NewLine line{.lineNo = 0,
                             .transCode = billsReturn ? kReturnKind : kInvoiceKind,
                             .periodID = 0,
                             .itemID = Clipped(row[1]),
                             .projectID = d.projectID,
                             .unitID = Clipped(row[3]),
                             .description = {},
                             .orderNo = {},
                             .orderLineNo = 0,
                             .shipmentTrNo = d.trNo,
                             .shipmentLineNo = Number(row[0]),
                             .amounts = {}};
    // A reference into line, so what the computation below writes to a is what gets stored with
    // the line.
    lines::LineAmounts& a = line.amounts;
    // A receiving counts in the line's unit only: the invoice prices it by that quantity.
    a.qt = linetables::Amount(row[2]) * sign;
    a.qty = a.qt;
    a.unitPrice = linetables::Amount(row[4]);
    a.discountByPercent = Number(row[5]) == 1;
    // Percentages carry no sign of their own, as they apply to an amount whose sign follows the
    // quantity.
    for (size_t i = 0; i < lines::kDiscountPercents; ++i) {
      a.discountPercents[i] = linetables::Amount(row[6 + i]);
    }
    // An amount discount has to follow the sign of the quantity. With a quantity of -5 and a
    // discount left at +10, the discount would enlarge the credit where it should reduce it.
    a.discountAmount = linetables::Amount(row[11]) * sign;
    // Tells TaxContextOf which receiving line to take the tax group from. It starts as this
    // document's own line and is redirected below for a return whose receiving line was billed.
    linetables::StoredLine stored{.lineNo = line.shipmentLineNo,
                                  .itemID = line.itemID,
                                  .shipmentTrNo = d.trNo,
                                  .shipmentLineNo = line.shipmentLineNo,
                                  .amounts = {}};
    std::string invoiceNo;
    if (billsReturn) {
      // Goods sent back are credited as they were billed: the invoice line's price and
      // discounts (an amount discount in proportion to the quantity) and the tax group
      // of the receiving line it billed.
      std::string receivingNo = Clipped(row[12]);
      long long receivingLine = Number(row[13]);
      auto billed = BilledLineOf(db, receivingNo, receivingLine);
      if (!billed) return R::Failure(billed.Error());
      // A return line whose receiving line was not billed keeps the price and discounts of the
      // return itself, and its empty invoice number later keeps ReturnedInvoice from naming an
      // invoice for the document.
      if (*billed) {
        const BilledLine& b = **billed;
        invoiceNo = b.invoiceNo;
        a.unitPrice = b.terms.unitPrice;
        a.discountByPercent = b.terms.discountByPercent;
        a.discountPercents = b.terms.discountPercents;
        // If 10 units were billed with a discount of 30, returning 4 gives 30 * 4 / 10 = 12,
        // rounded to 4 decimals. Multiplying before dividing keeps the rounding to one place, and
        // a billed quantity of 0 gives no discount because there is nothing to divide by.
        a.discountAmount = b.quantity.IsZero()
                               ? Decimal()
                               : (b.terms.discountAmount * a.qt / b.quantity).Round(4);
        stored.shipmentTrNo = receivingNo;
        stored.shipmentLineNo = receivingLine;
      }
    }
    // Must come after the block above, since that may have pointed stored at the original
    // receiving line.
    auto context = linetables::TaxContextOf(db, taxedAs, stored);
    if (!context) return R::Failure(context.Error());
    // The receiving's terms stand as agreed: a refused percentage is not the invoice's
    // to tell.
    lines::LineOutcome outcome =
        a.discountByPercent ? lines::ComputeByPercent(a, {}, *context, lines::Refusals::Silent)
                            : lines::ComputeByAmount(a, {}, *context);
    // The amounts are added up before the line is moved into the list, because a refers into the
    // line that is moved.
    d.taxable += a.taxable;
    d.tax += a.tax;
    d.net += a.net;
    d.lines.push_back(std::move(line));
    d.plans.push_back(std::move(outcome.plan));
    d.invoices.push_back(std::move(invoiceNo));
  }
  return R(std::move(d));
}

}  // namespace

// Rebuilds the session's offer and returns how many documents it added. The amounts are computed
// by the same ReadDocument that CreateInvoices uses, so the offer shows what the invoice lines
// would come to as long as the data does not change in between.
core::Result<long long> FillSession(Connection& db, const FillCriteria& c) {
  using R = core::Result<long long>;
  // Rows numbered '0' survive the refill, and CreateInvoices leaves them out by the same
  // condition.
  static const SqlText kClear(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {TrNo} <> '0'");
  std::vector<SqlValue> session{SqlValue::Integer(c.session)};
  if (Status s = db.Execute(kClear.For(db), session); !s) return R::Failure(s.Message());
  // The paired conditions are switches. The project flag chooses between documents with a project
  // and documents without one, never both. The order and tax calculation flags turn their
  // comparison off at 0, so that an absent criterion lets every value through.
  static const SqlText kOffered(
      "SELECT h.{SiteID}, h.{Sys} FROM {INTransHdr} h WHERE h.{Approved} = 1 AND h.{Void_} = 0 "
      "AND coalesce(h.{InvoiceNo}, '') = '' AND h.{SuppID} = ? AND h.{CurrencyID} = ? AND "
      "h.{EntityID} = ? AND h.{SiteID} BETWEEN ? AND ? AND h.{TrDate} BETWEEN ? AND ? AND "
      "h.{Transcode} IN (?, ?) AND ((? = 1 AND coalesce(h.{ProjectID}, '') <> '') OR (? = 0 AND "
      "coalesce(h.{ProjectID}, '') = '')) AND (? = 0 OR h.{OrderNo} = ?) AND (? = 0 OR "
      "h.{TaxCalc} = ?) ORDER BY h.{TrNo}, h.{SiteID}, h.{Sys}");
  long long project = c.useProject ? 1 : 0;
  bool returnsOnly = c.making == Making::Returns;
  // Values are bound by position and must follow the placeholders exactly. The two Transcode
  // values are 2, 2 when making returns, 1, 2 for invoices with returns, and 1, 1 for invoices
  // alone, which lets one statement serve the three cases.
  std::vector<SqlValue> criteria{SqlValue::Text(c.supplier),
                                 SqlValue::Text(c.currency),
                                 SqlValue::Text(c.entity),
                                 SqlValue::Text(c.site1),
                                 SqlValue::Text(c.site2),
                                 SqlValue::Text(c.date1),
                                 SqlValue::Text(c.date2),
                                 SqlValue::Integer(returnsOnly ? kPurchaseReturn : kReceiving),
                                 SqlValue::Integer(returnsOnly || c.withReturns ? kPurchaseReturn
                                                                                : kReceiving),
                                 SqlValue::Integer(project),
                                 SqlValue::Integer(project),
                                 SqlValue::Integer(c.orderNo ? 1 : 0),
                                 SqlValue::Text(c.orderNo.value_or("")),
                                 SqlValue::Integer(c.taxCalc ? 1 : 0),
                                 SqlValue::Text(c.taxCalc.value_or(""))};
  auto offered = db.Query(kOffered.For(db), criteria);
  if (!offered) return R::Failure(offered.Error());
  // Rows start with Selected at 0, and CreateInvoices takes rows at 1, so nothing is billed until
  // the selection has been made between the two calls.
  static const SqlText kInsert(
      "INSERT INTO {APInvoiceToProcess} ({SessionID}, {SiteID}, {Sys}, {TrNo}, {SuppID}, "
      "{taxable}, {tax}, {netamt}, {currentyid}, {TOP_days}, {Taxcalc}, {TOP_ID}, {ProjectID}, "
      "{Transcode}, {Selected}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
  long long added = 0;
  for (const SqlRow& row : offered->rows) {
    auto document = ReadDocument(db, Clipped(row[0]), Number(row[1]), false, c.making);
    if (!document) return R::Failure(document.Error());
    // A document billed, voided or removed since the query above is left out and not counted.
    if (!*document) continue;
    const Document& d = **document;
    std::vector<SqlValue> values{
        SqlValue::Integer(c.session), SqlValue::Text(d.site),     SqlValue::Integer(d.sys),
        SqlValue::Text(d.trNo),       SqlValue::Text(d.supplier), SqlValue::Number(d.taxable),
        SqlValue::Number(d.tax),      SqlValue::Number(d.net),    SqlValue::Text(d.currency),
        SqlValue::Integer(d.topDays), SqlValue::Text(d.taxCalc),  SqlValue::Text(d.topID),
        SqlValue::Text(d.projectID),  SqlValue::Integer(d.kind)};
    if (Status s = db.Execute(kInsert.For(db), values); !s) return R::Failure(s.Message());
    ++added;
  }
  return R(added);
}

namespace {

// The documents of one invoice: its receivings first, then the returns set against it;
// of one AP purchase return, the inventory's returns it bills.
struct Group {
  std::vector<Document> documents, returns;
};

using GroupKey = std::tuple<std::string, std::string, std::string, std::string, std::string,
                            long long, std::string, long long>;

// Two documents share an invoice when these eight values are equal. Without byTerms the terms are
// blanked, so documents with terms of 30 and of 60 days fall together and the header takes those
// of the first. With perRow the site and Sys make a group of each document, so a purchase return
// then has no receiving beside it to be set against.
GroupKey KeyOf(const Document& d, const Creation& c) {
  return {d.supplier,
          d.taxCalc,
          d.currency,
          d.projectID,
          c.byTerms ? d.topID : std::string(),
          c.byTerms ? d.topDays : 0,
          c.perRow ? d.site : std::string(),
          c.perRow ? d.sys : 0};
}

// Every calculation other than "N" counts as bearing tax, an empty one included. The tax
// calculation is part of the group key, so asking the first document of a group answers for the
// whole group.
bool BearsTax(const Document& d) {
  return d.taxCalc != "N";
}

// Records why a return was left off the invoices. The insert is skipped when the session already
// has a row for this document, so trying the same return again keeps the first reason and adds no
// duplicate.
Status FailReturn(Connection& db, const Creation& c, const Document& d, const std::string& why) {
  static const SqlText kFailed(
      "INSERT INTO {TempInvRetFail} ({SessionID}, {Modul_}, {SiteID}, {Sys}, {TrNo}, {Reason}) "
      "SELECT ?, 'AP', ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM {TempInvRetFail} WHERE "
      "{SessionID} = ? AND {Modul_} = 'AP' AND {SiteID} = ? AND {Sys} = ?)");
  std::vector<SqlValue> values{SqlValue::Integer(c.session), SqlValue::Text(d.site),
                               SqlValue::Integer(d.sys),     SqlValue::Text(d.trNo),
                               SqlValue::Text(why),          SqlValue::Integer(c.session),
                               SqlValue::Text(d.site),       SqlValue::Integer(d.sys)};
  return db.Execute(kFailed.For(db), values);
}

// Gives the typed number when there is one, otherwise the next number for the type and period. A
// typed number is refused when it is used at any site, as the query does not filter by site, or
// when it is longer than the column holds.
core::Result<std::string> InvoiceNumber(Connection& db, const Creation& c) {
  using R = core::Result<std::string>;
  if (c.manualNumber.empty()) return tax::NextDocumentNumber(db, c.type, c.period);
  static const SqlText kUsed("SELECT 1 FROM {RPTransHdr} WHERE {TrNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(c.manualNumber)};
  auto used = db.Query(kUsed.For(db), number);
  if (!used) return R::Failure(used.Error());
  if (!used->rows.empty())
    return R::Failure("Transaction No " + c.manualNumber + " already exists");
  if (c.manualNumber.size() > kDocumentNumberLength)
    return R::Failure("Transaction No " + c.manualNumber + " is too long");
  return R(c.manualNumber);
}

// The order's open advances of the supplier, oldest first: the approved advance lines
// (TrNo, LineNo) with what they still hold, and the advance item of the first.
struct OpenAdvance {
  std::string trNo;
  long long lineNo = 0;
  Decimal open;
  std::string itemID;
};

core::Result<std::vector<OpenAdvance>> OpenAdvances(Connection& db, const std::string& orderNo,
                                                    const std::string& supplier) {
  using R = core::Result<std::vector<OpenAdvance>>;
  // The order of the rows matters: DeductAdvances uses the advances up in this sequence and takes
  // the item of its deduction line from the first.
  static const SqlText kOpen(
      "SELECT {TRNo}, {LineNo}, {Discrepancy}, {ItemID} FROM {vAPAdvance} WHERE {OrderNo} = ? AND "
      "{SuppID} = ? AND {NetAmt} > 0 AND {Discrepancy} > 0 AND {Approved} = 1 ORDER BY {TRDate}, "
      "{TRNo}, {LineNo}");
  std::vector<SqlValue> key{SqlValue::Text(orderNo), SqlValue::Text(supplier)};
  auto found = db.Query(kOpen.For(db), key);
  if (!found) return R::Failure(found.Error());
  std::vector<OpenAdvance> advances;
  for (const SqlRow& row : found->rows) {
    advances.push_back(
        {Clipped(row[0]), Number(row[1]), linetables::Amount(row[2]), Clipped(row[3])});
  }
  return R(std::move(advances));
}

// The line that takes the order's open advances, up to the invoice's taxable amount, with
// the advance allocations of what it takes; nothing when no advance is open.
Status DeductAdvances(Connection& db, const Creation& c, const linetables::DocumentHeader& invoice,
                      const Group& group, long long lineNo) {
  // The caller must have checked that advanceOrder is set. The group must hold at least one
  // receiving, which CreateInvoices ensures by dropping groups without any.
  auto advances = OpenAdvances(db, *c.advanceOrder, group.documents.front().supplier);
  if (!advances) return Status::Failure(advances.Error());
  Decimal open, taxable;
  for (const OpenAdvance& a : *advances) open += a.open;
  // Returns carry negative taxable amounts, so this is the taxable amount after returns and the
  // deduction cannot eat into what they already took off.
  for (const auto* part : {&group.documents, &group.returns}) {
    for (const Document& d : *part) taxable += d.taxable;
  }
  // With advances of 300 and 500 open and a taxable amount of 600, 600 is deducted. With a taxable
  // amount of 1000 it would be 800, all that is open.
  Decimal deducted = std::min(open, taxable);
  // Also covers an empty list of advances, whose sum is 0, so front() below is not reached without
  // an element.
  if (deducted <= Decimal()) return Status::Ok();
  linetables::NewLine line{.lineNo = lineNo,
                           .transCode = kInvoiceKind,
                           .periodID = c.period,
                           .itemID = advances->front().itemID,
                           .projectID = group.documents.front().projectID,
                           .unitID = {},
                           .description = "Advance of order " + *c.advanceOrder,
                           .orderNo = *c.advanceOrder,
                           .orderLineNo = 0,
                           .shipmentTrNo = {},
                           .shipmentLineNo = 0,
                           .amounts = {}};
  // The deduction is written as a quantity of -1 at a positive price, which makes the line's
  // amount negative while the unit price shows the sum deducted.
  line.amounts.qt = Decimal(-1);
  line.amounts.qty = Decimal(-1);
  line.amounts.unitPrice = deducted;
  // The line has no shipment behind it, so its tax context is looked up with an empty receiving
  // reference and the advance's item.
  linetables::StoredLine stored{.lineNo = lineNo,
                                .itemID = line.itemID,
                                .shipmentTrNo = {},
                                .shipmentLineNo = 0,
                                .amounts = {}};
  auto context = linetables::TaxContextOf(db, invoice, stored);
  if (!context) return Status::Failure(context.Error());
  lines::LineOutcome outcome = lines::ComputeByAmount(line.amounts, {}, *context);
  // The line is inserted after the computation has filled in its amounts and before its tax lines,
  // which refer to it by line number.
  if (Status s = linetables::InsertLine(db, invoice, line); !s) return s;
  if (Status s = linetables::WriteTaxPlan(db, invoice, lineNo, outcome.plan); !s) return s;
  // The allocations take what the line takes of the advances' taxable amounts.
  Decimal left = -line.amounts.taxable;
  static const SqlText kAllocation(
      "INSERT INTO {RPAdvAllocation} ({SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, {Amount}, "
      "{JournalNo}, {DateAllocated}, {FromMovt}, {Booked}, {BookedPeriodID}, {AdvHome1}, "
      "{InvHome1}, {AdvHome2}, {InvHome2}) VALUES (?, ?, ?, ?, ?, ?, '', ?, 0, 0, 0, 0, 0, 0, 0)");
  // Uses the advances up in order. If 600 is to be allocated over advances of 300 and 500, the
  // first gives 300 and the second the remaining 300. The loop ends as soon as nothing is left, so
  // advances that are not needed get no row.
  for (const OpenAdvance& a : *advances) {
    if (left <= Decimal()) break;
    Decimal taken = std::min(a.open, left);
    std::vector<SqlValue> values{SqlValue::Text(invoice.siteID), SqlValue::Integer(invoice.sys),
                                 SqlValue::Integer(lineNo),      SqlValue::Text(a.trNo),
                                 SqlValue::Integer(a.lineNo),    SqlValue::Number(taken),
                                 SqlValue::Text(c.date)};
    if (Status s = db.Execute(kAllocation.For(db), values); !s) return s;
    left -= taken;
  }
  return Status::Ok();
}

// A document of the group stored under a temporary number until its lines and approval
// chain are written (a document with its final number and no chain counts as approved).
struct StoredDocument {
  // The header as read back just after the insert, still with the temporary number and zero
  // totals. Current totals have to come from StoredTotals.
  linetables::DocumentHeader header;
  SqlValue sys;
  // The final number, which Complete writes to the header in place of the temporary one.
  std::string number;
};

core::Result<StoredDocument> StoreHeader(Connection& db, const Creation& c, const Group& group,
                                         long long kind, long long taxRatePeriod,
                                         const TaxInvoice& t, const std::string& taxAddressee) {
  using R = core::Result<StoredDocument>;
  // Supplier, tax calculation, currency and project are part of the group key, so the first
  // document speaks for the group. Its terms do so too when grouping by terms; otherwise they are
  // simply the first's.
  const Document& first = group.documents.front();
  auto number = InvoiceNumber(db, c);
  if (!number) return R::Failure(number.Error());
  // The colon marks the number as temporary, and cutting the rest to 14 characters keeps it within
  // the column's 15: ABC123456789012 becomes :ABC12345678901. The untouched final number stays in
  // number.
  std::string stored = ":" + number->substr(0, kDocumentNumberLength - 1);
  auto optionalDate = [](const std::optional<std::string>& date) {
    return date ? SqlValue::Text(*date) : SqlValue::Null();
  };
  // Sys is the site's highest plus one. The aggregate returns one row even when the site has no
  // documents yet, so the insert still happens and starts at 1. The three amounts start at 0 and
  // are read again once the lines are in.
  static const SqlText kHeader(
      "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, "
      "{XRPeriodTax}, {TrNo}, {TrManualRef}, {TrDate}, {TrType}, {TransCode}, {SuppID}, "
      "{TOP_days}, {TaxCalc}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, {Added_by}, {TOP_ID}, "
      "{ProjectID}, {TaxInvoiceNo}, {TaxInvoiceDate}, {TaxSubmitDate}, {TAXDEDUCTIONSLIP}, "
      "{DEDUCTIONSLIPDATE}, {SUPPTAXTO}, {OrderNo}) SELECT ?, coalesce(max({Sys}), 0) + 1, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM {RPTransHdr} "
      "WHERE {SiteID} = ?");
  // The site is bound twice, first as the column's value and last for the WHERE clause that finds
  // the highest Sys. The number of the group's first document goes in as the manual reference.
  std::vector<SqlValue> header{SqlValue::Text(c.site),
                               SqlValue::Integer(c.period),
                               SqlValue::Text(c.entity),
                               SqlValue::Integer(c.ratePeriod),
                               SqlValue::Integer(taxRatePeriod),
                               SqlValue::Text(stored),
                               SqlValue::Text(first.trNo),
                               SqlValue::Text(c.date),
                               SqlValue::Text(c.type),
                               SqlValue::Integer(kind),
                               SqlValue::Text(first.supplier),
                               SqlValue::Integer(first.topDays),
                               SqlValue::Text(first.taxCalc),
                               SqlValue::Text(first.currency),
                               SqlValue::Text(c.login),
                               SqlValue::Text(first.topID),
                               SqlValue::Text(first.projectID),
                               SqlValue::Text(t.number),
                               t.date.empty() ? SqlValue::Null() : SqlValue::Text(t.date),
                               optionalDate(t.submitDate),
                               SqlValue::Text(t.deductionSlip),
                               optionalDate(t.slipDate),
                               SqlValue::Text(taxAddressee),
                               SqlValue::Text(c.advanceOrder.value_or("")),
                               SqlValue::Text(c.site)};
  if (Status s = db.Execute(kHeader.For(db), header); !s) return R::Failure(s.Message());
  // The insert works out Sys inside the database, so it is fetched back through the temporary
  // number, which must therefore be unique within the site at this point.
  static const SqlText kSys("SELECT {Sys} FROM {RPTransHdr} WHERE {SiteID} = ? AND {TrNo} = ?");
  std::vector<SqlValue> temporary{SqlValue::Text(c.site), SqlValue::Text(stored)};
  auto sys = db.Query(kSys.For(db), temporary);
  if (!sys) return R::Failure(sys.Error());
  if (sys->rows.empty()) return R::Failure("the document " + *number + " was not stored");
  auto document = linetables::ReadHeader(db, c.site, Number(sys->rows[0][0]));
  if (!document) return R::Failure(document.Error());
  return R(StoredDocument{std::move(*document), sys->rows[0][0], *number});
}

// The group's lines, from line 1, each with its tax lines; the number of the last.
core::Result<long long> WriteLines(Connection& db, const Creation& c, const Group& group,
                                   const StoredDocument& document) {
  using R = core::Result<long long>;
  long long lineNo = 0;
  // Receivings go before returns, and the numbering runs on across both: three receiving lines and
  // two return lines become 1 to 5, and 5 is returned so that a deduction line can follow as 6.
  for (const auto* part : {&group.documents, &group.returns}) {
    for (const Document& d : *part) {
      for (size_t i = 0; i < d.lines.size(); ++i) {
        // Works on a copy because the group is constant; the document's own line keeps its
        // placeholder number and period.
        linetables::NewLine line = d.lines[i];
        line.lineNo = ++lineNo;
        line.periodID = c.period;
        if (Status s = linetables::InsertLine(db, document.header, line); !s)
          return R::Failure(s.Message());
        if (Status s = linetables::WriteTaxPlan(db, document.header, line.lineNo, d.plans[i]); !s)
          return R::Failure(s.Message());
      }
    }
  }
  return R(lineNo);
}

// The document's amount (NetAmt, Tax) as its lines left it.
core::Result<std::pair<Decimal, Decimal>> StoredTotals(Connection& db,
                                                       const StoredDocument& document) {
  using R = core::Result<std::pair<Decimal, Decimal>>;
  // Reads the header again instead of using document.header, which was read before there were
  // lines. Call it once the lines are written, the advance deduction included, or the totals are
  // too low or too high.
  static const SqlText kTotal(
      "SELECT {NetAmt}, {Tax} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(document.header.siteID), document.sys};
  auto total = db.Query(kTotal.For(db), key);
  if (!total) return R::Failure(total.Error());
  return R(std::pair{linetables::Amount(total->rows[0][0]), linetables::Amount(total->rows[0][1])});
}

// The approval rows at the amount, the final number, and the documents billed marked and
// their rows of the session deleted.
Status Complete(Connection& db, const Creation& c, const Group& group,
                const StoredDocument& document, const Decimal& approvalAmount) {
  // Runs while the header still has its temporary number. Giving the final number first would
  // leave a moment in which the document has no approval chain and counts as approved.
  std::vector<SqlValue> approval{SqlValue::Text(c.site), document.sys, SqlValue::Text(c.type),
                                 SqlValue::Number(approvalAmount)};
  auto built = RoutineRegistry::Call(db, "RPCreate_RPTransHdr_Approval", approval);
  if (!built) return Status::Failure(built.Error());
  static const SqlText kNumber(
      "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> numbered{SqlValue::Text(document.number), SqlValue::Text(c.site),
                                 document.sys};
  if (Status s = db.Execute(kNumber.For(db), numbered); !s) return s;

  // Setting InvoiceNo is what takes the inventory document out of later fills and creations. It is
  // done for the returns set against the invoice as well, since their lines are on it too.
  static const SqlText kBilled(
      "UPDATE {INTransHdr} SET {InvoiceNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  static const SqlText kUsed(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {SiteID} = ? AND {Sys} = ?");
  for (const auto* part : {&group.documents, &group.returns}) {
    for (const Document& d : *part) {
      std::vector<SqlValue> billed{SqlValue::Text(document.number), SqlValue::Text(d.site),
                                   SqlValue::Integer(d.sys)};
      if (Status s = db.Execute(kBilled.For(db), billed); !s) return s;
      std::vector<SqlValue> row{SqlValue::Integer(c.session), SqlValue::Text(d.site),
                                SqlValue::Integer(d.sys)};
      if (Status s = db.Execute(kUsed.For(db), row); !s) return s;
    }
  }
  return Status::Ok();
}

// One invoice of the group: header, lines with their tax lines (the header's totals
// follow them), one instalment, the number, the approval rows, the documents billed.
Status WriteInvoice(Connection& db, const Creation& c, const Group& group, bool takesTaxInvoice) {
  const Document& first = group.documents.front();
  // Stands in when there is no tax invoice to use. It has to live as long as t, which is a
  // reference and may be bound to it.
  const TaxInvoice none;
  const TaxInvoice& t = takesTaxInvoice && c.taxInvoice ? *c.taxInvoice : none;
  auto document = StoreHeader(db, c, group, kInvoiceKind, c.taxRatePeriod, t,
                              BearsTax(first) ? c.taxAddressee : std::string());
  if (!document) return Status::Failure(document.Error());
  auto lastLine = WriteLines(db, c, group, *document);
  if (!lastLine) return Status::Failure(lastLine.Error());
  // The deduction needs the last line number, so it follows the lines, and it changes the
  // invoice's amount, so it comes before the totals are read for the instalment and the approval.
  if (c.advanceOrder) {
    if (Status s = DeductAdvances(db, c, document->header, group, *lastLine + 1); !s) return s;
  }
  auto totals = StoredTotals(db, *document);
  if (!totals) return Status::Failure(totals.Error());
  Decimal net = totals->first;
  auto invoiceDate = core::Date::FromIso(c.date);
  if (!invoiceDate) return Status::Failure("'" + c.date + "' is not an invoice date");
  static const SqlText kInstalment(
      "INSERT INTO {RPPmtSch} ({SiteID}, {Sys}, {No_}, {DueDate}, {Amount}) VALUES (?, ?, 1, ?, "
      "?)");
  // One instalment for the full net amount. With topDays at 30 it falls due 30 days after the
  // invoice date.
  std::vector<SqlValue> instalment{
      SqlValue::Text(c.site), document->sys,
      SqlValue::Text((*invoiceDate + static_cast<int>(first.topDays)).ToIso()),
      SqlValue::Number(net)};
  if (Status s = db.Execute(kInstalment.For(db), instalment); !s) return s;
  // The approval amount of an invoice is its net amount in the document's own currency, unlike
  // that of a return, which WriteReturn converts first.
  return Complete(db, c, group, *document, net);
}

// The invoice every line of the return was billed by, when one invoice billed them all and
// it may be returned against: a purchase invoice of the return's site, entity, supplier,
// tax calculation and currency that is not void, whose tax not yet returned covers the
// return's tax. Empty otherwise.
core::Result<std::string> ReturnedInvoice(Connection& db, const Creation& c, const Group& group,
                                          const Decimal& tax) {
  using R = core::Result<std::string>;
  std::string invoiceNo;
  for (const Document& d : group.documents) {
    for (const std::string& billedBy : d.invoices) {
      // One line without an invoice, or two lines billed by different invoices, is enough to leave
      // the whole return without a reference.
      if (billedBy.empty() || (!invoiceNo.empty() && billedBy != invoiceNo)) return R("");
      invoiceNo = billedBy;
    }
  }
  // Reached with an empty number when the group's documents have no lines at all.
  if (invoiceNo.empty()) return R("");
  const Document& first = group.documents.front();
  // An invoice that fails one of these conditions is no error: the return is still made, just
  // without naming an invoice.
  static const SqlText kInvoiceTax(
      "SELECT {Tax} FROM {RPTransHdr} WHERE {TransCode} = 1 AND coalesce({Void_}, 0) = 0 AND "
      "{TrNo} = ? AND {SiteID} = ? AND {EntityID} = ? AND upper({SuppID}) = upper(?) AND "
      "{TaxCalc} = ? AND {CurrencyID} = ?");
  std::vector<SqlValue> invoice{SqlValue::Text(invoiceNo),      SqlValue::Text(c.site),
                                SqlValue::Text(c.entity),       SqlValue::Text(first.supplier),
                                SqlValue::Text(first.taxCalc), SqlValue::Text(first.currency)};
  auto invoiceTax = db.Query(kInvoiceTax.For(db), invoice);
  if (!invoiceTax) return R::Failure(invoiceTax.Error());
  if (invoiceTax->rows.empty()) return R("");
  // Adds up the tax of earlier returns against the invoice. The return being written is not among
  // them, because WriteReturn fills in its FromInvoiceNo after this check.
  static const SqlText kReturned(
      "SELECT coalesce(sum({Tax}), 0) FROM {RPTransHdr} WHERE {TransCode} = 2 AND "
      "coalesce({Void_}, 0) = 0 AND {FromInvoiceNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(invoiceNo)};
  auto returned = db.Query(kReturned.For(db), number);
  if (!returned) return R::Failure(returned.Error());
  Decimal returnable =
      linetables::Amount(invoiceTax->rows[0][0]) - linetables::Amount(returned->rows[0][0]);
  // With 100 of tax on the invoice and 70 already returned, a return bearing 30 is accepted and
  // one bearing 31 gets an empty reference. Equal amounts pass, so an invoice can be returned in
  // full.
  return R(tax > returnable ? std::string() : invoiceNo);
}

// One AP purchase return of the group: header (kind 2, its tax rate period the rate period
// when it has none and bears tax), lines with their tax lines, the invoice returned
// against, the approval rows at its home amount, the number, the inventory returns billed.
Status WriteReturn(Connection& db, const Creation& c, const Group& group) {
  const Document& first = group.documents.front();
  // With a tax rate period of 0 and a rate period of 7, a taxed return gets 7 and an untaxed one
  // keeps 0. A tax rate period that was given is used as it is.
  long long taxRatePeriod =
      c.taxRatePeriod == 0 && BearsTax(first) ? c.ratePeriod : c.taxRatePeriod;
  auto document = StoreHeader(db, c, group, kReturnKind, taxRatePeriod, TaxInvoice{}, "");
  if (!document) return Status::Failure(document.Error());
  if (auto lastLine = WriteLines(db, c, group, *document); !lastLine)
    return Status::Failure(lastLine.Error());
  auto totals = StoredTotals(db, *document);
  if (!totals) return Status::Failure(totals.Error());
  // Has to follow WriteLines, as the tax it compares is the stored total that the lines produced.
  auto invoiceNo = ReturnedInvoice(db, c, group, totals->second);
  if (!invoiceNo) return Status::Failure(invoiceNo.Error());
  static const SqlText kReturnedAgainst(
      "UPDATE {RPTransHdr} SET {FromInvoiceNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  // An empty number is written too when no single invoice qualifies.
  std::vector<SqlValue> against{SqlValue::Text(*invoiceNo), SqlValue::Text(c.site), document->sys};
  if (Status s = db.Execute(kReturnedAgainst.For(db), against); !s) return s;
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return Status::Failure(currencies.Error());
  Money money(db, *currencies);
  // Converts the net amount at the rate period of the creation. A missing rate comes back as an
  // empty optional and stops the run, since there would be no amount to build the approval rows
  // with.
  std::optional<Decimal> home =
      money.ToFirst(totals->first, first.currency, static_cast<long>(c.ratePeriod));
  if (!home)
    return Status::Failure("Currency Rate of " + first.currency + " for Exchange Rate Period = " +
                           std::to_string(c.ratePeriod) + " had not been set");
  return Complete(db, c, group, *document, *home);
}

}  // namespace

// Works in three passes: it reads and locks the marked documents into groups, decides which
// returns each invoice can bear, and then writes the documents. The checks on numbers come between
// the last two, before a header is stored. Returns the number of documents made, not the number
// billed.
core::Result<long long> CreateInvoices(Connection& db, const Creation& c) {
  using R = core::Result<long long>;
  // Comes first, so that a closed period is refused before a document is locked or a session row
  // deleted.
  if (Status open = tax::RefuseClosedPeriod(db, c.period); !open) return R::Failure(open.Message());
  // The sort order fixes the sequence in which documents are locked, groups are numbered and
  // returns are tried against their invoice.
  static const SqlText kMarked(
      "SELECT {SiteID}, {Sys} FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {Selected} = 1 "
      "AND {TrNo} <> '0' ORDER BY {TrNo}, {SiteID}, {Sys}");
  std::vector<SqlValue> session{SqlValue::Integer(c.session)};
  auto marked = db.Query(kMarked.For(db), session);
  if (!marked) return R::Failure(marked.Error());
  static const SqlText kGone(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {SiteID} = ? AND {Sys} = ?");
  std::map<GroupKey, Group> groups;
  // The map sorts by key, so this list keeps the order in which groups first appeared. Invoice
  // numbers are handed out in that order.
  std::vector<GroupKey> order;
  for (const SqlRow& row : marked->rows) {
    std::string site = Clipped(row[0]);
    long long sys = Number(row[1]);
    auto document = ReadDocument(db, site, sys, true, c.making);
    if (!document) return R::Failure(document.Error());
    if (!*document) {
      // Billed, voided or removed since the fill (by another session): nothing to make.
      std::vector<SqlValue> gone{SqlValue::Integer(c.session), SqlValue::Text(site),
                                 SqlValue::Integer(sys)};
      if (Status s = db.Execute(kGone.For(db), gone); !s) return R::Failure(s.Message());
      continue;
    }
    // The key is taken while the document is whole, as it is moved into its group further down.
    GroupKey key = KeyOf(**document, c);
    if (!groups.count(key)) order.push_back(key);
    Group& group = groups[key];
    // When making returns, the purchase returns are themselves the documents to bill and go into
    // group.documents, which leaves group.returns empty.
    bool setAgainstInvoice =
        c.making == Making::Invoices && document->value().kind == kPurchaseReturn;
    (setAgainstInvoice ? group.returns : group.documents).push_back(std::move(**document));
  }

  // Pointers into the map are kept here. They stay valid because no group is erased, and std::map
  // does not move its elements.
  std::vector<std::pair<const GroupKey*, Group*>> invoices;
  // Returns are tried in order against what the invoice still amounts to. With receivings of 100
  // and returns of 60, 50 and 30, the first leaves 40, the second would make it -10 and is
  // recorded as failed, and the third still fits and leaves 10.
  for (const GroupKey& key : order) {
    Group& group = groups[key];
    Decimal total;
    for (const Document& d : group.documents) total += d.net;
    std::vector<Document> setAgainst;
    for (Document& r : group.returns) {
      if (group.documents.empty()) {
        if (Status s = FailReturn(db, c, r, "no receiving of its group to set it against"); !s)
          return R::Failure(s.Message());
        continue;
      }
      // The return's net amount is negative here, so adding it lowers the total. A total of
      // exactly 0 is allowed.
      if (total + r.net < Decimal()) {
        if (Status s = FailReturn(db, c, r, "the invoice would go below 0"); !s)
          return R::Failure(s.Message());
        continue;
      }
      total += r.net;
      setAgainst.push_back(std::move(r));
    }
    // Keeps just the returns that fit. A refused one is not marked as billed and its session row
    // stays, so it can be taken up again later.
    group.returns = std::move(setAgainst);
    // A group with nothing but returns makes no invoice; its returns were recorded as failed
    // above.
    if (!group.documents.empty()) invoices.push_back({&key, &group});
  }
  // The one number typed goes to one document only: the groups counted here include the
  // terms that PXTopid does not know, which a window's count leaves out.
  if (invoices.size() > 1 && !c.manualNumber.empty())
    return R::Failure("Cannot create " + std::to_string(invoices.size()) +
                      " manual numbering invoices");
  size_t taxBearing =
      static_cast<size_t>(std::count_if(invoices.begin(), invoices.end(), [](const auto& invoice) {
        return BearsTax(invoice.second->documents.front());
      }));
  // Untaxed invoices do not count, because WriteInvoice leaves the tax invoice off them. One taxed
  // invoice beside several untaxed ones is therefore accepted.
  if (c.taxInvoice && taxBearing > 1)
    return R::Failure("Cannot use Tax Invoice No for more than one tax Purchase Invoice!");
  // The first failure ends the run, and the documents already written in this loop then depend on
  // the caller's transaction being rolled back.
  for (const auto& invoice : invoices) {
    bool taxed = BearsTax(invoice.second->documents.front());
    Status written = c.making == Making::Returns ? WriteReturn(db, c, *invoice.second)
                                                 : WriteInvoice(db, c, *invoice.second, taxed);
    if (!written) return R::Failure(written.Message());
  }
  return R(static_cast<long long>(invoices.size()));
}

}  // namespace server::invoicing
