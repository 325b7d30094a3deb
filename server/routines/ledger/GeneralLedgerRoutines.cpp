// The routines the general ledger calls on the journals the AP side writes, as the
// ledger module's stand-in posts them:
//   GL_PostJournal(journal, login): posts one unposted journal (Posted 1, PostDate now,
//     PostedBy the trimmed login);
//   GL_UnpostJournal(journal, login): takes a posted journal back to unposted; refused for
//     unrealised exchange journals, which the period's calculation alone replaces;
//   GL_PostBatch(batch, login): posts every unposted journal of the batch and gives how
//     many it posted.
// Once the ledger has posted a document's journal, the document can no longer be
// unposted on the AP side.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

std::string Now() {
  return core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
}

struct JournalState {
  bool posted = false;
  bool unrealised = false;
};

// The journal's posted flag and whether its type is an unrealised exchange type; none
// when no journal carries the number. The row is held for the rest of the transaction.
core::Result<std::optional<JournalState>> ReadJournal(Connection& db, const std::string& number) {
  using Found = core::Result<std::optional<JournalState>>;
  static const SqlText kJournal(
      "SELECT j.{Posted}, coalesce((SELECT t.{UFX_} FROM {GLJournalType} t WHERE t.{JournalType} "
      "= j.{JournalType}), 0) FROM {GLTRHdr} j WHERE j.{JournalNo} = ?");
  std::vector<SqlValue> key{SqlValue::Text(number)};
  auto found = db.Query(kJournal.For(db) + db.RowLockClause(true), key);
  if (!found) return Found::Failure(found.Error());
  if (found->rows.empty()) return Found(std::nullopt);
  return Found(JournalState{found->rows[0][0].AsInteger() != 0, found->rows[0][1].AsInteger() != 0});
}

Status SetPosted(Connection& db, const std::string& number, bool posted, const std::string& login) {
  static const SqlText kPost(
      "UPDATE {GLTRHdr} SET {Posted} = 1, {PostDate} = ?, {PostedBy} = ? WHERE {JournalNo} = ?");
  static const SqlText kUnpost(
      "UPDATE {GLTRHdr} SET {Posted} = 0, {PostDate} = NULL, {PostedBy} = '' WHERE {JournalNo} = ?");
  if (!posted) return db.Execute(kUnpost.For(db), std::vector<SqlValue>{SqlValue::Text(number)});
  std::vector<SqlValue> values{SqlValue::Text(Now()), SqlValue::Text(login.substr(0, 12)),
                               SqlValue::Text(number)};
  return db.Execute(kPost.For(db), values);
}

R Done(const Status& status) {
  if (!status) return R::Failure(status.Message());
  return SqlValue::Null();
}

R PostJournal(RoutineCall& call) {
  std::string number(core::Trim(call.Argument(0).AsText()));
  auto journal = ReadJournal(call.connection, number);
  if (!journal) return R::Failure(journal.Error());
  if (!*journal) return R::Failure("There is no journal " + number);
  if ((*journal)->posted) return R::Failure("Journal " + number + " is posted already");
  return Done(SetPosted(call.connection, number, true, std::string(core::Trim(call.Argument(1).AsText()))));
}

R UnpostJournal(RoutineCall& call) {
  std::string number(core::Trim(call.Argument(0).AsText()));
  auto journal = ReadJournal(call.connection, number);
  if (!journal) return R::Failure(journal.Error());
  if (!*journal) return R::Failure("There is no journal " + number);
  if ((*journal)->unrealised) {
    return R::Failure("Journal " + number +
                      " books unrealised exchange differences; only their calculation replaces it");
  }
  if (!(*journal)->posted) return R::Failure("Journal " + number + " is not posted");
  return Done(SetPosted(call.connection, number, false, ""));
}

R PostBatch(RoutineCall& call) {
  Connection& db = call.connection;
  std::string batch(core::Trim(call.Argument(0).AsText()));
  std::string login(core::Trim(call.Argument(1).AsText()));
  static const SqlText kBatch("SELECT count(*) FROM {GLBatch} WHERE {BatchID} = ?");
  auto known = db.Query(kBatch.For(db), std::vector<SqlValue>{SqlValue::Text(batch)});
  if (!known) return R::Failure(known.Error());
  if (known->rows.empty() || known->rows[0][0].AsInteger() == 0) {
    return R::Failure("There is no batch " + batch);
  }
  static const SqlText kPost(
      "UPDATE {GLTRHdr} SET {Posted} = 1, {PostDate} = ?, {PostedBy} = ? "
      "WHERE {BatchID} = ? AND {Posted} = 0");
  static const SqlText kCount(
      "SELECT count(*) FROM {GLTRHdr} WHERE {BatchID} = ? AND {Posted} = 0");
  std::vector<SqlValue> key{SqlValue::Text(batch)};
  auto waiting = db.Query(kCount.For(db), key);
  if (!waiting) return R::Failure(waiting.Error());
  std::vector<SqlValue> values{SqlValue::Text(Now()), SqlValue::Text(login.substr(0, 12)),
                               SqlValue::Text(batch)};
  if (Status s = db.Execute(kPost.For(db), values); !s) return R::Failure(s.Message());
  return SqlValue::Integer(waiting->rows.empty() ? 0 : waiting->rows[0][0].AsInteger());
}

const RoutineRegistration kPostJournal({
    .name = "GL_PostJournal",
    .parameters = {"JournalNo", "LoginID"},
    .body = &PostJournal,
});

const RoutineRegistration kUnpostJournal({
    .name = "GL_UnpostJournal",
    .parameters = {"JournalNo", "LoginID"},
    .body = &UnpostJournal,
});

const RoutineRegistration kPostBatch({
    .name = "GL_PostBatch",
    .parameters = {"BatchID", "LoginID"},
    .body = &PostBatch,
});

}  // namespace
}  // namespace server
