// FTAPTAXADJREPROCESS: adds an invoice to a reprocess session by hand. The form opens its
// invoice lookup at once; a chosen invoice fills the row and is stored without a further
// keystroke (unmarked, of kind 0), while a cancelled lookup leaves an empty row that OK
// refuses until an invoice is chosen.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

// The form edits APINVOICETOPROCESS. RPTRANSHDR is named beside it because ChooseInvoice reads the
// chosen invoice's header from that file.
const FormProfile kProfile{
    .procedure = "fTAPTaxAdjReprocess",
    .resource = "torva$torva142",
    .table = "APINVOICETOPROCESS",
    .files = {"RPTRANSHDR"},
    .firstField = "?API:TRNO",
    .cancelButton = "?CANCEL",
};

// Holds its own copies of the texts, since the entry procedure receives them as string views, and
// the form keeps the whole struct by value.
struct ReprocessCriteria {
  core::LONG session;
  core::DATE fromDate, toDate;
  std::string fromType, toType, fromSupplier, toSupplier;
};

// The steps are chained by posted events: OpenedForm posts an accept of ?BUTTON3, TakeAccepted
// answers it with ChooseInvoice, and that posts an accept of ?OK, which reaches the base class
// once the row has an invoice number.
class ReprocessRowForm : public FormWindow {
 public:
  ReprocessRowForm(const FormProfile& profile, runtime::Window& window,
                   const ReprocessCriteria& criteria)
      : FormWindow(profile, window), criteria_(criteria) {
    window.Bind("TaxCalcDesc", taxCalcDescription_);
  }

  void PrimeFields() override {
    // The session is set after the base class has primed the row, so that the base's priming
    // cannot replace it.
    FormWindow::PrimeFields();
    quarn::API().SessionID = criteria_.session;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    // During the window's accept-all pass the button's event goes on to the base class; without
    // this test the pass would open the lookup again.
    if (field == w.Equate("?BUTTON3") && !w.AcceptAll()) {
      ChooseInvoice();
      return classlib::level::kBenign;
    }
    // A blank invoice number means that nothing has been chosen. The base class is not called, so
    // the accept goes no further, and the focus moves to the lookup button.
    if (field == w.Equate("?OK") && quarn::API().TrNo.IsBlank()) {
      w.Select(w.Equate("?BUTTON3"));
      return classlib::level::kNotify;
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    Window().SetCaption(std::string(ActionMessage(request)));
    // Only a new row opens the lookup by itself; under another request the row is shown as it
    // stands and the user presses the button to change the invoice.
    if (request == runtime::kInsertRecord)
      Window().Post(runtime::event::kAccepted, Window().Equate("?BUTTON3"));
    return classlib::level::kBenign;
  }

 private:
  void ChooseInvoice() {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTAPINVOICETOREPROCESS(criteria_.session, criteria_.fromDate, criteria_.toDate,
                               criteria_.fromType, criteria_.toType, criteria_.fromSupplier,
                               criteria_.toSupplier);
    // The lookup answers through the global response and leaves the key in the RPT buffer. The
    // header is read only after a completed choice, and an invoice that can no longer be read
    // counts as no choice.
    bool chosen = runtime::GlobalResponse() == runtime::kRequestCompleted &&
                  ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") ==
                      classlib::kNoError;
    quarn::APInvoiceToProcess& row = quarn::API();
    const quarn::RPTransHdr& invoice = quarn::RPT();
    if (!chosen) {
      // The session, kind and mark do not come from the invoice, so they are saved around the
      // clearing. With session 41, kind 0 and mark 0, the row keeps these three values, while its
      // TrNo becomes blank and OK refuses it.
      core::LONG session = row.SessionID;
      core::SHORT kind = row.Transcode, mark = row.Selected;
      records::ClearRecord(row);
      row.SessionID = session;
      row.Transcode = kind;
      row.Selected = mark;
      Window().Display();
      return;
    }
    // The values are copied into the row as they are at the moment of choice, so a later change of
    // the invoice header does not reach the row by itself.
    row.SiteID = invoice.SiteID.View();
    row.Sys = invoice.Sys;
    row.TrNo = invoice.TrNo.View();
    row.SuppID = invoice.SuppID.View();
    row.taxable = invoice.Taxable;
    row.tax = invoice.Tax;
    row.netamt = invoice.NetAmt;
    row.currentyid = invoice.CurrencyID.View();
    row.TOP_ID = invoice.TOP_ID.View();
    row.TOP_days = invoice.TOP_days;
    row.Taxcalc = invoice.TaxCalc.View();
    row.ProjectID = invoice.ProjectID.View();
    std::string_view calc = invoice.TaxCalc.View();
    if (calc == "N") taxCalcDescription_ = "No Tax Calculation";
    if (calc == "I") taxCalcDescription_ = "Include";
    if (calc == "E") taxCalcDescription_ = "Exclude";
    Window().Display();
    // Posted after the row is filled, so that the blank-number test in TakeAccepted lets the event
    // through to the base class.
    Window().Post(runtime::event::kAccepted, Window().Equate("?OK"));
  }

  ReprocessCriteria criteria_;
  // The longest text assigned, No Tax Calculation, has 18 characters and fits.
  core::CSTRING<21> taxCalcDescription_;
};

// The type list has to stay in step with the procedure's parameters: one LONG, two DATEs and four
// STRINGs, in that order.
const ExportRegistration kExport("FTAPTAXADJREPROCESS",
                                 "(LONG,DATE,DATE,STRING,STRING,STRING,STRING)",
                                 &ExportedCall<&FTAPTAXADJREPROCESS>);

}  // namespace

void FTAPTAXADJREPROCESS(core::LONG session, core::DATE fromDate, core::DATE toDate,
                         std::string_view fromType, std::string_view toType,
                         std::string_view fromSupplier, std::string_view toSupplier) {
  // The initialisers go by position. The last four are all strings, so exchanging two of them, or
  // two fields of the struct, would compile and mix up types and suppliers.
  ReprocessCriteria criteria{session,
                             fromDate,
                             toDate,
                             std::string(fromType),
                             std::string(toType),
                             std::string(fromSupplier),
                             std::string(toSupplier)};
  classlib::RunWindow<ReprocessRowForm>(kProfile, criteria);
}

}  // namespace torva
