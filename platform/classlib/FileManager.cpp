/*
 * Reads and writes the rows of one file through a record buffer, with one manager per file label
 * on each thread. The Try forms do the work and leave the outcome in last_; the plain forms pass
 * it on through Reported to an error handler that all threads share. A row read or written becomes
 * the held row: position_ keeps its primary key and asRead_ its values, and Update and Delete act
 * on that row alone. Set starts a run in key order, which Next and Previous serve from pages read
 * ahead.
 */
#include "platform/classlib/FileManager.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/core/Text.h"
#include "server/Database.h"
#include "server/drivers/Counter.h"
#include "server/drivers/Transaction.h"

namespace classlib {
namespace {

constexpr const char* kNotFound = "Record Not Found";
constexpr const char* kNotAvailable = "Record Not Available";
constexpr int kLargestPage = 512;
// Another writer may take the number drawn for a new row at the same moment; the draw is
// then repeated after a short random wait, a bounded number of times.
constexpr int kNumberingAttempts = 1000;

// The bound doubles with each attempt up to 5000 microseconds: attempt 0 waits 0 to 9, attempt 8
// up to 2559, and from attempt 9, where 10 << 9 is 5120, up to 4999. The random part keeps writers
// that collided from meeting again in step.
void WaitBeforeDrawingAgain(int attempt) {
  thread_local std::minstd_rand random(std::random_device{}());
  int most = std::min(5000, 10 << std::min(attempt, 9));
  std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(most)));
}

std::mutex errorsMutex;
// Never destroyed: a library's unload, which runs as the program ends, still asks it.
std::map<std::string, ErrorClass*>& SharedErrors() {
  static auto* errors = new std::map<std::string, ErrorClass*>();
  return *errors;
}

// The key's columns, then the primary key's other columns, so that rows with equal key
// values still come in one fixed order.
std::vector<int> KeyOrder(const records::RecordLayout& layout, const records::KeyInfo& key) {
  std::vector<int> order = key.columns;
  const records::KeyInfo* primary = layout.PrimaryKey();
  // A key on columns 3 and 1 with primary key columns 0 and 1 gives 3, 1, 0. Paging starts each
  // page from these values, so an order with ties could skip or repeat rows at a page boundary.
  if (key.unique || !primary) return order;
  for (int c : primary->columns) {
    if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  }
  return order;
}

}  // namespace

namespace {

// This thread's managers by upper-case label. The flag says when they are gone: the
// thread's own objects end before the program's, so code that runs while the program
// ends (a library's unload) must not make them again.
thread_local bool managersGone = false;

struct ThreadManagers {
  std::map<std::string, std::unique_ptr<FileManager>> managers;
  ~ThreadManagers() { managersGone = true; }
};

std::map<std::string, std::unique_ptr<FileManager>>& ThisThreadsManagers() {
  thread_local ThreadManagers local;
  return local.managers;
}

}  // namespace

// Never makes a manager: null means that this thread has none for the label, or that its managers
// are gone. Code that may run as the thread ends asks here, not ForFile.
FileManager* FileManager::ForFileIfMade(std::string_view label) {
  if (managersGone) return nullptr;
  auto& managers = ThisThreadsManagers();
  auto found = managers.find(core::Upper(label));
  return found == managers.end() ? nullptr : found->second.get();
}

FileManager& FileManager::ForFile(std::string_view label) {
  auto& managers = ThisThreadsManagers();
  std::string key = core::Upper(label);
  auto found = managers.find(key);
  if (found != managers.end()) return *found->second;
  const records::FileDefinition* file = records::FindFile(label);
  if (!file)
    throw std::invalid_argument("no file of the data module is labelled " + std::string(label));
  auto& slot = managers[key];
  slot = std::make_unique<FileManager>(*file);
  return *slot;
}

FileManager::FileManager(const records::FileDefinition& file) : file_(file), layout_(*file.layout) {
  last_.label = file.label;
}

void FileManager::SetErrors(ErrorClass* errors) {
  SetErrorsFor(file_.label, errors);
}

// The handler belongs to the label, so it serves the file's managers on every thread, including
// those made later. The pointer is not owned and must stay valid while set; null takes the handler
// away.
void FileManager::SetErrorsFor(std::string_view label, ErrorClass* errors) {
  std::lock_guard lock(errorsMutex);
  SharedErrors()[core::Upper(label)] = errors;
}

ErrorClass* FileManager::Errors() const { return ErrorsFor(file_.label); }

ErrorClass* FileManager::ErrorsFor(std::string_view label) {
  std::lock_guard lock(errorsMutex);
  auto found = SharedErrors().find(core::Upper(label));
  return found == SharedErrors().end() ? nullptr : found->second;
}

// On null, Fail has already filled last_, so callers return last_.code. It must run before sql_ is
// used, since the texts exist only once a connection has been seen.
server::Connection* FileManager::Connect() {
  auto opened = server::Database::Open();
  if (!opened) {
    Fail(kFileSystemError, opened.Error());
    return nullptr;
  }
  server::Connection* connection = *opened;
  if (connection->Serial() != connectionSerial_) {
    // A new connection (another database, or this thread's first): texts for its engine,
    // and no row or reading position of the one before.
    sql_.emplace(layout_, *connection);
    fetchSql_.assign(layout_.Keys().size(), "");
    connectionSerial_ = connection->Serial();
    position_.reset();
    cursor_.filled = cursor_.next = 0;
  }
  return connection;
}

const records::KeyInfo& FileManager::KeyNamed(std::string_view name) const {
  const records::KeyInfo* key = file_.FindKey(name);
  if (!key) throw std::invalid_argument(file_.label + " has no key " + std::string(name));
  return *key;
}

int FileManager::Fail(int code, std::string message) {
  last_.code = code;
  last_.message = std::move(message);
  return code;
}

int FileManager::FailWith(const server::Status& error) {
  return Fail(error.IsDuplicateKey() ? kDuplicateKey : kFileSystemError, error.Message());
}

int FileManager::Succeed() {
  last_.code = kNoError;
  last_.message.clear();
  return kNoError;
}

// The end of a run is an ordinary result and goes unreported, as does a write without a held row,
// which gives the same code.
int FileManager::Reported(int code) {
  if (code != kNoError && code != kRecordNotAvailable) {
    if (ErrorClass* errors = Errors()) ReportFileError(*errors, last_);
  }
  return code;
}

std::vector<server::SqlValue> FileManager::Values(const std::vector<int>& columns) const {
  std::vector<server::SqlValue> values;
  values.reserve(columns.size());
  for (int c : columns) values.push_back(layout_.ColumnValue(Buffer(), c));
  return values;
}

int FileManager::ReadRow(const server::Statement& statement, void* record) {
  std::string error;
  for (size_t c = 0; c < layout_.Columns().size(); ++c) {
    int column = static_cast<int>(c);
    if (!layout_.ReadColumn(statement, column, record, column, error)) {
      return Fail(kFileSystemError, file_.prefix + ":" + error);
    }
  }
  return kNoError;
}

// Makes the buffer's row the held row. Both parts are set together, so DoUpdate may use asRead_
// once PrimaryKeyWhere has found position_. Without a primary key no row is held, and Update and
// Delete fail.
void FileManager::KeepPosition() {
  const records::KeyInfo* primary = layout_.PrimaryKey();
  if (!primary) return;
  position_ = Values(primary->columns);
  if (!asRead_) asRead_ = layout_.New();
  layout_.Copy(asRead_.get(), Buffer());
}

// The key values come from position_, so a row whose key field was edited in the buffer is still
// found under its old key.
bool FileManager::PrimaryKeyWhere(std::string& where, std::vector<server::SqlValue>& parameters) {
  const records::KeyInfo* primary = layout_.PrimaryKey();
  if (!primary) {
    Fail(kFileSystemError, file_.label + " has no primary key to find its row by");
    return false;
  }
  // Only a row read or written before is changed or removed, never one the buffer's key
  // fields happen to name.
  if (!position_) {
    Fail(kRecordNotAvailable, kNotAvailable);
    return false;
  }
  where = sql_->Equal(primary->columns, *position_, parameters);
  return true;
}

int FileManager::Open() {
  server::Connection* connection = Connect();
  if (!connection) return last_.code;
  // A select of no rows tells whether the table (or view) answers.
  server::StatementLease probe = connection->Prepare(sql_->Select() + " WHERE 1 = 0");
  if (!probe.Ok()) return Fail(kFileSystemError, probe.Error().Message());
  if (probe->Next() == server::Statement::Step::Error)
    return Fail(kFileSystemError, probe->Error().Message());
  ++opened_;
  return Succeed();
}

// Opens are counted: after two of them the first Close leaves a run of Next intact, and the second
// drops the cursor. A Close too many leaves the count at 0.
int FileManager::Close() {
  if (opened_ > 0 && --opened_ == 0) cursor_ = Cursor{};
  return Succeed();
}

int FileManager::UseFile(int mode) {
  useMode_ = mode;
  return Succeed();
}

int FileManager::Fetch(std::string_view key) {
  return Reported(TryFetch(key));
}

// Looks up the key values in the buffer and reads the row over them. An unknown key name throws
// instead of returning a code. When no row matches, the held row is dropped, so that a following
// Update cannot change the row of an earlier Fetch.
int FileManager::TryFetch(std::string_view name) {
  const records::KeyInfo& key = KeyNamed(name);
  server::Connection* connection = Connect();
  if (!connection) return last_.code;
  void* buffer = Buffer();
  bool anyNull = false;
  for (int c : key.columns) anyNull = anyNull || layout_.ColumnIsNull(buffer, c);
  // A key that is not unique may match several rows; the fixed order makes LIMIT 1 pick the same
  // one each time.
  std::string tail =
      key.unique ? "" : " ORDER BY " + sql_->OrderBy(KeyOrder(layout_, key), false) + " LIMIT 1";
  std::vector<server::SqlValue> parameters;
  std::string built;
  const std::string* sql = &built;
  // An empty key value changes the text of the condition, not just its parameters, so this text is
  // built for the one call and not kept.
  if (anyNull) {
    built = sql_->Select() + " WHERE " + sql_->Equal(key.columns, Values(key.columns), parameters) +
            tail;
  } else {
    // The usual case: no empty date among the key values, one text per key, kept.
    std::string& kept = fetchSql_[static_cast<size_t>(&key - layout_.Keys().data())];
    if (kept.empty()) {
      std::vector<server::SqlValue> unused;
      kept =
          sql_->Select() + " WHERE " + sql_->Equal(key.columns, Values(key.columns), unused) + tail;
    }
    sql = &kept;
  }
  server::StatementLease statement = connection->Prepare(*sql);
  if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
  if (anyNull) {
    statement->BindAll(parameters);
  } else {
    int index = 1;
    for (int c : key.columns) layout_.BindColumn(*statement, index++, buffer, c);
  }
  switch (statement->Next()) {
    case server::Statement::Step::Row:
      if (int code = ReadRow(*statement, buffer)) return code;
      KeepPosition();
      return Succeed();
    case server::Statement::Step::Done:
      position_.reset();
      return Fail(kRecordNotFound, kNotFound);
    case server::Statement::Step::Error:
      break;
  }
  return Fail(kFileSystemError, statement->Error().Message());
}

int FileManager::Write(int (FileManager::*operation)(server::Connection&)) {
  server::Connection* connection = Connect();
  if (!connection) return last_.code;
  if (connection->TransactionDepth() > 0 && !connection->AbortsTransactionOnError()) {
    return (this->*operation)(*connection);
  }
  // Outside a transaction the write gets one of its own, so that the work its guards
  // queue for the end of the transaction commits with it; inside one on PostgreSQL a
  // savepoint keeps a refusal (a duplicate key) from spoiling the caller's transaction.
  server::Transaction savepoint(*connection);
  if (!savepoint.Started()) return Fail(kFileSystemError, savepoint.Started().Message());
  int code = (this->*operation)(*connection);
  // Leaves without Commit, so the failed write is not confirmed; the operation has already set
  // last_.
  if (code != kNoError) return code;
  server::Status committed = savepoint.Commit();
  return committed ? code : Fail(kFileSystemError, committed.Message());
}

int FileManager::Insert() {
  return Reported(TryInsert());
}
int FileManager::TryInsert() {
  return Write(&FileManager::DoInsert);
}
int FileManager::Update() {
  return Reported(TryUpdate());
}
int FileManager::TryUpdate() {
  return Write(&FileManager::DoUpdate);
}
int FileManager::Delete() {
  return Reported(TryDelete());
}
int FileManager::TryDelete() {
  return Write(&FileManager::DoDelete);
}

int FileManager::DoInsert(server::Connection& connection) {
  void* buffer = Buffer();
  int numbered = layout_.AutoNumberColumn();
  // Zero in the number column asks for a new number; any other value is inserted as it stands.
  if (numbered >= 0 && layout_.ColumnValue(buffer, numbered).AsInteger() == 0)
    return InsertNumbered(connection);
  server::StatementLease statement = connection.Prepare(sql_->Insert());
  if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
  for (size_t c = 0; c < layout_.Columns().size(); ++c) {
    layout_.BindColumn(*statement, static_cast<int>(c) + 1, buffer, static_cast<int>(c));
  }
  if (statement->Next() == server::Statement::Step::Error) return FailWith(statement->Error());
  KeepPosition();
  return Succeed();
}

// The statement draws the number and inserts the row in one step. A result row carries the number;
// no result row means it was taken, and the insert is repeated. An error ends the attempts at
// once.
int FileManager::InsertNumbered(server::Connection& connection) {
  void* buffer = Buffer();
  int numbered = layout_.AutoNumberColumn();
  const records::KeyInfo& primary = *layout_.PrimaryKey();
  for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
    server::StatementLease statement = connection.Prepare(sql_->NumberingInsert());
    if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
    int index = 1;
    for (size_t c = 0; c < layout_.Columns().size(); ++c) {
      if (static_cast<int>(c) != numbered)
        layout_.BindColumn(*statement, index++, buffer, static_cast<int>(c));
    }
    // The primary key's other columns are bound again after the row's values. With columns 0, 1
    // and 2, number column 1 and primary key 0 and 1, the parameters are columns 0, 2 and 0.
    for (int c : primary.columns) {
      if (c != numbered) layout_.BindColumn(*statement, index++, buffer, c);
    }
    server::Statement::Step step = statement->Next();
    if (step == server::Statement::Step::Error) return FailWith(statement->Error());
    if (step == server::Statement::Step::Done) {  // the number was taken meanwhile
      WaitBeforeDrawingAgain(attempt);
      continue;
    }
    long long number = statement->Integer(0);
    const records::FieldInfo& field =
        layout_
            .Fields()[static_cast<size_t>(layout_.Columns()[static_cast<size_t>(numbered)].field)];
    std::string error;
    // The buffer must get the number before KeepPosition, or the held key would contain 0 and a
    // later Update would miss the row.
    if (!field.ops->set(
            layout_.FieldAddress(buffer, layout_.Columns()[static_cast<size_t>(numbered)].field),
            core::Value(number), error)) {
      return Fail(kFileSystemError, file_.prefix + ":" + field.name + ": " + error);
    }
    KeepPosition();
    return Succeed();
  }
  return Fail(kFileSystemError, "no free number for a new row of " + file_.label);
}

// Writes only the columns that differ from asRead_, so another user's change to a different column
// of the row survives.
int FileManager::DoUpdate(server::Connection& connection) {
  std::string where;
  std::vector<server::SqlValue> parameters;
  if (!PrimaryKeyWhere(where, parameters)) return last_.code;
  void* buffer = Buffer();
  std::vector<int> changed;
  int columns = static_cast<int>(layout_.Columns().size());
  for (int c = 0; c < columns; ++c) {
    if (!(layout_.ColumnValue(buffer, c) == layout_.ColumnValue(asRead_.get(), c))) {
      changed.push_back(c);
    }
  }
  // Nothing changed: the row need only still be there.
  bool writes = !changed.empty();
  server::StatementLease statement =
      connection.Prepare(writes ? sql_->Update(changed, where) : sql_->Exists(where));
  if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
  // Parameters follow the statement's text: with columns 2 and 5 changed and a key of one column,
  // 1 and 2 take the new values and 3 the old key.
  int index = 1;
  for (int c : changed) layout_.BindColumn(*statement, index++, buffer, c);
  for (const server::SqlValue& parameter : parameters) statement->Bind(index++, parameter);
  server::Statement::Step step = statement->Next();
  if (step == server::Statement::Step::Error) return FailWith(statement->Error());
  // An update that touched nothing means the row is gone from under its held key. The Exists
  // select changes no rows, so it is judged by whether it returned one.
  if (writes ? statement->Changes() == 0 : step != server::Statement::Step::Row) {
    return Fail(kRecordNotFound, kNotFound);
  }
  KeepPosition();
  return Succeed();
}

// Removes the held row, whatever the buffer's key fields say by now. The buffer keeps its values,
// but a second Delete finds no held row and returns kRecordNotAvailable.
int FileManager::DoDelete(server::Connection& connection) {
  std::string where;
  std::vector<server::SqlValue> parameters;
  if (!PrimaryKeyWhere(where, parameters)) return last_.code;
  server::StatementLease statement = connection.Prepare(sql_->Delete(where));
  if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
  statement->BindAll(parameters);
  if (statement->Next() == server::Statement::Step::Error) {
    return Fail(kFileSystemError, statement->Error().Message());
  }
  if (statement->Changes() == 0) return Fail(kRecordNotFound, kNotFound);
  position_.reset();
  return Succeed();
}

// Reads nothing yet: the first Next begins at the first row of the order, the first Previous at
// the last. Without this call or SetFromBuffer, Step has no key and returns kRecordNotAvailable.
void FileManager::Set(std::string_view key) {
  cursor_ = Cursor{};
  cursor_.key = &KeyNamed(key);
  cursor_.order = KeyOrder(layout_, *cursor_.key);
}

void FileManager::SetFromBuffer(std::string_view key) {
  Set(key);
  cursor_.fromBuffer = true;
  // The start values are copied now, so later changes to the buffer do not move the start of the
  // run.
  cursor_.last = Values(cursor_.key->columns);
}

void FileManager::SetReadAhead(int rows) {
  readAhead_ = std::clamp(rows, 1, kLargestPage);
}

int FileManager::Next() {
  return Reported(TryNext());
}
int FileManager::TryNext() {
  return Step(false);
}
int FileManager::Previous() {
  return Reported(TryPrevious());
}
int FileManager::TryPrevious() {
  return Step(true);
}

// Hands out one row of the page and reads another page when it is used up. After Next gave rows 1,
// 2 and 3, Previous gives 2: the rest of the page is dropped and reading resumes from row 3 the
// other way.
int FileManager::Step(bool descending) {
  if (!cursor_.key) return Fail(kRecordNotAvailable, kNotAvailable);
  server::Connection* connection = Connect();
  if (!connection) return last_.code;
  if (cursor_.started && cursor_.descending != descending) {
    // Turning round: read on from the row last handed out, the other way.
    cursor_.filled = cursor_.next = 0;
    cursor_.exhausted = false;
    cursor_.nextPage = 0;
  }
  cursor_.started = true;
  cursor_.descending = descending;
  if (cursor_.next == cursor_.filled) {
    if (cursor_.exhausted) return Fail(kRecordNotAvailable, kNotAvailable);
    if (int code = ReadPage(*connection, descending)) return code;
    if (cursor_.filled == 0) return Fail(kRecordNotAvailable, kNotAvailable);
  }
  // The buffer's old content lands in the page slot, which has been handed out and is overwritten
  // by a later page.
  layout_.Swap(Buffer(), page_[cursor_.next++].get());
  cursor_.fromBuffer = false;
  KeepPosition();
  const records::KeyInfo* primary = layout_.PrimaryKey();
  cursor_.last = primary && primary->columns == cursor_.order ? *position_ : Values(cursor_.order);
  return Succeed();
}

int FileManager::ReadPage(server::Connection& connection, bool descending) {
  // A new or turned run starts with readAhead_ rows and doubles from there: 10, 20, 40 and so on
  // up to 512. Short looks stay cheap and long runs need few statements.
  int limit = cursor_.nextPage == 0 ? readAhead_ : cursor_.nextPage;
  cursor_.nextPage = std::min(limit * 2, kLargestPage);
  std::vector<server::SqlValue> parameters;
  std::string sql = sql_->Select();
  if (!cursor_.last.empty()) {
    // The columns must match the values in last: the key's own after SetFromBuffer, the full order
    // once a row was handed out.
    const std::vector<int>& columns = cursor_.fromBuffer ? cursor_.key->columns : cursor_.order;
    sql +=
        " WHERE " + sql_->Beyond(columns, cursor_.last, descending, cursor_.fromBuffer, parameters);
  }
  sql += " ORDER BY " + sql_->OrderBy(cursor_.order, descending) + " LIMIT ?";
  parameters.push_back(server::SqlValue::Integer(limit));
  server::StatementLease statement = connection.Prepare(sql);
  if (!statement.Ok()) return Fail(kFileSystemError, statement.Error().Message());
  statement->BindAll(parameters);
  cursor_.filled = cursor_.next = 0;
  while (true) {
    server::Statement::Step step = statement->Next();
    if (step == server::Statement::Step::Error)
      return Fail(kFileSystemError, statement->Error().Message());
    if (step == server::Statement::Step::Done) break;
    if (page_.size() == cursor_.filled) page_.push_back(layout_.New());
    // Every column is read, so a record of an earlier page needs no clearing first.
    if (int code = ReadRow(*statement, page_[cursor_.filled].get())) {
      cursor_.filled = 0;
      return code;
    }
    ++cursor_.filled;
  }
  // Fewer rows than asked for means the end. With a limit of 20, 13 rows close the run; exactly 20
  // leave it open, and the next page comes back empty and closes it.
  if (cursor_.filled < static_cast<size_t>(limit)) cursor_.exhausted = true;
  return kNoError;
}

// Draws from the row whose primary key is in the buffer, which need not be the held row. A file
// without that counter or without a primary key throws; when the draw fails, drawn is left as it
// was.
int FileManager::DrawCounter(std::string_view counterField, long long& drawn,
                             std::optional<long long> ceiling) {
  const records::KeyInfo* primary = layout_.PrimaryKey();
  int column = layout_.FindColumn(counterField);
  if (!primary || column < 0) {
    throw std::invalid_argument(file_.label + " has no counter " + std::string(counterField));
  }
  server::Connection* connection = Connect();
  if (!connection) return last_.code;
  server::CounterTable counter{
      layout_.Table(), layout_.Columns()[static_cast<size_t>(column)].name, {}};
  for (int c : primary->columns)
    counter.keyColumns.push_back(layout_.Columns()[static_cast<size_t>(c)].name);
  auto value = server::DrawCounter(*connection, counter, Values(primary->columns), 1, ceiling);
  if (!value) return Fail(kFileSystemError, value.Error());
  // The buffer's field is set to the counter's next value. With a ceiling of 100, drawing 100 puts
  // 101 in the buffer; a drawn 101 lies past the ceiling, so the counter was not raised and 101
  // itself is kept.
  bool raised = !ceiling || *value <= *ceiling;
  int field = layout_.Columns()[static_cast<size_t>(column)].field;
  std::string error;
  if (!layout_.Fields()[static_cast<size_t>(field)].ops->set(
          layout_.FieldAddress(Buffer(), field), core::Value(raised ? *value + 1 : *value),
          error)) {
    return Fail(kFileSystemError, error);
  }
  drawn = *value;
  // Holds the row with its new counter, so that a following Update does not see the counter as
  // changed and write it over later draws.
  KeepPosition();
  return Succeed();
}

int FileManager::PrimeRecord() {
  ClearBuffer();
  return Succeed();
}

void FileManager::ClearBuffer() {
  layout_.Clear(Buffer());
}

int FileManager::SaveBuffer() {
  records::RecordLayout::RecordPtr copy = layout_.New();
  layout_.Copy(copy.get(), Buffer());
  int id = nextSaved_++;
  saved_.emplace(id, std::move(copy));
  return id;
}

// The copy is dropped whether it is restored or not, so an id works once, and an unknown id does
// nothing. The held row stays, so a later Update still compares with the row as read.
void FileManager::RestoreBuffer(int id, bool restore) {
  auto found = saved_.find(id);
  if (found == saved_.end()) return;
  if (restore) layout_.Copy(Buffer(), found->second.get());
  saved_.erase(found);
}

bool FileManager::EqualBuffer(int id) const {
  auto found = saved_.find(id);
  return found != saved_.end() && layout_.Equal(Buffer(), found->second.get());
}

}  // namespace classlib
