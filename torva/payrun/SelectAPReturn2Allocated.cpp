// SELECTAPRETURN2ALLOCATED: the purchase returns of the supplier given, in the currency
// given, of the site and entity of the run in the APCollection buffer, that still have
// something open: what a Return payment from the run may allocate, by the condition the
// payment itself checks (its values bound). A choice stays in the VPaymentAllocated buffer.

#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/runtime/Window.h"
#include "server/routines/payrun/PaymentRunOffers.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payrun/OfferedRows.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The amount columns of the list, numbered from 1.
constexpr int kFirstAmountColumn = 4, kLastAmountColumn = 6;

// The net, allocated and open amounts stand fourth to sixth in the column list, where
// kFirstAmountColumn and kLastAmountColumn expect them, so a column added or moved before them
// shifts both constants. No filter is given here because it depends on the call; SetUpOf adds it.
const ListProfile kProfile{
    .procedure = "SelectAPReturn2Allocated",
    .resource = "torva$torva214",
    .files = {"APCOLLECTION"},
    .browses = {{.file = "VPAYMENTALLOCATED",
                 .alias = "vPay",
                 .columns = {{.field = "vPay:TRNo", .key = "vPay:FK_TRNo"},
                             {.field = "vPay:TRDate"},
                             {.field = "vPay:CurrencyID"},
                             {.field = "vPay:NetAmt"},
                             {.field = "vPay:AllocatedAmt"},
                             {.field = "vPay:Discrepancy"},
                             {.field = "vPay:SiteID", .use = ColumnUse::Hidden, .key = "vPay:KEY1"},
                             {.field = "vPay:EntityID", .use = ColumnUse::Hidden},
                             {.field = "vPay:Transcode", .use = ColumnUse::Hidden},
                             {.field = "vPay:SuppID", .use = ColumnUse::Hidden},
                             {.field = "vPay:Sys", .use = ColumnUse::Read}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
    .sortChoices = {{"Return No", "vPay:TRNo"},
                    {"Return Date", "vPay:TRDate"},
                    {"Ccy", "vPay:CurrencyID"},
                    {"Net Amount", "vPay:NetAmt"},
                    {"Allocated Amount", "vPay:AllocatedAmt"},
                    {"Discrepancy", "vPay:Discrepancy"}},
};

// Holds the two arguments of the call, while the run's site and entity are read from the
// APCollection buffer, which must therefore hold the run before the window opens.
class ReturnToAllocateLookup : public ListWindow {
 public:
  ReturnToAllocateLookup(const ListProfile& profile, runtime::Window& window, std::string supplier,
                         std::string currency)
      : ListWindow(profile, window),
        supplier_(std::move(supplier)),
        currency_(std::move(currency)) {}

 protected:
  // The index is only passed on, as the profile has a single browse. The alias given to
  // OfferedReturn must be the profile's own, since the condition is written against its columns.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = ListCondition(server::payrun::OfferedReturn("vPay"));
    // These values belong to the condition set just above, in the order site, entity, supplier,
    // currency; a change to one side needs the same change to the other.
    setUp.filterValues = server::payrun::OfferedReturnValues(
        core::Clip(quarn::APC().SiteID.View()), core::Clip(quarn::APC().EntityID.View()), supplier_,
        currency_);
    return setUp;
  }

  // Gives columns 4, 5 and 6 one picture: a price setting of 4 yields "@n-25.4", four decimals,
  // and any other value, 0 or 3 included, falls back to "@n-25.2", two decimals.
  int OpenedList() override {
    std::string picture = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    for (int column = kFirstAmountColumn; column <= kLastAmountColumn; ++column) {
      Window()["?List"].SetColumnPicture(column, picture);
    }
    return ListWindow::OpenedList();
  }

 private:
  std::string supplier_, currency_;
};

// The prototype text has one STRING for each string_view parameter, in the same order, so the two
// change together.
const ExportRegistration kExport("SELECTAPRETURN2ALLOCATED", "(STRING,STRING)",
                                 &ExportedCall<&SELECTAPRETURN2ALLOCATED>);

}  // namespace

// Supplier comes before currency; both are strings, so swapped arguments would still compile. Each
// is clipped and copied into a string that the window then owns.
void SELECTAPRETURN2ALLOCATED(std::string_view supplier, std::string_view currency) {
  classlib::RunWindow<ReturnToAllocateLookup>(kProfile, std::string(core::Clip(supplier)),
                                              std::string(core::Clip(currency)));
}

}  // namespace torva
