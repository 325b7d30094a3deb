#include "torva/payment/AllocatedForm.h"

#include <algorithm>
#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WorkUnit.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;
using namespace allocation_form;

constexpr const char* kLookup = "?CALLLOOKUP";
constexpr core::BYTE kSystemMade = 2;
constexpr core::BYTE kMadeHere = 1;

bool ReadByKeyOf(std::string_view file, std::string_view key) {
  return ReadByKey(classlib::FileManager::ForFile(file), key) == classlib::kNoError;
}

}  // namespace

FormProfile AllocatedFormProfile(std::string_view procedure, std::string_view resource,
                                 void (*lookup)()) {
  FormProfile profile = InstalmentAllocationProfile(procedure, resource, lookup, kLookup);
  profile.files.insert(profile.files.end(), {"GLBATCH", "VAPMOV"});
  // Payment number and date, allocation date, instalment number and amount.
  profile.history = {{"?PMA:TrNo", 5},
                     {"?PMA:TrDate", 6},
                     {"?PMA:DateAllocated", 11},
                     {kSchedule, 9},
                     {kAmount, 10}};
  return profile;
}

AllocatedForm::AllocatedForm(const FormProfile& profile, runtime::Window& window,
                             AllocationPayer payer)
    : FormWindow(profile, window), payer_(std::move(payer)) {
  shown_.Bind(window);
}

bool AllocatedForm::Inserting() const {
  return request == runtime::kInsertRecord;
}

// A new row is written once, complete, at OK: one primed empty would pay 0, which the
// database refuses. A row the system made is refused before anything is shown.
int AllocatedForm::PrimeUpdate() {
  if (request == runtime::kDeleteRecord && quarn::PMA().FromMovt == kSystemMade) {
    runtime::Message(payer_.SystemRowRefusal(), "Warning", runtime::icon::kExclamation);
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  if (!Inserting()) return FormWindow::PrimeUpdate();
  classlib::FileManager::ForFile("RPPMTALLOCATION").PrimeRecord();
  PrimeFields();
  return kBenign;
}

void AllocatedForm::PrimeFields() {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  allocation.PrimedByForm = 1;
  // The allocation belongs to the paying document's site.
  allocation.SiteID = payer_.IsMovement() ? quarn::vAP5().siteid : quarn::RPT().SiteID;
  allocation.DateAllocated = core::Date::Today();
  allocation.FromMovt = kMadeHere;
  FormWindow::PrimeFields();
}

// The movement is read again whenever the form is reset, as the statement may have moved.
void AllocatedForm::Reset(bool force) {
  if (payer_.IsMovement() && HasWindow() && Window().IsOpen() && !Window().AcceptAll()) {
    quarn::vAPMov& movement = quarn::vAP5();
    quarn::vAPMov held = movement;
    movement.trno = quarn::PMA().TrNo.View();
    if (!ReadByKeyOf("VAPMOV", "vAP5:No_")) movement = held;
  }
  FormWindow::Reset(force);
}

int AllocatedForm::OpenedForm() {
  runtime::Window& w = Window();
  for (const char* amount : {"?LOC:SCHAMT", kAmount, "?LOC:INVAMT"}) {
    w[amount].SetPicture(AllocationAmountPicture());
  }
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  allocation.TrNo = payer_.TrNo();
  allocation.TrDate = payer_.TrDate();
  quarn::vInvoiceToPay& instalment = quarn::vIn3();
  instalment.SiteID = allocation.SchSiteID;
  instalment.Sys = allocation.SchSys;
  instalment.No_ = allocation.SchNo_;
  if (ReadByKeyOf("VINVOICETOPAY", "vIn3:PK")) shown_.Show();
  if (!Inserting()) {
    // A stored allocation is only shown: a booked one is changed by deleting it and
    // adding another.
    w[kOK].Disable();
    w[kLookup].Disable();
    w[kSchedule].SetReadOnly(true);
    w[kAmount].SetReadOnly(true);
  } else if (payer_.IsMovement()) {
    if (quarn::GLO_DiscrepancyAllocation().Value() == Decimal()) {
      w[kOK].Disable();
      w[kLookup].Disable();
    }
  } else {
    w.Post(runtime::event::kAccepted, Control(kLookup));
  }
  w.Display();
  return kBenign;
}

int AllocatedForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field != 0 && field == Control(kOK) && !Viewing() && !w.AcceptAll()) {
    FormWindow::Update();
    if (RefusesSave()) return kNotify;
  }
  int result = FormWindow::TakeAccepted();
  if (result != kBenign || field == 0 || w.AcceptAll()) return result;
  if (field == Control(kLookup)) {
    // The number is accepted again whether a row was chosen or not, so that the checks
    // run on the instalment now in the view's buffer.
    w.Post(runtime::event::kAccepted, Control(kSchedule));
  } else if (field == Control(kSchedule)) {
    TakeInstalment();
  } else if (field == Control(kAmount)) {
    CapAmount();
  }
  return result;
}

// The instalment of the number accepted, found or chosen by the field's lookup.
void AllocatedForm::TakeInstalment() {
  runtime::Window& w = Window();
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  const quarn::vInvoiceToPay& instalment = quarn::vIn3();
  if (allocation.SchNo_ == 0) {
    ClearInstalment();
  } else if (instalment.PeriodID != 0 &&
             !InstalmentPeriodsAllowed(payer_.PeriodID(), instalment.PeriodID,
                                       payer_.CurrencyID())) {
    ClearInstalment();
  } else {
    allocation.SchSiteID = instalment.SiteID;
    allocation.SchSys = instalment.Sys;
    shown_.Show();
    allocation.Amount = Cap();
    if (Inserting()) w[kOK].Enable();
  }
  w.Display();
}

void AllocatedForm::ClearInstalment() {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  allocation.SchNo_ = 0;
  allocation.SchSiteID = "0";
  allocation.SchSys = 0;
  allocation.Amount = Decimal();
  shown_.Clear();
  Window()[kOK].Disable();
}

// The lesser of what the payer has unallocated and what the instalment still owes.
Decimal AllocatedForm::Cap() const {
  return std::min(quarn::GLO_DiscrepancyAllocation().Value(), quarn::vIn3().Discrepancy.Value());
}

// True when the amount was lowered to the cap; the focus then goes to it.
bool AllocatedForm::CapAmount() {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  Decimal cap = Cap();
  if (!(cap < allocation.Amount.Value())) return false;
  allocation.Amount = cap;
  Window().Display(Control(kAmount));
  Window().Select(Control(kAmount));
  return true;
}

// The checks of OK before the row is stored, in their order; true when one refused.
bool AllocatedForm::RefusesSave() {
  runtime::Window& w = Window();
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  // Nothing is allocated for nothing, nor against the payer.
  if (!(Decimal() < allocation.Amount.Value())) {
    w.Select(Control(kAmount));
    return true;
  }
  CapAmount();
  if (!(Decimal() < allocation.Amount.Value())) return true;
  if (payer_.IsMovement() && quarn::GLO_DiscrepancyAllocation().Value() == Decimal()) {
    w[kOK].Disable();
    w[kLookup].Disable();
  }
  quarn::GLBatch& batch = quarn::GLB2();
  batch.BatchID = quarn::GLO_APBatchID();
  if (quarn::GLO_APBatchID().IsBlank() || !ReadByKeyOf("GLBATCH", "GLB2:KEY1")) {
    runtime::Message("AP Batch ID not found", "Error", runtime::icon::kHand);
    return true;
  }
  if (quarn::QueryNumber("select DBA.RP_CheckPeriod('AP','" + core::SqlEscape(payer_.TrNo()) +
                             "','" + core::SqlEscape(quarn::vIn3().TRNo.View()) + "')",
                         quarn::SqlFailure::Stop()) == Decimal(1)) {
    runtime::Message("Error : Cannot save because this period is closed.", "Delete Allocation",
                     runtime::icon::kHand);
    w[kOK].Disable();
    return true;
  }
  return false;
}

// The row and its journal are one unit of work: when the booking fails the row is not
// kept either, and the form stays open with the driver's message shown.
int AllocatedForm::TakeCompleted() {
  std::optional<quarn::WorkUnit> unit;
  if (Inserting()) unit.emplace();
  int result = FormWindow::TakeCompleted();
  if (!unit || response != runtime::kRequestCompleted) return result;
  if (BookAllocation() && unit->Commit()) return result;
  response = runtime::kRequestCancelled;
  unit.reset();
  quarn::PMA().No_ = 0;
  return kNotify;
}

bool AllocatedForm::BookAllocation() {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  if (allocation.No_ == 0) {
    allocation.No_ =
        quarn::QueryCount("select max(No_) from DBA.RPPmtAllocation where TRNo='" +
                          core::SqlEscape(allocation.TrNo.View()) + "' and SchSiteID='" +
                          core::SqlEscape(allocation.SchSiteID.View()) +
                          "' and SchSys=" + core::SqlNumber(allocation.SchSys) +
                          " and SchNo_=" + core::SqlNumber(allocation.SchNo_));
  }
  return quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.APFXGLMovement")
                                  .Text(allocation.SchSiteID.View())
                                  .Number(allocation.SchSys)
                                  .Number(allocation.SchNo_)
                                  .Number(allocation.No_)
                                  .Text(payer_.EntityID())
                                  .Number(payer_.PeriodID())
                                  .LoginAsHeld()
                                  .Text(quarn::GLO_APBatchID().View())
                                  .Str());
}

}  // namespace torva
