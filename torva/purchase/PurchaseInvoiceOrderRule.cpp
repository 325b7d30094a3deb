// The purchase invoice header form's order number: an invoice of a type that settles one
// purchase order takes a received order of its entity (and, with the site limit, of its
// site), with the order's supplier, terms, tax calculation, currency, project, analysis
// fields and notes; stored with it, the database brings the order's lines.

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PS.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseInvoiceForm.h"
#include "torva/purchase/RatePeriods.h"

namespace torva {

using namespace invoice_form;

// The checks run before any header field is taken from the order, and oldOrderNo_ moves only in
// TakeOrderHeader, so a refusal still has the earlier number to put back. A number equal to
// oldOrderNo_ leaves at once, so accepting the field again neither asks the database nor stores
// anything.
int PurchaseInvoiceForm::TakeOrderNo() {
  runtime::Window& w = Window();
  if (RPT().OrderNo.Clipped() == oldOrderNo_.Clipped()) return kBenign;
  auto back = [&] {
    RPT().OrderNo = oldOrderNo_.View();
    w.Display();
    w.Select(Control("?RPT:OrderNo"));
    return kNotify;
  };
  if (HasLines()) {
    runtime::Message("Cannot change order# because lineitem(s) already exists", "Warning",
                     runtime::icon::kExclamation);
    return back();
  }
  std::string order = Quoted(RPT().OrderNo.View());
  std::string date = core::Date(RPT().TrDate).ToIso();
  if (quarn::QueryCount("select 1 where exists(select 1 from DBA.VAPAdvance where OrderNo = '" +
                        order + "' and Approved = 1 and isnull(Discrepancy,0) > 0 and TRDate > '" +
                        date + "') ") == 1) {
    runtime::Message("Access denied !|Advance allocation date is bigger than transaction date.",
                     "Warning", runtime::icon::kExclamation);
    return back();
  }
  quarn::VSO_BATCH_SHIPPEDCOMPLETED& shipped = quarn::vSO3();
  shipped = {};
  shipped.TRNo = RPT().OrderNo.Clipped();
  shipped.TransCode = 51;
  // An order this view does not hold gets no message. The earlier number returns and the form goes
  // on with it; if that number is blank, TakeOrderLines stores nothing and, when the gate holds,
  // opens the items and OK.
  if (!Found("VSO_BATCH_SHIPPEDCOMPLETED", "vSO3:Key_")) {
    RPT().OrderNo = oldOrderNo_.View();
    w.Display();
    return TakeOrderLines();
  }
  if (quarn::GLO_APSiteIDLimited() == 1 && shipped.SiteID.Clipped() != RPT().SiteID.Clipped()) {
    return back();
  }
  // The order number alone does not key the order header. The view row found above supplies SiteID
  // and Sys, and the entity can be compared only once the header has been read with them.
  quarn::PSTransHdr& header = quarn::PST2();
  header = {};
  header.SiteID = shipped.SiteID.View();
  header.Sys = shipped.Sys;
  if (!Found("PSTRANSHDR", "PST2:KEY1") || header.EntityID.Clipped() != RPT().EntityID.Clipped()) {
    return back();
  }
  // The setting is tested first, so with any value but 1 the receivings are not queried. The
  // exists folds the matches into one row: three matching receivings still answer 1, and none
  // makes the test refuse the order.
  if (SettingNumber("PP_UseMFModule", "0") == 1 &&
      quarn::QueryCount(
          "select 1 where exists(select 1 from DBA.INTransHdr as a join DBA.PXTRType as b on "
          "(b.TRType = a.TRType) where a.OrderNo = '" +
          order +
          "' and b.UseOrder = 1 and b.MultipleOrder = 0 and a.Approved = 1 and a.Void_=0 and "
          "a.TRDate <= '" +
          date +
          "' and isnull(a.InvoiceNo,'') = '' and a.Transcode = 1 and "
          "DBA.AP_MFRcpToInv(a.TRNo) = 1)") != 1) {
    runtime::Message(
        "Access denied !|One or more Receiving have details without Inspection Sheet in QA "
        "location.",
        "Warning", runtime::icon::kExclamation);
    return back();
  }
  // The header values must be in the buffer first, because TakeOrderLines may store it at once;
  // the other way round the invoice would be stored without the order's supplier, terms and
  // currency.
  TakeOrderHeader(header);
  return TakeOrderLines();
}

// The order's header values become the invoice's; the rates of its currency are read in
// the invoice's periods.
void PurchaseInvoiceForm::TakeOrderHeader(const quarn::PSTransHdr& order) {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  // The remembered values move together with the fields. Otherwise a later accept of the same
  // supplier or tax calculation would look like a change and run its rule again.
  oldOrderNo_ = h.OrderNo.View();
  h.SuppID = order.SuppID.View();
  oldSuppID_ = order.SuppID.View();
  h.TOP_ID = order.TOP_ID.View();
  oldTOP_ID_ = order.TOP_ID.View();
  quarn::PXTopid& terms = quarn::PXTP();
  terms = {};
  terms.TOP_ID = order.TOP_ID.Clipped();
  // Terms that cannot be read give 0 days, so the days of the earlier terms do not stay beside the
  // new code.
  h.TOP_days = Found("PXTOPID", "PXTP:KEY1") ? terms.TOP_days : core::SHORT{0};
  h.TaxCalc = order.TaxCalc.Clipped();
  oldTaxCalc_ = order.TaxCalc.Clipped();
  h.CurrencyID = order.CurrencyID.View();
  h.ProjectID = order.ProjectID.View();
  h.STRING1 = order.STRING1.View();
  h.STRING2 = order.STRING2.View();
  h.STRING3 = order.STRING3.View();
  h.STRING4 = order.STRING4.View();
  h.NUMERIC1 = order.NUMERIC1;
  h.Date1 = order.Date1;
  // Both labels are written even for an empty note: a header note "A" without a footer note gives
  // "A (header),  (footer)".
  h.Note = std::string(order.Note.Clipped()) + " (header), " +
           std::string(order.FooterNote.Clipped()) + " (footer)";
  h.SUPPTAXTO = order.SuppID.View();
  w.Post(runtime::event::kAccepted, Control("?RPT:SUPPTAXTO"));
  quarn::APS4() = {};
  quarn::APS4().SuppID = order.SuppID.Clipped();
  if (!Found("APSUPPLIER", "APS4:KEY1")) quarn::APS4() = {};
  // A missing rate is told and counts as 0, but the order is still taken. For a period of 0 the
  // lambda is not called, and the rate held before stays.
  auto rate = [&](core::LONG period, core::REAL& into, const std::string& kind) {
    std::optional<core::REAL> value = PeriodRate(period, h.CurrencyID.View());
    into = value.value_or(0);
    if (!value) {
      runtime::Message(kind + " Currency Rate for Exchange Rate Period = " +
                           std::to_string(period) + " had not been set",
                       "Warning", runtime::icon::kExclamation);
    }
  };
  if (h.XRPeriod != 0) rate(h.XRPeriod, xrCurrRate_, "Commercial");
  if (h.XRPeriodTax != 0) rate(h.XRPeriodTax, xrCurrRateTax_, "Tax");
  ApplyState();
  w.Display();
}

// With the gate's tests holding, an insert of a type that settles an order stores its
// header at once, so that the database brings the order's lines; then the item list and
// OK open.
int PurchaseInvoiceForm::TakeOrderLines() {
  runtime::Window& w = Window();
  // A gate that does not hold ends the method before anything is stored, and the three flags below
  // keep their values.
  if (!Gate({.currency = false})) return kBenign;
  if (useOrder_ == 1 && !RPT().OrderNo.IsBlank() && !HasLines()) {
    if (!readOnly_ && request != runtime::kViewRecord) {
      Update();
      if (classlib::FileManager::ForFile("RPTRANSHDR").TryUpdate() != classlib::kNoError) {
        runtime::Message(classlib::FileManager::ForFile("RPTRANSHDR").ErrorMessage(), "Warning",
                         runtime::icon::kExclamation);
        RPT().OrderNo = "";
      }
    }
    w.Display();
    ReadHeaderAgain();
    // The lines are looked for after the store and the new read; orderLines_ goes from 0 to 1 only
    // when there are some, and a value already set is kept.
    if (HasLines() && orderLines_ == 0) orderLines_ = 1;
    Detail(kLineList).ResetQueue();
  }
  itemsShut_ = okShut_ = itemButtonsShut_ = false;
  ApplyState();
  w.Display();
  return kBenign;
}

}  // namespace torva
