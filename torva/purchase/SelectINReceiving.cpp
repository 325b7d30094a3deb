// SelectINReceiving(site, entity, supplier): the approved goods receivings (inventory
// transactions of kind 1) of the supplier in the entity, of every site, for the
// receiving a shipping cost is allocated to. The choice stays in the INTransHdr buffer.

#include <string>

#include "platform/core/Exports.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectINReceiving",
    .resource = "torva$torva185",
    .browses = {{.file = "INTRANSHDR",
                 .alias = "INT4",
                 .columns = {{.field = "INT4:TrNo", .key = "INT4:TrNo_"},
                             {.field = "INT4:TrDate", .key = "INT4:TrDate_"},
                             {.field = "INT4:PeriodID"},
                             {.field = "INT4:EntityID"},
                             {.field = "INT4:TrManualRef"},
                             {.field = "INT4:TrManualRef2"},
                             {.field = "INT4:SiteID", .use = quarn::ColumnUse::Hidden},
                             {.field = "INT4:Sys", .use = quarn::ColumnUse::Hidden}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Receiving No", "INT4:TrNo"},
                    {"Date", "INT4:TrDate"},
                    {"Period ID", "INT4:PeriodID"},
                    {"Entity ID", "INT4:EntityID"},
                    {"Manual Ref", "INT4:TrManualRef"},
                    {"Other Ref", "INT4:TrManualRef2"}},
};

class ReceivingPicker : public ListWindow {
 public:
  ReceivingPicker(const ListProfile& profile, runtime::Window& window, std::string entityID,
                  std::string suppID)
      : ListWindow(profile, window), entityID_(std::move(entityID)), suppID_(std::move(suppID)) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "INT4.\"Transcode\" = 1 and INT4.\"Approved\" = 1 and INT4.\"SuppID\" = '" +
                         core::SqlEscape(suppID_) + "' and INT4.\"EntityID\" = '" +
                         core::SqlEscape(entityID_) + "'";
    return setUp;
  }

 private:
  std::string entityID_, suppID_;
};

const ExportRegistration kExport("SELECTINRECEIVING", "(STRING,STRING,STRING)",
                                 &ExportedCall<&SelectINReceiving>);

}  // namespace

// The site is taken and not used: receivings of every site are offered.
void SelectINReceiving(std::string_view /*siteID*/, std::string_view entityID,
                       std::string_view suppID) {
  classlib::RunWindow<ReceivingPicker>(kProfile, std::string(core::Clip(entityID)),
                                       std::string(core::Clip(suppID)));
}

}  // namespace torva
