// SelectRPXRPeriodTax_ap: the tax rate periods whose range holds the document's
// tax-invoice date (RPT:TaxInvoiceDate), each with its rates, with a search entry that
// locates in both lists and sort choices for the periods. A document without a
// tax-invoice date is covered by no period.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectRPXRPeriodTax_ap",
    .resource = "torva$torva077",
    .browses = {{.file = "PXXRPERIODTAX",
                 .alias = "PTAX",
                 .columns = {{.field = "PTAX:XRPeriod", .key = "PTAX:KEY1"},
                             {.field = "PTAX:XRType", .key = "PTAX:FK_PXXRPERIOD_REF_PXXRTYPE"},
                             {.field = "PTAX:Date1"},
                             {.field = "PTAX:Date2"}},
                 .filterScope = {1, 0, 1},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}},
                quarn::RateListProfile("SQL2", true, false, quarn::BrowseLocator{})},
    .sortChoices = {{"XR Period", "PTAX:XRPeriod"},
                    {"Start Date", "PTAX:Date1"},
                    {"End Date", "PTAX:Date2"},
                    {"XR Type", "PTAX:XRType"}},
};

const ExportRegistration kExport("SELECTRPXRPERIODTAX_AP", "()",
                                 &ExportedWindow<&SELECTRPXRPERIODTAX_AP>);

}  // namespace

void SELECTRPXRPERIODTAX_AP() {
  classlib::RunWindow<RatePeriodPicker>(kProfile, [](quarn::BrowseSetUp& periods) {
    std::string d = FilterDate(quarn::RPT().TaxInvoiceDate);
    if (d.empty()) {
      periods.globalFilter = kNoPeriods;
    } else {
      periods.whereClause = "PTAX.\"DATE1\" <= '" + d + "' AND PTAX.\"DATE2\" >= '" + d + "'";
    }
  });
}

}  // namespace torva
