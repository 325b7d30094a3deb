#pragma once
// The queue-and-buffer sync of an SQL browse: the rows it shows as read into this thread's
// buffers, each kept, put back into the buffers and into the list's queue. Browse's thread only.

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/quarn/browse/BrowseQuery.h"
#include "platform/quarn/browse/FieldBlock.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Queue.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/Statement.h"

namespace quarn {

class BrowseSync {
 public:
  static constexpr size_t kMostColumns = 256;

  // A queue field filled from a record field: the list column that shows it (0 for a field
  // kept but not shown), the field, its query column once the joins are known, the field of
  // the queue.
  struct QueueLink {
    int listColumn;
    records::FieldRef field;
    int queryColumn;
    size_t queueField;
  };

  // A row as read: every select column in its field's own type, and which of them the
  // database gave as null (an outer join's missing row, an empty date), so that the row's
  // place in the order can be asked for again as the database holds it.
  struct Row {
    FieldBlock columns;
    std::bitset<kMostColumns> nulls;
  };
  // The primary key of a row or of the buffers, its columns in the key's order.
  using Key = FieldBlock;

  explicit BrowseSync(BrowseQuery& query) : query_(query) {}
  BrowseSync(const BrowseSync&) = delete;
  BrowseSync& operator=(const BrowseSync&) = delete;

  void SetQueue(runtime::QueueBase& queue, size_t markField, size_t positionField);
  runtime::QueueBase* Queue() const { return queue_; }
  void AddLink(int listColumn, records::FieldRef field, size_t queueField);
  void ClearLinks();
  const std::vector<QueueLink>& Links() const { return links_; }
  const std::vector<int>& PrimaryColumns() const { return primaryColumns_; }
  // The query columns of the queue fields and of the table's primary key, added to the
  // query where it does not select them yet.
  void Resolve(const records::FileDefinition& table);

  // Where this thread's buffers keep each select column, found again when the columns or
  // the thread changed; before a page is read.
  void Prepare();
  // The statement's current row into the buffers, and kept.
  Row Read(const server::Statement& statement);
  // The same row kept after the rows shown, in a new queue record as Add puts it there.
  size_t AddRead(const server::Statement& statement);
  void PutBuffers(const Row& row) const;
  // Rows read from the database since the object was made.
  size_t RowsRead() const { return read_; }

  // The rows shown, one per queue record, numbered from 1 as the queue's.
  size_t Size() const { return shown_; }
  const Row& At(size_t position) const { return rows_[position - 1]; }
  // The row into a new queue record with its mark and position fields (the key's text);
  // answers the position, whose other fields FillQueue fills.
  size_t Add(Row row);
  // The queue fields of the row at the position from the buffers, which hold it.
  void FillQueue(size_t position);
  void Replace(size_t position, Row row);
  void DropFront(size_t rows);
  // The rows and the queue's records go; the rows' storage is kept for the next page.
  void Clear();
  // The rows go; the queue keeps its records for the window.
  void Forget();
  // The rows shown handed out, the queue emptied.
  std::vector<Row> TakeRows();

  // The values of query columns of a row as the database takes them: its place in the
  // order, and its primary key.
  std::vector<server::SqlValue> Position(const Row& row) const;
  std::vector<server::SqlValue> SqlKey(const Row& row) const;
  // Keys compare as the runtime compares values (texts without trailing blanks).
  Key KeyOf(const Row& row) const;
  Key BufferKey() const;
  // The position of the row shown with the key, or 0.
  size_t Find(const Key& key) const;

 private:
  struct Slot {
    records::FieldRef field;
    void* address;  // in this thread's buffer
    const records::FieldOps* ops;
    size_t offset;  // in a row
    bool nullable;
    bool kept;  // the buffer keeps this column's value once the row is read
  };
  static void* BufferAddress(const records::FieldRef& field);
  bool SlotsFit() const;
  static const FieldBlock::Layout::Field& FieldOf(const Row& row, int column);
  static const void* Cell(const Row& row, int column);
  server::SqlValue SqlValueOf(const Row& row, int column) const;
  std::string KeyText(const Row& row) const;
  Row Spare();
  void Renew(Row& row) const;
  void ReadInto(const server::Statement& statement, Row& row);
  size_t AddToQueue(const Row& row);
  // The row's storage kept for the next one read, while its layout is the current one.
  void Recycle(Row&& row);

  BrowseQuery& query_;
  runtime::QueueBase* queue_ = nullptr;
  size_t markField_ = 0, positionField_ = 0;
  std::vector<QueueLink> links_;
  std::vector<int> primaryColumns_;  // query columns of the table's primary key
  std::shared_ptr<const FieldBlock::Layout> keyLayout_ = std::make_shared<FieldBlock::Layout>();
  std::vector<Slot> slots_;
  std::thread::id slotsThread_;  // whose buffers the slots are in
  std::shared_ptr<const FieldBlock::Layout> rowLayout_;
  // The rows shown, then the spare ones of the current layout, whose storage the next rows
  // read take.
  std::vector<Row> rows_;
  size_t shown_ = 0;
  size_t read_ = 0;
};

}  // namespace quarn
