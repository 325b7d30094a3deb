#include "torva/payment/AdvanceAllocationForm.h"

#include <utility>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

using namespace advance_allocation_form;

void AdvancesOfAnyEntity() {
  SELECTAPADVANCE(0);
}

void AdvancesOfTheDocumentsEntity() {
  SELECTAPADVANCE(1);
}

}  // namespace

FormProfile AdvanceAllocationFormProfile(std::string_view procedure, std::string_view resource,
                                         bool sameEntity) {
  return FormProfile{
      .procedure = procedure,
      .resource = resource,
      .table = "RPADVALLOCATION",
      .files = {"RPTRANSHDR", "RPTRANSDTL", "VAPADVANCE"},
      .firstField = kLineNo,
      // The advance's number and line and the amount.
      .history = {{kLineNo, 5}, {"?RPA1:ADVTRNO", 4}, {kAmount, 6}},
      .lookups = {sameEntity ? &AdvancesOfTheDocumentsEntity : &AdvancesOfAnyEntity},
      .fieldLookups = {{.control = kLineNo,
                        .file = "VAPADVANCE",
                        .keyField = "vAPAdv:LineNo",
                        .key = "vAPAdv:KEY_TrNo_LineNo"}},
  };
}

AdvanceAllocationForm::AdvanceAllocationForm(const FormProfile& profile, runtime::Window& window,
                                             SettledLine line, double unallocated,
                                             core::BYTE fromMovt, int places)
    : FormWindow(profile, window),
      line_(std::move(line)),
      unallocated_(unallocated),
      fromMovt_(fromMovt),
      places_(places) {
  window.Bind("LOC:ADVAMT", advanceAmount_);
}

bool AdvanceAllocationForm::Inserting() const {
  return request == runtime::kInsertRecord;
}

void AdvanceAllocationForm::PrimeFields() {
  quarn::RPAdvAllocation& allocation = quarn::RPA1();
  allocation.SiteID = line_.site;
  allocation.Sys = line_.sys;
  allocation.LineNo = line_.lineNo;
  allocation.FromMovt = fromMovt_;
  allocation.DateAllocated = core::Date::Today();
  FormWindow::PrimeFields();
}

int AdvanceAllocationForm::OpenedForm() {
  if (!LoadSettledLine()) {
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  runtime::Window& w = Window();
  for (const char* amount : {"?LOC:ADVAMT", kAmount})
    w[amount].SetPicture(AllocationAmountPicture());
  w[kProject].Hide();
  if (!Inserting()) {
    const quarn::RPAdvAllocation& allocation = quarn::RPA1();
    openingAmount_ = core::Decimal(allocation.Amount).Round(places_);
    quarn::vAPAdvance& advance = quarn::vAPAdv();
    advance.TRNo = allocation.AdvTrNo.View();
    advance.LineNo = allocation.AdvLineNo;
    if (ReadByKey(classlib::FileManager::ForFile("VAPADVANCE"), "vAPAdv:KEY_TrNo_LineNo") ==
        classlib::kNoError) {
      advanceAmount_ = advance.NetAmt.Value();
      ShowProject();
    }
  }
  w.Display();
  return kBenign;
}

int AdvanceAllocationForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  bool typed = field != 0 && !w.AcceptAll();
  if (typed && field == Control(kOK) && !Viewing()) {
    FormWindow::Update();
    if (RefusesOK()) return kNotify;
  }
  if (typed && field == Control(kLookup)) {
    FormWindow::Update();
    quarn::vAPAdv().LineNo = quarn::RPA1().AdvLineNo;
    if (Run(1, runtime::kSelectRecord) == runtime::kRequestCompleted) TakeAdvanceLine();
    w.Display();
    if (AsksAboutProject()) return kNotify;
    ShowProject();
    CapAmount();
    return kBenign;
  }
  int result = FormWindow::TakeAccepted();
  if (!typed || !w.IsOpen()) return result;
  if (field == Control(kLineNo)) {
    // The lookup was cancelled: the typed number stays, the advance goes.
    if (result != kBenign) {
      ClearAdvanceLine();
      return result;
    }
    if (quarn::RPA1().AdvLineNo != 0) TakeAdvanceLine();
    w.Display();
    ShowProject();
    CapAmount();
  } else if (field == Control(kAmount) && CapAmount()) {
    return kNotify;
  }
  return result;
}

// The advance line now in the vAPAdvance buffer, found by its number or chosen.
void AdvanceAllocationForm::TakeAdvanceLine() {
  quarn::RPAdvAllocation& allocation = quarn::RPA1();
  const quarn::vAPAdvance& advance = quarn::vAPAdv();
  allocation.AdvLineNo = advance.LineNo;
  allocation.AdvTrNo = advance.TRNo.View();
  allocation.Amount = advance.Discrepancy.Value();
  advanceAmount_ = advance.NetAmt.Value();
}

void AdvanceAllocationForm::ClearAdvanceLine() {
  quarn::RPAdvAllocation& allocation = quarn::RPA1();
  allocation.AdvTrNo = "";
  allocation.Amount = core::Decimal();
  advanceAmount_ = core::Decimal();
  Window().Display();
  Window().Select(Control(kLineNo));
}

void AdvanceAllocationForm::ShowProject() {
  Window()[kProject].SetHidden(quarn::vAPAdv().ProjectID.IsBlank());
}

// An advance of another project than the settled document's is taken only when the user
// says so; No clears the choice. True when it was cleared.
bool AdvanceAllocationForm::AsksAboutProject() {
  if (core::Clip(quarn::vAPAdv().ProjectID.View()) == core::Clip(quarn::RPT().ProjectID.View()))
    return false;
  if (runtime::Message("Project ID is not the same. Do you want to continue?", "Advance to pay",
                       runtime::icon::kQuestion, runtime::button::kYes | runtime::button::kNo,
                       runtime::button::kNo) == runtime::button::kYes) {
    return false;
  }
  quarn::RPA1().AdvLineNo = 0;
  ClearAdvanceLine();
  Window()[kProject].Hide();
  return true;
}

// The amount within what the settled line still needs (-U, or P - U for a change of a row
// of amount P) and what the advance line has open (D, or D + P); true when it was lowered.
// The first comparison is made in floating point as the list hands the rest over, the
// second in four places.
bool AdvanceAllocationForm::CapAmount() {
  quarn::RPAdvAllocation& allocation = quarn::RPA1();
  core::Decimal amount = allocation.Amount.Value();
  core::Decimal open = quarn::vAPAdv().Discrepancy.Value();
  double held = Inserting() ? 0.0 : openingAmount_.ToDouble();
  double needed = held - unallocated_;
  core::Decimal advanceCap = Inserting() ? open : open + openingAmount_;
  if (!(amount.ToDouble() > needed || advanceCap < amount)) return false;
  allocation.Amount =
      (open.ToDouble() <= -unallocated_ ? advanceCap : core::Decimal::FromDouble(needed)).Round(4);
  Window().Display(Control(kAmount));
  Window().Select(Control(kAmount));
  return true;
}

// The checks of OK before the row is stored, in their order; true when one refused.
bool AdvanceAllocationForm::RefusesOK() {
  if (quarn::GLO_APBatchID().IsBlank()) {
    runtime::Message("BatchID not found", "Error", runtime::icon::kHand);
    return true;
  }
  // Nothing is allocated for nothing, nor against the advance.
  if (!(core::Decimal() < quarn::RPA1().Amount.Value())) {
    Window().Select(Control(kAmount));
    return true;
  }
  return RefusesSave();
}

}  // namespace torva
