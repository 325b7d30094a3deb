// TM_POHISTORY: the goods receivings and purchase returns of the supplier its caller
// leaves in the APSupplier buffer, latest first, as the inventory module recorded them
// (none while the supplier is blocked for purchasing), with the lines of the header in
// front below them; Print prints report "1010069".

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/inquiry/InquiryPrint.h"
#include "torva/inquiry/InquiryWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

// Positions in the profile's browses below. MakeBrowse, SetUpOf and HeaderBrowse rely on them, so
// the two entries cannot change places on their own.
constexpr size_t kHeaders = 0, kLines = 1;
// Positions in the line list, counted from 1: vIN5:QT is the fourth column and vIN5:UnitPrice the
// sixth.
constexpr size_t kQuantityColumn = 4, kUnitPriceColumn = 6;

// The line list starts with a filter that matches nothing and is not loaded on opening; it gets
// rows once HeaderBrowse has fetched a header. The header's SiteID and Sys are hidden columns but
// must stay, since that filter is made from them.
const ListProfile kProfile{
    .procedure = "Tm_POHistory",
    .resource = "torva$torva167",
    .rights = {.key = "Tm_POHistory", .rights = {{1, "Print", {"?PRINT"}, RightEffect::Hidden}}},
    .files = {"APSUPPLIER", "DUMMYTOTALS", "INITEM", "PX_PRINTBUTTONPARAMETER", "PXPERIOD"},
    .browses =
        {{.file = "VINTRANSHDRHISTORY",
          .alias = "vIN4",
          .list = "?LIST",
          .columns = {{.field = "vIN4:TrDate", .key = "vIN4:TrDate_"},
                      {.field = "vIN4:TrNo"},
                      {.field = "vIN4:CurrencyID"},
                      {.field = "vIN4:TOP_ID"},
                      {.field = "vIN4:TrManualRef"},
                      {.field = "vIN4:NetAmt"},
                      {.field = "vIN4:OrderNo"},
                      {.field = "vIN4:InvoiceNo"},
                      {.field = "vIN4:SiteID", .use = ColumnUse::Hidden, .key = "vIN4:KEY1"},
                      {.field = "vIN4:Sys", .use = ColumnUse::Hidden},
                      {.field = "vIN4:TransCode", .use = ColumnUse::Hidden},
                      {.field = "APS4:BlockPurchase_", .use = ColumnUse::Read}},
          .joins = {{.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"vIN4:SUPPID"}}},
          .globalFilter =
              "( vIN4.\"TRANSCODE\"=1 OR vIN4.\"TRANSCODE\"=2 ) AND APS4.\"BlockPurchase_\"=0",
          .order = 8,
          .locator =
              quarn::BrowseLocator{
                  .entry = "?LOCATOR", .prompt = "?SEARCHPROMPT", .clear = "?BUTTONLOCATORCLEAR"},
          .buttons = {.close = "?EXIT"}},
         {.label = "SQL7",
          .file = "VINTRANSDTLHISTORY",
          .alias = "vIN5",
          .list = "?LIST:4",
          .columns = {{.field = "vIN5:LineNo", .key = "vIN5:KEY1"},
                      {.field = "vIN5:ItemID"},
                      {.field = "INI26:Description"},
                      {.field = "vIN5:QT"},
                      {.field = "vIN5:UnitID"},
                      {.field = "vIN5:UnitPrice"},
                      {.field = "vIN5:NetAmt"},
                      {.field = "vIN5:GrossAmt"},
                      {.field = "vIN5:TaxAmt"},
                      {.field = "vIN5:SiteID", .use = ColumnUse::Read},
                      {.field = "vIN5:Sys", .use = ColumnUse::Read}},
          .joins = {{.key = "INI26:KEY1", .alias = "INI26", .linkingFields = {"vIN5:ItemID"}}},
          .globalFilter = quarn::kNoRows,
          .loadOnOpen = false}},
};

// The header list makes the line list show the lines of the header it reads, or none.
class HeaderBrowse : public quarn::QRBSQL1 {
 public:
  // Keeps the whole set and not the line list, which is looked up at each fetch.
  explicit HeaderBrowse(quarn::BrowseSet& browses) : browses_(browses) {}

  // Ties the two lists together: whenever a header row is fetched, the line list receives a new
  // filter. No event handling in the window is needed for this.
  int FetchQueue(size_t row) override {
    // Comes first because it fills the vIN4 buffer, from which the filter below takes its values.
    int fetched = QRBSQL1::FetchQueue(row);
    quarn::QRBSQL1& lines = browses_.At(kLines);
    // Without this branch an empty header list would leave the lines of the header fetched before
    // on display.
    if (fetched == 0 || row == 0) {
      lines.ForceGlobalFilter(quarn::kNoRows, 1, 0);
      return fetched;
    }
    const quarn::vINTransHdrHistory& header = quarn::vIN4();
    // A header is identified by site and Sys together, so both go into the filter. A header with
    // Sys 25 gives a condition ending in = 25, after the quoted site.
    lines.ForceGlobalFilter(
        lines.GetFieldSQLName("vIN5:SiteID") + " = " + core::SqlString(header.SiteID.Clipped()) +
            " AND " + lines.GetFieldSQLName("vIN5:Sys") + " = " + std::to_string(header.Sys),
        1, 0);
    return fetched;
  }

 private:
  // Not owned; the set has to outlive this browse.
  quarn::BrowseSet& browses_;
};

// Adds three things to the general list window: the header browse that drives the lines, the
// restriction to one supplier and the number formats of the line list. The link between header and
// lines lies in HeaderBrowse.
class PurchaseHistory : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The header list alone needs the special class; the line list is the ordinary browse, steered
  // from outside by its filter.
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override {
    if (index != kHeaders) return ListWindow::MakeBrowse(index);
    return std::make_unique<HeaderBrowse>(*Browses());
  }

  // The supplier condition is added to the headers only. The lines need none, as they follow a
  // header that already belongs to the supplier. The profile's own filter on the transaction codes
  // and the purchase block stays in force beside it.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    if (index == kHeaders)
      setUp.whereClause = "vIN4.\"SUPPID\" = " + core::SqlString(quarn::APS4().SuppID.Clipped());
    return setUp;
  }

  // The decimals come from settings and are known only at run time, so the formats are set here
  // and not in the profile. The price setting is also stored in a global, where code outside this
  // window can read it.
  int OpenedList() override {
    quarn::GLO_PicturePrice() = static_cast<core::SHORT>(
        std::atoi(quarn::GETCONFIG("Glo:PicturePrice", "G", "G", "2").c_str()));
    // Compared as text: exactly 4 gives four decimals and anything else two. Without a setting the
    // default is 4.
    bool fourPlaceQuantities = quarn::GETCONFIG("IN_QtyFormat", "G", "G", "4") == "4";
    runtime::Control& lines = Window()["?LIST:4"];
    runtime::ListFormat format = lines.Format();
    format.Columns().at(kQuantityColumn - 1).picture = fourPlaceQuantities ? "@n-25.4" : "@n-25.2";
    // Only the value 4 gives four decimals; a setting of 3, for example, still shows two. Unlike
    // quantities, prices default to two.
    format.Columns().at(kUnitPriceColumn - 1).picture =
        quarn::GLO_PicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    // Hands the changed copy back to the control, which until now still has its old pictures.
    lines.SetFormat(format.Text());
    return kBenign;
  }

  // Print ends here with kNotify; other controls are left to the base class.
  int TakeAcceptedFirst() override {
    if (Window().Field() == Control("?PRINT")) {
      PrintInquiry("1010069", "", "AP Supplier Purchase History");
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }
};

// Makes the window callable by name and without parameters; the supplier is handed over in the
// APSupplier buffer.
const ExportRegistration kExport("TM_POHISTORY", "()", &ExportedWindow<&TM_POHISTORY>);

}  // namespace

// Expects the supplier in the APSupplier buffer, as SetUpOf builds the header condition from it.
void TM_POHISTORY() {
  classlib::RunWindow<PurchaseHistory>(kProfile);
}

}  // namespace torva
