// TAPINVOICETOPROCESS_RET: the return invoicing's inventory returns of one session, a
// profile of the older invoicing process's list: the rows are marked, and Create Invoice
// has the database make the AP purchase returns of the marked rows with the batch's date,
// type, rate period and entity, one per return (option 1) or one per supplier, tax
// calculation, currency, terms with their days and project with the batch's tax rate
// period and the typed number (option 2); the list closes whatever the creation did.

#include <string>
#include <utility>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoicingSessionList.h"
#include "torva/returns/ReturnInvoicing.h"

namespace torva {
namespace {

const ListProfile kProfile =
    SessionListProfile("TAPInvoiceToProcess_Ret", "torva$torva151");

// The batch the list was opened with.
struct ReturnBatch {
  core::Date invoiceDate;
  std::string type;
  core::LONG ratePeriod = 0;
  std::string entity;
  core::SHORT option = 1;
  std::string invoiceNo;
  core::LONG taxRatePeriod = 0;
};

// A text argument of the creation functions, quoted.
std::string Quoted(std::string_view text) {
  return "'" + core::SqlEscape(text) + "'";
}

// A text of fixed width, as the creation functions are sent the type and the login.
std::string Padded(std::string_view text, size_t width) {
  std::string padded(core::Clip(text));
  if (padded.size() < width) padded.resize(width, ' ');
  return padded;
}

class ReturnInvoicingList : public InvoicingSessionList {
 public:
  ReturnInvoicingList(const ListProfile& profile, runtime::Window& window, core::LONG session,
                      ReturnBatch batch)
      : InvoicingSessionList(profile, window, session, batch.invoiceNo,
                             quarn::SqlFailure::Untitled()),
        batch_(std::move(batch)) {}

 protected:
  int OpenedList() override {
    std::string amounts = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    for (int column : {7, 8, 9}) Window()["?List"].SetColumnPicture(column, amounts);
    return InvoicingSessionList::OpenedList();
  }

  std::string CreationCall() const override {
    std::string session = std::to_string(Session().Number());
    std::string date = Quoted(SlashedDate(batch_.invoiceDate));
    std::string type = Quoted(Padded(batch_.type, 5));
    std::string period = std::to_string(quarn::GLO_CurrentPeriod());
    std::string site = Quoted(quarn::GLO_CurrentSiteID().View());
    std::string login = Quoted(Padded(quarn::GLO_CurrentLogin().View(), 12));
    if (batch_.option == 1) {
      return "select DBA.APCreateInvoiceToProcess_Ret(" + session + "," + date + "," + type + "," +
             std::to_string(batch_.ratePeriod) + "," + Quoted(batch_.entity) + "," + period +
             "," + site + "," + login + ",0," + date + ",1,'')";
    }
    return "select DBA.APCreateInvoiceToProcess_Ret2(" + session + "," + date + "," + type + "," +
           std::to_string(batch_.ratePeriod) + "," + std::to_string(batch_.taxRatePeriod) + "," +
           Quoted(batch_.entity) + "," + period + "," + site + "," + login + "," +
           Quoted(core::Clip(batch_.invoiceNo)) + ")";
  }

 private:
  ReturnBatch batch_;
};

const ExportRegistration kExport("TAPINVOICETOPROCESS_RET",
                                 "(LONG,DATE,STRING,LONG,STRING,SHORT,STRING,LONG)",
                                 &ExportedCall<&TAPINVOICETOPROCESS_RET>);

}  // namespace

void TAPINVOICETOPROCESS_RET(core::LONG session, core::Date invoiceDate, std::string_view type,
                             core::LONG ratePeriod, std::string_view entity, core::SHORT option,
                             std::string_view invoiceNo, core::LONG taxRatePeriod) {
  ReturnBatch batch{.invoiceDate = invoiceDate,
                    .type = std::string(type),
                    .ratePeriod = ratePeriod,
                    .entity = std::string(entity),
                    .option = option,
                    .invoiceNo = std::string(invoiceNo.substr(0, 15)),
                    .taxRatePeriod = taxRatePeriod};
  classlib::RunWindow<ReturnInvoicingList>(kProfile, session, std::move(batch));
}

}  // namespace torva
