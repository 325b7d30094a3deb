// TDPtopay: the advance allocations of the line that takes advances picked in the advance
// list (its row left in the vAPAdvance buffer), each booked at once by its own journal in
// the advance list's period. A line with allocations of its invoice's form (FromMovt 0) is
// only shown; an allocation is added and removed here, never changed. A new one needs the
// realised journal type of the AP settings to be valid; one whose journal is posted, or
// while the settled document's period is closed for the ledger, is not removed.

#include <string>
#include <utility>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AdvanceAllocationList.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

constexpr const char* kCaption = "Delete Advance Allocation";
constexpr core::BYTE kFromInvoice = 0;

const ListProfile kProfile = AdvanceAllocationListProfile("TDPtopay", "torva$torva134", "TDPtopay");

class AdvanceListAllocations : public AdvanceAllocationList {
 public:
  AdvanceListAllocations(const ListProfile& profile, runtime::Window& window, SettledLine line,
                         core::LONG period)
      : AdvanceAllocationList(profile, window, std::move(line), 2), period_(period) {}

 protected:
  core::Decimal LineAmount() override { return quarn::vAPAdv().NetAmt.Value(); }

  // The realised journal type is read once: a change takes effect when the window opens
  // again.
  Buttons ButtonsAtOpening() override {
    realisedType_ = ValidRealisedJournalType();
    if (HasAllocationsFrom(kFromInvoice)) return {};
    return {.insert = true, .change = false, .remove = true};
  }

  void RunForm(double unallocated) override {
    FTDPTOPAY(Line().site, Line().sys, Line().lineNo, unallocated, period_);
  }

  bool RefusesInsert() override {
    if (!realisedType_.empty()) return false;
    runtime::Message("Cannot allocate invoice because AP Realized Journal Type is not valid",
                     "Error", runtime::icon::kHand);
    return true;
  }

  bool RefusesDelete() override {
    if (RefusesPostedJournal(
            "Error : Cannot delete because allocated advance computer generated journal in G/L "
            "no. ",
            kCaption)) {
      return true;
    }
    if (!SettledPeriodClosed()) return false;
    runtime::Message("Error : Cannot delete because this period is closed.", kCaption,
                     runtime::icon::kHand);
    return true;
  }

 private:
  // The settled document's period, when there is one, is closed for the ledger.
  bool SettledPeriodClosed() const {
    quarn::RPTransHdr& document = quarn::RPT();
    records::ClearRecord(document);
    document.SiteID = Line().site;
    document.Sys = Line().sys;
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError)
      return false;
    quarn::PXPeriod& period = quarn::PXP();
    period.PeriodID = document.PeriodID;
    return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") ==
               classlib::kNoError &&
           period.GL_Status != 0;
  }

  core::LONG period_;
  std::string realisedType_;
};

// Not exported: the advance list opens it by name.
const InternalRegistration kInternal("TDPTOPAY", "(STRING,LONG,LONG,LONG)",
                                     &ExportedCall<&TDPTOPAY>);

}  // namespace

void TDPTOPAY(std::string_view siteID, core::LONG sys, core::LONG lineNo, core::LONG period) {
  classlib::RunWindow<AdvanceListAllocations>(
      kProfile, SettledLine{std::string(siteID), sys, lineNo}, period);
}

}  // namespace torva
