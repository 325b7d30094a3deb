// The demo's first months as a clerk leaves them: every approver of their invoices has
// approved, and the invoices are posted into the AP posting batch with their journals;
// the later months' larger invoices wait for approval, and their invoices for posting.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/Database.h"
#include "server/demo/DemoCompany.h"
#include "server/demo/DemoFacts.h"
#include "server/demo/DemoLedger.h"
#include "server/demo/DemoWriters.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server::demo {

Status PostBooks(const BookSizes& sizes) {
  if (sizes.postedMonths <= 0) return Status::Ok();
  auto db = Database::Open();
  if (!db) return Status::Failure(db.Error());
  Connection& c = **db;
  std::vector<SqlValue> months{SqlValue::Integer(sizes.postedMonths)};
  static const SqlText kApprove(
      "UPDATE {RPTrHdrApproval} SET {Approved} = 1, {ApprovedDate} = (SELECT d.{TrDate} FROM "
      "{RPTransHdr} d WHERE d.{SiteID} = {RPTrHdrApproval}.{SiteID} AND d.{Sys} = "
      "{RPTrHdrApproval}.{Sys}) WHERE EXISTS (SELECT 1 FROM {RPTransHdr} d WHERE d.{SiteID} = "
      "{RPTrHdrApproval}.{SiteID} AND d.{Sys} = {RPTrHdrApproval}.{Sys} AND d.{PeriodID} <= ?)");
  if (Status s = c.Execute(kApprove.For(c), months); !s) return s;
  static const SqlText kApproved(
      "SELECT {SiteID}, {Sys}, {TrNo} FROM {RPTransHdr} WHERE {PeriodID} <= ? AND {Approved} = 1 "
      "AND {Posted} = 0 AND {TransCode} = 1 ORDER BY {SiteID}, {Sys}");
  auto approved = c.Query(kApproved.For(c), months);
  if (!approved) return Status::Failure(approved.Error());
  for (const SqlRow& invoice : approved->rows) {
    std::vector<SqlValue> arguments{invoice[0], invoice[1], SqlValue::Text(std::string(kAdministrator)),
                                    SqlValue::Text(std::string(kPostingBatch))};
    auto posted = RoutineRegistry::Call(c, "RP_CreateGL_No", arguments);
    if (!posted) {
      return Status::Failure("the demo invoice " + std::string(core::Clip(invoice[2].AsText())) +
                             " cannot be posted: " + posted.Error());
    }
  }
  return Status::Ok();
}

}  // namespace server::demo
