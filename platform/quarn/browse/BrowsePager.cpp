#include "platform/quarn/browse/BrowsePager.h"

#include <algorithm>
#include <iterator>

#include "server/Database.h"

namespace quarn {

using Row = BrowseSync::Row;
using server::SqlValue;

void BrowsePager::Queue(Row row) {
  owner_.RowQueued(sync_.Add(std::move(row)));
}

// Reads a page. Forward pages go straight into the queue after the rows it holds (the
// buffers hold each row as it is added); backward pages are handed back, nearest first.
bool BrowsePager::Query(From from, std::span<const SqlValue> position, size_t limit,
                        std::vector<Row>& backward) {
  auto connection = server::Database::Open();
  if (!connection) {
    owner_.ReadFailed(connection.Error());
    return false;
  }
  bool backwards = from == From::Before || from == From::End;
  sync_.Prepare();
  auto read = query_.Read(**connection, from, position, limit, [&](const server::Statement& s) {
    if (backwards) {
      backward.push_back(sync_.Read(s));
    } else {
      owner_.RowQueued(sync_.AddRead(s));
    }
  });
  if (!read) {
    owner_.ReadFailed(read.Error());
    return false;
  }
  return true;
}

void BrowsePager::Load(From from, std::span<const SqlValue> position, size_t rows) {
  sync_.Clear();
  selected_ = 0;
  std::vector<Row> backward;
  bool ok = Query(from, position, rows, backward);
  for (auto r = backward.rbegin(); r != backward.rend(); ++r) {
    sync_.PutBuffers(*r);
    Queue(std::move(*r));
  }
  bool all = sync_.Size() < rows || !ok;
  atStart_ = from == From::Start || (from == From::End && all) || !ok;
  atEnd_ = from == From::End || (from != From::End && all);
  owner_.PageLoaded(sync_.Size() != 0);
}

void BrowsePager::Refill(size_t rows) {
  if (sync_.Size() == 0 || atStart_) {
    Load(From::Start, {}, rows);
    return;
  }
  std::vector<SqlValue> first = sync_.Position(sync_.At(1));
  Load(From::AtOrAfter, first, rows);
  if (sync_.Size() == 0) Load(From::Start, {}, rows);
}

size_t BrowsePager::Locate(const SqlValue& value, size_t rows) {
  Load(From::Located, std::span<const SqlValue>(&value, 1), rows);
  if (sync_.Size() != 0) return 1;
  // Nothing reaches the value: the list shows its last rows.
  Load(From::End, {}, rows);
  return sync_.Size();
}

// Appends the next rows; answers whether any came, and how many rows before them scrolled
// away when the list shows a page at a time.
bool BrowsePager::Append(size_t rows, size_t pageRows, size_t& dropped) {
  dropped = 0;
  if (atEnd_ || sync_.Size() == 0) return false;
  size_t before = sync_.Size();
  std::vector<Row> unused;
  std::vector<SqlValue> last = sync_.Position(sync_.At(before));
  if (!Query(From::After, last, rows, unused)) return false;
  size_t added = sync_.Size() - before;
  atEnd_ = added < rows;
  if (!fillForward_ && sync_.Size() > pageRows) {
    // Page by page: the rows that scrolled away go.
    dropped = sync_.Size() - pageRows;
    sync_.DropFront(dropped);
    selected_ = selected_ > dropped ? selected_ - dropped : 1;
    atStart_ = false;
  }
  return added > 0;
}

// Puts the rows before the first one shown in front of it; answers whether any came.
bool BrowsePager::Prepend(size_t rows, size_t pageRows) {
  if (atStart_ || sync_.Size() == 0) return false;
  std::vector<Row> backward;
  std::vector<SqlValue> first = sync_.Position(sync_.At(1));
  if (!Query(From::Before, first, rows, backward)) return false;
  atStart_ = backward.size() < rows;
  if (backward.empty()) return false;
  std::vector<Row> all(std::make_move_iterator(backward.rbegin()),
                       std::make_move_iterator(backward.rend()));
  size_t added = all.size();
  std::vector<Row> shown = sync_.TakeRows();
  size_t keep =
      fillForward_ ? shown.size() : std::min(shown.size(), pageRows > added ? pageRows - added : 0);
  if (keep < shown.size()) atEnd_ = false;
  for (size_t i = 0; i < keep; ++i) all.push_back(std::move(shown[i]));
  // The queue is made again: each row goes through the buffers, as when it was read.
  for (Row& row : all) {
    sync_.PutBuffers(row);
    Queue(std::move(row));
  }
  selected_ += added;
  return true;
}

size_t BrowsePager::Move(long long rows, size_t pageRows) {
  if (sync_.Size() == 0) return 0;
  long long target = static_cast<long long>(selected_) + rows;
  while (target > static_cast<long long>(sync_.Size())) {
    size_t wanted = std::max(pageRows, static_cast<size_t>(target) - sync_.Size());
    size_t dropped = 0;
    bool more = Append(wanted, pageRows, dropped);
    // The target keeps its row when the rows before it scroll away, even the selected one.
    target -= static_cast<long long>(dropped);
    if (!more) break;
  }
  while (target < 1) {
    size_t before = selected_;
    size_t wanted = std::max(pageRows, static_cast<size_t>(1 - target));
    if (!Prepend(wanted, pageRows)) break;
    target += static_cast<long long>(selected_ - before);
  }
  return static_cast<size_t>(
      std::clamp<long long>(target, 1, static_cast<long long>(sync_.Size())));
}

core::Result<std::vector<Row>> BrowsePager::ReadByKey(std::span<const SqlValue> key) {
  using R = core::Result<std::vector<Row>>;
  auto connection = server::Database::Open();
  if (!connection) return R::Failure(connection.Error());
  std::vector<Row> found;
  sync_.Prepare();
  auto read = query_.ReadRow(**connection, key,
                             [&](const server::Statement& s) { found.push_back(sync_.Read(s)); });
  if (!read) return R::Failure(read.Error());
  return found;
}

void BrowsePager::Forget() {
  sync_.Forget();
  selected_ = 0;
}

void BrowsePager::Select(size_t row) {
  row = std::min(row, sync_.Size());
  if (row == 0 && sync_.Size() != 0) row = 1;
  selected_ = row;
}

}  // namespace quarn
