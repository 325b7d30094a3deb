// TAPPMTSCH: the payment schedule of an invoice, an opening-balance invoice or a credit
// adjustment, from the Payment Schedule button of its header form. A debit adjustment
// placed in the buffer shows as the new payment schedule, without its number.

#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleList.h"

namespace torva {
namespace {

constexpr core::SHORT kDebitAdjustment = 32;

const ListProfile kProfile =
    ScheduleListProfile("TAPPmtSch", "torva$torva042", kPaymentSchedule, "TRPPmtSch", &FAPPMTSCH);

class PaymentScheduleList : public ScheduleList {
 public:
  using ScheduleList::ScheduleList;

 protected:
  int OpenedList() override {
    bool debitAdjustment = quarn::RPT().TransCode == kDebitAdjustment;
    Window()["?RPT:TrNo"].SetHidden(debitAdjustment);
    Window().SetCaption(debitAdjustment ? "New Payment Schedule" : "Payment Schedule");
    return ScheduleList::OpenedList();
  }
};

const ExportRegistration kExport("TAPPMTSCH", "()", &ExportedWindow<&TAPPMTSCH>);

}  // namespace

void TAPPMTSCH() {
  classlib::RunWindow<PaymentScheduleList>(kProfile, kPaymentSchedule);
}

}  // namespace torva
