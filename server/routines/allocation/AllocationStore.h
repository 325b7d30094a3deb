#pragma once
// The payment allocations (RPPmtAllocation) as the booking reads and marks them: the
// rows a document's own journal books, a statement allocation found by its instalment
// and number, and the booking columns written or cleared. Also reads an allocation's
// side (a document header) by its key or by its number. Works through the caller's
// connection, inside its transaction.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/allocation/AllocationBooking.h"
#include "server/routines/allocation/ListedRows.h"

namespace server {

// Where an allocation was made (PMA:FromMovt).
enum class AllocationOrigin { Document = 0, Statement = 1, Adjustment = 2 };

struct StoredAllocation {
  std::string siteID;
  long long catrSys = 0;
  long long caDetSys = 0;
  long long no = 0;
  std::string trNo;  // the payer's number
  std::string schSiteID;
  long long schSys = 0;
  long long schNo = 0;
  core::Decimal amount;
  int fromMovt = 0;
  bool booked = false;
  long long bookedPeriodID = 0;
  std::string glJournalNo;
  AllocationBooking booking;  // as stored, when booked
};

// A row and what it books.
struct BookedAllocation {
  const StoredAllocation* row = nullptr;
  AllocationBooking booking;
};

// A document as a side of allocations: its key, kind, supplier, entity and the rest its
// booking needs.
struct AllocationDocument {
  std::string siteID;
  long long sys = 0;
  int transCode = 0;
  std::string suppID;
  std::string entityID;
  int approved = 0;
  int voided = 0;
  int posted = 0;
  AllocationSide side;
};

class AllocationStore {
 public:
  // The most rows MarkAllBooked marks in one statement.
  static constexpr size_t kRowsPerStatement = ListedRows::kRowsPerStatement;

  explicit AllocationStore(Connection& connection) : db_(connection) {}

  // The rows not yet booked that the journal of the document books: its FromMovt 0 rows
  // as payer, and the FromMovt 2 rows on either side of it.
  core::Result<std::vector<StoredAllocation>> ToBookWith(const std::string& siteID, long long sys,
                                                         const std::string& trNo);
  // The rows the document's journal booked.
  core::Result<std::vector<StoredAllocation>> BookedWith(const std::string& siteID, long long sys);
  // A row by its instalment and number; with `lock` it is held for this transaction.
  core::Result<std::optional<StoredAllocation>> Find(const std::string& schSiteID,
                                                     long long schSys, long long schNo,
                                                     long long no, bool lock);

  // Marks the row booked in period E by the journal of document (bookedSiteID,
  // bookedSys), or in its own journal journalNo.
  Status MarkBooked(const StoredAllocation& row, const AllocationBooking& booking,
                    const std::string& bookedSiteID, long long bookedSys,
                    const std::string& journalNo);
  // The same for many rows, all booked by one journal in one period (each booking's
  // periodID), in few statements however many rows a document books.
  Status MarkAllBooked(const std::vector<BookedAllocation>& rows, const std::string& bookedSiteID,
                       long long bookedSys, const std::string& journalNo);
  // Clears the booking of every row BookedWith(siteID, sys) reads, in one statement.
  Status MarkUnbookedWith(const std::string& siteID, long long sys);

  core::Result<std::optional<AllocationDocument>> Document(const std::string& siteID,
                                                           long long sys);
  // The documents the payer's rows among those ToBookWith reads are allocated to, by
  // the instalment side (SchSiteID, SchSys) as the rows name it: one read for all.
  using InstalmentSide = std::pair<std::string, long long>;
  core::Result<std::map<InstalmentSide, AllocationDocument>> DocumentsPaidBy(
      const std::string& trNo);
  // The document that is not void with the number (the payer of allocations).
  core::Result<std::optional<AllocationDocument>> DocumentNumbered(const std::string& trNo);

 private:
  core::Result<std::vector<StoredAllocation>> Read(const std::string& where,
                                                   const std::vector<SqlValue>& values,
                                                   bool lock);
  core::Result<std::optional<AllocationDocument>> ReadDocument(const std::string& where,
                                                               const std::vector<SqlValue>& values);

  Connection& db_;
};

}  // namespace server
