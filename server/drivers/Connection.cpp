#include "server/drivers/Connection.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Text.h"
#include "server/drivers/LiteralBoundStatement.h"

namespace server {
namespace {

std::atomic<uint64_t> nextSerial{1};

Status RunToEnd(Statement& statement) {
  while (true) {
    switch (statement.Next()) {
      case Statement::Step::Row:
        continue;
      case Statement::Step::Done:
        return Status::Ok();
      case Statement::Step::Error:
        return statement.Error();
    }
  }
}

core::Result<QueryResult> Collect(Statement& statement) {
  QueryResult result;
  bool first = true;
  while (true) {
    Statement::Step step = statement.Next();
    if (step == Statement::Step::Error) {
      return core::Result<QueryResult>::Failure(statement.Error().Message());
    }
    if (first) {
      for (int c = 0; c < statement.ColumnCount(); ++c)
        result.columns.push_back(statement.ColumnName(c));
      first = false;
    }
    if (step == Statement::Step::Done) return result;
    SqlRow row;
    row.reserve(result.columns.size());
    for (int c = 0; c < statement.ColumnCount(); ++c) row.push_back(statement.Value(c));
    result.rows.push_back(std::move(row));
  }
}

}  // namespace

Connection::Connection() : serial_(nextSerial++) {}

Connection::~Connection() = default;

StatementLease Connection::Prepare(std::string_view sql) {
  ForgetSettingsBefore(sql);
  if (Status caughtUp = CatchUpBefore(sql); !caughtUp) return StatementLease(std::move(caughtUp));
  if (std::optional<StatementLease> lease = PrepareForm(sql)) return std::move(*lease);
  auto found = cache_.find(sql);
  if (found != cache_.end()) {
    // A statement already lent out (a routine called from inside the statement that uses
    // the same text) gets a twin for this use.
    if (found->second.busy) return PrepareOnce(sql);
    return StatementLease(found->second.statement.get(), &found->second.busy);
  }
  if (cache_.size() >= kCacheLimit) return PrepareOnce(sql);
  Status error;
  std::unique_ptr<Statement> statement = NewStatement(sql, true, error);
  if (!statement) return StatementLease(std::move(error));
  auto [slot, inserted] =
      cache_.emplace(std::string(sql), CachedStatement{std::move(statement), false});
  return StatementLease(slot->second.statement.get(), &slot->second.busy);
}

StatementLease Connection::PrepareOnce(std::string_view sql) {
  ForgetSettingsBefore(sql);
  if (Status caughtUp = CatchUpBefore(sql); !caughtUp) return StatementLease(std::move(caughtUp));
  if (std::optional<StatementLease> lease = PrepareForm(sql)) return std::move(*lease);
  Status error;
  std::unique_ptr<Statement> statement = NewStatement(sql, false, error);
  if (!statement) return StatementLease(std::move(error));
  return StatementLease(std::move(statement));
}

std::optional<StatementLease> Connection::PrepareForm(std::string_view sql) {
  std::optional<ParameterisedText> form = ParameterisedForm(sql);
  if (!form) return std::nullopt;
  FormStatement* kept = nullptr;
  if (auto found = formIndex_.find(form->text); found != formIndex_.end()) {
    forms_.splice(forms_.begin(), forms_, found->second);
    kept = &*found->second;
    // The form does not compile (a literal that the engine reads as a name): the text
    // compiles as written.
    if (!kept->statement) return std::nullopt;
  } else {
    Status error;
    std::unique_ptr<Statement> compiled = NewStatement(form->text, true, error);
    if (!compiled) {
      // Where the text as written fails too, its own message tells what is wrong, and the
      // form is tried again next time (the table may exist by then).
      std::unique_ptr<Statement> written = NewStatement(sql, false, error);
      if (!written) return StatementLease(std::move(error));
      if (MakeRoomForForm()) {
        forms_.push_front(FormStatement{std::move(form->text), nullptr, false});
        formIndex_.emplace(forms_.front().text, forms_.begin());
      }
      return StatementLease(std::move(written));
    }
    if (!MakeRoomForForm()) {
      // With every kept form lent out, the statement serves this use alone.
      return StatementLease(std::make_unique<LiteralBoundStatement>(
          std::move(compiled), std::move(form->values), form->ownParameters));
    }
    forms_.push_front(FormStatement{form->text, std::move(compiled), false});
    formIndex_.emplace(forms_.front().text, forms_.begin());
    kept = &forms_.front();
  }
  if (!kept->busy) {
    return StatementLease(std::make_unique<LiteralBoundStatement>(
                              *kept->statement, std::move(form->values), form->ownParameters),
                          &kept->busy);
  }
  // Lent out already (a routine called from inside a statement of the same form): a twin.
  Status error;
  std::unique_ptr<Statement> twin = NewStatement(form->text, false, error);
  if (!twin) return StatementLease(std::move(error));
  return StatementLease(std::make_unique<LiteralBoundStatement>(
      std::move(twin), std::move(form->values), form->ownParameters));
}

bool Connection::MakeRoomForForm() {
  if (forms_.size() < kFormLimit) return true;
  auto spare = std::find_if(forms_.rbegin(), forms_.rend(),
                            [](const FormStatement& form) { return !form.busy; });
  if (spare == forms_.rend()) return false;
  formIndex_.erase(spare->text);
  forms_.erase(std::next(spare).base());
  return true;
}

Status Connection::Execute(std::string_view sql, std::span<const SqlValue> parameters) {
  StatementLease statement = Prepare(sql);
  if (!statement.Ok()) return statement.Error();
  statement->BindAll(parameters);
  return RunToEnd(*statement);
}

Status Connection::ExecuteOnce(std::string_view sql, std::span<const SqlValue> parameters) {
  StatementLease statement = PrepareOnce(sql);
  if (!statement.Ok()) return statement.Error();
  statement->BindAll(parameters);
  return RunToEnd(*statement);
}

core::Result<QueryResult> Connection::Query(std::string_view sql,
                                            std::span<const SqlValue> parameters) {
  StatementLease statement = Prepare(sql);
  if (!statement.Ok()) return core::Result<QueryResult>::Failure(statement.Error().Message());
  statement->BindAll(parameters);
  return Collect(*statement);
}

core::Result<QueryResult> Connection::QueryOnce(std::string_view sql,
                                                std::span<const SqlValue> parameters) {
  StatementLease statement = PrepareOnce(sql);
  if (!statement.Ok()) return core::Result<QueryResult>::Failure(statement.Error().Message());
  statement->BindAll(parameters);
  return Collect(*statement);
}

core::Result<bool> Connection::KeepsValuesOtherwise(std::string_view,
                                                    std::span<const TableColumn>) {
  return core::Result<bool>(false);
}

std::string Connection::NamedCheck(const TableColumn& column, const std::string& reason,
                                   const std::string& condition) const {
  return " CONSTRAINT " + QuoteIdentifier(column.name + ": " + reason) + " CHECK (" + condition +
         ")";
}

std::string Connection::LengthReason(const TableColumn& column) {
  return "up to " + std::to_string(column.length) + " characters";
}

std::vector<std::string> Connection::ColumnTypeTexts(std::string_view,
                                                     std::span<const TableColumn>) const {
  return {};
}

bool Connection::KeepCallSettings() {
  if (keepingSettings_) return false;
  keepingSettings_ = true;
  return true;
}

void Connection::DropCallSettings() {
  keepingSettings_ = false;
  callSettings_.clear();
}

void Connection::ForgetSettingsBefore(std::string_view sql) {
  if (callSettings_.empty()) return;
  size_t start = sql.find_first_not_of(" \t\r\n");
  if (start != std::string_view::npos && core::TextEqual(sql.substr(start, 6), "SELECT")) return;
  if (core::Lower(sql).find("pxconfig") != std::string::npos) callSettings_.clear();
}

Status Connection::Begin() {
  Status status =
      depth_ == 0 ? SendTransactionCommand(std::string(BeginText())) : RunSavepointText("SAVEPOINT");
  if (status && depth_ == 0 && !catchUp_.announce.empty()) {
    status = SendTransactionCommand(catchUp_.announce);
    if (!status) Execute("ROLLBACK");
  }
  if (status) ++depth_;
  return status;
}

Status Connection::CatchUpBefore(std::string_view sql) {
  if (!catchUpNoted_ || catchingUp_) return Status::Ok();
  if (catchUp_.mayRunBefore && catchUp_.mayRunBefore(sql)) return Status::Ok();
  return RunCatchUp();
}

Status Connection::RunCatchUp() {
  if (!catchUpNoted_ || !catchUp_.run || catchingUp_) return Status::Ok();
  catchingUp_ = true;
  catchUpNoted_ = false;
  Status status = catchUp_.run(*this);
  catchingUp_ = false;
  // Work left undone stays noted, so that nothing reads past it and the transaction
  // cannot commit without it.
  if (!status) catchUpNoted_ = true;
  return status;
}

Status Connection::RunFollowUps() {
  if (!followUpsNoted_ || !followUpRunner_) return Status::Ok();
  followUpsNoted_ = false;
  Status status = followUpRunner_(*this);
  // Work left undone stays noted, so that the transaction cannot commit without it.
  if (!status) followUpsNoted_ = true;
  return status;
}

Status Connection::Commit() {
  if (depth_ == 0) return Status::Failure("commit without a transaction");
  if (depth_ == 1) {
    // The follow-ups read what the catch-up does and may leave more of it.
    if (Status done = RunCatchUp(); !done) return done;
    if (Status done = RunFollowUps(); !done) return done;
    if (Status done = RunCatchUp(); !done) return done;
  }
  Status status = depth_ == 1 ? Execute("COMMIT") : RunSavepointText("RELEASE SAVEPOINT");
  // A failed COMMIT leaves the transaction open; the caller's Rollback then ends it.
  if (status) --depth_;
  if (status && depth_ == 0) catchUpNoted_ = catchUpSeen_ = false;
  return status;
}

Status Connection::Rollback() {
  if (depth_ == 0) return Status::Failure("rollback without a transaction");
  // A held command sent with the rollback and refused would keep the rollback from running.
  FlushTransactionCommands();
  Status status;
  if (depth_ == 1) {
    status = Execute("ROLLBACK");
  } else {
    status = RunSavepointText("ROLLBACK TO SAVEPOINT");
    if (status) status = RunSavepointText("RELEASE SAVEPOINT");
  }
  // Whatever the engine answered, this level is over for the caller; at the outermost
  // level the queued work went with the transaction.
  --depth_;
  callSettings_.clear();
  if (depth_ == 0) followUpsNoted_ = catchUpNoted_ = catchUpSeen_ = false;
  else catchUpNoted_ = catchUpSeen_;
  return status;
}

Status Connection::RunSavepointText(std::string_view verb) {
  // The savepoint of level n is named after n, so nested levels never clash.
  int level = verb == "SAVEPOINT" ? depth_ : depth_ - 1;
  std::string text = std::string(verb) + " torva_level" + std::to_string(level);
  if (verb == "ROLLBACK TO SAVEPOINT") return Execute(text);
  return SendTransactionCommand(std::move(text));
}

}  // namespace server
