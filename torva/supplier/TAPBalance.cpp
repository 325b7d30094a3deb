// TAPBALANCE: the period balances of the supplier its caller holds in the APSupplier
// buffer, of every period and entity, each with the ending balance the database computes.
// The form inserts, changes and deletes a row; Supplier Statement opens the supplier's
// statement.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// Shows the rows of one supplier, taken from the APS4 buffer when the browse is set up, so the
// caller must have the supplier there before it opens the window. The profile describes the list,
// its rights and its buttons, and BalanceList adds the supplier filter and the record toolbar. The
// ending balance comes from vAP, joined on supplier, period and entity together; with fewer of
// these a row could meet the balance of another period or entity.
const ListProfile kProfile{
    .procedure = "TAPBalance",
    .resource = "torva$torva027",
    .rights = {.key = "TAPBalance",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}}}},
    .files = {"APSUPPLIER"},
    .browses = {{.file = "APBALANCE",
                 .alias = "APB",
                 .columns = {{.field = "APB:SuppID", .use = ColumnUse::Read, .key = "APB:KEY1"},
                             {.field = "APB:PeriodID"},
                             {.field = "APB:EntityID"},
                             {.field = "APB:Beginning"},
                             {.field = "APB:Payment"},
                             {.field = "APB:Purch_Return"},
                             {.field = "APB:DB_Adjust"},
                             {.field = "APB:Purchase"},
                             {.field = "APB:CR_Adjust"},
                             {.field = "vAP:Ending"},
                             {.field = "vAP:SuppID", .use = ColumnUse::Read, .key = "vAP:PK"}},
                 .joins = {{.key = "vAP:PK",
                            .alias = "vAP",
                            .linkingFields = {"APB:SuppID", "APB:PeriodID", "APB:EntityID"}}},
                 .buttons = {.insert = "?Insert",
                             .change = "?Change",
                             .remove = "?Delete",
                             .close = "?Close"},
                 .form = &FAPBALANCE}},
    .calls = {{"?SupplierStatement", [] { OpenNeighbour("TSUPPSTATEMENT"); }}},
};

class BalanceList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // Adds the supplier to the set-up the base class makes from the profile. For supplier S01 the
  // filter reads APB."SUPPID" = 'S01'; the code is escaped so that a quote in it does not end the
  // text early.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "APB.\"SUPPID\" = '" + core::SqlEscape(quarn::APS4().SuppID.View()) + "' ";
    return setUp;
  }
  int OpenedList() override {
    Browse().AddToolbarTarget(Toolbar());
    return classlib::level::kBenign;
  }
};

// Registers the window under its name when the module's static objects are built. It stands after
// kProfile, which is therefore built first.
const ExportRegistration kExport("TAPBALANCE", "()", &ExportedWindow<&TAPBALANCE>);

}  // namespace

// Opens the list from the profile; the supplier is not a parameter but comes through APS4.
void TAPBALANCE() {
  classlib::RunWindow<BalanceList>(kProfile);
}

}  // namespace torva
