/*
 * Offers the unpaid instalments of one supplier and currency for selection. The profile fixes the
 * columns and sort choices, SetUpOf turns the buffers into the where clause, and OpenedList sets
 * pictures, the remarks width and the supplier caption before the base class goes on. Derived
 * lookups change what is offered by overriding Entity, Supplier, Currency and CaptionSupplier,
 * which are asked at each use and not stored.
 */
#include "torva/payment/InvoiceToPayLookup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// These columns follow the allocation amount picture, so they show four decimals in the same
// setting in which the where clause stops rounding to cents.
bool IsAmount(std::string_view field) {
  return field == "vIn3:NetAmt" || field == "vIn3:Amount" || field == "vIn3:AmtPaid" ||
         field == "vIn3:Discrepancy";
}

// The hidden columns at the end load the instalment's key and period along with the row, for the
// caller to use after a choice. The changes below work by position, so the order of the first six
// entries matters.
std::vector<quarn::BrowseColumn> ColumnsOf(InvoiceToPayColumns kind) {
  std::vector<quarn::BrowseColumn> columns{
      {.field = "vIn3:EntityID"},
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
      {.field = "vIn3:PeriodID", .use = ColumnUse::Hidden}};
  if (kind == InvoiceToPayColumns::MovementWithRemarks) {
    // Index 5 is the place between vIn3:TRManualRef and vIn3:CurrencyID. OpenedList finds the
    // remarks by field name, so it copes with the shift of the columns behind them.
    columns.insert(columns.begin() + 5, {.field = "vIn3:Remarks"});
  } else if (kind == InvoiceToPayColumns::MovementDateFirst) {
    // Entity and date trade places while both are still at the front; the two erased columns lie
    // further back, so the order of these steps does not matter.
    std::swap(columns[0], columns[1]);
    std::erase_if(columns, [](const quarn::BrowseColumn& column) {
      return column.field == "vIn3:OrderNo" || column.field == "vIn3:ShipNo";
    });
  }
  return columns;
}

}  // namespace

ListProfile InvoiceToPayLookupProfile(std::string_view procedure, std::string_view resource,
                                      InvoiceToPayColumns columns) {
  ListProfile profile{
      .procedure = procedure,
      .resource = resource,
      .files = {"APSUPPLIER"},
      .browses = {{.file = "VINVOICETOPAY",
                   .alias = "vIn3",
                   .columns = ColumnsOf(columns),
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
  // The sort choices repeat the change made to the columns, so that no choice names a column the
  // list lacks. Remarks get no sort choice.
  if (columns == InvoiceToPayColumns::MovementDateFirst) {
    std::swap(profile.sortChoices[0], profile.sortChoices[1]);
    std::erase_if(profile.sortChoices, [](const auto& choice) {
      return choice.second == "vIn3:OrderNo" || choice.second == "vIn3:ShipNo";
    });
  }
  return profile;
}

InvoiceToPayLookup::InvoiceToPayLookup(const ListProfile& profile, runtime::Window& window)
    : ListWindow(profile, window) {
  // The caption is bound while still empty; OpenedList fills it later through the same member,
  // which therefore has to live as long as the window uses it.
  window.Bind("LOC:Supplier", supplier_);
}

std::string InvoiceToPayWhereClause(std::string_view supplier, std::string_view currency,
                                    std::optional<std::string_view> entity, int picture) {
  std::string shown = std::to_string(picture);
  // The term starts with the quote that closes the currency literal and leaves its own literal
  // open for the quote that follows. With currency USD and entity E1 the text runs = 'USD' and
  // VIN3."EntityID"= 'E1' and ((. Without an entity that same later quote closes the currency
  // instead.
  std::string entityTerm =
      entity ? "' and  VIN3.\"EntityID\"= '" + core::SqlEscape(*entity) : std::string();
  // The picture number is written into the SQL and picks one of two tests. A discrepancy of 0.004
  // rounds to 0.00 and is left out under picture 2, but is offered under picture 4. Values from
  // the buffers are escaped because they stand inside quoted literals.
  return "VIN3.\"PaymentCloseFlag\" = 0 AND VIN3.\"SUPPID\" = '" + core::SqlEscape(supplier) +
         "' AND VIN3.\"CURRENCYID\" = '" + core::SqlEscape(currency) + entityTerm +
         "' and ((round(vIn3.\"discrepancy\",2) <>0 and " + shown +
         "<>4) or (vIn3.\"discrepancy\"<>0  and " + shown + "=4))";
}

std::optional<std::string_view> InvoiceToPayLookup::Entity() const {
  // The view points into the header buffer, so it must be used before another header is loaded;
  // SetUpOf uses it at once.
  return quarn::RPT().EntityID.View();
}

// The clause is made anew from the buffers at each call, and it replaces whatever where clause the
// base class had set.
quarn::BrowseSetUp InvoiceToPayLookup::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.whereClause =
      InvoiceToPayWhereClause(Supplier(), Currency(), Entity(), quarn::GLO_APPicturePrice());
  return setUp;
}

std::string InvoiceToPayLookup::Supplier() const {
  return quarn::RPT().SuppID.Clipped();
}

std::string InvoiceToPayLookup::Currency() const {
  return quarn::RPT().CurrencyID.Clipped();
}

int InvoiceToPayLookup::OpenedList() {
  runtime::Control& list = Window()["?List"];
  // Counts visible columns alone, because the list control numbers just those. SetColumnPicture
  // takes the count from 1, while the format's columns start at 0, hence the minus 1: remarks as
  // the sixth visible column are index 5.
  size_t shown = 0;
  for (const quarn::BrowseColumn& column : Profile().browses.front().columns) {
    if (column.use != ColumnUse::Shown) continue;
    ++shown;
    if (IsAmount(column.field)) list.SetColumnPicture(shown, AllocationAmountPicture());
    // The remarks take room only where the company shows them with payments.
    if (column.field == "vIn3:Remarks") {
      runtime::ListFormat format = list.Format();
      // Width 0 keeps the column in the format, so the numbers of the columns after it stay the
      // same whether remarks show or not.
      format.Columns().at(shown - 1).width =
          quarn::GETCONFIG("CA_ShowRemarksINPayment", "G", "G", "0") == "1" ? 80 : 0;
      list.SetFormat(format.Text());
    }
  }
  quarn::APSupplier& supplier = quarn::APS4();
  // The key is put into the APSUPPLIER buffer itself, so opening the lookup leaves that buffer on
  // the caption's supplier. When the read fails the caption is left as it was and the list still
  // opens.
  supplier.SuppID = CaptionSupplier();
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
