// APPRE_INVOICETOPROCESS_RET: the return invoicing's criteria, a profile of the older
// invoicing process's dialog: the inventory returns' dates, one supplier of the login's
// supplier groups, the purchase-return type (one numbered by hand takes the number of its
// one return and makes several returns one document), the invoice date and the rates, and
// whether each return becomes a document of its own. OK fills a fresh session with the
// returns that match, opens their list and deletes the session's rows when it closes.

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoicingCriteria.h"
#include "torva/returns/ReturnInvoicing.h"

namespace torva {
namespace {

constexpr size_t kInvoiceDate = 1;

const DialogProfile kProfile{
    .procedure = "APPre_InvoicetoProcess_Ret",
    .resource = "torva$torva150",
    .rights = {.key = "APPre_InvoicetoProcess_Ret",
               .rights = {{kInvoiceDate,
                           "Invoice_Date",
                           {"?GROUPDATE"},
                           accesslib::RightEffect::Disabled}}},
    .files = {"APSUPPLIER", "DUMMYTOTALS", "LOGINENTITIES", "PXCURRENCY", "PXPERIOD", "PXXRPERIOD",
              "RPTRTYPEUSERS", "RPTRTYPE", "APINVOICETOPROCESS", "RPTRANSHDR"},
    .firstField = "?LOC:DATE",
    .okButton = "?OKBUTTON",
    .cancelButton = "?CANCELBUTTON",
    .dropLists = CriteriaDropLists(),
    .countsWindow = true};

const CriteriaRules kRules{
    .transCode = 2,
    .invoiceNo = "?LOC:INVTRNO",
    .invoiceNoUse = "LOC:INVTRNO",
    .invoiceNoPrompt = "?LOC:INVTRNO:PROMPT",
    .fromAfterPeriod = "From Purchase Return Date must be less than ",
    .fromAfterTo =
        "From Purchase Return Date must be less than or equal with To Purchase Return Date : ",
    .toAfterPeriod = "Date must be less than ",
    .toBeforeFrom =
        "To Purchase Return Date must be greater than or equal with From Purchase Return Date : ",
    .invoiceBeforeTo =
        "Invoice Date must be greater than or equal with maximum Purchase Return Date : ",
    .toAfterInvoice = "To Date must be less than or equal with Invoice Date : ",
    .supplierInGroupRange = true,
    .taxPeriodFallsBack = false,
    .typeTellsMissingPeriod = true};

// OPTIONPR: each return a document of its own, or several returns one document.
constexpr core::SHORT kOnePerReturn = 1;
constexpr core::SHORT kManyPerReturn = 2;

class ReturnInvoicingCriteria : public InvoicingCriteria {
 public:
  ReturnInvoicingCriteria(const DialogProfile& profile, runtime::Window& window)
      : InvoicingCriteria(profile, window, kRules) {
    window.Bind("OPTIONPR", option_);
  }

 protected:
  void OpenedCriteria() override {
    option_ = kOnePerReturn;
    // The supplier lookup opens on the supplier the shared buffer holds: none here.
    quarn::RPT().SuppID = "";
  }

  // A type numbered by hand makes one document of several returns.
  void TakeNumbering(bool manual) override {
    if (manual) option_ = kManyPerReturn;
    Window()["?OPTIONPR:RADIO1"].SetDisabled(manual);
  }

  int CheckBatch() override { return CheckInvoiceNo(); }

  void RunSession(core::LONG session) override {
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.APInvoiceToProcess_Ret")
                             .Number(static_cast<long long>(session))
                             .Text(quarn::GLO_CurrentSiteID().View())
                             .Date(date1_)
                             .Date(date2_)
                             .Text(core::Clip(supplier_.View()))
                             .Text(taxCalc_.View())
                             .Text(currency_.View())
                             .Number(static_cast<long long>(useProject_ == 1 ? 1 : 0))
                             .Text(entity_.View())
                             .Str());
    TAPINVOICETOPROCESS_RET(session, quarn::GLO_Date(), type_.View(), ratePeriod_,
                            entity_.View(), option_, NumberTyped(), taxRatePeriod_);
  }

 private:
  // The number typed goes to the database for a type numbered by hand only: the entry
  // keeps its text while hidden, and another type numbers its documents itself.
  std::string NumberTyped() {
    return ManualNumbering() ? std::string(core::Clip(invoiceNo_.View())) : std::string();
  }

  core::SHORT option_ = kOnePerReturn;
};

const ExportRegistration kExport("APPRE_INVOICETOPROCESS_RET", "()",
                                 &ExportedWindow<&APPRE_INVOICETOPROCESS_RET>);

}  // namespace

void APPRE_INVOICETOPROCESS_RET() {
  classlib::RunWindow<ReturnInvoicingCriteria>(kProfile);
}

}  // namespace torva
