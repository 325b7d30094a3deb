// FAPPURCHASEINVOICE(parameter): the update form of a purchase invoice header, opened by
// the invoice list (0) with GlobalRequest insert, change, delete or view, or by the
// supplier's outstanding history (1) to show an invoice read-only.

#include "torva/frame/DropLists.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/PurchaseInvoiceForm.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// Sets only the field and its use, so the column gets no key. A column that carries the list's key
// is written out in full instead, as RPA:ApproverNo and PXAR:Number are below. The callers here
// pass string literals, whose text lasts as long as the program; a temporary string would not.
quarn::BrowseColumn Read(std::string_view field) { return {.field = field, .use = ColumnUse::Read}; }
// Same shorthand for the Hidden use, again without a key. The item list takes four fields this
// way, among them RPT4:SiteID and RPT4:Sys, which with RPT4:LineNo form the link to the vRPDQ row
// that supplies the quantity and unit columns.
quarn::BrowseColumn Hidden(std::string_view field) {
  return {.field = field, .use = ColumnUse::Hidden};
}

// The nullptr entries hold places: without the first, SELECTPROJECT_AP would become lookup 1
// instead of 2 and all later ones would shift too. The inner lists also go by position, items,
// approvals, remarks, and the approvals list has no edit buttons. No right names a control, so the
// table itself disables or hides nothing. Both type lists write RPT:TrType, but only the first
// filters by site and entity: with Glo:Entity1 'A' and Glo:Entity2 'C' it offers a type of entity
// 'B', and one with an empty entity only when Loc:ClearEntity is 1.
const FormProfile kProfile{
    .procedure = "fAPPurchaseInvoice",
    .resource = "torva$torva081",
    .rights = {.key = "fAPPurchaseInvoice",
               .rights = {{1, "Insert"},
                          {2, "Change"},
                          {3, "Delete"},
                          {4, "TaxCalc"},
                          {5, "ExtraField"},
                          {6, "EntityID"},
                          {7, "Immediate"},
                          {8, "TrDate"},
                          {9, "DelTaxAdj"},
                          {10, "Change Tax No"},
                          {11, "InvDisc"},
                          {12, "Restrict TOP"},
                          {13, "ExtraField1"},
                          {14, "ExtraField2"},
                          {15, "ExtraField3"},
                          {16, "ExtraField4"},
                          {17, "ExtraField5"},
                          {18, "Insert Remarks"},
                          {19, "Change Remarks"},
                          {20, "Delete Remarks"},
                          {21, "Advance Allocation"},
                          {22, "Payment Schedule"},
                          {23, "Restrict OtherRef"},
                          {24, "Restrict BudgetExp"},
                          {25, "ExtraField6"},
                          {26, "Remarks"}}},
    .table = "RPTRANSHDR",
    .files = {"RPTRTYPE", "RPTRTYPEUSERS", "PXENTITY", "PXCURRENCY", "PXTOPID", "APSUPPLIER",
              "APSUPPLIER2", "PXXRPERIOD", "PXXRPERIODTAX", "PXXRATE", "VSUMRPTRANSDTL",
              "RPPMTSCH", "RPPMTALLOCATION", "RPTRANSDTL", "RPTRHDRAPPROVAL", "PXAPPROVALSET",
              "PXAPPROVALSETDTL", "PXPERIOD", "PXSETUP", "PXHEADER1", "PXHEADER2", "PXHEADER3",
              "PXHEADER4", "PXADDITIONALREMARKS", "INITEM", "INGLGROUP", "PXPROJECTS",
              "RPTRANSHDR2", "CATRHDR", "GLCOSTCENTER", "VSO_BATCH_SHIPPEDCOMPLETED", "PSTRANSHDR"},
    .firstField = "?RPT:TrDate",
    .history = {{"?RPT:TrDate", 10}, {"?RPT:TrManualRef", 8}, {"?RPT:TrManualRef2", 9}},
    // Rate periods and projects take arguments: the form's Run gives them (1 and 3).
    .lookups = {nullptr, &SELECTPROJECT_AP, nullptr, &SELECTSUPPLIER_AP, &SELECTSUPPLIERTAXTO,
                &SELECTRPXRPERIODTAX_AP, &TPXHEADER1P, &TPXHEADER2P, &TPXHEADER3P,
                &TPXHEADER4P},
    .details = {{.label = "SQL6",
                 .file = "RPTRANSDTL",
                 .alias = "RPT4",
                 .list = "?List",
                 .columns = {{.field = "RPT4:LineNo", .key = "RPT4:RPTransDtl"},
                             {.field = "RPT4:ItemID"},
                             {.field = "RPT4:Description"},
                             {.field = "vRPDQ:QtyCalc"},
                             {.field = "vRPDQ:UnitCalc"},
                             {.field = "RPT4:UnitPrice"},
                             {.field = "RPT4:GrossAmt"},
                             {.field = "RPT4:DiscAmt"},
                             Hidden("RPT4:SiteID"),
                             Hidden("RPT4:Sys"),
                             Hidden("RPT4:NetAmt"),
                             Hidden("RPT4:Taxable")},
                 .joins = {{.key = "INI26:KEY1", .alias = "INI26", .linkingFields = {"RPT4:ItemID"}},
                           {.key = "vRPDQ:PK_",
                            .alias = "vRPDQ",
                            .linkingFields = {"RPT4:SiteID", "RPT4:Sys", "RPT4:LineNo"}}},
                 .buttons = {.insert = "?Insert", .change = "?Change", .remove = "?Delete"}},
                {.label = "SQL16",
                 .file = "RPTRHDRAPPROVAL",
                 .alias = "RPA",
                 .list = "?List:2",
                 .columns = {{.field = "RPA:Approved"},
                             {.field = "RPA:GroupNo"},
                             {.field = "RPA:ApproverNo", .key = "RPA:PK"},
                             {.field = "RPA:ApproverID"},
                             {.field = "RPA:ApprovedDate"},
                             Read("RPA:SiteID"),
                             Read("RPA:Sys")}},
                {.label = "SQL24",
                 .file = "PXADDITIONALREMARKS",
                 .alias = "PXAR",
                 .list = "?List:3",
                 .columns = {{.field = "PXAR:Number", .key = "PXAR:PX_AdditionalRemarks"},
                             {.field = "PXAR:Remarks"},
                             Read("PXAR:SiteID"),
                             Read("PXAR:Sys"),
                             Read("PXAR:App")},
                 .buttons = {.insert = "?Insert:2", .change = "?Change:2", .remove = "?Delete:2"}}},
    .dropLists = {CurrencyDropList("?RPT:CurrencyID", "RPT:CurrencyID"),
                  LoginTypeDropList(
                      "?LOC:TrType",
                      "RPT1:TransCode=1 and RPU:LoginID = Glo:CurrentLogin and "
                      "RPT1:System_=0 and RPT1:SiteID=Glo:CurrentSiteID and "
                      "((RPT1:EntityID>=Glo:Entity1 and RPT1:EntityID<=Glo:Entity2) or "
                      "(Loc:ClearEntity=1 and RPT1:EntityID=''))",
                      {{"RPU:TrType", "RPT:TrType"}}, TypeShown::Description),
                  LoginTypeDropList("?LOC:TrType2",
                                    "RPT1:TransCode=1 and RPU:LoginID = Glo:CurrentLogin",
                                    {{"RPU:TrType", "RPT:TrType"}}, TypeShown::Description),
                  {.control = "?RPT:TOP_ID",
                   .file = "PXTOPID",
                   .sortKey = "PXTP:KEY1",
                   .fields = {"PXTP:TOP_ID"},
                   .updates = {{"PXTP:TOP_ID", "RPT:TOP_ID"}}},
                  LoginEntityDropList()},
};

// Runs its registration when the module's statics are initialised, so it is needed although no
// code mentions it. The wrapper is the one for windows with a single SHORT; a second parameter
// would need another wrapper as well as a new signature text. The unnamed namespace lets each
// window's file have its own kProfile and kExport without a clash at link time.
const ExportRegistration kExport("FAPPURCHASEINVOICE", "(SHORT)",
                                 &ExportedShortWindow<&fAPPurchaseInvoice>);

}  // namespace

// The argument tells only which kind of caller opens the form. What to do with the invoice is not
// passed here: the caller sets GlobalRequest before the call. Nothing is returned either, so a
// caller cannot learn from the call itself whether the user completed or cancelled the form.
void fAPPurchaseInvoice(core::SHORT parameter) {
  // The parameter reaches the form unchanged, and its meaning is decided there. The profile is a
  // namespace constant, so it outlives the window that is run with it.
  classlib::RunWindow<PurchaseInvoiceForm>(kProfile, parameter);
}

}  // namespace torva
