// The work the header's guards leave for the end of the writing transaction (see
// guards/DocumentGuards.cpp): posting a system type's document once it is approved, into
// its entity's batch; and, while the company posts without journals, booking a document
// on its supplier's balance when Posted is set, or taking it off when Posted is cleared.
// A failure fails the transaction that wrote the header, with the reason.

#include <span>
#include <string>

#include "server/drivers/Transaction.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/ledger/DocumentJournal.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/FollowUpKinds.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"
#include "server/routines/ledger/PostingWrites.h"
#include "server/routines/ledger/ReprocessMarks.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {
namespace {

// Posts the system documents one after another, as each would be posted alone; with
// `writes`, what each writes is collected there for the end.
Status PostEach(Connection& db, PostingBooks& books, std::span<const FollowUp> works,
                ReprocessMarks& marks, PostingWrites* writes) {
  auto how = books.DocumentRead(LedgerDocumentRead::Hold::Wait);
  if (!how) return Status::Failure(how.Error());
  PostingOrder order{std::string(kSystemLogin), "", true, &marks, writes};
  for (const FollowUp& work : works) {
    auto document = ReadLedgerDocument(db, work.siteID, work.sys, *how);
    if (!document) return Status::Failure(document.Error());
    // Posted, voided or unapproved again meanwhile: nothing is left to do.
    if (!*document || (*document)->approved != 1 || (*document)->posted != 0 ||
        (*document)->voided != 0)
      continue;
    if (Status posted = PostDocument(books, **document, order); !posted) {
      return Status::Failure("The system document " + (*document)->trNo +
                             " is approved but cannot be posted: " + posted.Message());
    }
  }
  return Status::Ok();
}

// The system documents approved in one transaction are posted with the same books, so
// that their masters are read once, and the entities' unrealised calculations are
// marked for reprocessing once at the end. With journals their journals, balances and
// Posted flags are written together at the end; should that attempt meet any refusal,
// it is undone and the documents are posted one after another, so that the refusal is
// exactly the one posting alone gives.
Status PostSystemDocuments(Connection& db, std::span<const FollowUp> works) {
  auto books = PostingBooks::Open(db);
  if (!books) return Status::Failure(books.Error());
  if ((*books)->KeepsJournals() && works.size() > 1) {
    Transaction attempt(db);
    if (!attempt.Started()) return attempt.Started();
    ReprocessMarks marks;
    PostingWrites writes;
    if (PostEach(db, **books, works, marks, &writes) && writes.Write(db) && marks.MarkAll(db))
      return attempt.Commit();
    if (Status undone = attempt.Rollback(); !undone) return undone;
  }
  ReprocessMarks marks;
  if (Status s = PostEach(db, **books, works, marks, nullptr); !s) return s;
  return marks.MarkAll(db);
}

Status PostSystemDocument(Connection& db, const FollowUp& work) {
  return PostSystemDocuments(db, std::span<const FollowUp>(&work, 1));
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

const FollowUpRegistration kPost(
    {std::string(followup::kPostSystemDocument), &PostSystemDocument, &PostSystemDocuments});
const FollowUpRegistration kBalance({std::string(followup::kSupplierBalance), &BookSupplierBalance});

}  // namespace
}  // namespace server
