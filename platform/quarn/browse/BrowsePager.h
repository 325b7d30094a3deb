#pragma once
// The paging of an SQL browse: the rows it shows, read by keyset position (never by offset)
// from the start, the end, beside the rows shown, a row or a located value. Browse's thread only.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/quarn/browse/BrowseQuery.h"
#include "platform/quarn/browse/BrowseSync.h"
#include "server/drivers/SqlValue.h"

namespace quarn {

class BrowsePager {
 public:
  using From = BrowseQuery::From;

  // What the browse does as the pages come.
  class Owner {
   public:
    // The row at the position came into the queue; the buffers hold it.
    virtual void RowQueued(size_t position) = 0;
    // A page was read in place of the rows shown; found says whether it has rows.
    virtual void PageLoaded(bool found) = 0;
    virtual void ReadFailed(const std::string& message) = 0;

   protected:
    ~Owner() = default;
  };

  BrowsePager(BrowseQuery& query, BrowseSync& sync, Owner& owner)
      : query_(query), sync_(sync), owner_(owner) {}
  BrowsePager(const BrowsePager&) = delete;
  BrowsePager& operator=(const BrowsePager&) = delete;

  // 1: moving past the last row adds the next page to those shown; 0: it replaces them.
  void SetFillForward(bool on) { fillForward_ = on; }

  // The rows from the place, in place of those shown; none is selected.
  void Load(From from, std::span<const server::SqlValue> position, size_t rows);
  // The rows again from the first one shown (from the start when it is gone).
  void Refill(size_t rows);
  // The rows from the first one whose first order column reaches the value, else the last
  // rows; answers the row to select (the first, or the last when nothing reaches it).
  size_t Locate(const server::SqlValue& value, size_t rows);
  // The selection moved by rows (up when negative), past the rows shown into the rows
  // before or after them a page at a time; answers the row to select, 0 when none is shown.
  size_t Move(long long rows, size_t pageRows);
  // The table's row with the primary key under the list's joins, none when it is gone; the
  // filters do not apply.
  core::Result<std::vector<BrowseSync::Row>> ReadByKey(std::span<const server::SqlValue> key);

  // The rows shown are forgotten; the queue keeps its records for the window.
  void Forget();

  size_t Selected() const { return selected_; }
  // Selects the row, kept within the rows shown; the first one for 0 when there are any.
  void Select(size_t row);
  // Whether the first row shown is the first row there is, the last the last one.
  bool AtStart() const { return atStart_; }
  bool AtEnd() const { return atEnd_; }

 private:
  bool Query(From from, std::span<const server::SqlValue> position, size_t limit,
             std::vector<BrowseSync::Row>& backward);
  bool Append(size_t rows, size_t pageRows, size_t& dropped);
  bool Prepend(size_t rows, size_t pageRows);
  void Queue(BrowseSync::Row row);

  BrowseQuery& query_;
  BrowseSync& sync_;
  Owner& owner_;
  bool fillForward_ = true;
  size_t selected_ = 0;
  bool atStart_ = true;
  bool atEnd_ = true;
};

}  // namespace quarn
