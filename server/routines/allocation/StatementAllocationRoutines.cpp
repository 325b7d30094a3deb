// The routines of allocations made from the supplier-statement screens (FromMovt 1):
// - APFXGLMovement(schSite, schSys, schNo, no, entity, period, login12, batch) books the
//   allocation `no` of the instalment in its effective period E = max(period, the
//   payer's period, the invoice's period): the realised difference and the reversal of
//   the unrealised differences in a journal of its own (StatementJournal), its number in
//   GLJournalNo (blank when every amount is 0). Refused: no such allocation, or one not
//   made from the statement, or booked already; a blank or unknown batch; a realised
//   journal type that is not a system type; a closed E; a missing rate or closing rate.
// - RP_CheckPeriod('AP', payNo, invNo): 1 when the AP period of the later of the two
//   documents is closed, 0 when it is open or a number is unknown.
// - the follow-up that removes the journal of a booked statement allocation deleted
//   meanwhile (its guard queues it), taking it off the supplier's balance.

#include <algorithm>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationFollowUps.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/allocation/AllocationStore.h"
#include "server/routines/allocation/StatementJournal.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R Refused(const std::string& why) {
  return R::Failure("APFXGLMovement: " + why);
}

R BookStatementAllocation(RoutineCall& call) {
  Connection& db = call.connection;
  auto books = PostingBooks::Open(db);
  if (!books) return R::Failure(books.Error());
  AllocationStore store(db);
  std::string schSiteID = ClippedText(call.Argument(0));
  long long no = call.Argument(3).AsInteger();
  auto row = store.Find(schSiteID, call.Argument(1).AsInteger(), call.Argument(2).AsInteger(), no,
                        true);
  if (!row) return R::Failure(row.Error());
  if (!*row) return Refused("there is no allocation " + std::to_string(no) + " of the instalment");
  const StoredAllocation& allocation = **row;
  if (allocation.fromMovt != static_cast<int>(AllocationOrigin::Statement))
    return Refused("allocation " + std::to_string(no) + " was not made from the statement");
  if (allocation.booked) return Refused("allocation " + std::to_string(no) + " is booked already");
  std::string batchID = ClippedText(call.Argument(7));
  if (Status s = CheckBatch(**books, batchID); !s) return R::Failure(s.Message());
  auto type = RealisedJournalType(**books);
  if (!type) return R::Failure(type.Error());

  auto invoice = store.Document(allocation.schSiteID, allocation.schSys);
  if (!invoice) return R::Failure(invoice.Error());
  auto payer = store.DocumentNumbered(allocation.trNo);
  if (!payer) return R::Failure(payer.Error());
  if (!*invoice || !*payer)
    return Refused("a document of allocation " + std::to_string(no) + " does not exist");
  long long effective = std::max({call.Argument(5).AsInteger(), (*payer)->side.periodID,
                                  (*invoice)->side.periodID});
  auto period = (*books)->Period(effective);
  if (!period) return R::Failure(period.Error());
  if (!*period || (*period)->apStatus != 0)
    return R::Failure("Error : Cannot save because this period is closed.");

  auto booking =
      BookAllocation(**books, allocation.amount, (*invoice)->side, (*payer)->side, effective);
  if (!booking) return R::Failure(booking.Error());
  StatementJournalOrder order{ClippedText(call.Argument(4)), batchID, ClippedText(call.Argument(6)),
                              kRealisedSourceKind, allocation.siteID, allocation.no};
  auto lines = AllocationLines(**books, (*payer)->suppID, order.entityID, {*booking});
  if (!lines) return R::Failure(lines.Error());
  auto journal = WriteStatementJournal(**books, **payer, booking->periodID, *lines, order);
  if (!journal) return R::Failure(journal.Error());
  if (Status s = store.MarkBooked(allocation, *booking, "", 0, *journal); !s)
    return R::Failure(s.Message());
  return SqlValue::Null();
}

// The period of the document that is not void with the number; none when unknown.
core::Result<std::optional<long long>> PeriodOf(Connection& db, const std::string& trNo) {
  using P = core::Result<std::optional<long long>>;
  AllocationStore store(db);
  auto document = store.DocumentNumbered(trNo);
  if (!document) return P::Failure(document.Error());
  if (!*document) return P(std::nullopt);
  return P((*document)->side.periodID);
}

R CheckPeriod(RoutineCall& call) {
  Connection& db = call.connection;
  auto payer = PeriodOf(db, ClippedText(call.Argument(1)));
  if (!payer) return R::Failure(payer.Error());
  auto invoice = PeriodOf(db, ClippedText(call.Argument(2)));
  if (!invoice) return R::Failure(invoice.Error());
  if (!*payer || !*invoice) return SqlValue::Integer(0);
  static const SqlText kStatus("SELECT {AP_Status} FROM {PXPeriod} WHERE {PeriodID} = ?");
  auto status = db.Query(kStatus.For(db), std::vector<SqlValue>{SqlValue::Integer(
                                              std::max(**payer, **invoice))});
  if (!status) return R::Failure(status.Error());
  bool closed = !status->rows.empty() && status->rows[0][0].AsInteger() != 0;
  return SqlValue::Integer(closed ? 1 : 0);
}

// Removes the journals of the source that no allocation names any more.
Status RemoveOrphanedJournals(Connection& db, const FollowUp& work, int sourceKind,
                              const std::string& stillNamed) {
  std::string sql = SqlText::Spell(
      db, "SELECT j.{JournalNo} FROM {GLTRHdr} j WHERE j.{SourceApp} = 'AP' AND j.{SourceKind} = " +
              std::to_string(sourceKind) +
              " AND j.{SourceSiteID} = ? AND j.{SourceSys} = ? AND NOT EXISTS (" + stillNamed + ")");
  auto orphans = db.QueryOnce(sql, std::vector<SqlValue>{SqlValue::Text(work.siteID),
                                                          SqlValue::Integer(work.sys)});
  if (!orphans) return Status::Failure(orphans.Error());
  for (const SqlRow& orphan : orphans->rows) {
    if (Status s = RemoveStatementJournal(db, ClippedText(orphan[0])); !s) return s;
  }
  return Status::Ok();
}

Status RemoveStatementJournals(Connection& db, const FollowUp& work) {
  return RemoveOrphanedJournals(db, work, kRealisedSourceKind,
                                "SELECT 1 FROM {RPPmtAllocation} a WHERE a.{FromMovt} = 1 AND "
                                "a.{GLJournalNo} = j.{JournalNo}");
}

Status RemoveAdvanceJournals(Connection& db, const FollowUp& work) {
  return RemoveOrphanedJournals(db, work, kAdvanceSourceKind,
                                "SELECT 1 FROM {RPAdvAllocation} a WHERE a.{FromMovt} = 1 AND "
                                "a.{JournalNo} = j.{JournalNo}");
}

const RoutineRegistration kMovement({
    .name = "APFXGLMovement",
    .parameters = {"SchSiteID", "SchSys", "SchNo_", "No_", "EntityID", "PeriodID", "LoginID",
                   "BatchID"},
    .body = &BookStatementAllocation,
});

const RoutineRegistration kCheckPeriod({
    .name = "RP_CheckPeriod",
    .parameters = {"AppID", "PayNo", "InvNo"},
    .body = &CheckPeriod,
});

const FollowUpRegistration kStatementJournals(
    {std::string(followup::kStatementJournal), &RemoveStatementJournals});
const FollowUpRegistration kAdvanceJournals(
    {std::string(followup::kAdvanceJournal), &RemoveAdvanceJournals});

}  // namespace
}  // namespace server
