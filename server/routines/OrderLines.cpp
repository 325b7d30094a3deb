// The lines an invoice takes from its purchase order: when an invoice header (TransCode 1)
// is stored with an order number and has no lines yet, whether it is added or its order
// number or kind is changed, the end of the writing transaction adds one line per line of
// the order, in the order's line order: the order and its line number, the item, unit,
// quantities, price and discounts, type 'N', the header's period and project, and the
// amounts and tax lines of the line arithmetic with the header's tax calculation. An
// approved, partly approved, posted or void invoice, or one that has lines by then, is
// left alone, and so is an order that is void or not found.

#include <string>
#include <vector>

#include "server/lines/LineComputation.h"
#include "server/routines/LineTables.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

constexpr std::string_view kOrderLines = "ORDERLINES";
constexpr long long kInvoiceKind = 1;

using linetables::Amount;
using linetables::Clipped;

long long Number(const SqlValue& value) { return value.IsNull() ? 0 : value.AsInteger(); }

// What the lines take from their invoice's header.
struct InvoiceHeader {
  long long transCode = 0;
  std::string orderNo;
  long long periodID = 0;
  std::string projectID;
};

core::Result<std::optional<InvoiceHeader>> ReadInvoice(Connection& db, const FollowUp& work) {
  using R = core::Result<std::optional<InvoiceHeader>>;
  std::vector<SqlValue> key{SqlValue::Text(work.siteID), SqlValue::Integer(work.sys)};
  auto found = db.Query(
      "SELECT TransCode, OrderNo, PeriodID, ProjectID, (SELECT count(*) FROM RPTransDtl l "
      "WHERE l.SiteID = h.SiteID AND l.Sys = h.Sys) FROM RPTransHdr h "
      "WHERE SiteID = ? AND Sys = ?",
      key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty() || Number(found->rows[0][4]) != 0) return R(std::nullopt);
  const SqlRow& row = found->rows[0];
  return R(InvoiceHeader{.transCode = Number(row[0]),
                         .orderNo = Clipped(row[1]),
                         .periodID = Number(row[2]),
                         .projectID = Clipped(row[3])});
}

// One line of the order with what the arithmetic reads of its item.
struct OrderLine {
  long long lineNo = 0;
  std::string itemID;
  std::string description;
  std::string unitID;
  lines::LineAmounts amounts;
  lines::PricingBasis basis;
};

core::Result<std::vector<OrderLine>> ReadOrderLines(Connection& db, const std::string& orderNo) {
  using R = core::Result<std::vector<OrderLine>>;
  std::vector<SqlValue> number{SqlValue::Text(orderNo)};
  auto found = db.Query(
      "SELECT d.LineNo, d.ItemID, d.Description, d.UnitID, d.QT, d.Qty, d.QTY2, d.UnitPrice, "
      "d.DISCPCT_, d.DiscPct, d.DISCPCT2, d.DISCPCT3, d.DISCPCT4, d.DISCPCT5, d.DiscAmt, "
      "i.UseDimension, i.PriceByQty2 FROM PSTransHdr h "
      "JOIN PSTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys "
      "LEFT JOIN INItem i ON i.ItemID = d.ItemID "
      "WHERE h.TrNo = ? AND h.SiteID = (SELECT min(o.SiteID) FROM PSTransHdr o WHERE o.TrNo = "
      "h.TrNo) AND coalesce(h.Void_, 0) = 0 ORDER BY d.LineNo",
      number);
  if (!found) return R::Failure(found.Error());
  std::vector<OrderLine> ordered;
  ordered.reserve(found->rows.size());
  for (const SqlRow& row : found->rows) {
    OrderLine line{.lineNo = Number(row[0]),
                   .itemID = Clipped(row[1]),
                   .description = Clipped(row[2]),
                   .unitID = Clipped(row[3]),
                   .amounts = {},
                   .basis = {.useDimension = Number(row[15]) == 1, .priceByQty2 = Number(row[16]) == 1}};
    lines::LineAmounts& amounts = line.amounts;
    amounts.qt = Amount(row[4]);
    amounts.qty = Amount(row[5]);
    amounts.qty2 = Amount(row[6]);
    amounts.unitPrice = Amount(row[7]);
    amounts.discountByPercent = Number(row[8]) == 1;
    for (size_t i = 0; i < lines::kDiscountPercents; ++i) {
      amounts.discountPercents[i] = Amount(row[9 + i]);
    }
    amounts.discountAmount = Amount(row[14]);
    ordered.push_back(std::move(line));
  }
  return R(std::move(ordered));
}

Status AddOrderLines(Connection& db, const FollowUp& work) {
  auto invoice = ReadInvoice(db, work);
  if (!invoice) return Status::Failure(invoice.Error());
  if (!*invoice || (*invoice)->transCode != kInvoiceKind || (*invoice)->orderNo.empty()) {
    return Status::Ok();
  }
  auto document = linetables::ReadHeader(db, work.siteID, work.sys);
  if (!document) return Status::Failure(document.Error());
  if (document->locked) return Status::Ok();
  auto read = ReadOrderLines(db, (*invoice)->orderNo);
  if (!read) return Status::Failure(read.Error());
  std::vector<OrderLine> ordered = std::move(read).Value();
  long long lineNo = 0;
  for (OrderLine& line : ordered) {
    ++lineNo;
    linetables::StoredLine stored{.lineNo = lineNo,
                                  .itemID = line.itemID,
                                  .shipmentTrNo = {},
                                  .shipmentLineNo = 0,
                                  .amounts = {}};
    auto context = linetables::TaxContextOf(db, *document, stored);
    if (!context) return Status::Failure(context.Error());
    // The order's terms stand as agreed: a refused percentage is not the invoice's to tell.
    lines::LineOutcome outcome =
        line.amounts.discountByPercent
            ? lines::ComputeByPercent(line.amounts, line.basis, *context, lines::Refusals::Silent)
            : lines::ComputeByAmount(line.amounts, line.basis, *context);
    linetables::NewLine added{.lineNo = lineNo,
                              .transCode = (*invoice)->transCode,
                              .periodID = (*invoice)->periodID,
                              .itemID = line.itemID,
                              .projectID = (*invoice)->projectID,
                              .unitID = line.unitID,
                              .description = line.description,
                              .orderNo = (*invoice)->orderNo,
                              .orderLineNo = line.lineNo,
                              .amounts = line.amounts};
    if (Status s = linetables::InsertLine(db, *document, added); !s) {
      return Status::Failure("The lines of order " + (*invoice)->orderNo +
                             " cannot be added to the invoice: " + s.Message());
    }
    if (Status s = linetables::WriteTaxPlan(db, *document, lineNo, outcome.plan); !s) return s;
  }
  return Status::Ok();
}

// A header of an invoice with an order number and no lines, just added or given another
// order or kind.
std::string WithoutLines(bool updated) {
  std::string condition =
      "NEW.{TransCode} = 1 AND coalesce(NEW.{OrderNo}, '') <> '' AND NOT EXISTS (SELECT 1 FROM "
      "{RPTransDtl} l WHERE l.{SiteID} = NEW.{SiteID} AND l.{Sys} = NEW.{Sys})";
  if (updated) {
    condition += " AND (coalesce(OLD.{OrderNo}, '') <> NEW.{OrderNo} OR coalesce(OLD.{TransCode}, "
                 "0) <> NEW.{TransCode})";
  }
  return condition;
}

TriggerDefinition QueueOrderLines(const Connection& db, Event event) {
  bool updated = event == Event::Update;
  std::string queue = RoutineRegistry::QueueFollowUp(db, kOrderLines, "NEW.{SiteID}", "NEW.{Sys}",
                                                     "0", WithoutLines(updated), true);
  return TriggerDefinition{
      updated ? "torva_rptranshdr_order_lines_update" : "torva_rptranshdr_order_lines_insert",
      "RPTransHdr",
      Timing::After,
      event,
      {},
      {TriggerStep::Statement(SqlText::Spell(db, queue))}};
}

const GuardRegistration kOnInsert(
    {[](const Connection& db) { return QueueOrderLines(db, Event::Insert); }});
const GuardRegistration kOnUpdate(
    {[](const Connection& db) { return QueueOrderLines(db, Event::Update); }});
const FollowUpRegistration kAdd({std::string(kOrderLines), &AddOrderLines});

}  // namespace
}  // namespace server
