#include "torva/payment/InvoiceToPayLookup.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The amount columns, from 1: Invoice Amount, Schedule Amount, Paid, Discrepancy.
constexpr size_t kFirstAmountColumn = 7, kLastAmountColumn = 10;

}  // namespace

ListProfile InvoiceToPayLookupProfile(std::string_view procedure, std::string_view resource) {
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .files = {"APSUPPLIER"},
      .browses = {{.file = "VINVOICETOPAY",
                   .alias = "vIn3",
                   .columns = {{.field = "vIn3:EntityID"},
                               {.field = "vIn3:TRDate"},
                               {.field = "vIn3:TRNo", .key = "vIn3:FK_to_ARCollectionDtl"},
                               {.field = "vIn3:Duedate"},
                               {.field = "vIn3:TRManualRef"},
                               {.field = "vIn3:CurrencyID"},
                               {.field = "vIn3:NetAmt"},
                               {.field = "vIn3:Amount"},
                               {.field = "vIn3:AmtPaid"},
                               {.field = "vIn3:Discrepancy"},
                               {.field = "vIn3:OrderNo"},
                               {.field = "vIn3:ShipNo"},
                               {.field = "vIn3:TRManualRef2"},
                               {.field = "vIn3:SiteID", .use = ColumnUse::Hidden, .key = "vIn3:PK"},
                               {.field = "vIn3:Sys", .use = ColumnUse::Hidden},
                               {.field = "vIn3:No_", .use = ColumnUse::Hidden},
                               {.field = "vIn3:PeriodID", .use = ColumnUse::Hidden}},
                   .groups = {{"Amount to Pay", "vIn3:Amount", "vIn3:Discrepancy"}},
                   .locator = quarn::BrowseLocator{},
                   .buttons = {.select = "?Select", .close = "?Close"}}},
      .sortChoices = {{"Entity ID", "vIn3:EntityID"},
                      {"Date", "vIn3:TRDate"},
                      {"Invoice No", "vIn3:TRNo"},
                      {"Duedate", "vIn3:Duedate"},
                      {"Manual Ref.", "vIn3:TRManualRef"},
                      {"Ccy", "vIn3:CurrencyID"},
                      {"Invoice Amount", "vIn3:NetAmt"},
                      {"Schedule Amount", "vIn3:Amount"},
                      {"Paid", "vIn3:AmtPaid"},
                      {"Discrepancy", "vIn3:Discrepancy"},
                      {"Order No", "vIn3:OrderNo"},
                      {"Receipt No", "vIn3:ShipNo"},
                      {"Other Ref.", "vIn3:TRManualRef2"}},
  };
}

InvoiceToPayLookup::InvoiceToPayLookup(const ListProfile& profile, runtime::Window& window)
    : ListWindow(profile, window) {
  window.Bind("LOC:Supplier", supplier_);
}

std::string InvoiceToPayWhereClause(std::string_view supplier, std::string_view currency,
                                    std::optional<std::string_view> entity, int picture) {
  std::string shown = std::to_string(picture);
  std::string entityTerm =
      entity ? "' and  VIN3.\"EntityID\"= '" + core::SqlEscape(*entity) : std::string();
  return "VIN3.\"PaymentCloseFlag\" = 0 AND VIN3.\"SUPPID\" = '" + core::SqlEscape(supplier) +
         "' AND VIN3.\"CURRENCYID\" = '" + core::SqlEscape(currency) + entityTerm +
         "' and ((round(vIn3.\"discrepancy\",2) <>0 and " + shown +
         "<>4) or (vIn3.\"discrepancy\"<>0  and " + shown + "=4))";
}

std::optional<std::string_view> InvoiceToPayLookup::Entity() const {
  return quarn::RPT().EntityID.View();
}

quarn::BrowseSetUp InvoiceToPayLookup::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  const quarn::RPTransHdr& document = quarn::RPT();
  setUp.whereClause = InvoiceToPayWhereClause(document.SuppID.View(), document.CurrencyID.View(),
                                              Entity(), quarn::GLO_APPicturePrice());
  return setUp;
}

int InvoiceToPayLookup::OpenedList() {
  for (size_t column = kFirstAmountColumn; column <= kLastAmountColumn; ++column) {
    Window()["?List"].SetColumnPicture(column, AllocationAmountPicture());
  }
  quarn::APSupplier& supplier = quarn::APS4();
  supplier.SuppID = quarn::RPT().SuppID;
  if (ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") == classlib::kNoError) {
    supplier_.AssignCut(supplier.SuppID.Clipped() + " ( " + supplier.SuppName.Clipped() + " )");
  }
  return ListWindow::OpenedList();
}

// The instalments a clerk is choosing from stay as they were read while the lookup is
// open.
int InvoiceToPayLookup::TakeWindowEvent() {
  if (Window().Event() == runtime::event::kBrowseRefresh) return classlib::level::kBenign;
  return ListWindow::TakeWindowEvent();
}

}  // namespace torva
