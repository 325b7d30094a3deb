// WITHPAY_AP: the payments that paid the document the supplier statement leaves in the
// vAPMov buffer, each with its cash or bank document, payment type, date and the amount
// it paid of the document; Print prints report "1510093".

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/inquiry/InquiryPrint.h"
#include "torva/inquiry/InquiryWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr size_t kAmountColumn = 5;

const ListProfile kProfile{
    .procedure = "WithPay_ap",
    .resource = "torva$torva090",
    .rights = {.key = "WithPay_ap", .rights = {{1, "Print", {"?BUTTON6"}, RightEffect::Hidden}}},
    .files = {"VAPMOV", "DUMMYTOTALS", "PX_PRINTBUTTONPARAMETER", "PXPERIOD"},
    .browses =
        {{.file = "VWITHPAID",
          .alias = "vWP",
          .list = "?LIST",
          .columns = {{.field = "vWP:trno_RP"},
                      {.field = "vWP:trno_CA"},
                      {.field = "vWP:PmtType"},
                      {.field = "vWP:trdate"},
                      {.field = "vWP:amount"},
                      {.field = "vWP:siteid", .use = quarn::ColumnUse::Read, .key = "vWP:Key1"},
                      {.field = "vWP:sys", .use = quarn::ColumnUse::Read}},
          .buttons = {.close = "?EXIT"}}},
};

class PaidWithList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    const quarn::vAPMov& movement = quarn::vAP5();
    setUp.globalFilter = "vWP.\"SITEID\" = " + core::SqlString(movement.siteid.Clipped()) +
                         " AND vWP.\"SYS\" = " + std::to_string(movement.sys);
    return setUp;
  }

  int OpenedList() override {
    runtime::Control& list = Window()["?LIST"];
    runtime::ListFormat format = list.Format();
    format.Columns().at(kAmountColumn - 1).picture = InquiryAmountPicture();
    list.SetFormat(format.Text());
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    if (Window().Field() == Control("?BUTTON6")) {
      PrintInquiry("1510093", "Master AP Supplier Statement", "None");
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }
};

const ExportRegistration kExport("WITHPAY_AP", "()", &ExportedWindow<&WITHPAY_AP>);

}  // namespace

void WITHPAY_AP() {
  classlib::RunWindow<PaidWithList>(kProfile);
}

}  // namespace torva
