// TAPINVOICETOPROCESS: the older invoicing process's receivings of one session, marked for
// invoicing; Create Invoice has the database make the invoices of the marked rows with the
// batch's type, date, rate periods and entity (one per supplier, tax calculation,
// currency, terms with their days and project; the typed number for a type numbered by
// hand, which then makes exactly one), and the list closes whatever the creation did.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoicingSessionList.h"
#include "torva/purchase/InvoicingWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = SessionListProfile("TAPInvoiceToProcess", "torva$torva087");

// The batch the list was opened with.
struct Batch {
  core::Date invoiceDate;
  std::string type;
  core::LONG ratePeriod = 0, taxRatePeriod = 0;
  std::string entity, currency;
  core::SHORT withReturns = 0;
  std::string invoiceNo;
};

class OlderInvoicingList : public InvoicingSessionList {
 public:
  OlderInvoicingList(const ListProfile& profile, runtime::Window& window, core::LONG session,
                     Batch batch)
      : InvoicingSessionList(profile, window, session, batch.invoiceNo,
                             quarn::SqlFailure::FileError()),
        batch_(std::move(batch)) {
    currency_ = batch_.currency;
    window.Bind("LOC:CURRENCYID", currency_);
  }

 protected:
  bool RefusesCreation() override {
    if (batch_.withReturns != 1 || MarkedNet().Value() >= core::Decimal()) return false;
    runtime::Message("Cannot create invoice from negative amount", "Warning",
                     runtime::icon::kHand);
    return true;
  }

  std::string CreationCall() const override {
    return "select DBA.APCreateInvoiceToProcess(" + std::to_string(Session().Number()) + ",'" +
           SlashedDate(batch_.invoiceDate) + "','" + core::SqlEscape(batch_.type) + "'," +
           std::to_string(batch_.ratePeriod) + "," + std::to_string(batch_.taxRatePeriod) + ",'" +
           core::SqlEscape(batch_.entity) + "'," + std::to_string(quarn::GLO_CurrentPeriod()) +
           ",'" + core::SqlEscape(quarn::GLO_CurrentSiteID().View()) + "','" +
           core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "','" +
           core::SqlEscape(core::Clip(batch_.invoiceNo)) + "')";
  }

 private:
  Batch batch_;
  core::STRING<3> currency_;
};

const ExportRegistration kExport("TAPINVOICETOPROCESS",
                                 "(LONG,DATE,STRING,LONG,LONG,STRING,STRING,SHORT,STRING)",
                                 &ExportedCall<&TAPINVOICETOPROCESS>);

}  // namespace

void TAPINVOICETOPROCESS(core::LONG session, core::Date invoiceDate, std::string_view type,
                         core::LONG ratePeriod, core::LONG taxRatePeriod, std::string_view entity,
                         std::string_view currency, core::SHORT withReturns,
                         std::string_view invoiceNo) {
  Batch batch{.invoiceDate = invoiceDate,
              .type = std::string(type),
              .ratePeriod = ratePeriod,
              .taxRatePeriod = taxRatePeriod,
              .entity = std::string(entity),
              .currency = std::string(currency),
              .withReturns = withReturns,
              .invoiceNo = std::string(invoiceNo)};
  classlib::RunWindow<OlderInvoicingList>(kProfile, session, std::move(batch));
}

}  // namespace torva
