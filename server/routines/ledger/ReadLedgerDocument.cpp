/*
 * Loads one document from the database into a LedgerDocument. The header is read first, locked if
 * the caller asks, and its kind then decides which detail rows are fetched. The same site and sys
 * pair keys each query. A failed query ends the read with its error, so a partly filled document
 * is never handed out, while a header that is not found is a success with an empty optional.
 */
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

// Appends to d.taxes in line order, then by tax type, so the same rows come out in the same
// sequence on each read.
Status ReadTaxes(Connection& db, const std::vector<SqlValue>& key, LedgerDocument& d) {
  static const SqlText kTaxes(
      "SELECT {LineNo}, {TypeID}, {TaxAmt} FROM {RPTransTaxDtl} WHERE {SiteID} = ? AND {Sys} = ? "
      "ORDER BY {LineNo}, {TypeID}");
  auto taxes = db.Query(kTaxes.For(db), key);
  if (!taxes) return Status::Failure(taxes.Error());
  for (const SqlRow& row : taxes->rows) {
    d.taxes.push_back({row[0].AsInteger(), ClippedText(row[1]), row[2].AsDecimal()});
  }
  return Status::Ok();
}

Status ReadCostCentres(Connection& db, const std::vector<SqlValue>& key, LedgerDocument& d) {
  static const SqlText kCostCentres(
      "SELECT {CC_No}, {CC_ID}, {Amount}, {Amount1}, {Amount2} FROM {RPTRCCDtl} "
      "WHERE {SiteID} = ? AND {Sys} = ? ORDER BY {CC_No}, {CC_ID}");
  auto costCentres = db.Query(kCostCentres.For(db), key);
  if (!costCentres) return Status::Failure(costCentres.Error());
  for (const SqlRow& row : costCentres->rows) {
    d.costCentres.push_back({row[0].AsInteger(), ClippedText(row[1]), row[2].AsDecimal(),
                             row[3].AsDecimal(), row[4].AsDecimal()});
  }
  return Status::Ok();
}

}  // namespace

// The cast checks nothing by itself: a code outside the five kinds matches no case and drops to
// the false at the end.
bool IsLedgerKind(int transCode) {
  switch (static_cast<DocumentKind>(transCode)) {
    case DocumentKind::Invoice:
    case DocumentKind::Return:
    case DocumentKind::CreditAdjustment:
    case DocumentKind::Payment:
    case DocumentKind::DebitAdjustment:
      return true;
  }
  return false;
}

core::Result<std::optional<LedgerDocument>> ReadLedgerDocument(Connection& db,
                                                               const std::string& siteID,
                                                               long long sys,
                                                               const LedgerDocumentRead& read) {
  using R = core::Result<std::optional<LedgerDocument>>;
  // Columns are read by position below, h[0] to h[19], so a column added or moved here must be
  // moved there too. The last two are subqueries rather than joins: a type without a row, or a
  // number with several journals, still gives exactly one header row.
  static const SqlText kHeader(
      "SELECT {SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, {TrNo}, {TrDate}, {TrType}, "
      "{TransCode}, {SuppID}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, {Posted}, {Approved}, "
      "{Void_}, {COAID}, (SELECT t.{System_} FROM {RPTRType} t WHERE t.{TrType} = h.{TrType}), "
      "(SELECT count(*) FROM {GLTRHdr} j WHERE j.{JournalNo} = h.{TrNo}) "
      "FROM {RPTransHdr} h WHERE {SiteID} = ? AND {Sys} = ?");
  // Left joins keep a line whose item or item group has no row; an inner join would drop its
  // amounts from the document.
  static const SqlText kLines(
      "SELECT d.{LineNo}, d.{NetAmt}, d.{TaxAmt}, d.{ShipmentTRNo}, i.{GL_GroupID}, g.{X} "
      "FROM {RPTransDtl} d LEFT JOIN {INItem} i ON i.{ItemID} = d.{ItemID} "
      "LEFT JOIN {INGLGroup} g ON g.{ID} = i.{GL_GroupID} "
      "WHERE d.{SiteID} = ? AND d.{Sys} = ? ORDER BY d.{LineNo}");

  std::vector<SqlValue> key{SqlValue::Text(siteID), SqlValue::Integer(sys)};
  using Hold = LedgerDocumentRead::Hold;
  std::string headerSql = kHeader.For(db);
  // Only the header row is locked; the detail queries below carry no lock clause. The clause goes
  // at the end of the statement, onto this call's own copy of the text. With SkipHeld a row held
  // by another run is left out of the result, so it looks the same as a missing document.
  if (read.hold != Hold::None) headerSql += db.RowLockClause(read.hold == Hold::SkipHeld);
  auto header = db.Query(headerSql, key);
  if (!header) return R::Failure(header.Error());
  // Callers decide what this means: a batch run passes the document over, while unposting a single
  // one reports that it does not exist.
  if (header->rows.empty()) return R(std::nullopt);
  const SqlRow& h = header->rows[0];
  LedgerDocument d;
  d.siteID = ClippedText(h[0]);
  d.sys = h[1].AsInteger();
  d.periodID = h[2].AsInteger();
  d.entityID = ClippedText(h[3]);
  d.xrPeriod = h[4].AsInteger();
  d.trNo = ClippedText(h[5]);
  // A date that cannot be parsed does not fail the read; the document then carries a default Date.
  d.trDate = core::Date::FromIso(core::Trim(h[6].AsText())).value_or(core::Date());
  d.trType = ClippedText(h[7]);
  d.transCode = static_cast<int>(h[8].AsInteger());
  d.suppID = ClippedText(h[9]);
  d.currencyID = std::string(core::Trim(h[10].AsText()));
  d.taxable = h[11].AsDecimal();
  d.tax = h[12].AsDecimal();
  d.netAmt = h[13].AsDecimal();
  d.posted = static_cast<int>(h[14].AsInteger());
  d.approved = static_cast<int>(h[15].AsInteger());
  d.voided = static_cast<int>(h[16].AsInteger());
  d.coaid = h[17].AsInteger();
  d.systemType = h[18].AsInteger() == 1;
  // Both numbers ignore trailing blanks, as the journal's number is the trimmed one.
  d.numberJournaled = h[19].AsInteger() > 0;

  // Only invoices and returns are booked from their item lines and line taxes, and only
  // adjustments split their contra account by cost centre; the other kinds' rows are not
  // read.
  bool itemKind = d.transCode == static_cast<int>(DocumentKind::Invoice) ||
                  d.transCode == static_cast<int>(DocumentKind::Return);
  // At most one of the two flags is true. A payment sets neither, so it returns with lines, taxes
  // and cost centres all empty.
  bool adjustment = d.transCode == static_cast<int>(DocumentKind::CreditAdjustment) ||
                    d.transCode == static_cast<int>(DocumentKind::DebitAdjustment);
  if (itemKind) {
    auto lines = db.Query(kLines.For(db), key);
    if (!lines) return R::Failure(lines.Error());
    for (const SqlRow& row : lines->rows) {
      LedgerDocumentLine line;
      line.lineNo = row[0].AsInteger();
      line.netAmt = row[1].AsDecimal();
      line.taxAmt = row[2].AsDecimal();
      // Any shipment number that is not blank marks the line as received; one made only of spaces
      // counts as none.
      line.fromReceiving = !core::Trim(row[3].AsText()).empty();
      line.itemGroup = ClippedText(row[4]);
      line.advanceItem = row[5].AsInteger() == 1;
      d.lines.push_back(std::move(line));
    }
  }
  // When read.taxes is false, d.taxes stays empty even if the document has line taxes, so an empty
  // list does not prove there are none.
  if (itemKind && read.taxes) {
    if (auto taxes = ReadTaxes(db, key, d); !taxes) return R::Failure(taxes.Message());
  }
  if (adjustment) {
    if (auto centres = ReadCostCentres(db, key, d); !centres) return R::Failure(centres.Message());
  }
  return R(std::move(d));
}

}  // namespace server
