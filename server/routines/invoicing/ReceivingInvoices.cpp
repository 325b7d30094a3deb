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
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::invoicing {
namespace {

using core::Decimal;

// Document kinds of INTransHdr the invoicing takes.
constexpr long long kReceiving = 1;
constexpr long long kPurchaseReturn = 2;
constexpr long long kInvoiceKind = 1;
constexpr size_t kDocumentNumberLength = 15;  // RPTransHdr.TrNo

long long Number(const SqlValue& value) {
  return value.IsNull() ? 0 : value.AsInteger();
}
std::string Clipped(const SqlValue& value) {
  return linetables::Clipped(value);
}

// A receiving or purchase return with its lines as the invoice will carry them: the lines
// of a return with their quantities (and so their amounts) turned negative.
struct Document {
  std::string site, trNo, supplier, currency, taxCalc, topID, projectID;
  long long sys = 0, kind = 0, topDays = 0;
  std::vector<linetables::NewLine> lines;
  std::vector<std::vector<lines::TaxLinePlan>> plans;
  Decimal taxable, tax, net;
};

// The document's header (locked for the transaction when `locking`); nothing when it is
// gone, void or billed already.
core::Result<std::optional<Document>> ReadDocument(Connection& db, const std::string& site,
                                                   long long sys, bool locking) {
  using R = core::Result<std::optional<Document>>;
  static const SqlText kHeader(
      "SELECT h.{TrNo}, h.{SuppID}, h.{CurrencyID}, h.{TaxCalc}, h.{TOP_ID}, h.{ProjectID}, "
      "h.{Transcode}, coalesce(h.{InvoiceNo}, ''), h.{Void_} FROM {INTransHdr} h WHERE "
      "h.{SiteID} = ? AND h.{Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(site), SqlValue::Integer(sys)};
  auto header =
      db.Query(kHeader.For(db) + (locking ? db.RowLockClause(false) : std::string()), key);
  if (!header) return R::Failure(header.Error());
  if (header->rows.empty()) return R(std::nullopt);
  const SqlRow& h = header->rows[0];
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
             .taxable = {},
             .tax = {},
             .net = {}};
  static const SqlText kDays("SELECT {TOP_days} FROM {PXTopid} WHERE {TOP_ID} = ?");
  std::vector<SqlValue> terms{SqlValue::Text(d.topID)};
  auto days = db.Query(kDays.For(db), terms);
  if (!days) return R::Failure(days.Error());
  if (!days->rows.empty()) d.topDays = Number(days->rows[0][0]);

  static const SqlText kLines(
      "SELECT {LineNo}, {ItemID}, {QT}, {UnitID}, {UnitPrice}, {DISCPCT_}, {DiscPct}, "
      "{DISCPCT2}, {DISCPCT3}, {DISCPCT4}, {DISCPCT5}, {DiscAmt} FROM {INTransDtl} WHERE "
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
  Decimal sign = d.kind == kPurchaseReturn ? Decimal(-1) : Decimal(1);
  for (const SqlRow& row : read->rows) {
    linetables::NewLine line{.lineNo = 0,
                             .transCode = kInvoiceKind,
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
    lines::LineAmounts& a = line.amounts;
    // A receiving counts in the line's unit only: the invoice prices it by that quantity.
    a.qt = linetables::Amount(row[2]) * sign;
    a.qty = a.qt;
    a.unitPrice = linetables::Amount(row[4]);
    a.discountByPercent = Number(row[5]) == 1;
    for (size_t i = 0; i < lines::kDiscountPercents; ++i) {
      a.discountPercents[i] = linetables::Amount(row[6 + i]);
    }
    a.discountAmount = linetables::Amount(row[11]) * sign;
    linetables::StoredLine stored{.lineNo = line.shipmentLineNo,
                                  .itemID = line.itemID,
                                  .shipmentTrNo = d.trNo,
                                  .shipmentLineNo = line.shipmentLineNo,
                                  .amounts = {}};
    auto context = linetables::TaxContextOf(db, taxedAs, stored);
    if (!context) return R::Failure(context.Error());
    // The receiving's terms stand as agreed: a refused percentage is not the invoice's
    // to tell.
    lines::LineOutcome outcome =
        a.discountByPercent ? lines::ComputeByPercent(a, {}, *context, lines::Refusals::Silent)
                            : lines::ComputeByAmount(a, {}, *context);
    d.taxable += a.taxable;
    d.tax += a.tax;
    d.net += a.net;
    d.lines.push_back(std::move(line));
    d.plans.push_back(std::move(outcome.plan));
  }
  return R(std::move(d));
}

}  // namespace

core::Result<long long> FillSession(Connection& db, const FillCriteria& c) {
  using R = core::Result<long long>;
  static const SqlText kClear(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {TrNo} <> '0'");
  std::vector<SqlValue> session{SqlValue::Integer(c.session)};
  if (Status s = db.Execute(kClear.For(db), session); !s) return R::Failure(s.Message());
  static const SqlText kOffered(
      "SELECT h.{SiteID}, h.{Sys} FROM {INTransHdr} h WHERE h.{Approved} = 1 AND h.{Void_} = 0 "
      "AND coalesce(h.{InvoiceNo}, '') = '' AND h.{SuppID} = ? AND h.{CurrencyID} = ? AND "
      "h.{EntityID} = ? AND h.{SiteID} BETWEEN ? AND ? AND h.{TrDate} BETWEEN ? AND ? AND "
      "h.{Transcode} IN (?, ?) AND ((? = 1 AND coalesce(h.{ProjectID}, '') <> '') OR (? = 0 AND "
      "coalesce(h.{ProjectID}, '') = '')) AND (? = 0 OR h.{OrderNo} = ?) AND (? = 0 OR "
      "h.{TaxCalc} = ?) ORDER BY h.{TrNo}, h.{SiteID}, h.{Sys}");
  long long project = c.useProject ? 1 : 0;
  std::vector<SqlValue> criteria{SqlValue::Text(c.supplier),
                                 SqlValue::Text(c.currency),
                                 SqlValue::Text(c.entity),
                                 SqlValue::Text(c.site1),
                                 SqlValue::Text(c.site2),
                                 SqlValue::Text(c.date1),
                                 SqlValue::Text(c.date2),
                                 SqlValue::Integer(kReceiving),
                                 SqlValue::Integer(c.withReturns ? kPurchaseReturn : kReceiving),
                                 SqlValue::Integer(project),
                                 SqlValue::Integer(project),
                                 SqlValue::Integer(c.orderNo ? 1 : 0),
                                 SqlValue::Text(c.orderNo.value_or("")),
                                 SqlValue::Integer(c.taxCalc ? 1 : 0),
                                 SqlValue::Text(c.taxCalc.value_or(""))};
  auto offered = db.Query(kOffered.For(db), criteria);
  if (!offered) return R::Failure(offered.Error());
  static const SqlText kInsert(
      "INSERT INTO {APInvoiceToProcess} ({SessionID}, {SiteID}, {Sys}, {TrNo}, {SuppID}, "
      "{taxable}, {tax}, {netamt}, {currentyid}, {TOP_days}, {Taxcalc}, {TOP_ID}, {ProjectID}, "
      "{Transcode}, {Selected}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
  long long added = 0;
  for (const SqlRow& row : offered->rows) {
    auto document = ReadDocument(db, Clipped(row[0]), Number(row[1]), false);
    if (!document) return R::Failure(document.Error());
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

// The documents of one invoice: its receivings first, then the returns set against it.
struct Group {
  std::vector<Document> receivings, returns;
};

using GroupKey =
    std::tuple<std::string, std::string, std::string, std::string, std::string, long long>;

GroupKey KeyOf(const Document& d, bool byTerms) {
  return {d.supplier,
          d.taxCalc,
          d.currency,
          d.projectID,
          byTerms ? d.topID : std::string(),
          byTerms ? d.topDays : 0};
}

bool BearsTax(const Document& d) {
  return d.taxCalc != "N";
}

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
  auto advances = OpenAdvances(db, *c.advanceOrder, group.receivings.front().supplier);
  if (!advances) return Status::Failure(advances.Error());
  Decimal open, taxable;
  for (const OpenAdvance& a : *advances) open += a.open;
  for (const auto* part : {&group.receivings, &group.returns}) {
    for (const Document& d : *part) taxable += d.taxable;
  }
  Decimal deducted = std::min(open, taxable);
  if (deducted <= Decimal()) return Status::Ok();
  linetables::NewLine line{.lineNo = lineNo,
                           .transCode = kInvoiceKind,
                           .periodID = c.period,
                           .itemID = advances->front().itemID,
                           .projectID = group.receivings.front().projectID,
                           .unitID = {},
                           .description = "Advance of order " + *c.advanceOrder,
                           .orderNo = *c.advanceOrder,
                           .orderLineNo = 0,
                           .shipmentTrNo = {},
                           .shipmentLineNo = 0,
                           .amounts = {}};
  line.amounts.qt = Decimal(-1);
  line.amounts.qty = Decimal(-1);
  line.amounts.unitPrice = deducted;
  linetables::StoredLine stored{.lineNo = lineNo,
                                .itemID = line.itemID,
                                .shipmentTrNo = {},
                                .shipmentLineNo = 0,
                                .amounts = {}};
  auto context = linetables::TaxContextOf(db, invoice, stored);
  if (!context) return Status::Failure(context.Error());
  lines::LineOutcome outcome = lines::ComputeByAmount(line.amounts, {}, *context);
  if (Status s = linetables::InsertLine(db, invoice, line); !s) return s;
  if (Status s = linetables::WriteTaxPlan(db, invoice, lineNo, outcome.plan); !s) return s;
  // The allocations take what the line takes of the advances' taxable amounts.
  Decimal left = -line.amounts.taxable;
  static const SqlText kAllocation(
      "INSERT INTO {RPAdvAllocation} ({SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, {Amount}, "
      "{JournalNo}, {DateAllocated}, {FromMovt}, {Booked}, {BookedPeriodID}, {AdvHome1}, "
      "{InvHome1}, {AdvHome2}, {InvHome2}) VALUES (?, ?, ?, ?, ?, ?, '', ?, 0, 0, 0, 0, 0, 0, 0)");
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

// One invoice of the group: header, lines with their tax lines (the header's totals
// follow them), one instalment, the number, the approval rows, the documents billed.
Status WriteInvoice(Connection& db, const Creation& c, const Group& group, bool takesTaxInvoice) {
  const Document& first = group.receivings.front();
  auto number = InvoiceNumber(db, c);
  if (!number) return Status::Failure(number.Error());
  // The invoice stands under a temporary number until its lines, instalment and approval
  // chain are written: a document with its final number and no chain counts as approved.
  std::string stored = ":" + number->substr(0, kDocumentNumberLength - 1);
  bool taxed = BearsTax(first);
  const TaxInvoice none;
  const TaxInvoice& t = takesTaxInvoice && c.taxInvoice ? *c.taxInvoice : none;
  auto optionalDate = [](const std::optional<std::string>& date) {
    return date ? SqlValue::Text(*date) : SqlValue::Null();
  };
  static const SqlText kHeader(
      "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, "
      "{XRPeriodTax}, {TrNo}, {TrManualRef}, {TrDate}, {TrType}, {TransCode}, {SuppID}, "
      "{TOP_days}, {TaxCalc}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, {Added_by}, {TOP_ID}, "
      "{ProjectID}, {TaxInvoiceNo}, {TaxInvoiceDate}, {TaxSubmitDate}, {TAXDEDUCTIONSLIP}, "
      "{DEDUCTIONSLIPDATE}, {SUPPTAXTO}, {OrderNo}) SELECT ?, coalesce(max({Sys}), 0) + 1, ?, ?, "
      "?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM {RPTransHdr} "
      "WHERE {SiteID} = ?");
  std::vector<SqlValue> header{SqlValue::Text(c.site),
                               SqlValue::Integer(c.period),
                               SqlValue::Text(c.entity),
                               SqlValue::Integer(c.ratePeriod),
                               SqlValue::Integer(c.taxRatePeriod),
                               SqlValue::Text(stored),
                               SqlValue::Text(first.trNo),
                               SqlValue::Text(c.date),
                               SqlValue::Text(c.type),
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
                               SqlValue::Text(taxed ? c.taxAddressee : std::string()),
                               SqlValue::Text(c.advanceOrder.value_or("")),
                               SqlValue::Text(c.site)};
  if (Status s = db.Execute(kHeader.For(db), header); !s) return s;
  static const SqlText kSys("SELECT {Sys} FROM {RPTransHdr} WHERE {SiteID} = ? AND {TrNo} = ?");
  std::vector<SqlValue> temporary{SqlValue::Text(c.site), SqlValue::Text(stored)};
  auto sys = db.Query(kSys.For(db), temporary);
  if (!sys) return Status::Failure(sys.Error());
  if (sys->rows.empty()) return Status::Failure("the invoice " + *number + " was not stored");
  auto document = linetables::ReadHeader(db, c.site, Number(sys->rows[0][0]));
  if (!document) return Status::Failure(document.Error());

  long long lineNo = 0;
  std::vector<const Document*> billed;
  for (const auto* part : {&group.receivings, &group.returns}) {
    for (const Document& d : *part) {
      billed.push_back(&d);
      for (size_t i = 0; i < d.lines.size(); ++i) {
        linetables::NewLine line = d.lines[i];
        line.lineNo = ++lineNo;
        line.periodID = c.period;
        if (Status s = linetables::InsertLine(db, *document, line); !s) return s;
        if (Status s = linetables::WriteTaxPlan(db, *document, line.lineNo, d.plans[i]); !s)
          return s;
      }
    }
  }
  if (c.advanceOrder) {
    if (Status s = DeductAdvances(db, c, *document, group, lineNo + 1); !s) return s;
  }
  static const SqlText kTotal("SELECT {NetAmt} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(c.site), sys->rows[0][0]};
  auto total = db.Query(kTotal.For(db), key);
  if (!total) return Status::Failure(total.Error());
  Decimal net = linetables::Amount(total->rows[0][0]);
  auto invoiceDate = core::Date::FromIso(c.date);
  if (!invoiceDate) return Status::Failure("'" + c.date + "' is not an invoice date");
  static const SqlText kInstalment(
      "INSERT INTO {RPPmtSch} ({SiteID}, {Sys}, {No_}, {DueDate}, {Amount}) VALUES (?, ?, 1, ?, "
      "?)");
  std::vector<SqlValue> instalment{
      SqlValue::Text(c.site), sys->rows[0][0],
      SqlValue::Text((*invoiceDate + static_cast<int>(first.topDays)).ToIso()),
      SqlValue::Number(net)};
  if (Status s = db.Execute(kInstalment.For(db), instalment); !s) return s;
  std::vector<SqlValue> approval{SqlValue::Text(c.site), sys->rows[0][0], SqlValue::Text(c.type),
                                 SqlValue::Number(net)};
  auto built = RoutineRegistry::Call(db, "RPCreate_RPTransHdr_Approval", approval);
  if (!built) return Status::Failure(built.Error());
  static const SqlText kNumber(
      "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> numbered{SqlValue::Text(*number), SqlValue::Text(c.site), sys->rows[0][0]};
  if (Status s = db.Execute(kNumber.For(db), numbered); !s) return s;

  static const SqlText kBilled(
      "UPDATE {INTransHdr} SET {InvoiceNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  static const SqlText kUsed(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {SiteID} = ? AND {Sys} = ?");
  for (const Document* d : billed) {
    std::vector<SqlValue> receiving{SqlValue::Text(*number), SqlValue::Text(d->site),
                                    SqlValue::Integer(d->sys)};
    if (Status s = db.Execute(kBilled.For(db), receiving); !s) return s;
    std::vector<SqlValue> row{SqlValue::Integer(c.session), SqlValue::Text(d->site),
                              SqlValue::Integer(d->sys)};
    if (Status s = db.Execute(kUsed.For(db), row); !s) return s;
  }
  return Status::Ok();
}

}  // namespace

core::Result<long long> CreateInvoices(Connection& db, const Creation& c) {
  using R = core::Result<long long>;
  if (Status open = tax::RefuseClosedPeriod(db, c.period); !open) return R::Failure(open.Message());
  static const SqlText kMarked(
      "SELECT {SiteID}, {Sys} FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {Selected} = 1 "
      "AND {TrNo} <> '0' ORDER BY {TrNo}, {SiteID}, {Sys}");
  std::vector<SqlValue> session{SqlValue::Integer(c.session)};
  auto marked = db.Query(kMarked.For(db), session);
  if (!marked) return R::Failure(marked.Error());
  static const SqlText kGone(
      "DELETE FROM {APInvoiceToProcess} WHERE {SessionID} = ? AND {SiteID} = ? AND {Sys} = ?");
  std::map<GroupKey, Group> groups;
  std::vector<GroupKey> order;
  for (const SqlRow& row : marked->rows) {
    std::string site = Clipped(row[0]);
    long long sys = Number(row[1]);
    auto document = ReadDocument(db, site, sys, true);
    if (!document) return R::Failure(document.Error());
    if (!*document) {
      // Billed, voided or removed since the fill (by another session): nothing to make.
      std::vector<SqlValue> gone{SqlValue::Integer(c.session), SqlValue::Text(site),
                                 SqlValue::Integer(sys)};
      if (Status s = db.Execute(kGone.For(db), gone); !s) return R::Failure(s.Message());
      continue;
    }
    GroupKey key = KeyOf(**document, c.byTerms);
    if (!groups.count(key)) order.push_back(key);
    Group& group = groups[key];
    (document->value().kind == kPurchaseReturn ? group.returns : group.receivings)
        .push_back(std::move(**document));
  }

  std::vector<std::pair<const GroupKey*, Group*>> invoices;
  for (const GroupKey& key : order) {
    Group& group = groups[key];
    Decimal total;
    for (const Document& d : group.receivings) total += d.net;
    std::vector<Document> setAgainst;
    for (Document& r : group.returns) {
      if (group.receivings.empty()) {
        if (Status s = FailReturn(db, c, r, "no receiving of its group to set it against"); !s)
          return R::Failure(s.Message());
        continue;
      }
      if (total + r.net < Decimal()) {
        if (Status s = FailReturn(db, c, r, "the invoice would go below 0"); !s)
          return R::Failure(s.Message());
        continue;
      }
      total += r.net;
      setAgainst.push_back(std::move(r));
    }
    group.returns = std::move(setAgainst);
    if (!group.receivings.empty()) invoices.push_back({&key, &group});
  }
  if (invoices.size() > 1 && !c.manualNumber.empty())
    return R::Failure("Cannot create " + std::to_string(invoices.size()) +
                      " manual numbering invoices");
  size_t taxBearing =
      static_cast<size_t>(std::count_if(invoices.begin(), invoices.end(), [](const auto& invoice) {
        return BearsTax(invoice.second->receivings.front());
      }));
  if (c.taxInvoice && taxBearing > 1)
    return R::Failure("Cannot use Tax Invoice No for more than one tax Purchase Invoice!");
  for (const auto& invoice : invoices) {
    bool taxed = BearsTax(invoice.second->receivings.front());
    if (Status s = WriteInvoice(db, c, *invoice.second, taxed); !s) return R::Failure(s.Message());
  }
  return R(static_cast<long long>(invoices.size()));
}

}  // namespace server::invoicing
