/*
 * Carries an invoice line between the record buffers and the arithmetic in server::lines. A
 * computation copies the line out of RPT4, gathers the tax calculation, item and tax group, lets
 * the library change the copy, stores it back and then brings the line's tax records into step.
 * The line itself is changed in its buffer and not saved here, while the tax records are written
 * to their file at once. The item buffer INI26 is shared state: the context loads it, and the
 * pricing basis and the choice of group read it afterwards.
 */
#include "torva/purchase/LineCalculation.h"

#include <map>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "server/lines/LineDiscount.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

namespace lines = server::lines;
using classlib::FileManager;
using quarn::RPT4;

namespace {

constexpr size_t kGroupLength = 10;

// Callers clear the buffer and fill the key's fields first; the record found replaces the buffer's
// content.
bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(FileManager::ForFile(file), key) == classlib::kNoError;
}

// The line's receiving names its tax group through the database, asked on every
// computation whatever the line.
std::string AskedReceivingGroup() {
  const quarn::RPTransDtl& line = RPT4();
  return quarn::QueryText("Select DBA.GetTaxGroupID2('" + core::SqlEscape(line.SiteID.View()) +
                          "'," + std::to_string(line.Sys) + "," + std::to_string(line.LineNo) +
                          ",'" + core::SqlEscape(line.ShipmentTRNo.View()) + "'," +
                          std::to_string(line.ShipmentLineNo) + ",1)");
}

// The receiving's group comes first, for a line that names a receiving and its line; then the
// supplier's group for the item, if the setting is on; last the item's own. INI26 must already
// hold the line's item.
std::string ChosenGroup(const std::optional<std::string>& received) {
  const quarn::RPTransDtl& line = RPT4();
  if (received && !line.ShipmentTRNo.Clipped().empty() && line.ShipmentLineNo != 0) {
    // An answer longer than ten characters is cut to that length.
    return std::string(core::Clip(*received)).substr(0, kGroupLength);
  }
  if (quarn::GETCONFIG("UseSupplierTaxGroup_", "G", "G", "0") == "1") {
    quarn::APST() = {};
    quarn::APST().SuppID = quarn::RPT().SuppID.View();
    quarn::APST().ItemID = line.ItemID.View();
    if (Found("APSUPPLIERTAXGROUP", "APST:KEY1")) return std::string(quarn::APST().TaxGroupID.View());
  }
  return std::string(quarn::INI26().Tax_GroupID.View());
}

// Positions on the group's first detail and reads on in key order until the ID changes. A detail
// whose tax type is not found still joins the group, with default rules.
lines::TaxGroup GroupDetails(const std::string& groupID) {
  lines::TaxGroup group;
  FileManager& details = FileManager::ForFile("INTAXDETAIL");
  quarn::INTaxDetail& detail = quarn::INTX();
  detail = {};
  detail.ID = groupID;
  details.SetFromBuffer("INTX:KEY1");
  // Both IDs are compared trimmed, so that padding does not end the loop early.
  while (details.Next() == classlib::kNoError && detail.ID.Clipped() == core::Clip(groupID)) {
    lines::TaxGroupDetail entry{.typeID = std::string(detail.TypeID.View()),
                                .rate = detail.Rate.Value(),
                                .rules = {}};
    quarn::PXT2() = {};
    quarn::PXT2().TypeID = detail.TypeID.View();
    if (Found("PXTAXTYPE", "PXT2:KEY1")) {
      entry.rules = lines::TaxTypeRules{.roundTo = quarn::PXT2().RoundTo.Value(),
                                        .useMinimum = quarn::PXT2().UseMinAmount == 1,
                                        .minimum = quarn::PXT2().MinAmount.Value()};
    }
    group.push_back(std::move(entry));
  }
  return group;
}

// Reads all tax records of the line into a map by tax type. The result is a copy, so callers may
// reuse the RPT6 buffer while they walk it.
std::map<std::string, core::Decimal> StoredTaxLines() {
  std::map<std::string, core::Decimal> stored;
  const quarn::RPTransDtl& line = RPT4();
  FileManager& taxes = FileManager::ForFile("RPTRANSTAXDTL");
  quarn::RPTransTaxDtl& tax = quarn::RPT6();
  tax = {};
  tax.SiteID = line.SiteID.View();
  tax.Sys = line.Sys;
  tax.LineNo = line.LineNo;
  taxes.SetFromBuffer("RPT6:FK_RPTRANSDTL");
  // The key goes on into the next line's records, so all three parts are tested to stop at the end
  // of this one.
  while (taxes.Next() == classlib::kNoError && tax.SiteID.Clipped() == line.SiteID.Clipped() &&
         tax.Sys == line.Sys && tax.LineNo == line.LineNo) {
    stored[std::string(tax.TypeID.View())] = tax.TaxAmt.Value();
  }
  return stored;
}

// Clears the whole record, the amount included, so an amount has to be set after this call.
void PrimeTaxKey(std::string_view typeID) {
  const quarn::RPTransDtl& line = RPT4();
  quarn::RPTransTaxDtl& tax = quarn::RPT6();
  tax = {};
  tax.SiteID = line.SiteID.View();
  tax.Sys = line.Sys;
  tax.LineNo = line.LineNo;
  tax.TypeID = typeID;
}

}  // namespace

// The discount kind and the share of the header discount are input to the computation; Store does
// not write them back.
lines::LineAmounts LineCalculation::Amounts() {
  const quarn::RPTransDtl& line = RPT4();
  lines::LineAmounts amounts;
  amounts.unitPrice = line.UnitPrice.Value();
  amounts.qt = line.QT.Value();
  amounts.qty = line.Qty.Value();
  amounts.qty2 = line.QTY2.Value();
  amounts.discountByPercent = line.DISCPCT_ == 1;
  amounts.discountPercents = {line.DiscPct.Value(), line.DISCPCT2.Value(), line.DISCPCT3.Value(),
                              line.DISCPCT4.Value(), line.DISCPCT5.Value()};
  amounts.discountAmount = line.DiscAmt.Value();
  amounts.headerDiscountShare = line.INVDISCAMT.Value();
  amounts.rounding = line.Rounding.Value();
  amounts.gross = line.GrossAmt.Value();
  amounts.taxable = line.Taxable.Value();
  amounts.tax = line.TaxAmt.Value();
  amounts.net = line.NetAmt.Value();
  return amounts;
}

void LineCalculation::Store(const lines::LineAmounts& amounts) {
  quarn::RPTransDtl& line = RPT4();
  line.UnitPrice = amounts.unitPrice;
  line.QT = amounts.qt;
  line.Qty = amounts.qty;
  line.QTY2 = amounts.qty2;
  line.DiscPct = amounts.discountPercents[0];
  line.DISCPCT2 = amounts.discountPercents[1];
  line.DISCPCT3 = amounts.discountPercents[2];
  line.DISCPCT4 = amounts.discountPercents[3];
  line.DISCPCT5 = amounts.discountPercents[4];
  line.DiscAmt = amounts.discountAmount;
  line.Rounding = amounts.rounding;
  line.GrossAmt = amounts.gross;
  line.Taxable = amounts.taxable;
  line.TaxAmt = amounts.tax;
  line.NetAmt = amounts.net;
}

std::array<core::Decimal, lines::kDiscountPercents> LineCalculation::Percents() {
  return Amounts().discountPercents;
}

// The other percents keep their places and no amount is recomputed. An index past the last percent
// throws.
void LineCalculation::ClearPercent(size_t index) {
  lines::LineAmounts amounts = Amounts();
  amounts.discountPercents.at(index) = core::Decimal();
  Store(amounts);
}

// Describes whichever item INI26 holds, so computations that need both call Context first.
lines::PricingBasis LineCalculation::Basis() {
  return {.useDimension = quarn::INI26().UseDimension == 1,
          .priceByQty2 = quarn::INI26().PriceByQty2 == 1};
}

// Only the exclusive and inclusive calculations need an item and a group. For others it returns
// early, with the item marked as not found and INI26 untouched.
lines::LineTaxContext LineCalculation::Context(ReceivingGroup receiving) {
  std::optional<std::string> received;
  if (receiving == ReceivingGroup::Asked) received = AskedReceivingGroup();
  lines::LineTaxContext context{.calculation = lines::TaxCalculationOf(quarn::RPT().TaxCalc.View()),
                                .itemFound = false,
                                .group = {}};
  if (context.calculation != lines::TaxCalculation::Exclusive &&
      context.calculation != lines::TaxCalculation::Inclusive) {
    return context;
  }
  quarn::INI26() = {};
  quarn::INI26().ItemID = RPT4().ItemID.View();
  // Without the item there is no group to choose, and the context keeps an empty one.
  if (!Found("INITEM", "INI26:KEY1")) return context;
  context.itemFound = true;
  std::string groupID = ChosenGroup(received);
  quarn::INT3() = {};
  quarn::INT3().ID = groupID;
  // A group ID without a group record leaves the details empty.
  if (Found("INTAXGROUP", "INT3:KEY1")) context.group = GroupDetails(groupID);
  return context;
}

// The amounts and the tax records are written even when a refusal is returned; the caller has to
// act on it.
std::optional<lines::LineMessage> LineCalculation::PercentDiscount(lines::Refusals refusals) {
  lines::LineAmounts amounts = Amounts();
  lines::LineTaxContext context = Context();
  lines::LineOutcome outcome = lines::ComputeByPercent(amounts, Basis(), context, refusals);
  Store(amounts);
  WriteTaxLines(outcome.plan);
  return outcome.refusal;
}

// The counterpart for a discount given as an amount; it takes no refusals and reports none.
void LineCalculation::AmountDiscount() {
  lines::LineAmounts amounts = Amounts();
  lines::LineTaxContext context = Context();
  lines::LineOutcome outcome = lines::ComputeByAmount(amounts, Basis(), context);
  Store(amounts);
  WriteTaxLines(outcome.plan);
}

// Recomputes the tax from the amounts as they stand; price and quantity rules play no part, so no
// basis is passed.
void LineCalculation::LineTax() {
  lines::LineAmounts amounts = Amounts();
  lines::LineTaxContext context = Context();
  std::vector<lines::TaxLinePlan> plan = lines::ComputeLineTax(amounts, context);
  Store(amounts);
  WriteTaxLines(plan);
}

// Leaves the receiving's tax group out, so the group comes from the supplier or the item.
void LineCalculation::ChangedPriceDiscount() {
  lines::LineAmounts amounts = Amounts();
  lines::LineTaxContext context = Context(ReceivingGroup::Ignored);
  std::vector<lines::TaxLinePlan> plan = lines::ComputeChangedPrice(amounts, context);
  Store(amounts);
  // A line without a percent discount keeps its stored tax records here, though its amounts were
  // stored.
  if (amounts.discountByPercent) WriteTaxLines(plan, lines::ZeroTaxLines::Inserted);
}

// Sets the gross alone; taxable, tax and net stay until another computation runs. No context is
// built, so INI26 must already hold the item.
void LineCalculation::Gross() {
  RPT4().GrossAmt = lines::GrossAmount(Amounts(), Basis());
}

void LineCalculation::ChangedPriceTax() {
  lines::LineAmounts amounts = Amounts();
  lines::LineTaxContext context = Context(ReceivingGroup::Ignored);
  std::vector<lines::TaxLinePlan> plan =
      lines::ComputeLineTax(amounts, context, lines::TaxVariant::ChangePrice);
  Store(amounts);
  WriteTaxLines(plan, lines::ZeroTaxLines::Inserted);
}

// The stored records are read in full to work out the writes before the first one reuses their
// buffer. Nothing is deleted here.
void LineCalculation::WriteTaxLines(const std::vector<lines::TaxLinePlan>& plan,
                                    lines::ZeroTaxLines zeros) {
  FileManager& taxes = FileManager::ForFile("RPTRANSTAXDTL");
  for (const lines::TaxLineWrite& write : lines::TaxLineWrites(plan, StoredTaxLines(), zeros)) {
    PrimeTaxKey(write.typeID);
    if (write.kind == lines::TaxLineWrite::Kind::Update) {
      // The record is fetched so that the update keeps its other fields; without the fetch the
      // cleared buffer would be written over them. One that cannot be fetched is skipped.
      if (taxes.Fetch("RPT6:KEY1") != classlib::kNoError) continue;
      quarn::RPT6().TaxAmt = write.amount;
      taxes.Update();
    } else {
      // The primed buffer is the new record, with just its key and this amount set.
      quarn::RPT6().TaxAmt = write.amount;
      taxes.Insert();
    }
  }
}

// Walks a copy of the stored records, so deleting does not disturb the reading. Each is fetched
// first to make it the current record, and one that is gone is passed over.
void LineCalculation::RemoveTaxLines() {
  FileManager& taxes = FileManager::ForFile("RPTRANSTAXDTL");
  for (const auto& [typeID, amount] : StoredTaxLines()) {
    PrimeTaxKey(typeID);
    if (taxes.Fetch("RPT6:KEY1") == classlib::kNoError) taxes.Delete();
  }
}

}  // namespace torva
