// FPURCHASEINVOICERETURN(parameter): the update form of an AP purchase return (kind 2),
// opened by the return list (0) to change or delete one, or by the supplier's outstanding
// history (1) to show one read-only.

#include "platform/classlib/RunWindow.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/HeaderFormParts.h"
#include "torva/returns/form/PurchaseReturnForm.h"
#include "torva/returns/form/ReturnFormWindows.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

const FormProfile kProfile{
    .procedure = "fPurchaseInvoiceReturn",
    .resource = "torva$torva057",
    .rights = {.key = "fPurchaseInvoiceReturn",
               .rights = {{1, "InvToPay"},        {2, "ExtraField"},      {3, "Tax"},
                          {4, "DelTaxAdj"},       {5, "ExtraField1"},     {6, "ExtraField2"},
                          {7, "ExtraField3"},     {8, "ExtraField4"},     {9, "ExtraField5"},
                          {10, "Trdate"},         {11, "Insert Remarks"}, {12, "Change Remarks"},
                          {13, "Delete Remarks"}, {14, "Details"},        {15, "ExtraField6"},
                          {17, "Remarks"}}},
    .table = "RPTRANSHDR",
    .files = {"DUMMYTOTALS", "APTABLENAMES", "GLCOSTCENTER", "PXADDITIONALREMARKS",
              "PXAPPROVALSET", "PXAPPROVALSETDTL", "PXCURRENCY", "PXENTITY", "PXHEADER1",
              "PXHEADER2", "PXHEADER3", "PXHEADER4", "PXPERIOD", "PXPROJECTS", "PXSETUP",
              "PXTAXTYPE", "PXXRPERIOD", "PXXRPERIODTAX", "PXXRATE", "RPPMTALLOCATION",
              "RPTRHDRAPPROVAL", "RPTRTYPE", "RPTRTYPEUSERS", "RPTRANSHDR2", "VRPINVOICE2RETURN",
              "APSUPPLIER"},
    .firstField = "?RPT:TrManualRef",
    .history = {{"?RPT:TrManualRef", 8}, {"?RPT:TaxInvoiceNo", 16}, {"?RPT:Note", 23}},
    // The rate period and the project take arguments: the form's Run gives them.
    .lookups = {nullptr, &SELECTSUPPLIER_AP, &SELECTRPXRPERIODTAX_AP, nullptr,
                &Select_APInvoiceNo, &TPXHEADER1P, &TPXHEADER2P, &TPXHEADER3P, &TPXHEADER4P},
    .fieldLookups = {{.control = "?RPT:ProjectID",
                      .button = "?CallLookup:8",
                      .lookup = 4,
                      .file = "PXPROJECTS",
                      .keyField = "PXP2:ProjectID",
                      .key = "PXP2:KEY1"}},
    .details = {ApprovalRowsBrowse("SQL12"), RemarksBrowse("SQL19")},
    .dropLists = {CurrencyDropList("?RPT:CurrencyID", "RPT:CurrencyID"),
                  LoginTypeDropList("?TrTypeStr", {}, {{"RPU:TrType", "RPT:TrType"}},
                                    TypeShown::Description),
                  {.control = "?RPT:EntityID",
                   .file = "PXENTITY",
                   .sortKey = "PXE:KEY1",
                   .filter = "PXE:EntityID >= Glo:Entity1 and  PXE:EntityID <= Glo:Entity2",
                   .fields = {"PXE:EntityID"},
                   .updates = {{"PXE:EntityID", "RPT:EntityID"}}}},
};

const ExportRegistration kExport("FPURCHASEINVOICERETURN", "(SHORT)",
                                 &ExportedShortWindow<&fPurchaseInvoiceReturn>);

}  // namespace

void fPurchaseInvoiceReturn(core::SHORT parameter) {
  classlib::RunWindow<PurchaseReturnForm>(kProfile, parameter);
}

}  // namespace torva
