// TAPPmtAllocation2: the allocations of the document in the RPTransHdr buffer, read only,
// with its total allocated and its unallocated remainder read again after every event,
// for an approver to see before approving.

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocationList.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

// The browse gets a close control but no insert, change or remove control and no form procedure,
// which keeps the list to viewing.
const ListProfile kProfile{
    .procedure = "TAPPmtAllocation2",
    .resource = "torva$torva101",
    .files = {"DUMMYTOTALS"},
    .browses = {AllocationListBrowse({.close = "?Close"})},
};

// ShowTotals queries the sum into total_, before the list opens and again after events; Reset and
// Update reuse that figure without a query.
class AllocationView : public ListWindow {
 public:
  AllocationView(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("LOC:TOTAL_ALOKASI", total_);
    window.Bind("LOC:DISCREPANCY", unallocated_);
  }

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    // The base class handles the event first and may close the window, so its state is tested
    // before the query and redisplay.
    if (HasWindow() && Window().IsOpen()) ShowTotals();
    return result;
  }
  void Reset(bool force = false) override {
    ListWindow::Reset(force);
    if (!Window().AcceptAll()) FollowTotal();
  }
  void Update() override {
    ListWindow::Update();
    FollowTotal();
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // This replaces the base filter with the same document number that ShowTotals sums over, so
    // rows and total agree.
    setUp.whereClause = "PMA.\"TRNO\" = '" + core::SqlEscape(quarn::RPT().TrNo.View()) + "' ";
    return setUp;
  }

  int OpenedList() override {
    ShowTotals();
    return ListWindow::OpenedList();
  }

 private:
  void ShowTotals() {
    total_ = quarn::QueryNumber("select Sum(amount) from DBA.RPPmtAllocation where trno='" +
                                    core::SqlEscape(quarn::RPT().TrNo.View()) + "'",
                                quarn::SqlFailure::Stop());
    // A net amount of 1000 with allocations of 300 and 450 leaves 250; allocations above the net
    // amount give a negative remainder.
    unallocated_ = quarn::RPT().NetAmt.Value() - total_.Value();
    if (Window().IsOpen()) Window().Display();
  }
  void FollowTotal() {
    // The global is written here and not in ShowTotals, so it can trail the displayed remainder
    // until the next Reset or Update.
    quarn::GLO_DiscrepancyAllocation() = quarn::RPT().NetAmt.Value() - total_.Value();
  }

  core::PDECIMAL<19, 4> total_, unallocated_;
};

const ExportRegistration kExport("TAPPMTALLOCATION2", "()", &ExportedWindow<&TAPPMTALLOCATION2>);

}  // namespace

void TAPPMTALLOCATION2() { classlib::RunWindow<AllocationView>(kProfile); }

}  // namespace torva
