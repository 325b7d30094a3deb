// The work the header's guards leave for the end of the writing transaction (see
// guards/DocumentGuards.cpp): posting a system type's document once it is approved, into
// its entity's batch; and, while the company posts without journals, booking a document
// on its supplier's balance when Posted is set, or taking it off when Posted is cleared.
// A failure fails the transaction that wrote the header, with the reason.

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/ledger/DocumentJournal.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/FollowUpKinds.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {
namespace {

Status PostSystemDocument(Connection& db, const FollowUp& work) {
  auto document = ReadLedgerDocument(db, work.siteID, work.sys, {LedgerDocumentRead::Hold::Wait});
  if (!document) return Status::Failure(document.Error());
  // Posted, voided or unapproved again meanwhile: nothing is left to do.
  if (!*document || (*document)->approved != 1 || (*document)->posted != 0 ||
      (*document)->voided != 0)
    return Status::Ok();
  auto books = PostingBooks::Open(db);
  if (!books) return Status::Failure(books.Error());
  PostingOrder order{std::string(kSystemLogin), "", true};
  Status posted = PostDocument(**books, work.siteID, work.sys, order);
  if (!posted) {
    return Status::Failure("The system document " + (*document)->trNo +
                           " is approved but cannot be posted: " + posted.Message());
  }
  return posted;
}

Status BookSupplierBalance(Connection& db, const FollowUp& work) {
  auto document = ReadLedgerDocument(db, work.siteID, work.sys, {});
  if (!document) return Status::Failure(document.Error());
  if (!*document || !IsLedgerKind((*document)->transCode)) return Status::Ok();
  auto books = PostingBooks::Open(db);
  if (!books) return Status::Failure(books.Error());
  auto lines = DocumentJournal(**document, **books, false);
  if (!lines) {
    return Status::Failure("Document " + (*document)->trNo +
                           " cannot be booked on its supplier's balance: " + lines.Error());
  }
  return AddToSupplierBalance(db, **document, *lines, work.target != 0 ? 1 : -1);
}

const FollowUpRegistration kPost({std::string(followup::kPostSystemDocument), &PostSystemDocument});
const FollowUpRegistration kBalance({std::string(followup::kSupplierBalance), &BookSupplierBalance});

}  // namespace
}  // namespace server
