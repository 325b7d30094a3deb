// TM_POOUTSTANDING: the purchase-order lines of the supplier its caller leaves in the
// APSupplier buffer that are still to be received, latest order first, each with its
// item, ordered, shipped and outstanding quantities and its net amount. Without the
// Price right the net amount and the sort controls are hidden; a right granted while the
// window is open shows them again when it regains the focus.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PS.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/inquiry/InquiryWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using quarn::ColumnUse;

// The id under which the profile declares the right and ShowNetAmount asks for it; the two must
// agree.
constexpr size_t kPrice = 1;
// Counted from 1, as are the quantity columns below; vSO:NetAmtOS is the eighth entry of the
// profile.
constexpr size_t kNetAmountColumn = 8;
// The width given to the net amount while the right is held. ShowNetAmount restores it after an
// event whenever the column has another width.
constexpr int kNetAmountWidth = 100;
// The inventory, ordered, shipped and outstanding quantities. Column 10 between them is the unit
// and has no number picture.
constexpr size_t kQuantityColumns[] = {6, 9, 11, 12};

// The joins build on each other: the order line is found by site, Sys and line number, and its
// ItemID then leads to the item. The Price right covers the sort controls too, because Net Amount
// is one of the sort choices and the order of the rows would still reveal how the hidden amounts
// compare.
const ListProfile kProfile{
    .procedure = "Tm_POOutstanding",
    .resource = "torva$torva168",
    .rights = {.key = "TOutstandingSO",
               .rights = {{kPrice,
                           "Price",
                           {"?QRBSORTPROMPT", "?SORTLIST", "?SORTBUTTON"},
                           RightEffect::Hidden}}},
    .files = {"APSUPPLIER", "PSTRANSDTL", "INITEM"},
    .browses =
        {{.file = "VSO_OUTSTANDING",
          .alias = "vSO",
          .list = "?LIST",
          .columns = {{.field = "vSO:TRDate", .key = "vSO:TRDate_"},
                      {.field = "vSO:TRNo"},
                      {.field = "vSO:TRManualRef2"},
                      {.field = "PST:ItemID"},
                      {.field = "INI26:Description"},
                      {.field = "PST:Qty"},
                      {.field = "vSO:CurrencyID"},
                      {.field = "vSO:NetAmtOS"},
                      {.field = "vSO:QtyCalc"},
                      {.field = "vSO:UnitCalc"},
                      {.field = "vSO:QtyShippedCalc"},
                      {.field = "vSO:QtyOutstandingCalc"},
                      {.field = "vSO:TransCode", .use = ColumnUse::Hidden},
                      {.field = "PST:SiteID", .use = ColumnUse::Hidden},
                      {.field = "PST:Sys", .use = ColumnUse::Hidden},
                      {.field = "PST:LineNo", .use = ColumnUse::Hidden},
                      {.field = "vSO:SiteID", .use = ColumnUse::Read, .key = "vSO:KEY1"},
                      {.field = "vSO:Sys", .use = ColumnUse::Read},
                      {.field = "vSO:LineNo", .use = ColumnUse::Read}},
          .joins = {{.key = "PST:KEY1",
                     .alias = "PST",
                     .linkingFields = {"vSO:SiteID", "vSO:Sys", "vSO:LineNo"}},
                    {.key = "INI26:KEY1", .alias = "INI26", .linkingFields = {"PST:ItemID"}}},
          .globalFilter = "vSO.\"TRANSCODE\"=51",
          .order = 8,
          .locator =
              quarn::BrowseLocator{
                  .entry = "?LOCATOR", .prompt = "?SEARCHPROMPT", .clear = "?BUTTONLOCATORCLEAR"},
          .buttons = {.close = "?EXIT"}}},
    .sortChoices = {{"Date", "vSO:TRDate"},
                    {"No", "vSO:TRNo"},
                    {"Item ID", "PST:ItemID"},
                    {"Description", "INI26:Description"},
                    {"Inventory Qty", "PST:Qty"},
                    {"Qty", "vSO:QtyCalc"},
                    {"Unit ID", "vSO:UnitCalc"},
                    {"Shipped Qty", "vSO:QtyShippedCalc"},
                    {"Outstanding Qty", "vSO:QtyOutstandingCalc"},
                    {"Currency", "vSO:CurrencyID"},
                    {"Net Amount", "vSO:NetAmtOS"}},
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
};

// The profile's right hides controls, but a list column is not a control, so this class hides the
// net amount itself by setting its width. It does so on opening and after each event.
class OutstandingOrders : public ListWindow {
 public:
  using ListWindow::ListWindow;

  // The net amount follows the Price right as the rights stand after each event.
  int TakeEvent() override {
    // The base class goes first, so that a change of rights made while it handles the event is
    // already seen below. The event may also close the window, and then there is no list left to
    // format.
    int result = ListWindow::TakeEvent();
    if (Window().IsOpen()) ShowNetAmount();
    return result;
  }

 protected:
  // Limits the list to the supplier in the APSupplier buffer. The condition is added to the
  // profile's filter on the transaction code and does not replace it.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.whereClause = "vSO.\"SUPPID\" = " + core::SqlString(quarn::APS4().SuppID.Clipped());
    return setUp;
  }

  // One setting decides the decimals of all four quantity columns: the text 4, also the default,
  // gives four decimals and any other text two.
  int OpenedList() override {
    std::string picture =
        quarn::GETCONFIG("IN_QtyFormat", "G", "G", "4") == "4" ? "@n-25.4" : "@n-25.2";
    runtime::Control& list = Window()["?LIST"];
    runtime::ListFormat format = list.Format();
    for (size_t column : kQuantityColumns) format.Columns().at(column - 1).picture = picture;
    list.SetFormat(format.Text());
    // Has to follow SetFormat. Had it run while the local format was being changed, that older
    // copy would have overwritten the width set here.
    ShowNetAmount();
    return kBenign;
  }

 private:
  void ShowNetAmount() {
    runtime::Control& list = Window()["?LIST"];
    // Width 0 hides the column but keeps it in the format, so the positions of the columns after
    // it do not move.
    int width = Rights().Holds(kPrice) ? kNetAmountWidth : 0;
    // This runs after every event, so the format is written back only when the width really
    // changes; otherwise the list would be given a new format each time.
    if (list.Format().Columns().at(kNetAmountColumn - 1).width == width) return;
    runtime::ListFormat format = list.Format();
    format.Columns().at(kNetAmountColumn - 1).width = width;
    list.SetFormat(format.Text());
  }
};

// Registers the window under its exported name with no parameters, since the supplier comes
// through the buffer.
const ExportRegistration kExport("TM_POOUTSTANDING", "()", &ExportedWindow<&TM_POOUTSTANDING>);

}  // namespace

// The caller has to leave the supplier in the APSupplier buffer before the call; SetUpOf reads its
// id from there.
void TM_POOUTSTANDING() {
  classlib::RunWindow<OutstandingOrders>(kProfile);
}

}  // namespace torva
