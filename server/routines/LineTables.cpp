/*
 * Moves invoice documents between their tables and the structures the line and tax calculations
 * work on. A caller such as RP_InvDisc reads the header, then its lines, asks for each line's tax
 * context, computes, and then writes the line's amounts and its tax lines back. The functions
 * share no state beyond the connection, and the DocumentHeader from ReadHeader supplies the key
 * for the later calls. The header's locked flag is only worked out here; the writing functions do
 * not test it, so the caller must do so first. No transaction is opened here either, so after a
 * failure the earlier writes stand unless the caller undoes them.
 */
#include "server/routines/LineTables.h"

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server::linetables {
namespace {

using lines::LineAmounts;

// Keys and texts are bound without trailing blanks, the same form in which Clipped returns the
// values read, so the two can be compared.
SqlValue Text(std::string_view text) { return SqlValue::Text(std::string(core::Clip(text))); }

// The order matters: the statements name SiteID before Sys, and WriteTaxPlan appends the line
// number as the third part.
std::vector<SqlValue> KeyOf(const DocumentHeader& header) {
  return {Text(header.siteID), SqlValue::Integer(header.sys)};
}

// The first row's first value of a query, when there is a row.
core::Result<std::optional<SqlValue>> FirstValue(Connection& db, std::string_view sql,
                                                 std::span<const SqlValue> parameters) {
  using R = core::Result<std::optional<SqlValue>>;
  auto found = db.Query(sql, parameters);
  if (!found) return R::Failure(found.Error());
  // No row gives an empty optional, while a row holding null gives an optional with a null value
  // in it. TaxContextOf relies on the difference to tell a missing item from an item without a
  // group.
  if (found->rows.empty()) return R(std::optional<SqlValue>());
  return R(std::optional<SqlValue>(found->rows[0][0]));
}

// The setting's value as the database's GetConfig answers it, with its default.
core::Result<long long> NumberSetting(Connection& db, const char* name, long long fallback) {
  using R = core::Result<long long>;
  // The fallback goes along as the fourth argument, so GetConfig itself decides when it applies;
  // both scopes are fixed to "G".
  std::vector<SqlValue> arguments{SqlValue::Text(name), SqlValue::Text("G"), SqlValue::Text("G"),
                                  SqlValue::Integer(fallback)};
  auto value = RoutineRegistry::Call(db, "GetConfig", arguments);
  if (!value) return R::Failure(value.Error());
  return R(value->rows[0][0].AsInteger());
}

// The group the line is taxed with: a receiving line's (its first ten characters), the
// supplier's for the item when the suite uses suppliers' groups, else the item's.
core::Result<std::string> ChosenGroup(Connection& db, const DocumentHeader& header,
                                      const StoredLine& line, const std::string& itemGroup) {
  using R = core::Result<std::string>;
  // Both the number and a nonzero line are needed to count as coming from a receiving; ReadLines
  // turns a null line number into 0.
  if (!line.shipmentTrNo.empty() && line.shipmentLineNo != 0) {
    auto received = ReceivingTaxGroup(db, line.shipmentTrNo, line.shipmentLineNo);
    if (!received) return R::Failure(received.Error());
    // The receiving decides alone: when its line is not found the group is empty, and neither the
    // supplier's nor the item's group is tried. A group of twelve characters is cut to its first
    // ten, a shorter one stays whole.
    return R(received->value_or("").substr(0, 10));
  }
  auto useSupplier = NumberSetting(db, "UseSupplierTaxGroup_", 0);
  if (!useSupplier) return R::Failure(useSupplier.Error());
  // Only the value 1 turns suppliers' groups on; any other number leaves the item's group in
  // force.
  if (*useSupplier == 1) {
    std::vector<SqlValue> key{Text(header.suppID), Text(line.itemID)};
    auto supplier = FirstValue(
        db, "SELECT TaxGroupID FROM APSupplierTaxGroup WHERE SuppID = ? AND ItemID = ?", key);
    if (!supplier) return R::Failure(supplier.Error());
    // The test is for a row, not for a filled group: a supplier row whose group is null yields an
    // empty group and still overrides the item's.
    if (*supplier) return R(Clipped(**supplier));
  }
  return R(itemGroup);
}

// Turns the group's detail rows into tax details in the order of their types. A group without
// detail rows gives an empty list, not a failure.
core::Result<lines::TaxGroup> GroupDetails(Connection& db, const std::string& groupID) {
  using R = core::Result<lines::TaxGroup>;
  std::vector<SqlValue> key{Text(groupID)};
  auto details = db.Query(
      "SELECT d.TypeID, d.Rate, t.TypeID, t.RoundTo, t.UseMinAmount, t.MinAmount "
      "FROM INTaxDetail d LEFT JOIN PXTaxType t ON t.TypeID = d.TypeID "
      "WHERE d.ID = ? ORDER BY d.ID, d.TypeID",
      key);
  if (!details) return R::Failure(details.Error());
  lines::TaxGroup group;
  for (const SqlRow& row : details->rows) {
    lines::TaxGroupDetail detail{.typeID = Clipped(row[0]), .rate = Amount(row[1]), .rules = {}};
    // The left join keeps a detail whose type has no row in PXTaxType. Its joined TypeID is then
    // null, and the detail keeps its rate but gets no rounding or minimum rules.
    if (!row[2].IsNull()) {
      detail.rules = lines::TaxTypeRules{.roundTo = Amount(row[3]),
                                         .useMinimum = !row[4].IsNull() && row[4].AsInteger() == 1,
                                         .minimum = Amount(row[5])};
    }
    group.push_back(std::move(detail));
  }
  return R(std::move(group));
}

}  // namespace

// Null and an all-blank column both become the empty string, so callers need only test for empty.
std::string Clipped(const SqlValue& value) {
  return value.IsNull() ? std::string() : std::string(core::Clip(value.AsText()));
}

// A null amount counts as zero, which lets the sums and differences of the calculations run
// without null checks.
core::Decimal Amount(const SqlValue& value) {
  return value.IsNull() ? core::Decimal() : value.AsDecimal();
}

// Unlike the other lookups here, which answer a missing row with an empty result, this one fails
// when the document does not exist, so a header returned always belongs to a stored document.
core::Result<DocumentHeader> ReadHeader(Connection& db, const std::string& siteID, long long sys) {
  using R = core::Result<DocumentHeader>;
  std::vector<SqlValue> key{Text(siteID), SqlValue::Integer(sys)};
  auto found = db.Query(
      "SELECT TaxCalc, SuppID, DISCAMT, Approved, Posted, Void_, "
      "(SELECT count(*) FROM RPTrHdrApproval a WHERE a.SiteID = h.SiteID AND a.Sys = h.Sys "
      "AND a.Approved <> 0) FROM RPTransHdr h WHERE SiteID = ? AND Sys = ?",
      key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) {
    return R::Failure("no document " + std::string(core::Clip(siteID)) + "/" + std::to_string(sys));
  }
  const SqlRow& row = found->rows[0];
  // A null flag counts as not set, and any nonzero number as set.
  auto flag = [](const SqlValue& value) { return !value.IsNull() && value.AsInteger() != 0; };
  // One sign is enough to lock the document: with Approved 0, Posted null and Void_ 0 but one
  // approval row that is not 0, the count in the last column is 1 and locked is true. That is how
  // a partly approved document is caught.
  return R(DocumentHeader{.siteID = std::string(core::Clip(siteID)),
                          .sys = sys,
                          .taxCalc = Clipped(row[0]),
                          .suppID = Clipped(row[1]),
                          .discountAmount = Amount(row[2]),
                          .locked = flag(row[3]) || flag(row[4]) || flag(row[5]) || flag(row[6])});
}

// The order by LineNo is part of the result: RP_InvDisc spreads the discount in this order and the
// last line takes the remainder. Quantities, unit price and discount percentages are not read, so
// the amounts are not enough to rebuild a whole row.
core::Result<std::vector<StoredLine>> ReadLines(Connection& db, const DocumentHeader& header) {
  using R = core::Result<std::vector<StoredLine>>;
  auto found = db.Query(
      "SELECT LineNo, ItemID, ShipmentTRNo, ShipmentLineNo, GrossAmt, DiscAmt, INVDISCAMT, "
      "Rounding, Taxable, TaxAmt, NetAmt FROM RPTransDtl WHERE SiteID = ? AND Sys = ? "
      "ORDER BY LineNo",
      KeyOf(header));
  if (!found) return R::Failure(found.Error());
  std::vector<StoredLine> stored;
  stored.reserve(found->rows.size());
  for (const SqlRow& row : found->rows) {
    StoredLine line{.lineNo = row[0].AsInteger(),
                    .itemID = Clipped(row[1]),
                    .shipmentTrNo = Clipped(row[2]),
                    .shipmentLineNo = row[3].IsNull() ? 0 : row[3].AsInteger(),
                    .amounts = {}};
    LineAmounts& amounts = line.amounts;
    amounts.gross = Amount(row[4]);
    amounts.discountAmount = Amount(row[5]);
    amounts.headerDiscountShare = Amount(row[6]);
    amounts.rounding = Amount(row[7]);
    amounts.taxable = Amount(row[8]);
    amounts.tax = Amount(row[9]);
    amounts.net = Amount(row[10]);
    stored.push_back(std::move(line));
  }
  return R(std::move(stored));
}

// An empty optional means that no such receiving line exists; an empty string means that the line
// exists but neither it nor its item has a group. The PL/pgSQL function gettaxgroupid2 in
// LineRoutines.cpp follows the same order of choice, so a change here belongs there too.
core::Result<std::optional<std::string>> ReceivingTaxGroup(Connection& db,
                                                           const std::string& receivingNo,
                                                           long long lineNo) {
  using R = core::Result<std::optional<std::string>>;
  std::vector<SqlValue> key{Text(receivingNo), SqlValue::Integer(lineNo)};
  auto found = db.Query(
      "SELECT d.Tax_GroupID, i.Tax_GroupID FROM INTransHdr h "
      "JOIN INTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys "
      "LEFT JOIN INItem i ON i.ItemID = d.ItemID "
      "WHERE h.TrNo = ? AND d.LineNo = ? ORDER BY h.SiteID, h.Sys",
      key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::optional<std::string>());
  // The same receiving number may match at several sites; the sort by SiteID and Sys makes the
  // choice of the first row repeatable.
  std::string own = Clipped(found->rows[0][0]);
  return R(std::optional<std::string>(own.empty() ? Clipped(found->rows[0][1]) : own));
}

// Fills the context step by step and returns it as it stands at the first step that finds nothing.
// Such a result is a success, with itemFound and the group telling how far it got; only a failed
// query is a failure.
core::Result<lines::LineTaxContext> TaxContextOf(Connection& db, const DocumentHeader& header,
                                                 const StoredLine& line) {
  using R = core::Result<lines::LineTaxContext>;
  lines::LineTaxContext context{.calculation = lines::TaxCalculationOf(header.taxCalc),
                                .itemFound = false,
                                .group = {}};
  // Other calculations need no group, so the item is not looked up and itemFound stays false even
  // for an item that exists.
  if (context.calculation != lines::TaxCalculation::Exclusive &&
      context.calculation != lines::TaxCalculation::Inclusive) {
    return R(std::move(context));
  }
  std::vector<SqlValue> item{Text(line.itemID)};
  auto itemGroup = FirstValue(db, "SELECT Tax_GroupID FROM INItem WHERE ItemID = ?", item);
  if (!itemGroup) return R::Failure(itemGroup.Error());
  // Only a missing item stops here. An item whose group is null goes on, since a receiving or a
  // supplier may still provide one.
  if (!*itemGroup) return R(std::move(context));
  context.itemFound = true;
  auto groupID = ChosenGroup(db, header, line, Clipped(**itemGroup));
  if (!groupID) return R::Failure(groupID.Error());
  std::vector<SqlValue> group{Text(*groupID)};
  auto exists = FirstValue(db, "SELECT 1 FROM INTaxGroup WHERE ID = ?", group);
  if (!exists) return R::Failure(exists.Error());
  // Detail rows count only for a group that INTaxGroup holds; otherwise the item is reported as
  // found with an empty group.
  if (!*exists) return R(std::move(context));
  auto details = GroupDetails(db, *groupID);
  if (!details) return R::Failure(details.Error());
  context.group = std::move(*details);
  return R(std::move(context));
}

// Brings the stored tax lines of one invoice line in step with the plan. What to write is decided
// by TaxLineWrites from the plan, the stored amounts and the zeros choice; this function only
// carries it out, and it deletes no rows.
Status WriteTaxPlan(Connection& db, const DocumentHeader& header, long long lineNo,
                    const std::vector<lines::TaxLinePlan>& plan, lines::ZeroTaxLines zeros) {
  std::vector<SqlValue> key = KeyOf(header);
  key.push_back(SqlValue::Integer(lineNo));
  auto stored = db.Query(
      "SELECT TypeID, TaxAmt FROM RPTransTaxDtl WHERE SiteID = ? AND Sys = ? AND LineNo = ?", key);
  if (!stored) return Status::Failure(stored.Error());
  // Keyed by the clipped type, so that blanks padding the column do not make a stored type look
  // like a new one.
  std::map<std::string, core::Decimal> existing;
  for (const SqlRow& row : stored->rows) existing[Clipped(row[0])] = Amount(row[1]);
  for (const lines::TaxLineWrite& write : lines::TaxLineWrites(plan, existing, zeros)) {
    // One list of values serves both statements, which is why the INSERT names TaxAmt first:
    // amount, site, sys, line and type must keep this order in both.
    std::vector<SqlValue> values{SqlValue::Number(write.amount), key[0], key[1], key[2],
                                 Text(write.typeID)};
    const char* sql = write.kind == lines::TaxLineWrite::Kind::Update
                          ? "UPDATE RPTransTaxDtl SET TaxAmt = ? WHERE SiteID = ? AND Sys = ? "
                            "AND LineNo = ? AND TypeID = ?"
                          : "INSERT INTO RPTransTaxDtl (TaxAmt, SiteID, Sys, LineNo, TypeID) "
                            "VALUES (?, ?, ?, ?, ?)";
    if (Status written = db.Execute(sql, values); !written) return written;
  }
  return Status::Ok();
}

// Stores just the values that a new header discount share changes; gross, line discount and
// rounding stay as they are in the table. The tax must therefore be computed before the call, as
// RP_InvDisc does.
Status WriteLineAmounts(Connection& db, const DocumentHeader& header, const StoredLine& line) {
  const LineAmounts& amounts = line.amounts;
  std::vector<SqlValue> values{SqlValue::Number(amounts.headerDiscountShare),
                               SqlValue::Number(amounts.taxable),
                               SqlValue::Number(amounts.tax),
                               SqlValue::Number(amounts.net),
                               Text(header.siteID),
                               SqlValue::Integer(header.sys),
                               SqlValue::Integer(line.lineNo)};
  return db.Execute(
      "UPDATE RPTransDtl SET INVDISCAMT = ?, Taxable = ?, TaxAmt = ?, NetAmt = ? "
      "WHERE SiteID = ? AND Sys = ? AND LineNo = ?",
      values);
}

Status InsertLine(Connection& db, const DocumentHeader& header, const NewLine& line) {
  const lines::LineAmounts& a = line.amounts;
  // The values are bound by position to the first thirty columns of the INSERT, and the remaining
  // sixteen columns get fixed literals. A new column needs its place in the column list, the
  // VALUES list and here alike. The first discount percentage stands apart from the other four
  // because DiscPct does so in the column list. The description is cut to 1000 before it is
  // clipped, so blanks left at the cut go too.
  std::vector<SqlValue> values{
      Text(header.siteID), SqlValue::Integer(header.sys), SqlValue::Integer(line.lineNo),
      SqlValue::Integer(line.transCode), Text(line.itemID), SqlValue::Integer(line.periodID),
      Text(line.projectID), SqlValue::Number(a.qt), Text(line.unitID), SqlValue::Number(a.qty),
      SqlValue::Number(a.qty2), Text(line.description.substr(0, 1000)),
      SqlValue::Number(a.unitPrice), SqlValue::Number(a.discountPercents[0]),
      SqlValue::Number(a.gross), SqlValue::Number(a.discountAmount), SqlValue::Number(a.taxable),
      SqlValue::Number(a.tax), SqlValue::Number(a.rounding), SqlValue::Number(a.net),
      Text(line.orderNo), SqlValue::Integer(line.orderLineNo),
      SqlValue::Number(a.discountPercents[1]), SqlValue::Number(a.discountPercents[2]),
      SqlValue::Number(a.discountPercents[3]), SqlValue::Number(a.discountPercents[4]),
      SqlValue::Integer(a.discountByPercent ? 1 : 0), SqlValue::Number(a.headerDiscountShare),
      Text(line.shipmentTrNo), SqlValue::Integer(line.shipmentLineNo)};
  return db.Execute(
      "INSERT INTO RPTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, ProjectID, QT, "
      "UnitID, Qty, QTY2, Description, UnitPrice, DiscPct, GrossAmt, DiscAmt, Taxable, TaxAmt, "
      "Rounding, NetAmt, OrderNo, ORDERLINENO, DISCPCT2, DISCPCT3, DISCPCT4, DISCPCT5, DISCPCT_, "
      "INVDISCAMT, ShipmentTRNo, ShipmentLineNo, LocationID, Remarks, LENGTH_, WIDTH_, HEIGHT, "
      "DIAMETER, LineType, STRING1, NUMERIC1, ALLOCATESUPPID, ALLOCATETRNO, ALLOCATEBASEDON, "
      "ALLOCATELINENO, STRING2, STRING3, STRING4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', 0, 0, 0, 0, 'N', '', 0, '', '', "
      "0, 0, '', '', '')",
      values);
}

}  // namespace server::linetables
