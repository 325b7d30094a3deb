// The purchase invoice header form's tax fields: the tax supplier, the tax calculation,
// the tax invoice number with its change, the tax invoice date with its month-end limit,
// the tax rate period, and the deletion of tax adjustments.

#include <string>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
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
#include "torva/purchase/TaxAdjustmentDeletion.h"
#include "torva/purchase/TaxDateLimit.h"

namespace torva {

using namespace invoice_form;

// "Delete Tax Adjustment": the database deletes the invoice's tax adjustments unless one
// of them, or a return from the invoice, is bound; then it names that document. An
// answer nobody could read deletes nothing here either.
int PurchaseInvoiceForm::DeleteTaxAdjustments() {
  std::optional<TaxAdjustmentAnswer> answer = DeleteTaxAdjustmentsOf(RPT().TrNo.View());
  if (!answer) return kNotify;
  switch (answer->kind) {
    case 32:
      RefuseTaxAdjustmentDeletion("AP Debit Note no. " + answer->number + " has been posted");
      return kNotify;
    case 11:
      RefuseTaxAdjustmentDeletion("AP Credit Note no. " + answer->number +
                                  " has been posted or allocated");
      return kNotify;
    case 2:
      RefuseTaxAdjustmentDeletion("AP Return no. " + answer->number +
                                  " has been linked to this invoice");
      return kNotify;
    case 0:
      RPT().TaxAdjCreated = 0;
      ApplyState();
      Window().Display();
      return kBenign;
    default:
      return kBenign;
  }
}

// The supplier the tax invoice is made out by: with AP_UseParentSupplier 0 any supplier,
// with 1 only one whose parent is the invoice's supplier, with another value none. Then,
// in the pass over the fields too, a code no supplier has opens the supplier lookup.
int PurchaseInvoiceForm::TakeTaxSupplier() {
  runtime::Window& w = Window();
  quarn::APSupplier& supplier = quarn::APS1();
  if (!w.AcceptAll()) {
    supplier = {};
    supplier.SuppID = RPT().SUPPTAXTO.Clipped();
    bool found = Found("APSUPPLIER2", "APS1:KEY1");
    bool refused =
        parentSupplier_ != 0 && (parentSupplier_ != 1 || core::Upper(supplier.ParentID.Clipped()) !=
                                                             core::Upper(RPT().SuppID.Clipped()));
    if (!found || refused) {
      RPT().SUPPTAXTO = "";
      suppName_ = "";
    } else {
      suppName_ = supplier.SuppName.View().substr(0, 50);
      RPT().SUPPTAXTO = supplier.SuppID.View();
    }
  }
  if (RPT().SUPPTAXTO.IsBlank() && !w["?RPT:SUPPTAXTO"].Required()) {
    w.Display();
    return kBenign;
  }
  supplier = {};
  supplier.SuppID = RPT().SUPPTAXTO.Clipped();
  if (Found("APSUPPLIER2", "APS1:KEY1")) return kBenign;
  if (Run(5, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().SUPPTAXTO = supplier.SuppID.View();
    suppName_ = supplier.SuppName.View().substr(0, 50);
    w.Display();
    return kBenign;
  }
  w.Select(Control("?RPT:SUPPTAXTO"));
  return kNotify;
}

// Once approval has begun on an invoice with tax whose company demands the tax invoice,
// a number completed is stored at once and an emptied one is refused.
int PurchaseInvoiceForm::TakeTaxInvoiceNo() {
  ReadDocumentState();
  if (RPT().TaxCalc.Clipped() != "N" && (RPT().Approved == 1 || partlyApproved_) &&
      allowApproveWithout_ != 1) {
    if (RPT().TaxInvoiceNo.IsBlank()) {
      runtime::Message("Tax Invoice No cannot be empty.", "Warning", runtime::icon::kExclamation);
      RPT().TaxInvoiceNo = oldTaxInvoiceNo_.View();
      Window().Display(Control("?RPT:TaxInvoiceNo"));
      Window().Select(Control("?RPT:TaxInvoiceNo"));
      return kNotify;
    }
    StoreHeader();
  }
  oldTaxInvoiceNo_ = RPT().TaxInvoiceNo.View();
  ApplyState();
  return kBenign;
}

// The tax invoice date lies no later than the month-end after the month of the earliest
// receiving that names the invoice (else of the invoice's own date); once approved, a
// demanded tax invoice date is not emptied.
int PurchaseInvoiceForm::TakeTaxInvoiceDate() {
  runtime::Window& w = Window();
  auto refuse = [&] {
    RPT().TaxInvoiceDate = oldTaxInvoiceDate_;
    w.Display(Control("?RPT:TaxInvoiceDate"));
    w.Select(Control("?RPT:TaxInvoiceDate"));
    return kNotify;
  };
  ReadDocumentState();
  if (RPT().TaxCalc.Clipped() != "N" && (RPT().Approved == 1 || partlyApproved_) &&
      allowApproveWithout_ != 1 && RPT().TaxInvoiceDate == core::DATE{}) {
    runtime::Message("Tax Invoice Date cannot be empty.", "Warning", runtime::icon::kExclamation);
    return refuse();
  }
  core::Date base;
  if (!RPT().TrNo.IsBlank()) {
    base = quarn::QueryDate("select min(trdate) from DBA.INTransHdr where InvoiceNo = '" +
                            Quoted(RPT().TrNo.View()) + "'");
  }
  if (base == core::Date()) base = RPT().TrDate;
  core::Date limit = TaxDateLimit(base);
  if (limit != core::Date() && core::Date(RPT().TaxInvoiceDate) > limit) {
    runtime::Message("Tax Invoice Date must be lower than or equal with " + DayMonthYear(limit),
                     "Warning", runtime::icon::kExclamation);
    return refuse();
  }
  oldTaxInvoiceDate_ = RPT().TaxInvoiceDate;
  if (RPT().TaxCalc.Clipped() != "N") {
    TaxPeriodFromTaxDate();
    w.Post(runtime::event::kAccepted, Control("?RPT:XRPeriodTax"));
  }
  ApplyState();
  ProperPeriods();
  if (allowApproveWithout_ == 0 && allowChangeRateID_ == 1 && RPT().XRPeriod != dateXRPeriod_ &&
      RPT().XRPeriod != taxDateXRPeriod_) {
    runtime::Message("Exchange Rate = " + std::to_string(RPT().XRPeriod) +
                         " is not appropriate for this transaction",
                     "Warning", runtime::icon::kExclamation);
    RPT().XRPeriod = curXRPeriod_ = 0;
    w.Select(Control("?RPT:XRPeriod"));
  }
  if (RPT().TaxInvoiceDate == core::DATE{}) {
    RPT().XRPeriodTax = 0;
    ClearShownTaxPeriod();
  }
  w.Display();
  return kBenign;
}

// With the rate periods bound to the two dates, the tax rate period is the one of the tax
// invoice date; otherwise it is cleared and the user picks it with its lookup.
void PurchaseInvoiceForm::TaxPeriodFromTaxDate() {
  RPT().XRPeriodTax = 0;
  if (allowApproveWithout_ != 0 || allowChangeRateID_ != 1 ||
      RPT().TaxInvoiceDate == core::DATE{} || RPT().TrDate == core::DATE{} ||
      RPT().TrType.IsBlank() || !ReadType(RPT().TrType.View())) {
    return;
  }
  quarn::PXXRPeriod shown = quarn::PXX3();
  RPT().XRPeriodTax = RatePeriodCovering(RPT().TaxInvoiceDate, quarn::RPT1().XRTypeTax.View());
  quarn::PXX3() = shown;
}

// The tax period's dates and rate type shown on the Tax tab.
void PurchaseInvoiceForm::ClearShownTaxPeriod() {
  quarn::PTAX().Date1 = {};
  quarn::PTAX().Date2 = {};
  quarn::PTAX().XRType = "";
}

// A typed tax rate period must exist and cover the tax invoice date, whatever its rate
// type; its rates are read, a missing one keeping the rate read before.
int PurchaseInvoiceForm::TakeTaxRatePeriod() {
  runtime::Window& w = Window();
  core::LONG typed = RPT().XRPeriodTax;
  quarn::PXXRPeriod shown = quarn::PXX3();
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = typed;
  bool covers = Found("PXXRPERIOD", "PXX3:KEY1") &&
                core::Date(RPT().TaxInvoiceDate) >= core::Date(quarn::PXX3().Date1) &&
                core::Date(RPT().TaxInvoiceDate) <= core::Date(quarn::PXX3().Date2);
  quarn::PXX3() = shown;
  quarn::PTAX() = {};
  if (!covers) {
    RPT().XRPeriodTax = 0;
    w.Display();
    w.Select(Control("?RPT:XRPeriodTax"));
    return kNotify;
  }
  quarn::PTAX().XRPeriod = typed;
  if (!Found("PXXRPERIODTAX", "PTAX:KEY1")) quarn::PTAX() = {};
  curXRPeriodTax_ = typed;
  if (std::optional<core::REAL> rate = PeriodRate(typed, quarn::GLO_CCY2().View())) {
    xrStdRateTax_ = *rate;
  }
  if (!RPT().CurrencyID.IsBlank()) {
    if (std::optional<core::REAL> rate = PeriodRate(typed, RPT().CurrencyID.View())) {
      xrCurrRateTax_ = *rate;
    }
  }
  if (request == runtime::kInsertRecord && useOrder_ == 1) itemButtonsShut_ = true;
  ApplyState();
  w.Display();
  return kBenign;
}

// The tax calculation: not changed once approval has begun (the whole form then waits for
// Cancel); on an invoice with lines, not into no tax while an advance line carries a tax
// rate, and otherwise the lines show the change when the window is opened again.
int PurchaseInvoiceForm::TakeTaxCalc() {
  runtime::Window& w = Window();
  std::string taxCalc(RPT().TaxCalc.Clipped());
  std::string old(oldTaxCalc_.Clipped());
  if (taxCalc == old) return kBenign;
  auto refuse = [&] {
    RPT().TaxCalc = oldTaxCalc_.View();
    w.Display();
    return kNotify;
  };
  ReadDocumentState();
  if (partlyApproved_) {
    runtime::Message("It cannot be changed.", "Warning", runtime::icon::kExclamation);
    frozen_ = true;
    refuse();
    ApplyState();
    return kNotify;
  }
  if (HasLines()) {
    if (taxCalc == "N" && (old == "E" || old == "I") &&
        quarn::QueryCount(
            "select 1 from DBA.RPTransDtl b join DBA.INItem as c on b.ItemID = c.ItemID join "
            "DBA.INGLGroup as d on c.GL_GroupID = d.ID join DBA.INTaxDetail as e on "
            "(e.ID=c.Tax_GroupID) where d.X = 1 and e.Rate<>0 and b.SiteID = '" +
            Quoted(RPT().SiteID.View()) + "' and b.Sys = " + std::to_string(RPT().Sys)) == 1) {
      runtime::Message(
          "Cannot change tax calculation into No Tax Calculation.|This transaction has one or "
          "more advance details that have tax rate.",
          "Warning", runtime::icon::kExclamation);
      return refuse();
    }
    approvalsShut_ = true;
    ShutItems(true);
  }
  oldTaxCalc_ = taxCalc;
  if (taxCalc == "N") {
    RPT().TaxInvoiceDate = {};
    ClearShownTaxPeriod();
    ClearTaxFields();
  } else if (request == runtime::kInsertRecord && Setting("AP_GetTaxDateFrInv", "1") == "1") {
    RPT().TaxInvoiceDate = RPT().TrDate;
    RPT().TaxSubmitDate = RPT().TrDate;
  }
  ApplyState();
  if (RPT().TaxInvoiceDate != core::DATE{} && taxCalc != "N") {
    if (!ReadType(RPT().TrType.View())) quarn::RPT1() = {};
    TakeTaxPeriod();
  }
  w.Display();
  return kBenign;
}

// "Change Tax Number": the number in effect is kept as cancelled by the database and the
// invoice waits for its replacement.
int PurchaseInvoiceForm::ChangeTaxNumber() {
  StoreHeader();
  if (Setting("AP_PrevNoPrefix", "").empty()) {
    runtime::Message("Missing Prefix for previous invoice no", "Warning",
                     runtime::icon::kExclamation);
    return kNotify;
  }
  quarn::SendStatement(quarn::SqlCall("NoresultCall DBA.RP_DuplicateInv4Tax")
                           .Text(RPT().SiteID.Clipped())
                           .Number(static_cast<long long>(RPT().Sys))
                           .LoginAsHeld()
                           .Str(),
                       quarn::SqlFailure::Untitled("RP_DuplicateInv4Tax = "));
  ReadHeaderAgain();
  oldTaxInvoiceNo_ = RPT().TaxInvoiceNo.View();
  ApplyState();
  Window().Display();
  return kBenign;
}

// The tax period of the tax invoice date, for the type's tax rate type; a missing rate
// is told and counts as 0.
void PurchaseInvoiceForm::TakeTaxPeriod() {
  core::LONG found = RatePeriodCovering(RPT().TaxInvoiceDate, quarn::RPT1().XRTypeTax.View());
  if (found == 0) {
    curXRPeriodTax_ = RPT().XRPeriodTax = 0;
    xrStdRateTax_ = 0;
    ShutItems(false);
    runtime::Message("There is no appropriate Exchange Rate Tax ID for this type.", "Warning",
                     runtime::icon::kExclamation);
    return;
  }
  if (found == curXRPeriodTax_) return;
  curXRPeriodTax_ = RPT().XRPeriodTax = found;
  quarn::PTAX() = {};
  quarn::PTAX().XRPeriod = found;
  if (!Found("PXXRPERIODTAX", "PTAX:KEY1")) quarn::PTAX() = {};
  auto read = [&](std::string_view currency, core::REAL& rate, const char* kind) {
    std::optional<core::REAL> value = PeriodRate(found, currency);
    rate = value.value_or(0);
    if (!value) {
      runtime::Message(std::string("Tax ") + kind + " Rate for Exchange Rate Period = " +
                           std::to_string(found) + " had not been set",
                       "Warning", runtime::icon::kExclamation);
    }
  };
  read(quarn::GLO_CCY2().View(), xrStdRateTax_, "Standard");
  if (!RPT().CurrencyID.IsBlank()) read(RPT().CurrencyID.View(), xrCurrRateTax_, "Currency");
}

}  // namespace torva
