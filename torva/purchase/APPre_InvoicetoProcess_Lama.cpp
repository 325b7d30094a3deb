// APPRE_INVOICETOPROCESS_LAMA: the older invoicing process's criteria. The user gives the
// receiving dates, one supplier, currency, tax calculation and type (a type numbered by
// hand too, with the number of its one invoice), the invoice date and the rates; OK draws
// a session number, has the database fill the session with the supplier's receivings,
// opens their list and deletes the session's rows when the list closes.

#include <string>

#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoicingCriteria.h"
#include "torva/purchase/InvoicingWindows.h"

namespace torva {
namespace {

// Key of the one access right in kProfile; that right puts a ReadOnly effect on ?GLO:DATE, the
// field CheckBatch refuses to when the date is too early.
constexpr size_t kInvoiceDate = 1;

// The rights key has no _Lama suffix although the procedure name does, so the two strings are not
// interchangeable.
const DialogProfile kProfile{
    .procedure = "APPre_InvoicetoProcess_Lama",
    .resource = "torva$torva086",
    .rights = {.key = "APPre_InvoicetoProcess",
               .rights = {{kInvoiceDate,
                           "Invoice_Date",
                           {"?GLO:DATE"},
                           accesslib::RightEffect::ReadOnly}}},
    .files = {"DUMMYTOTALS", "APINVOICETOPROCESS", "APSUPPLIER", "PXPERIOD", "PXXRPERIOD",
              "RPTRTYPE", "RPTRANSHDR"},
    .firstField = "?LOC:DATE",
    .okButton = "?OKBUTTON",
    .cancelButton = "?CANCELBUTTON",
    .dropLists = CriteriaDropLists(),
    .countsWindow = true};

// CheckBatch appends a formatted date straight after invoiceBeforeTo, so the trailing colon and
// space belong to the message.
const CriteriaRules kRules{
    .transCode = 1,
    .invoiceNo = "?LOC:TRNO",
    .invoiceNoUse = "LOC:TRNO",
    .invoiceNoPrompt = "?LOC:TRNO:Prompt",
    .fromAfterPeriod = "From Receiving Date must be less than or equal with ",
    .fromAfterTo = "From Receiving Date must be less than or equal with To Receiving Date : ",
    .toAfterPeriod = "Date must be less than or equal with ",
    .toBeforeFrom = "To Receiving Date must be greater than or equal with From Receiving Date : ",
    .invoiceBeforeTo = "Invoice Date must be greater than or equal with To Receiving Date : ",
    .toAfterInvoice = "",
    .supplierInGroupRange = false,
    .taxPeriodFallsBack = true,
    .typeTellsMissingPeriod = false};

// Supplies the steps particular to this window; the dates, supplier, currency and rates it works
// with are inherited from InvoicingCriteria.
class OlderInvoicingCriteria : public InvoicingCriteria {
 public:
  OlderInvoicingCriteria(const DialogProfile& profile, runtime::Window& window)
      : InvoicingCriteria(profile, window, kRules) {
    // The member initializer has already run when this body starts, so the variable bound here
    // holds 0.
    window.Bind("RETURN_", withReturns_);
  }

 protected:
  // Drops a typed invoice number when numbering is automatic and keeps it when manual.
  void TakeNumbering(bool manual) override {
    if (!manual) invoiceNo_ = "";
  }

  // The date test comes before the number test, so a refused date returns at once and
  // CheckInvoiceNo is not reached. Otherwise its result is the result of the whole check.
  int CheckBatch() override {
    TaxPeriodFallsBack();
    // The comparison is strict: with a To date of the 15th, an invoice date of the 14th is refused
    // and the 15th passes.
    if (quarn::GLO_Date() < date2_) {
      runtime::Message(std::string(kRules.invoiceBeforeTo) + core::Format(date2_, "@d6-"),
                       "Warning", runtime::icon::kHand);
      return Refuse("?GLO:DATE");
    }
    // Cleared again here because RunSession hands invoiceNo_ to the list, where a leftover number
    // must not arrive under automatic numbering.
    if (!ManualNumbering()) invoiceNo_ = "";
    return CheckInvoiceNo();
  }

  void RunSession(core::LONG session) override {
    // Arguments are positional, so their order must match the procedure's parameters. Both flags
    // are reduced to 1 or 0: a value of 2 would be sent as 0.
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.APInvoiceToProcess")
                             .Number(static_cast<long long>(session))
                             .Text(quarn::GLO_CurrentSiteID().View())
                             .Date(date1_)
                             .Date(date2_)
                             .Text(core::Clip(supplier_.View()))
                             .Text(taxCalc_.View())
                             .Text(currency_.View())
                             .Number(static_cast<long long>(useProject_ == 1 ? 1 : 0))
                             .Text(entity_.View())
                             .Number(static_cast<long long>(withReturns_ == 1 ? 1 : 0))
                             .Str());
    // Runs after the fill because the list works on that session's rows. Type, rate periods and
    // invoice number go only to this call, while the receiving dates, supplier and tax calculation
    // go only to the fill.
    TAPINVOICETOPROCESS(session, quarn::GLO_Date(), core::Clip(type_.View()), ratePeriod_,
                        taxRatePeriod_, entity_.View(), currency_.View(), withReturns_,
                        core::Clip(invoiceNo_.View()));
  }

 private:
  // Read twice in RunSession: as a 1 or 0 flag for the fill, and unchanged for the list.
  core::SHORT withReturns_ = 0;
};

// Built during static initialisation; it can take the function's address here, ahead of the
// definition below, because a header already declares it.
const ExportRegistration kExport("APPRE_INVOICETOPROCESS_LAMA", "()",
                                 &ExportedWindow<&APPRE_INVOICETOPROCESS_LAMA>);

}  // namespace

// Only the profile is passed here; kRules reaches the base class through the
// OlderInvoicingCriteria constructor.
void APPRE_INVOICETOPROCESS_LAMA() {
  classlib::RunWindow<OlderInvoicingCriteria>(kProfile);
}

}  // namespace torva
