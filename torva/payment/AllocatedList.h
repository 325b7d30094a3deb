#pragma once
// The list of the allocations a paying document has made to invoice instalments, whose
// rows (FromMovt 1) are booked at once by their own realised-exchange journal: the
// document's amount, what its allocations total and what is left unallocated (kept in
// GLO:DiscrepancyAllocation for the form), Insert and Delete unless the document has
// allocations of its own form (FromMovt 0), and the delete refused while the row's
// journal is posted or its period is closed for AP. The payer is the document in the
// RPTransHdr buffer or a statement movement (AllocationPayer). One per window, on its
// thread.

#include <functional>
#include <string_view>
#include <vector>

#include "torva/frame/ListWindow.h"
#include "torva/payment/AllocationPayer.h"

namespace torva {

// The list's profile: the allocations with the instalments they pay and their journals.
ListProfile AllocatedListProfile(std::string_view procedure, std::string_view resource,
                                 RightsProfile rights,
                                 std::vector<PrintButtonProfile> printButtons = {});

class AllocatedList : public ListWindow {
 public:
  // `form` runs the allocation form with the request in GlobalRequest.
  AllocatedList(const ListProfile& profile, runtime::Window& window, AllocationPayer payer,
                std::function<void()> form);

  void Reset(bool force = false) override;
  void Update() override;
  int TakeWindowEvent() override;

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  // Before an insert: false when the window refuses it (its message shown).
  virtual bool AllowsInsert() { return true; }

 private:
  void ReadTotal(std::string_view sql);
  void FollowTotal();
  void ApplyOwnAllocationLock();
  bool RefusesDelete();

  AllocationPayer payer_;
  std::function<void()> form_;
  core::PDECIMAL<19, 4> total_;
  bool ownAllocations_ = false;
};

}  // namespace torva
