// APFXGLAdvAllocation(site, sys, advLineNo, lineNo, advTrNo, entity, period, login12,
// batch): books the advance allocation made from the advance list (FromMovt 1) of the
// settled line (site, sys, lineNo) on the advance line (advTrNo, advLineNo) in its
// effective period E = max(period, the advance's period, the settled document's period):
// the residue of the advance account in the home currencies (AdvanceAllocations) in a
// journal of its own of the realised exchange journal type, in the given batch and the
// settled document's entity (the entity argument is not used), its number in JournalNo (blank when the residue is 0). Refused, with nothing
// changed: no such allocation, one not made from the advance list, or one booked
// already; a blank or unknown batch; a realised journal type that is not a system type;
// a document of the allocation that does not exist; an advance in another currency than
// the settled document; a closed E; a missing rate.

#include <algorithm>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/allocation/AdvanceAllocations.h"
#include "server/routines/allocation/AllocationFollowUps.h"
#include "server/routines/allocation/AllocationStore.h"
#include "server/routines/allocation/StatementJournal.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R Refused(const std::string& why) {
  return R::Failure("APFXGLAdvAllocation: " + why);
}

R BookAdvanceAllocation(RoutineCall& call) {
  Connection& db = call.connection;
  auto books = PostingBooks::Open(db);
  if (!books) return R::Failure(books.Error());
  AdvanceAllocations advances(**books);
  std::string siteID = ClippedText(call.Argument(0));
  long long sys = call.Argument(1).AsInteger();
  std::string advTrNo = ClippedText(call.Argument(4));
  auto row = advances.Find(siteID, sys, call.Argument(3).AsInteger(), advTrNo,
                           call.Argument(2).AsInteger());
  if (!row) return R::Failure(row.Error());
  std::string named = "of line " + call.Argument(3).AsText() + " on advance " + advTrNo;
  if (!*row) return Refused("there is no advance allocation " + named);
  const StoredAdvanceAllocation& allocation = **row;
  if (allocation.fromMovt != 1)
    return Refused("the advance allocation " + named + " was not made from the advance list");
  if (allocation.booked) return Refused("the advance allocation " + named + " is booked already");
  std::string batchID = ClippedText(call.Argument(8));
  if (Status s = CheckBatch(**books, batchID); !s) return R::Failure(s.Message());
  auto type = RealisedJournalType(**books);
  if (!type) return R::Failure(type.Error());

  AllocationStore store(db);
  auto settled = store.Document(siteID, sys);
  if (!settled) return R::Failure(settled.Error());
  auto advance = store.DocumentNumbered(advTrNo);
  if (!advance) return R::Failure(advance.Error());
  if (!*settled || !*advance)
    return Refused("a document of the advance allocation " + named + " does not exist");
  if ((*settled)->side.currencyID != (*advance)->side.currencyID)
    return Refused("advance " + advTrNo + " is in " + (*advance)->side.currencyID + ", not in " +
                   (*settled)->side.currencyID);
  long long effective = std::max(
      {call.Argument(6).AsInteger(), (*advance)->side.periodID, (*settled)->side.periodID});
  auto period = (*books)->Period(effective);
  if (!period) return R::Failure(period.Error());
  if (!*period || (*period)->apStatus != 0)
    return R::Failure("Error : Cannot save because this period is closed.");

  auto booking = advances.Book(allocation.amount, (*advance)->side, (*settled)->side, effective);
  if (!booking) return R::Failure(booking.Error());
  // The journal belongs to the settled document's entity, whatever entity the call names:
  // its accounts and balance are that entity's.
  std::string entityID = (*settled)->entityID;
  auto lines = advances.Lines((*settled)->suppID, entityID, {{allocation, *booking}});
  if (!lines) return R::Failure(lines.Error());
  StatementJournalOrder order{entityID,           batchID, ClippedText(call.Argument(7)),
                              kAdvanceSourceKind, siteID,  sys};
  auto journal = WriteStatementJournal(**books, **settled, effective, *lines, order);
  if (!journal) return R::Failure(journal.Error());
  if (Status s = advances.MarkBooked(allocation, *booking, *journal); !s)
    return R::Failure(s.Message());
  return SqlValue::Null();
}

const RoutineRegistration kAdvanceAllocation({
    .name = "APFXGLAdvAllocation",
    .parameters = {"SiteID", "Sys", "AdvLineNo", "LineNo", "AdvTrNo", "EntityID", "PeriodID",
                   "LoginID", "BatchID"},
    .body = &BookAdvanceAllocation,
});

}  // namespace
}  // namespace server
