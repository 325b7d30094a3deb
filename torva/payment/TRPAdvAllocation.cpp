// TRPAdvAllocation: the advance allocations of the purchase-invoice line in the
// RPTransDtl buffer of the invoice in the RPTransHdr buffer, as the invoice form holds
// them; booked by the invoice's journal when it is posted. A line whose allocations were
// all made from the advance list, and any line of an approved or void invoice, is only
// shown; an allocation is not removed while its journal is posted or the invoice is fully
// approved.

#include <string>

#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceAllocationList.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

constexpr core::BYTE kFromInvoice = 0;

// The allocations with their advance's header, which adds no column.
ListProfile Profile() {
  ListProfile profile =
      AdvanceAllocationListProfile("TRPAdvAllocation", "torva$torva129", "TRPAdvAllocation");
  profile.files.push_back("RPTRANSHDRALIAS");
  profile.browses[0].joins = {
      {.key = "RPTA:No_", .alias = "RPTA", .linkingFields = {"RPA1:AdvTrNo"}}};
  return profile;
}

const ListProfile kProfile = Profile();

bool InvoiceFullyApproved() {
  const quarn::RPTransHdr& invoice = quarn::RPT();
  return quarn::GETDETAILAPPROVED(invoice.SiteID.View(), invoice.Sys, "RP") == 1;
}

class InvoiceLineAllocations : public AdvanceAllocationList {
 public:
  InvoiceLineAllocations(const ListProfile& profile, runtime::Window& window)
      : AdvanceAllocationList(
            profile, window,
            SettledLine{quarn::RPT4().SiteID.Clipped(), quarn::RPT4().Sys, quarn::RPT4().LineNo},
            4) {}

 protected:
  core::Decimal LineAmount() override { return quarn::RPT4().Taxable.Value(); }

  // Rows of the advance list lock the line; otherwise a locked invoice does.
  Buttons ButtonsAtOpening() override {
    const quarn::RPTransHdr& invoice = quarn::RPT();
    bool locked = invoice.Approved == 1 || invoice.Void_ == 1 || InvoiceFullyApproved();
    if (HasAllocations()) {
      if (!HasAllocationsFrom(kFromInvoice) || locked) return {};
      return {.insert = true, .change = false, .remove = true};
    }
    if (locked) return {};
    return {.insert = true, .change = true, .remove = true};
  }

  void RunForm(double unallocated) override {
    FTDPTOPAY_TRANS(Line().site, Line().sys, Line().lineNo, unallocated);
  }

  void AfterInsert() override {
    Reset(true);
    Window().Display();
  }

  bool RefusesDelete() override {
    if (RefusesPostedJournal(
            "Error : Cannot delete because advance allocation computer generated journal in G/L "
            "no. ",
            "Delete Allocation")) {
      return true;
    }
    if (!InvoiceFullyApproved()) return false;
    runtime::Message("Cannot delete advance allocation from approved transaction.");
    return true;
  }
};

// Not exported: the purchase-invoice form opens it by name.
const InternalRegistration kInternal("TRPADVALLOCATION", "()", &ExportedWindow<&TRPADVALLOCATION>);

}  // namespace

void TRPADVALLOCATION() {
  classlib::RunWindow<InvoiceLineAllocations>(kProfile);
}

}  // namespace torva
