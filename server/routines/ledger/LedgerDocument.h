#pragma once
// An AP document as the ledger books it: the header fields the posting reads, an
// invoice's or return's item lines with the item group each line's account comes from
// and its line taxes by tax type, and an adjustment's cost-centre split of its contra account.
// ReadLedgerDocument reads one through the caller's connection. Plain value types.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server {

// The document kinds the ledger books (RPTransHdr.TransCode).
enum class DocumentKind { Invoice = 1, Return = 2, CreditAdjustment = 11, Payment = 12,
                          DebitAdjustment = 32 };

bool IsLedgerKind(int transCode);

struct LedgerDocumentLine {
  long long lineNo = 0;
  core::Decimal netAmt;
  core::Decimal taxAmt;
  bool fromReceiving = false;  // invoiced from a goods receiving (ShipmentTRNo set)
  std::string itemGroup;       // the item's G/L group (INItem.GL_GroupID)
  bool advanceItem = false;    // an advance (down payment) item: its group's X is 1
};

struct LedgerTaxLine {
  long long lineNo = 0;
  std::string typeID;
  core::Decimal amount;
};

struct LedgerCostCentre {
  long long ccNo = 0;
  std::string ccID;
  core::Decimal amount;
  core::Decimal amount1;
  core::Decimal amount2;
};

struct LedgerDocument {
  std::string siteID;
  long long sys = 0;
  long long periodID = 0;
  std::string entityID;
  long long xrPeriod = 0;
  std::string trNo;  // without trailing blanks
  core::Date trDate;
  std::string trType;
  int transCode = 0;
  std::string suppID;
  std::string currencyID;
  core::Decimal taxable;
  core::Decimal tax;
  core::Decimal netAmt;
  int posted = 0;
  int approved = 0;
  int voided = 0;
  long long coaid = 0;  // an adjustment's contra account
  bool systemType = false;  // its transaction type is one the system's processes create
  bool numberJournaled = false;  // a journal (of any entity) carries its number already
  std::vector<LedgerDocumentLine> lines;  // an invoice's or return's; other kinds' are not read
  std::vector<LedgerTaxLine> taxes;
  std::vector<LedgerCostCentre> costCentres;

  // The journal of a document carries its number without trailing blanks.
  const std::string& JournalNo() const { return trNo; }
};

// How a document is read: whether its header row is held for this transaction, so that
// no other connection posts or changes it meanwhile (Connection::RowLockClause), and
// whether an invoice's or return's line taxes are read (the journal needs them only when
// some tax type books AP tax on an account of its own).
struct LedgerDocumentRead {
  enum class Hold {
    None,
    Wait,      // until another connection's hold ends
    SkipHeld,  // a row another connection holds reads as no document
  };
  Hold hold = Hold::None;
  bool taxes = true;
};

// The document with its lines, taxes and cost centres; nothing when there is none.
core::Result<std::optional<LedgerDocument>> ReadLedgerDocument(Connection& connection,
                                                               const std::string& siteID,
                                                               long long sys,
                                                               const LedgerDocumentRead& read);

}  // namespace server
