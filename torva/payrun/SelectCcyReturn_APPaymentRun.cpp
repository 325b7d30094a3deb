// SELECTCCYRETURN_APPAYMENTRUN: the currencies in which the supplier given has Return
// lines of the run given (site and Sys) to pay: those of the run's view of its payable
// Return lines, which the creation of payments offers in its drop list of return
// currencies and which a Return payment settles. A choice stays in the PXCurrency buffer.

#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "server/drivers/SqlValue.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectCcyReturn_APPaymentRun",
    .resource = "torva$torva213",
    .browses = {{.file = "PXCURRENCY",
                 .alias = "PXC",
                 .columns = {{.field = "PXC:CurrencyID", .key = "PXC:KEY1"},
                             {.field = "PXC:Description"}},
                 .globalFilter = "exists(select 1 from DBA.VPaymentRunCcyReturn v where "
                                 "v.\"SiteID\" = ? and v.\"Sys\" = ? and v.\"SuppID\" = ? and "
                                 "v.\"CurrencyID\" = PXC.\"CurrencyID\")",
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
};

class ReturnCurrencyLookup : public ListWindow {
 public:
  ReturnCurrencyLookup(const ListProfile& profile, runtime::Window& window,
                       std::vector<server::SqlValue> run)
      : ListWindow(profile, window), run_(std::move(run)) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.filterValues = run_;
    return setUp;
  }

 private:
  std::vector<server::SqlValue> run_;  // site, Sys and supplier
};

const ExportRegistration kExport("SELECTCCYRETURN_APPAYMENTRUN", "(STRING,LONG,STRING)",
                                 &ExportedCall<&SELECTCCYRETURN_APPAYMENTRUN>);

}  // namespace

void SELECTCCYRETURN_APPAYMENTRUN(std::string_view site, core::LONG sys,
                                  std::string_view supplier) {
  classlib::RunWindow<ReturnCurrencyLookup>(
      kProfile,
      std::vector<server::SqlValue>{server::SqlValue::Text(std::string(core::Clip(site))),
                                    server::SqlValue::Integer(sys),
                                    server::SqlValue::Text(std::string(core::Clip(supplier)))});
}

}  // namespace torva
