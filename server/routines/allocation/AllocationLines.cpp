/*
 * Builds the journal lines of booked allocations in two steps: amounts are first gathered in a
 * draft by role and account, then the draft is filtered and its accounts are checked. The order
 * matters, because amounts that cancel out across allocations must be added up before a line can
 * be judged empty.
 */
#include "server/routines/allocation/AllocationLines.h"

namespace server {

using core::Decimal;

// The supplier is not compared, so a draft must hold the lines of one supplier only.
void AddAllocationLine(std::vector<JournalLine>& lines, std::string_view role, long long coaid,
           const std::string& suppID, const Decimal& amount1, const Decimal& amount2) {
  for (JournalLine& line : lines) {
    if (line.role == role && line.coaid == coaid) {
      line.amount1 += amount1;
      line.amount2 += amount2;
      return;
    }
  }
  JournalLine line;
  line.role = std::string(role);
  line.coaid = coaid;
  line.suppID = suppID;
  line.amount1 = amount1;
  line.amount2 = amount2;
  lines.push_back(std::move(line));
}

core::Result<std::vector<JournalLine>> CheckedAllocationLines(PostingBooks& books,
                                                              const SupplierAccounts& group,
                                                              const std::string& entityID,
                                                              std::vector<JournalLine> draft) {
  using R = core::Result<std::vector<JournalLine>>;
  std::vector<JournalLine> lines;
  for (JournalLine& line : draft) {
    // Tested before the account, so an account that is not set does no harm while its line is
    // empty.
    if (line.amount1.IsZero() && line.amount2.IsZero()) continue;
    auto ours = books.AccountOfEntity(line.coaid, entityID);
    if (!ours) return R::Failure(ours.Error());
    if (!*ours) {
      return R::Failure(line.role + " account of G/L group " + group.groupID + " for entity " +
                        entityID + " is not set");
    }
    lines.push_back(std::move(line));
  }
  return R(std::move(lines));
}

core::Result<std::vector<JournalLine>> AllocationLines(
    PostingBooks& books, const std::string& suppID, const std::string& entityID,
    const std::vector<AllocationBooking>& bookings) {
  using R = core::Result<std::vector<JournalLine>>;
  auto group = books.Supplier(suppID, entityID);
  if (!group) return R::Failure(group.Error());
  std::vector<JournalLine> draft;
  for (const AllocationBooking& b : bookings) {
    Decimal fx1 = b.first.Realised(), fx2 = b.second.Realised();
    Decimal rev1 = b.first.Reversal(), rev2 = b.second.Reversal();
    // The payables take the opposite of the other two lines, so each allocation balances. With FX
    // 200 and REV -50 the lines are AP -150, FX 200 and UFXREV -50.
    AddAllocationLine(draft, role::kPayable, group->apAcc, suppID, -(fx1 + rev1), -(fx2 + rev2));
    AddAllocationLine(draft, role::kRealised, group->apRealized, suppID, fx1, fx2);
    AddAllocationLine(draft, role::kReversal, group->apUnrealized, suppID, rev1, rev2);
  }
  return CheckedAllocationLines(books, *group, entityID, std::move(draft));
}

}  // namespace server
