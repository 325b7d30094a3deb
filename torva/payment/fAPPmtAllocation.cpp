// fAPPmtAllocation: the update form of one allocation of the document in the RPTransHdr
// buffer. A new one opens the instalment lookup at once and is stored as soon as a chosen
// instalment passes the period checks, for the lesser of the document's remainder and the
// instalment's outstanding (the outstanding in copy mode); a change may raise the amount
// by the instalment's outstanding. Allocations made on the statement screens or by a tax
// adjustment, and those of a document an approver has ticked, are not deleted here.

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"
#include "torva/payment/PaymentAllocationWindows.h"
#include "torva/payment/ShownInstalment.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using namespace allocation_form;

constexpr const char* kLookup = "?LookupInstalment";

const FormProfile kProfile =
    InstalmentAllocationProfile("fAPPmtAllocation", "torva$torva048", &IC_OR_NO_AP);

class AllocationForm : public FormWindow {
 public:
  AllocationForm(const FormProfile& profile, runtime::Window& window)
      : FormWindow(profile, window) {
    shown_.Bind(window);
  }

  // A new allocation is written once, complete, at OK: a row primed empty would pay 0,
  // which the database refuses.
  int PrimeUpdate() override {
    if (request == runtime::kDeleteRecord) return Delete();
    if (request != runtime::kInsertRecord) return FormWindow::PrimeUpdate();
    classlib::FileManager::ForFile("RPPMTALLOCATION").PrimeRecord();
    PrimeFields();
    return kBenign;
  }

  void PrimeFields() override {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    allocation.PrimedByForm = 1;
    // The allocation belongs to the paying document's site, where its approval is read.
    allocation.SiteID = quarn::RPT().SiteID;
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control(kOK) && !Viewing() && !w.AcceptAll()) {
      FormWindow::Update();
      quarn::RPPmtAllocation& allocation = quarn::PMA();
      if (!(core::Decimal() < allocation.Amount.Value())) {
        w.Select(Control(kAmount));
        return kNotify;
      }
      allocation.TrNo = quarn::RPT().TrNo;
      allocation.DateAllocated = core::Date::Today();
    }
    int result = FormWindow::TakeAccepted();
    if (result != kBenign || field == 0) return result;
    if (field == Control(kLookup)) {
      ChooseInstalment();
    } else if (field == Control(kAmount) && !w.AcceptAll()) {
      CapAmount();
    }
    return result;
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    for (const char* amount : {"?LOC:SCHAMT", kAmount, "?LOC:INVAMT"}) {
      w[amount].SetPicture(AllocationAmountPicture());
    }
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    const quarn::RPTransHdr& document = quarn::RPT();
    allocation.TrNo = document.TrNo;
    allocation.TrDate = document.TrDate;
    allocation.DateAllocated = core::Date::Today();
    bool locked = AllocationDocumentLocked() || StoredHeaderLocked();
    quarn::vInvoiceToPay& instalment = quarn::vIn3();
    instalment.SiteID = allocation.SchSiteID;
    instalment.Sys = allocation.SchSys;
    instalment.No_ = allocation.SchNo_;
    if (ReadByKey(classlib::FileManager::ForFile("VINVOICETOPAY"), "vIn3:PK") ==
        classlib::kNoError) {
      shown_.Show();
    }
    if (locked) {
      w[kLookup].Disable();
      w[kAmount].SetReadOnly(true);
    }
    if (request == runtime::kInsertRecord) {
      maximum_ = quarn::GLO_DiscrepancyAllocation().Value();
      w.Post(runtime::event::kAccepted, Control(kLookup));
    } else {
      w[kLookup].Disable();
      maximum_ = instalment.Discrepancy.Value() + allocation.Amount.Value();
    }
    w.Display();
    return kBenign;
  }

 private:
  // The header as the database holds it now: approved or void there locks the form too.
  // The caller's buffer keeps what its window holds, which may not be stored yet.
  static bool StoredHeaderLocked() {
    quarn::RPTransHdr& document = quarn::RPT();
    quarn::RPTransHdr held = document;
    bool locked =
        ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError &&
        (document.Approved == 1 || document.Void_ == 1);
    document = held;
    return locked;
  }

  int Delete() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    response = runtime::kRequestCancelled;
    if (allocation.FromMovt != 0) {
      runtime::Message("Cannot delete payment record because allocation not from come here",
                       "Warning", runtime::icon::kExclamation);
      return kNotify;
    }
    if (runtime::Message("Are you sure you want to delete the highlighted record?",
                         "Confirm Delete", runtime::icon::kQuestion,
                         runtime::button::kYes | runtime::button::kNo,
                         runtime::button::kNo) != runtime::button::kYes) {
      return kNotify;
    }
    const quarn::RPTransHdr& document = quarn::RPT();
    if (quarn::GETDETAILAPPROVED(document.SiteID.View(), document.Sys, "RP") == 1) {
      runtime::Message("It cannot be deleted.", "Warning", runtime::icon::kExclamation);
      return kNotify;
    }
    if (classlib::FileManager::ForFile("RPPMTALLOCATION").Delete() == classlib::kNoError) {
      response = runtime::kRequestCompleted;
    }
    return kNotify;
  }

  void ClearInstalment() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    allocation.SchNo_ = 0;
    allocation.SchSiteID = "";
    allocation.SchSys = 0;
    allocation.Amount = core::Decimal();
    shown_.Clear();
    Window()[kOK].Disable();
  }

  // The "..." button: the lookup, the period checks of the chosen instalment, and the
  // allocation stored at once.
  void ChooseInstalment() {
    runtime::Window& w = Window();
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    quarn::vInvoiceToPay& instalment = quarn::vIn3();
    FormWindow::Update();
    instalment.No_ = allocation.SchNo_;
    if (Run(1, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      allocation.SchNo_ = instalment.No_;
    }
    Reset(true);
    if (w.AcceptAll()) return;
    if (allocation.SchNo_ == 0) {
      ClearInstalment();
    } else if (instalment.PeriodID != 0 &&
               !InstalmentPeriodsAllowed(quarn::RPT().PeriodID, instalment.PeriodID)) {
      ClearInstalment();
      w.Display();
      return;
    } else {
      allocation.SchSiteID = instalment.SiteID;
      allocation.SchSys = instalment.Sys;
      shown_.Show();
      allocation.Amount = std::min(maximum_, instalment.Discrepancy.Value());
      w[kOK].Enable();
    }
    if (quarn::GLO_APCACopyAllocation() == 1) allocation.Amount = instalment.Discrepancy.Value();
    w.Display();
    w.Post(runtime::event::kAccepted, Control(kOK));
  }

  void CapAmount() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    if (quarn::GLO_APCACopyAllocation() != 0 || !(maximum_ < allocation.Amount.Value())) return;
    allocation.Amount = maximum_;
    Window().Display(Control(kAmount));
  }

  ShownInstalment<2> shown_;
  core::Decimal maximum_;
};

const ExportRegistration kExport("FAPPMTALLOCATION", "()", &ExportedWindow<&FAPPMTALLOCATION>);

}  // namespace

void FAPPMTALLOCATION() {
  classlib::RunWindow<AllocationForm>(kProfile);
}

}  // namespace torva
