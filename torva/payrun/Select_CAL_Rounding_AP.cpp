// SELECT_CAL_ROUNDING_AP: the contra-account lists that may take the rounding of a
// payment made from the run in the APCollection buffer, in the payment currency given:
// the difference lists on the rounding account of the run's entity that the payment
// itself accepts (the same condition, with its values bound). A choice stays in the
// CAContraAccList buffer with its GLCOA row.

#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "server/routines/payrun/PaymentRunOffers.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/payrun/OfferedRows.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "Select_CAL_Rounding_AP",
    .resource = "torva$torva211",
    .files = {"APCOLLECTION"},
    .browses = {{.file = "CACONTRAACCLIST",
                 .alias = "CAC5",
                 .columns = {{.field = "CAC5:ListID", .key = "CAC5:KEY1"},
                             {.field = "CAC5:Description"},
                             {.field = "GLC7:Code"},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Hidden},
                             {.field = "GLC7:EntityID", .use = ColumnUse::Hidden},
                             {.field = "GLC7:SystemAcc_", .use = ColumnUse::Hidden},
                             {.field = "CAC5:COAID", .use = ColumnUse::Read},
                             {.field = "GLC7:COAID", .use = ColumnUse::Read, .key = "GLC7:KEY1"}},
                 .joins = {{.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"CAC5:COAID"}}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
    .sortChoices = {{"List ID", "CAC5:ListID"},
                    {"Description", "CAC5:Description"},
                    {"Code COA", "GLC7:Code"}},
};

class RoundingListLookup : public ListWindow {
 public:
  RoundingListLookup(const ListProfile& profile, runtime::Window& window, std::string currency)
      : ListWindow(profile, window), currency_(std::move(currency)) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    core::Decimal limited = CompanySettingNumber("QEV_CounterAcc_UserLimited", "0");
    // A setting that is no whole number is neither 0 nor 1: no list passes.
    long long limit = limited == core::Decimal(limited.ToInteger()) ? limited.ToInteger() : -1;
    setUp.globalFilter = ListCondition(server::payrun::OfferedRoundingList("CAC5", "GLC7"));
    setUp.filterValues = server::payrun::OfferedRoundingListValues(
        currency_, core::Clip(quarn::APC().EntityID.View()), limit,
        quarn::GLO_CurrentLogin().Clipped());
    return setUp;
  }

 private:
  std::string currency_;
};

const ExportRegistration kExport("SELECT_CAL_ROUNDING_AP", "(STRING)",
                                 &ExportedCall<&SELECT_CAL_ROUNDING_AP>);

}  // namespace

void SELECT_CAL_ROUNDING_AP(std::string_view currency) {
  classlib::RunWindow<RoundingListLookup>(kProfile, std::string(core::Clip(currency)));
}

}  // namespace torva
