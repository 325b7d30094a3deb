// The posting routines the module calls:
//   RP_CreateGL_No(site, sys, login, batch): posts one document (PostDocument);
//   RP_BatchUnPost_NO(site, sys, login): unposts it (UnpostDocument);
//   RP_CreateGL(login, from date, to date, batch, from type, to type, from no, to no, 0,
//     from entity, to entity) and RP_BatchUnpost(the same without the batch): post or
//     unpost every document of the set the batch windows count, each in a savepoint of
//     its own, so that one that is refused is skipped and the rest go on;
//   PX_CheckTrType('RP', kind, login, type): 1 when the login may use the type.
// The login comes as the module holds it, 12 characters with trailing blanks; it is
// trimmed wherever it is compared.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/drivers/Transaction.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlRoutine.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"
#include "server/routines/ledger/ReprocessMarks.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

std::string Clipped(const SqlValue& value) {
  return std::string(core::Clip(value.AsText()));
}

std::string Trimmed(const SqlValue& value) {
  return std::string(core::Trim(value.AsText()));
}

R Done(const Status& status) {
  if (!status) return R::Failure(status.Message());
  return SqlValue::Null();
}

R PostOne(RoutineCall& call) {
  auto books = PostingBooks::Open(call.connection);
  if (!books) return R::Failure(books.Error());
  PostingOrder order{Trimmed(call.Argument(2)), Trimmed(call.Argument(3)), false};
  return Done(PostDocument(**books, Clipped(call.Argument(0)), call.Argument(1).AsInteger(), order));
}

R UnpostOne(RoutineCall& call) {
  auto books = PostingBooks::Open(call.connection);
  if (!books) return R::Failure(books.Error());
  return Done(UnpostDocument(**books, Clipped(call.Argument(0)), call.Argument(1).AsInteger()));
}

// The ranges of a batch run, as the batch windows send them.
struct BatchRanges {
  std::string login;
  std::string fromDate, toDate, fromType, toType, fromNo, toNo, fromEntity, toEntity;
};

// The documents the batch window counts as ready: AP types that are no system types, the
// ranges (inclusive, compared as text), approved, posted or not as asked, not void, and
// a type the login may use. In the order of the supplier balances they book, so that two
// runs at once take those rows in the same order and never wait for each other in a
// circle.
core::Result<std::vector<SqlRow>> BatchDocuments(Connection& db, const BatchRanges& ranges,
                                                 int posted) {
  static const SqlText kDocuments(
      "SELECT h.{SiteID}, h.{Sys} FROM {RPTransHdr} h JOIN {RPTRType} t ON t.{TrType} = h.{TrType} "
      "WHERE t.{RP_} = 0 AND t.{System_} = 0 AND h.{TrDate} >= ? AND h.{TrDate} <= ? "
      "AND h.{TrType} >= ? AND h.{TrType} <= ? AND h.{TrNo} >= ? AND h.{TrNo} <= ? "
      "AND h.{Approved} = 1 AND h.{Posted} = ? AND h.{Void_} = 0 "
      "AND h.{EntityID} >= ? AND h.{EntityID} <= ? "
      "AND PX_CheckTrType('RP', h.{TransCode}, ?, h.{TrType}) = 1 "
      "ORDER BY h.{SuppID}, h.{PeriodID}, h.{EntityID}, h.{TrDate}, h.{TrNo}, h.{SiteID}, h.{Sys}");
  std::vector<SqlValue> values{
      SqlValue::Text(ranges.fromDate), SqlValue::Text(ranges.toDate),
      SqlValue::Text(ranges.fromType), SqlValue::Text(ranges.toType),
      SqlValue::Text(ranges.fromNo),   SqlValue::Text(ranges.toNo),
      SqlValue::Integer(posted),       SqlValue::Text(ranges.fromEntity),
      SqlValue::Text(ranges.toEntity), SqlValue::Text(ranges.login)};
  auto found = db.QueryOnce(kDocuments.For(db), values);
  if (!found) return core::Result<std::vector<SqlRow>>::Failure(found.Error());
  return core::Result<std::vector<SqlRow>>(std::move(found->rows));
}

// Runs the work on each document in a savepoint of its own; gives how many went through.
// A document is read and held for the run unless another run holds it; one that is no
// longer in the state asked (another clerk's run got to it first) is passed over. The
// reprocessing marks of the documents that went through are made once, at the end.
template <typename Work>
R RunBatch(PostingBooks& books, const BatchRanges& ranges, int posted, Work work) {
  Connection& db = books.Db();
  auto documents = BatchDocuments(db, ranges, posted);
  if (!documents) return R::Failure(documents.Error());
  auto how = books.DocumentRead(LedgerDocumentRead::Hold::SkipHeld);
  if (!how) return R::Failure(how.Error());
  ReprocessMarks marks;
  long long done = 0;
  for (const SqlRow& row : *documents) {
    Transaction savepoint(db);
    if (!savepoint.Started()) return R::Failure(savepoint.Started().Message());
    auto held = ReadLedgerDocument(db, Clipped(row[0]), row[1].AsInteger(), *how);
    if (!held) return R::Failure(held.Error());
    if (!*held || (*held)->posted != posted) continue;
    Status status = work(**held, marks);
    // A refused document is left as it was, and the run goes on with the next.
    if (!status) continue;
    if (Status committed = savepoint.Commit(); !committed) return R::Failure(committed.Message());
    ++done;
  }
  if (Status marked = marks.MarkAll(db); !marked) return R::Failure(marked.Message());
  return SqlValue::Integer(done);
}

R PostBatch(RoutineCall& call) {
  auto books = PostingBooks::Open(call.connection);
  if (!books) return R::Failure(books.Error());
  BatchRanges ranges{Trimmed(call.Argument(0)), Trimmed(call.Argument(1)),
                     Trimmed(call.Argument(2)), Clipped(call.Argument(4)),
                     Clipped(call.Argument(5)), Clipped(call.Argument(6)),
                     Clipped(call.Argument(7)), Clipped(call.Argument(9)),
                     Clipped(call.Argument(10))};
  PostingOrder order{ranges.login, Trimmed(call.Argument(3)), false};
  return RunBatch(**books, ranges, 0, [&](const LedgerDocument& held, ReprocessMarks& marks) {
    order.marks = &marks;
    return PostDocument(**books, held, order);
  });
}

R UnpostBatch(RoutineCall& call) {
  auto books = PostingBooks::Open(call.connection);
  if (!books) return R::Failure(books.Error());
  BatchRanges ranges{Trimmed(call.Argument(0)), Trimmed(call.Argument(1)),
                     Trimmed(call.Argument(2)), Clipped(call.Argument(3)),
                     Clipped(call.Argument(4)), Clipped(call.Argument(5)),
                     Clipped(call.Argument(6)), Clipped(call.Argument(8)),
                     Clipped(call.Argument(9))};
  return RunBatch(**books, ranges, 1, [&](const LedgerDocument& held, ReprocessMarks& marks) {
    return UnpostDocument(**books, held, &marks);
  });
}

const RoutineRegistration kPostOne({
    .name = "RP_CreateGL_No",
    .parameters = {"SiteID", "Sys", "LoginID", "BatchID"},
    .body = &PostOne,
});

const RoutineRegistration kUnpostOne({
    .name = "RP_BatchUnPost_NO",
    .parameters = {"SiteID", "Sys", "LoginID"},
    .body = &UnpostOne,
});

const RoutineRegistration kPostBatch({
    .name = "RP_CreateGL",
    .parameters = {"LoginID", "FromDate", "ToDate", "BatchID", "FromType", "ToType", "FromNo",
                   "ToNo", "Unused", "FromEntity", "ToEntity"},
    .body = &PostBatch,
});

const RoutineRegistration kUnpostBatch({
    .name = "RP_BatchUnpost",
    .parameters = {"LoginID", "FromDate", "ToDate", "FromType", "ToType", "FromNo", "ToNo",
                   "Unused", "FromEntity", "ToEntity"},
    .body = &UnpostBatch,
});

const RoutineRegistration kCheckTrType(SqlRoutine({
    .name = "PX_CheckTrType",
    .parameters = {"App", "TransCode", "LoginID", "TrType"},
    .postgresTypes = {"text", "integer", "text", "text"},
    .query = "SELECT CASE WHEN EXISTS (SELECT 1 FROM {RPTrTypeUsers} u WHERE u.{TrType} = "
             "rtrim($4) AND u.{LoginID} = rtrim($3)) THEN 1 ELSE 0 END",
}));

}  // namespace
}  // namespace server
