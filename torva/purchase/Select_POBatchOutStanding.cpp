// SELECT_POBATCHOUTSTANDING: every purchase order with items still to receive, of every
// entity and site, with the taxable amount still to receive. Opened from outside the
// module; the choice stays in the VSO_BATCH_OUTSTANDING, PSTransHdr and APSupplier
// buffers.

#include "platform/quarn/records/PS.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "Select_POBatchOutStanding",
    .resource = "torva$torva106",
    .browses = {{.file = "VSO_BATCH_OUTSTANDING",
                 .alias = "vSOB",
                 .columns = {{.field = "vSOB:TRNo", .key = "vSOB:KEY1"},
                             {.field = "APS4:SuppName"},
                             {.field = "PST2:TOP_ID"},
                             {.field = "PST2:CurrencyID"},
                             {.field = "vSOB:NetAmt"}},
                 .joins = {{.key = "PST2:KEY1",
                            .alias = "PST2",
                            .linkingFields = {"vSOB:SiteID", "vSOB:Sys"}},
                           {.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"PST2:SuppID"}}},
                 .globalFilter = "vSOB.\"TransCode\" = 51",
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Order No", "vSOB:TRNo"},
                    {"Supplier Name", "APS4:SuppName"},
                    {"TOP ID", "PST2:TOP_ID"},
                    {"Currency", "PST2:CurrencyID"},
                    {"Net Amount", "vSOB:NetAmt"}},
};

const ExportRegistration kExport("SELECT_POBATCHOUTSTANDING", "()",
                                 &ExportedWindow<&Select_POBatchOutStanding>);

}  // namespace

void Select_POBatchOutStanding() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
