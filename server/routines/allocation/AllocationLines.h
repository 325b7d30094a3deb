#pragma once
// The journal lines of booked allocations, in the home currencies only (their document
// currency amount is 0): per allocation AP -(FX + REV) on the payables of the supplier's
// G/L group, FX on its realised exchange account and REV on its unrealised exchange
// account, for the entity whose journal carries them; lines of one role and account are
// added up and lines that come to nothing are left out. An account that is needed but not
// set is refused: "{role} account of G/L group {group} for entity {entity} is not set".
// Reads masters through the books.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "server/routines/allocation/AllocationBooking.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

namespace role {
inline constexpr std::string_view kRealised = "FX";
inline constexpr std::string_view kReversal = "UFXREV";
}  // namespace role

// Adds the amounts to the draft's line of the role and account, or adds that line.
void AddAllocationLine(std::vector<JournalLine>& draft, std::string_view role, long long coaid,
                       const std::string& suppID, const core::Decimal& amount1,
                       const core::Decimal& amount2);
// The draft's lines that come to something, each refused unless its account is set and
// one of the entity's.
core::Result<std::vector<JournalLine>> CheckedAllocationLines(PostingBooks& books,
                                                              const SupplierAccounts& group,
                                                              const std::string& entityID,
                                                              std::vector<JournalLine> draft);

core::Result<std::vector<JournalLine>> AllocationLines(
    PostingBooks& books, const std::string& suppID, const std::string& entityID,
    const std::vector<AllocationBooking>& bookings);

}  // namespace server
