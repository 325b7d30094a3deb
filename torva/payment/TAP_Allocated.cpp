// TAP_Allocated: the allocations of the supplier-statement movement in the vAPMov buffer,
// each booked at once by its own realised-exchange journal for the statement's period and
// entity. A new one needs the realised journal type of the AP settings to be a system
// type outside the budget; the list prints as the statement's report.

#include <string>

#include "platform/runtime/MessageBox.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedList.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

const ListProfile kProfile =
    AllocatedListProfile("TAP_Allocated", "torva$torva114",
                         {.key = "TAP_Allocated",
                          .rights = {{1, "Insert", {"?Insert"}},
                                     {2, "Change", {"?Change"}},
                                     {3, "Delete", {"?Delete"}},
                                     {4, "Print", {"?Print"}}}},
                         {{"?Print", "1510091", "Master AP Supplier Statement"}});

class MovementAllocations : public AllocatedList {
 public:
  MovementAllocations(const ListProfile& profile, runtime::Window& window, core::SHORT periodID,
                      std::string entityID)
      : AllocatedList(profile, window, AllocationPayer::Movement(periodID, entityID),
                      [periodID, entityID] { FAP_ALLOCATED(periodID, entityID); }) {}

 protected:
  // The setting is read once: a change takes effect when the window opens again.
  int OpenedList() override {
    realisedType_ = ValidRealisedJournalType();
    return AllocatedList::OpenedList();
  }

  bool AllowsInsert() override {
    if (!realisedType_.empty()) return true;
    runtime::Message("Cannot allocate invoice because AP Realized Journal Type is not valid",
                     "Error", runtime::icon::kHand);
    return false;
  }

 private:
  std::string realisedType_;
};

const ExportRegistration kExport("TAP_ALLOCATED", "(SHORT,STRING)", &ExportedCall<&TAP_ALLOCATED>);

}  // namespace

void TAP_ALLOCATED(core::SHORT periodID, std::string_view entityID) {
  classlib::RunWindow<MovementAllocations>(kProfile, periodID, std::string(entityID));
}

}  // namespace torva
