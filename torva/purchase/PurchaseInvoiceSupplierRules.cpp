// The purchase invoice header form's rules for the project, the supplier, the currency and
// the terms of payment: a supplier brings its terms, currency and tax supplier; a project
// opens the rest of a project invoice; the currency and the terms decide, with the rates,
// whether item lines may be entered.

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/UserPreferences.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseInvoiceForm.h"
#include "torva/purchase/RatePeriods.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {

using namespace invoice_form;

namespace {

bool InRange(std::string_view group, std::string_view from, std::string_view to) {
  std::string g = core::Upper(core::Clip(group));
  return g >= core::Upper(core::Clip(from)) && g <= core::Upper(core::Clip(to));
}

}  // namespace

// A project of the user's project groups that is not closed; another is cleared without
// a message. Once the invoice has lines the project stays.
int PurchaseInvoiceForm::TakeProject() {
  runtime::Window& w = Window();
  core::CSTRING<50> from = "0", to = "zzzz";
  quarn::UserPreferences preferences(quarn::INPreferences());
  preferences.Load("Preserved", "IN:Project1", from, "0");
  preferences.Load("Preserved", "IN:Project2", to, "zzzz");
  if (RPT().ProjectID.Clipped() == oldProjectID_.Clipped()) return kBenign;
  if (HasLines()) {
    runtime::Message("It cannot be changed", "Warning", runtime::icon::kExclamation);
    RPT().ProjectID = oldProjectID_.View();
    w.Display();
    return kNotify;
  }
  quarn::PXProjects& project = quarn::PXP2();
  project = {};
  project.ProjectID = RPT().ProjectID.Clipped();
  bool accepted = !RPT().ProjectID.IsBlank() && Found("PXPROJECTS", "PXP2:KEY1") &&
                  project.Closed != 1 && InRange(project.GroupID.View(), from.View(), to.View());
  if (!accepted) {
    RPT().ProjectID = "";
    project = {};
    w.Display();
    return kBenign;
  }
  oldProjectID_ = RPT().ProjectID.View();
  if (request == runtime::kInsertRecord && Gate({.project = true}) && !HasLines()) {
    itemsShut_ = okShut_ = false;
    StoreHeader();
    if (useOrder_ == 1 && !RPT().OrderNo.IsBlank() && HasLines() && orderLines_ == 0) {
      orderLines_ = 1;
    }
  }
  ApplyState();
  w.Display();
  return kBenign;
}

// A supplier of the user's supplier groups that is not blocked for A/P; on an invoice
// without lines it brings its terms of payment, its currency and itself as the tax
// supplier.
int PurchaseInvoiceForm::TakeSupplier() {
  runtime::Window& w = Window();
  if (RPT().SuppID.Clipped() == oldSuppID_.Clipped()) return kBenign;
  quarn::APSupplier& supplier = quarn::APS4();
  supplier = {};
  supplier.SuppID = RPT().SuppID.Clipped();
  if (!Found("APSUPPLIER", "APS4:KEY1") || supplier.GroupA_ID < Glo_FromSuppGroup() ||
      supplier.GroupA_ID > Glo_ToSuppGroup()) {
    RPT().SuppID = "";
    supplier = {};
    w.Display();
    w.Select(Control("?RPT:SuppID"));
    w.Post(runtime::event::kAccepted, Control("?CallLookup"));
    return kNotify;
  }
  if (supplier.BlockAP_ == 1) {
    RPT().SuppID = oldSuppID_.View();
    supplier.SuppID = oldSuppID_.Clipped();
    if (!Found("APSUPPLIER", "APS4:KEY1")) supplier = {};
    w.Display();
    return kNotify;
  }
  if (!HasLines()) {
    quarn::PXTopid& terms = quarn::PXTP();
    terms = {};
    terms.TOP_ID = supplier.TOP_ID.Clipped();
    if (!supplier.TOP_ID.IsBlank() && Found("PXTOPID", "PXTP:KEY1")) {
      RPT().TOP_ID = supplier.TOP_ID.View();
      oldTOP_ID_ = supplier.TOP_ID.View();
      RPT().TOP_days = terms.TOP_days;
      w.Post(runtime::event::kAccepted, Control("?RPT:TOP_ID"));
    } else {
      RPT().TOP_ID = "";
      RPT().TOP_days = 0;
    }
    RPT().CurrencyID = supplier.CurrencyID.View();
    RPT().SUPPTAXTO = supplier.SuppID.View();
    w.Post(runtime::event::kAccepted, Control("?RPT:SUPPTAXTO"));
    if (!RPT().CurrencyID.IsBlank()) w.Post(runtime::event::kAccepted, Control("?RPT:CurrencyID"));
  }
  oldSuppID_ = RPT().SuppID.View();
  w.Display();
  return kBenign;
}

// The currency's rates in the invoice's periods; one without a commercial rate is
// cleared. With lines, a new currency shows in them when the window is opened again.
int PurchaseInvoiceForm::TakeCurrency() {
  runtime::Window& w = Window();
  if (RPT().XRPeriod != 0) {
    std::optional<core::REAL> rate = PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View());
    if (!rate) return CurrencyFailure(RPT().XRPeriod);
    xrCurrRate_ = *rate;
  }
  if (RPT().XRPeriodTax != 0) {
    std::optional<core::REAL> rate = PeriodRate(RPT().XRPeriodTax, RPT().CurrencyID.View());
    xrCurrRateTax_ = rate.value_or(0);
    if (!rate) {
      runtime::Message("Tax Currency Rate for Exchange Rate Period = " +
                           std::to_string(RPT().XRPeriodTax) + " had not been set",
                       "Warning", runtime::icon::kExclamation);
    }
  }
  if (Gate({})) {
    if (HasLines() && RPT().CurrencyID.Clipped() != oldCurrencyID_.Clipped()) {
      okShut_ = false;
      ShutItems(true);
      return kBenign;
    }
    ApplyLineGate({}, true);
  } else {
    itemsShut_ = okShut_ = true;
    ApplyState();
  }
  oldCurrencyID_ = RPT().CurrencyID.View();
  w.Display();
  return kBenign;
}

// New terms of payment do not reach the lines' prices; their days come with them.
int PurchaseInvoiceForm::TakeTerms() {
  if (RPT().TOP_ID.Clipped() != oldTOP_ID_.Clipped()) {
    runtime::Message("Changing TOP will not affect items' prices.", "Information",
                     runtime::icon::kAsterisk);
  }
  oldTOP_ID_ = RPT().TOP_ID.View();
  quarn::PXTopid& terms = quarn::PXTP();
  terms = {};
  terms.TOP_ID = RPT().TOP_ID.Clipped();
  if (Found("PXTOPID", "PXTP:KEY1")) RPT().TOP_days = terms.TOP_days;
  ApplyLineGate({.currency = false}, true);
  Window().Display();
  return kBenign;
}

}  // namespace torva
