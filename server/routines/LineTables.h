#pragma once
// What the database's routines read and write of a document's lines around the line
// arithmetic: the header's tax calculation and state, the lines' amounts, the tax group a
// line is taxed with (its receiving line's, the supplier's for the item, or the item's)
// with its types' rules, and the line's tax lines, written from a tax plan. Every call runs
// on the caller's connection inside its transaction. Stateless; thread-safe.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/lines/LineAmounts.h"
#include "server/lines/LineTax.h"
#include "server/lines/TaxLineWrites.h"

namespace server::linetables {

// The document a routine works on, and whether its lines may still change.
struct DocumentHeader {
  std::string siteID;
  long long sys = 0;
  std::string taxCalc;
  std::string suppID;
  core::Decimal discountAmount;
  bool locked = false;  // approved, partly approved, posted or void
};

// One stored line with the amounts the arithmetic reads and writes.
struct StoredLine {
  long long lineNo = 0;
  std::string itemID;
  std::string shipmentTrNo;
  long long shipmentLineNo = 0;
  lines::LineAmounts amounts;
};

// A column's text without its trailing blanks, and its amount; a null reads as '' or 0.
std::string Clipped(const SqlValue& value);
core::Decimal Amount(const SqlValue& value);

// The header (site, sys); a failure when there is none.
core::Result<DocumentHeader> ReadHeader(Connection& db, const std::string& siteID, long long sys);

// The document's lines in line order.
core::Result<std::vector<StoredLine>> ReadLines(Connection& db, const DocumentHeader& header);

// The tax group of a receiving's line (the receiving named by its number): the line's
// own, or its item's when it names none; nothing when there is no such line.
core::Result<std::optional<std::string>> ReceivingTaxGroup(Connection& db,
                                                           const std::string& receivingNo,
                                                           long long lineNo);

// What the arithmetic needs to tax the line: the header's calculation, the item, and the
// group with its types, chosen as the line form chooses it.
core::Result<lines::LineTaxContext> TaxContextOf(Connection& db, const DocumentHeader& header,
                                                 const StoredLine& line);

// The line's tax lines made to follow the plan.
Status WriteTaxPlan(Connection& db, const DocumentHeader& header, long long lineNo,
                    const std::vector<lines::TaxLinePlan>& plan,
                    lines::ZeroTaxLines zeros = lines::ZeroTaxLines::Skipped);

// A line a routine adds to a document, with the amounts the arithmetic gave it: from an
// order's line (orderNo, orderLineNo) or a receiving's (shipmentTrNo, shipmentLineNo).
struct NewLine {
  long long lineNo = 0;
  long long transCode = 0;
  long long periodID = 0;
  std::string itemID = {}, projectID = {}, unitID = {}, description = {};
  std::string orderNo = {};
  long long orderLineNo = 0;
  std::string shipmentTrNo = {};
  long long shipmentLineNo = 0;
  lines::LineAmounts amounts = {};
};

// Adds the line of type 'N' with every column written, so that it reads as one the line
// form stored.
Status InsertLine(Connection& db, const DocumentHeader& header, const NewLine& line);

// Stores the line's header share, taxable, tax and net.
Status WriteLineAmounts(Connection& db, const DocumentHeader& header, const StoredLine& line);

}  // namespace server::linetables
