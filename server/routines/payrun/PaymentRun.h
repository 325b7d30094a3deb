#pragma once
// What the routines of the payment run share: the run itself, read and held for the rest
// of the caller's transaction (so that two clerks working on one run are served one
// after the other), and its payable lines (VAPCollectionPayable: selected, an amount
// above 0, the instalment open, not paid from the run already). Stateless; each call uses
// the caller's connection inside its transaction.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::payrun {

struct HeldRun {
  std::string site, entity, collectionDate;  // the date as 'yyyy-mm-dd'
  long long sys = 0, daysAhead = 0;
  bool isVoid = false, confirmed = false;
  std::string orderNo;
};

// The run (site, sys), held; none when there is no such run.
core::Result<std::optional<HeldRun>> HoldRun(Connection& db, const std::string& site,
                                             long long sys);

// Holds the entity's row, so that the work of one entity that must see every other
// clerk's (numbering, filling sheets) runs one after the other on PostgreSQL.
Status HoldEntity(Connection& db, const std::string& entity);

// The payment types of the sheet lines (APCollectionDtl.Type_).
enum class PaymentType { Cash = 1, Bank = 2, Checks = 3, Return = 4 };

struct PayableLine {
  std::string invoiceNo;
  long long schNo = 0;
  int type = 0;
  std::string trType, listID;
  core::Decimal amount;
  std::string invoiceSite;
  long long invoiceSys = 0;
  std::string supplier, currency;
  core::Decimal open;  // what the instalment still owes
};

// The run's payable lines in key order (invoice number, instalment).
core::Result<std::vector<PayableLine>> ReadPayableLines(Connection& db, const std::string& site,
                                                        long long sys);

}  // namespace server::payrun
