// FAPCHGAMOUNT: a new taxable amount for a stored credit or debit adjustment. Its tax is
// ten percent of the new amount at the company's tax rounding and its net amount the sum
// of both; the amount may not fall below what the document has already allocated (a
// credit adjustment: what its instalments have been paid, a debit adjustment: what it
// has allocated to invoices). A real change writes a line to the exception log; OK
// stores the header.

#include <optional>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/ChangedAmountTax.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;

constexpr const char* kTaxable = "?RPT:TAXABLE";
constexpr core::SHORT kCreditAdjustment = 11, kDebitAdjustment = 32;

const FormProfile kProfile{
    .procedure = "fAPChgAmount",
    .resource = "torva$torva155",
    .window = "P1$FORMWINDOW",
    .table = "RPTRANSHDR",
    .files = {"DUMMYTOTALS"},
    .firstField = kTaxable,
    .cancelButton = "?CANCEL",
    .history = {{"?RPT:CURRENCYID", 19}, {"?RPT:TAXABLE", 20}},
};

// The amount the document has allocated, or none when the server could not say (its
// message has been shown).
std::optional<Decimal> AllocatedAmount(const quarn::RPTransHdr& document) {
  std::string sql;
  if (document.TransCode == kCreditAdjustment) {
    // Every instalment's payments count: a document paid on two instalments has two
    // rows in the view.
    sql = "select isnull((select sum(AmtPaid) from DBA.vInvoiceToPay where SiteID='" +
          core::SqlEscape(document.SiteID.Clipped()) + "' and Sys=" + std::to_string(document.Sys) +
          "),0)";
  } else if (document.TransCode == kDebitAdjustment) {
    sql = "select isnull((select sum(Amount) from DBA.RPPmtAllocation where TRNo='" +
          core::SqlEscape(document.TrNo.Clipped()) + "'),0)";
  } else {
    return Decimal();
  }
  if (!quarn::DummyTotalsView({quarn::dummy::kNumber}).Query(sql)) return std::nullopt;
  return quarn::DUM().Decimal1.Value();
}

std::string KindName(core::SHORT transCode) {
  std::string kind = transCode == kCreditAdjustment  ? "CreditNote"
                     : transCode == kDebitAdjustment ? "DebitNote"
                                                     : "";
  kind.resize(32, ' ');
  return kind;
}

class ChangeAmountForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control(kTaxable) && !w.AcceptAll()) {
      Update();
      if (TakeTaxable() != kBenign) return kNotify;
    }
    return FormWindow::TakeAccepted();
  }

  int TakeCompleted() override {
    if (!Viewing()) {
      // Amounts whose tax could not be worked out are not stored.
      if (!taxKnown_ && !Recompute()) return kNotify;
      const quarn::RPTransHdr& document = quarn::RPT();
      if (document.Taxable.Value() != opening_) Log(document);
    }
    return FormWindow::TakeCompleted();
  }

 protected:
  int OpenedForm() override {
    opening_ = quarn::RPT().Taxable.Value();
    // The amount the last change stored comes back with Ctrl+H here.
    historyKey = runtime::key::kCtrl + 'H';
    return kBenign;
  }

 private:
  int TakeTaxable() {
    quarn::RPTransHdr& document = quarn::RPT();
    std::optional<Decimal> allocated = AllocatedAmount(document);
    if (allocated && document.Taxable.Value() >= *allocated) {
      Recompute();
      return kBenign;
    }
    // The amount goes back to what the window opened with, not to the last accepted one;
    // an allocation nobody could read refuses the amount as well.
    if (allocated) {
      runtime::Message("Cannot change amount less than allocated amount", "Warning",
                       runtime::icon::kExclamation);
    }
    document.Taxable = opening_;
    Recompute();
    Window().Display();
    Window().Select(Control(kTaxable));
    return kNotify;
  }

  // Tax and net of the taxable amount; an unusable rounding unit keeps the amounts as
  // they were and leaves the tax unknown until a recompute succeeds.
  bool Recompute() {
    quarn::RPTransHdr& document = quarn::RPT();
    std::optional<int> places =
        RoundTaxPlaces(Decimal::Parse(core::Trim(quarn::GETCONFIG("RoundTax", "G", "G", "1")))
                           .value_or(Decimal()));
    std::string_view calc = core::Trim(document.TaxCalc.View());
    bool taxed = calc == "I" || calc == "E";
    if (taxed && !places) {
      runtime::Message("RoundTax is no positive number", "File Error", runtime::icon::kHand);
      taxKnown_ = false;
      return false;
    }
    document.Tax = ChangedAmountTax(calc, document.Taxable.Value(),
                                    core::Trim(quarn::GETCONFIG("RoundTaxMethod", "G", "G", "N")),
                                    places.value_or(0));
    document.NetAmt = document.Taxable.Value() + document.Tax.Value();
    taxKnown_ = true;
    return true;
  }

  void Log(const quarn::RPTransHdr& document) const {
    std::string text = "User " + quarn::CurrentLoginText() +
                       " changes Tax Adjustment (TRNo=" + document.TrNo.Clipped() +
                       ") Taxable:" + opening_.ToString() + " to " +
                       document.Taxable.Value().ToString();
    quarn::SendStatement("NoResultCall DBA.PXInsert_PXExceptionLog(0,'" + core::SqlEscape(text) +
                         "','AP','Transaction','" + KindName(document.TransCode) + "')");
  }

  Decimal opening_;
  bool taxKnown_ = true;
};

const ExportRegistration kExport("FAPCHGAMOUNT", "()", &ExportedWindow<&fAPChgAmount>);

}  // namespace

void fAPChgAmount() {
  classlib::RunWindow<ChangeAmountForm>(kProfile);
}

}  // namespace torva
