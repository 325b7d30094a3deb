#pragma once
// The advance allocations (RPAdvAllocation) as their booking reads and marks them, and
// what one books. An advance allocation of amount A uses an advance line (AdvTrNo,
// AdvLineNo) on a settled line of a document (SiteID, Sys, LineNo). The advance account
// was debited at the advance's rate and the settled line credits it at the settled
// document's rate, so per home currency b the account keeps a residue
//   AdvHome_b - InvHome_b, AdvHome_b = conv_b(A) at the advance's rate,
//                          InvHome_b = conv_b(A) at the settled document's rate,
// which the booking clears against the realised exchange account: ADV -residue on the
// advance account (the settled line's), ADVFX +residue on the supplier group's
// AP_Realized. FromMovt 0 rows are booked with the settled invoice's journal, FromMovt 1
// rows in a journal of their own (APFXGLAdvAllocation). Works through the books'
// connection, inside its transaction.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/routines/allocation/AllocationBooking.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

namespace role {
inline constexpr std::string_view kAdvance = "ADV";
inline constexpr std::string_view kAdvanceRealised = "ADVFX";
}  // namespace role

struct AdvanceBooking {
  long long periodID = 0;
  core::Decimal advHome1, invHome1;
  core::Decimal advHome2, invHome2;
};

struct StoredAdvanceAllocation {
  std::string siteID;  // the settled line: SiteID, Sys, LineNo
  long long sys = 0;
  long long lineNo = 0;
  std::string advTrNo;  // the advance line used
  long long advLineNo = 0;
  core::Decimal amount;
  int fromMovt = 0;
  bool booked = false;
  std::string journalNo;
  AdvanceBooking booking;  // as stored, when booked
  // The item group of the settled line's item; none without the line or its item.
  std::optional<std::string> lineItemGroup;
};

class AdvanceAllocations {
 public:
  explicit AdvanceAllocations(PostingBooks& books) : books_(books) {}

  // The settled document's rows of the origin, booked or not.
  core::Result<std::vector<StoredAdvanceAllocation>> OfDocument(const std::string& siteID,
                                                                long long sys, int fromMovt,
                                                                bool booked);
  // One row by its key, held for this transaction.
  core::Result<std::optional<StoredAdvanceAllocation>> Find(const std::string& siteID,
                                                            long long sys, long long lineNo,
                                                            const std::string& advTrNo,
                                                            long long advLineNo);

  // Refuses a missing rate.
  core::Result<AdvanceBooking> Book(const core::Decimal& amount, const AllocationSide& advance,
                                    const AllocationSide& settled, long long effectivePeriod);
  // The journal lines of the bookings of one settled document's rows, for the entity;
  // lines that come to nothing are left out.
  core::Result<std::vector<JournalLine>> Lines(
      const std::string& suppID, const std::string& entityID,
      const std::vector<std::pair<StoredAdvanceAllocation, AdvanceBooking>>& bookings);

  Status MarkBooked(const StoredAdvanceAllocation& row, const AdvanceBooking& booking,
                    const std::string& journalNo);
  // The same for many rows, all booked by one journal, in few statements.
  Status MarkAllBooked(
      const std::vector<std::pair<StoredAdvanceAllocation, AdvanceBooking>>& bookings,
      const std::string& journalNo);
  // Clears the booking of every row OfDocument(siteID, sys, 0, true) reads, in one
  // statement.
  Status MarkUnbookedWith(const std::string& siteID, long long sys);

 private:
  core::Result<std::vector<StoredAdvanceAllocation>> Read(const std::string& where,
                                                          const std::vector<SqlValue>& values);
  // The account the settled line booked the advance on: its item group's purchase account
  // for the entity, else the supplier group's advance account.
  core::Result<long long> AdvanceAccount(const StoredAdvanceAllocation& row,
                                         const SupplierAccounts& group,
                                         const std::string& entityID);

  PostingBooks& books_;
};

}  // namespace server
