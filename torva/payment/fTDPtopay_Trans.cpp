// fTDPtopay_Trans: one advance allocation of the purchase-invoice line the invoice form
// holds; booked by the invoice's own journal when the invoice is posted, so nothing is
// sent here. Refused on a fully approved invoice.

#include <utility>

#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/payment/AdvanceAllocationForm.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

constexpr core::BYTE kFromInvoice = 0;

const FormProfile kProfile =
    AdvanceAllocationFormProfile("fTDPtopay_Trans", "torva$torva169", true);

class InvoiceLineAllocation : public AdvanceAllocationForm {
 public:
  InvoiceLineAllocation(const FormProfile& profile, runtime::Window& window, SettledLine line,
                        double unallocated)
      : AdvanceAllocationForm(profile, window, std::move(line), unallocated, kFromInvoice, 4) {}

 protected:
  // The invoice and its line stay as the invoice form holds them.
  bool LoadSettledLine() override { return true; }

  bool RefusesSave() override {
    const quarn::RPTransHdr& invoice = quarn::RPT();
    if (quarn::GETDETAILAPPROVED(invoice.SiteID.View(), invoice.Sys, "RP") != 1) return false;
    runtime::Message("Cannot insert/update advance allocation to approved transaction");
    return true;
  }
};

}  // namespace

void FTDPTOPAY_TRANS(std::string_view siteID, core::LONG sys, core::LONG lineNo,
                     double unallocated) {
  classlib::RunWindow<InvoiceLineAllocation>(
      kProfile, SettledLine{std::string(siteID), sys, lineNo}, unallocated);
}

}  // namespace torva
