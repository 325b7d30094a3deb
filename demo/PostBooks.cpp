// The demo's first months as a clerk leaves them: every approver of their invoices has
// approved, and the invoices are posted into the AP posting batch with their journals;
// the later months' larger invoices wait for approval, and their invoices for posting.

#include <string>
#include <vector>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoWriters.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace demo {

// Posts invoices through the RP_CreateGL_No routine under the administrator's name into the
// posting batch. PostDocument does this for one document the caller holds, on a connection it
// opens itself. PostBooks first marks the approval rows of the posted months, then reads back the
// approved, unposted invoices and calls the same routine for each. Both identify a document to the
// routine by SiteID and Sys, so the header must already be stored; its number serves only the
// failure message.
server::Status PostDocument(const quarn::RPTransHdr& document, std::string_view what) {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  std::vector<server::SqlValue> arguments{server::SqlValue::Text(document.SiteID.Clipped()),
                                          server::SqlValue::Integer(document.Sys),
                                          server::SqlValue::Text(std::string(kAdministrator)),
                                          server::SqlValue::Text(std::string(kPostingBatch))};
  auto posted = server::RoutineRegistry::Call(**db, "RP_CreateGL_No", arguments);
  if (posted) return server::Status::Ok();
  return server::Status::Failure("the demo " + std::string(what) + " " + document.TrNo.Str() +
                                 " cannot be posted: " + posted.Error());
}

server::Status PostBooks(const BookSizes& sizes) {
  if (sizes.postedMonths <= 0) return server::Status::Ok();
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  server::Connection& c = **db;
  std::vector<server::SqlValue> months{server::SqlValue::Integer(sizes.postedMonths)};
  // The month limit stands only in the EXISTS clause; without it, approval rows of later months
  // would be approved too. No TransCode is tested, so payments' approval rows in those months are
  // marked as well. With postedMonths 3, periods 1 to 3 are approved and period 4 onwards still
  // waits.
  static const server::SqlText kApprove(
      "UPDATE {RPTrHdrApproval} SET {Approved} = 1, {ApprovedDate} = (SELECT d.{TrDate} FROM "
      "{RPTransHdr} d WHERE d.{SiteID} = {RPTrHdrApproval}.{SiteID} AND d.{Sys} = "
      "{RPTrHdrApproval}.{Sys}) WHERE EXISTS (SELECT 1 FROM {RPTransHdr} d WHERE d.{SiteID} = "
      "{RPTrHdrApproval}.{SiteID} AND d.{Sys} = {RPTrHdrApproval}.{Sys} AND d.{PeriodID} <= ?)");
  if (server::Status s = c.Execute(kApprove.For(c), months); !s) return s;
  // Reads the header's own Approved flag, whereas the update above wrote only approval rows, so it
  // relies on the database carrying approvals to the header. TransCode 1 leaves out payments,
  // which PostPayments selects by code 12.
  static const server::SqlText kApproved(
      "SELECT {SiteID}, {Sys}, {TrNo} FROM {RPTransHdr} WHERE {PeriodID} <= ? AND {Approved} = 1 "
      "AND {Posted} = 0 AND {TransCode} = 1 ORDER BY {SiteID}, {Sys}");
  auto approved = c.Query(kApproved.For(c), months);
  if (!approved) return server::Status::Failure(approved.Error());
  for (const server::SqlRow& invoice : approved->rows) {
    std::vector<server::SqlValue> arguments{invoice[0], invoice[1],
                                            server::SqlValue::Text(std::string(kAdministrator)),
                                            server::SqlValue::Text(std::string(kPostingBatch))};
    // The first refusal ends the run, leaving the remaining invoices unposted.
    auto posted = server::RoutineRegistry::Call(c, "RP_CreateGL_No", arguments);
    if (!posted) {
      return server::Status::Failure("the demo invoice " +
                                     std::string(core::Clip(invoice[2].AsText())) +
                                     " cannot be posted: " + posted.Error());
    }
  }
  return server::Status::Ok();
}

}  // namespace demo
