/*
 * Builds the list profile for a lookup over VAP_OUTSTANDING and runs the window that shows it. The
 * profile function fixes columns and sort choices, and the class adds what depends on the current
 * document: row filters, the lines above the list and the last column's heading. All of these are
 * read from the shared RPTransHdr buffer when needed, so that buffer must hold the document before
 * the window opens and keep it while the window is in use.
 */
#include "torva/payment/UnpaidInvoiceLookup.h"

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using quarn::ColumnUse;

}  // namespace

ListProfile UnpaidInvoiceLookupProfile(std::string_view procedure, std::string_view resource,
                                       bool entityColumn) {
  // Columns and sort choices start with the date so that the optional entity can go second in
  // both; the rest is appended after it.
  std::vector<quarn::BrowseColumn> columns{{.field = "vAP3:TrDate"}};
  std::vector<std::pair<std::string, std::string>> sorts{{"Date", "vAP3:TrDate"}};
  if (entityColumn) {
    columns.push_back({.field = "vAP3:EntityID"});
    sorts.push_back({"Entity ID", "vAP3:EntityID"});
  }
  for (quarn::BrowseColumn column : std::vector<quarn::BrowseColumn>{
           {.field = "vAP3:TrNo"},
           {.field = "vAP3:No_"},
           {.field = "vAP3:duedate"},
           {.field = "vAP3:ccy1"},
           {.field = "vAP3:org_amt"},
           {.field = "vAP3:AmtPaid"},
           {.field = "vAP3:Discrepancy"},
           {.field = "vAP3:amt_in_ccy"},
           {.field = "vAP3:SiteID", .use = ColumnUse::Hidden},
           {.field = "vAP3:Sys", .use = ColumnUse::Hidden},
           {.field = "vAP3:PmtSiteID", .use = ColumnUse::Hidden},
           {.field = "vAP3:AllocNo", .use = ColumnUse::Hidden}}) {
    // The hidden columns come last, which NameLastColumn relies on when it takes the count of
    // shown columns as a position.
    columns.push_back(column);
  }
  for (auto sort : std::vector<std::pair<std::string, std::string>>{
           {"Invoice No", "vAP3:TrNo"}, {"Schedule No", "vAP3:No_"}, {"Duedate", "vAP3:duedate"}}) {
    sorts.push_back(sort);
  }
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .files = {"APSUPPLIER", "PXENTITY"},
      .browses = {{.file = "VAP_OUTSTANDING",
                   .alias = "vAP3",
                   .columns = std::move(columns),
                   .groups = {{"Original Amount", "vAP3:ccy1", "vAP3:Discrepancy"},
                              {"", "vAP3:amt_in_ccy", "vAP3:amt_in_ccy"}},
                   .locator = quarn::BrowseLocator{},
                   .buttons = {.select = "?Select", .close = "?Close"}}},
      .sortChoices = std::move(sorts),
  };
}

// The bound fields are still empty here; ShowLines fills them when the list opens.
UnpaidInvoiceLookup::UnpaidInvoiceLookup(const ListProfile& profile, runtime::Window& window)
    : ListWindow(profile, window) {
  // The member that names only the supplier has no entity line.
  if (window.UsesName("LOC:Entity")) window.Bind("LOC:Entity", entity_);
  window.Bind("LOC:Supplier", supplier_);
}

// For supplier S1 and payment P7 this gives VAP3."SUPPID" = 'S1' and VAP3.PmtNo='P7'. Both values
// are escaped because they stand inside quoted SQL literals.
std::string UnpaidInvoiceLookup::DocumentFilter() const {
  const quarn::RPTransHdr& document = quarn::RPT();
  return "VAP3.\"SUPPID\" = '" + core::SqlEscape(document.SuppID.View()) +
         "' and VAP3.PmtNo='" + core::SqlEscape(document.TrNo.View()) + "'";
}

quarn::BrowseSetUp UnpaidInvoiceLookup::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  const quarn::RPTransHdr& document = quarn::RPT();
  setUp.globalFilter = DocumentFilter();
  // An override of DocumentFilter replaces only the global filter; this supplier and currency
  // condition stays in force.
  setUp.whereClause = "VAP3.\"SUPPID\" = '" + core::SqlEscape(document.SuppID.View()) +
                      "' AND VAP3.\"CCY1\" = '" + core::SqlEscape(document.CurrencyID.View()) +
                      "'";
  return setUp;
}

// The key is placed in the shared APSUPPLIER buffer for the read. If the read fails, supplier_
// keeps its earlier text.
void UnpaidInvoiceLookup::ShowSupplier() {
  quarn::APSupplier& supplier = quarn::APS4();
  supplier.SuppID = quarn::RPT().SuppID;
  if (ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") == classlib::kNoError) {
    supplier_.AssignCut(supplier.SuppName.Clipped());
  }
}

void UnpaidInvoiceLookup::ShowLines() {
  quarn::PXEntity& entity = quarn::PXE();
  entity.EntityID = quarn::RPT().EntityID;
  if (ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1") == classlib::kNoError) {
    entity_.AssignCut(entity.Description.Clipped());
  }
  ShowSupplier();
}

int UnpaidInvoiceLookup::OpenedList() {
  ShowLines();
  NameLastColumn();
  return ListWindow::OpenedList();
}

// The last column tells the payment's currency, whatever a saved list format says.
void UnpaidInvoiceLookup::NameLastColumn() {
  const std::vector<quarn::BrowseColumn>& columns = Profile().browses.front().columns;
  // The count serves as a one-based column number: nine shown columns without the entity, ten with
  // it, so amt_in_ccy is hit either way. A shown column added after it would take this heading
  // instead.
  size_t last = static_cast<size_t>(std::count_if(
      columns.begin(), columns.end(),
      [](const quarn::BrowseColumn& c) { return c.use == ColumnUse::Shown; }));
  Window()["?List"].SetHeader(last, "Amount in payment currency ( " +
                                        quarn::RPT().CurrencyID.Clipped() + " )");
}

int UnpaidInvoiceLookup::TakeWindowEvent() {
  int result = ListWindow::TakeWindowEvent();
  // The base class handles the event first and may close the window, so the heading is set again
  // only while there is an open one.
  if (HasWindow() && Window().IsOpen()) NameLastColumn();
  return result;
}

}  // namespace torva
