// FAPPURCHASEDTL(header request, use order, locked header): the update form of one item
// line of the purchase invoice in the RPTransHdr buffer, opened by the header form's item
// list with GlobalRequest insert, change or delete (and view).

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/PurchaseLineForm.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;

// The receivings a shipping cost may be allocated to: the allocation supplier's in the
// invoice's entity.
void AllocationReceivings() {
  // The lookup table in kProfile lists functions called without arguments, so this wrapper
  // supplies them from the shared buffers: site and allocation supplier from the line (RPT4),
  // entity from the header (RPT). They are read when the lookup opens, so a supplier entered in
  // the window must already be in RPT4 by then, or the picker lists the receivings of the former
  // one.
  SelectINReceiving(quarn::RPT4().SiteID.View(), quarn::RPT().EntityID.View(),
                    quarn::RPT4().ALLOCATESUPPID.View());
}

// Lookups are numbered by position from one: AllocationReceivings is 9, and the second run of
// detail pickers (10 to 13) has TPXDETAIL4P before TPXDETAIL3P, so sorting or removing an entry
// makes a button open another picker. Rights 9 and 12 both act on ?GROUP2, the first by hiding it.
// Rights 13 and 18 name no control, so this table alone changes nothing on the window for them.
// The unit drop list offers the units of the set in LOC:UnitSetID, a name that must be bound
// before the filter is evaluated, and copies the chosen one to RPT4:UnitID.
const FormProfile kProfile{
    .procedure = "fAPPurchaseDtl",
    .resource = "torva$torva082",
    .rights = {.key = "fAPPurchaseDtl",
               .rights = {{1, "UnitPrice", {"?GROUPUNITPRICE"}},
                          {2, "DiscPct", {"?GROUPPCT_", "?GROUP1", "?GROUPDISCAMT"}},
                          {8, "ChgPrice", {"?CHPRICE"}},
                          {9, "HidePrice", {"?GROUP2"}, RightEffect::Hidden},
                          {10, "ExtraField", {"?EF_DETAIL", "?EDITEF", "?GROUPEXTRAFIELD"}},
                          {11, "UnitID", {"?GROUPUNIT"}},
                          {12, "DisablePrice", {"?GROUP2"}},
                          {13, "Restrict Rounding"},
                          {14, "UseOrder", {"?GROUPUSEORDER"}},
                          {15, "Insert Remarks", {"?INSERT"}, RightEffect::Hidden},
                          {16, "Change Remarks", {"?CHANGE"}, RightEffect::Hidden},
                          {17, "Delete Remarks", {"?DELETE"}, RightEffect::Hidden},
                          {18, "Edit Extra Fields"},
                          {19, "Additional Remarks", {"?TAB4"}, RightEffect::Hidden}}},
    .table = "RPTRANSDTL",
    .files = {"RPTRANSHDR", "RPTRANSTAXDTL", "INITEM", "INGLGROUP", "INTAXGROUP", "INTAXDETAIL",
              "PXTAXTYPE", "INUNITSETDTL", "PXXRATE", "INLOCATION", "INWAREHOUSE",
              "INITEMBALANCE", "VINITEMBALANCE", "PXPROJECTS", "VPRPROJECTITEMCS_ITEMGROUPID",
              "PSTRANSHDR", "PSTRANSDTL", "INTRANSHDR", "INTRANSDTL", "APSUPPLIERTAXGROUP",
              "PXPERIOD", "PXSETUP", "PXDETAIL1", "PXDETAIL2", "PXDETAIL3", "PXDETAIL4"},
    .firstField = "?RPT4:ITEMID",
    .lookups = {&CHOOSEITEM_AP, &SELECTRPLOCATION_AP, &SelectOrderToAdvance, &TPXDETAIL1P,
                &quarn::TPXDETAIL2P, &quarn::TPXDETAIL3P, &quarn::TPXDETAIL4P, &SELECTSUPPLIER_AP,
                &AllocationReceivings, &TPXDETAIL1P, &quarn::TPXDETAIL2P, &quarn::TPXDETAIL4P,
                &quarn::TPXDETAIL3P},
    .details = {{.label = "SQL10",
                 .file = "PXADDITIONALREMARKSDETAIL",
                 .alias = "PXAD",
                 .list = "?LIST",
                 .columns = {{.field = "PXAD:Number"},
                             {.field = "PXAD:Remarks"},
                             {.field = "PXAD:SiteID", .use = quarn::ColumnUse::Read,
                              .key = "PXAD:PX_AdditionalRemarksDetail"},
                             {.field = "PXAD:Sys", .use = quarn::ColumnUse::Read},
                             {.field = "PXAD:LineNo", .use = quarn::ColumnUse::Read},
                             {.field = "PXAD:App", .use = quarn::ColumnUse::Read}},
                 .buttons = {.insert = "?INSERT", .change = "?CHANGE", .remove = "?DELETE"}}},
    .dropLists = {{.control = "?RPT4:UNITID",
                   .file = "INUNITSETDTL",
                   .sortKey = "INU3:FK3",
                   .filter = "INU3:UnitSetID = LOC:UnitSetID",
                   .fields = {"INU3:UnitID"},
                   .updates = {{"INU3:UnitID", "RPT4:UnitID"}}}},
    .quickEntrySetting = "AP_QuickForm1",
};

// Nothing refers to this object by name: constructing it while the module's statics are
// initialised is what registers the export. The signature text repeats the function's parameter
// list, so a parameter added to one must be added to the other.
const ExportRegistration kExport("FAPPURCHASEDTL", "(SHORT,SHORT,SHORT)",
                                 &ExportedCall<&fAPPurchaseDtl>);

}  // namespace

// The line's own request travels in GlobalRequest, which is why the header's request has to come
// as an argument. The export above takes this function's address before the definition, so an
// included header must declare it.
void fAPPurchaseDtl(core::SHORT hdrRequest, core::SHORT useOrder, core::SHORT lockedHeader) {
  // The three values share one type, so a swapped pair would still compile; naming the fields
  // keeps each with its meaning.
  classlib::RunWindow<PurchaseLineForm>(
      kProfile, LineFormParameters{.hdrRequest = hdrRequest,
                                   .useOrder = useOrder,
                                   .lockedHeader = lockedHeader});
}

}  // namespace torva
