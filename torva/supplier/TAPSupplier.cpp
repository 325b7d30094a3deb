// TAPSUPPLIER: the suppliers the login may see (group A within the user's range and, when
// the company limits suppliers by login, a G/L group with accounts for an entity of the
// login), with the highlighted supplier's address and credit beside the list and, below
// it, its open invoices or its open cheques with their total in the home currency. The
// form inserts, changes and deletes a supplier; five buttons open the supplier's
// statement, advances, open items, purchase history and open orders; Print lists the
// suppliers. Closing the list wipes the template the supplier form keeps.

#include <functional>
#include <string>
#include <utility>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierTemplate.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using quarn::APS4;
using quarn::ColumnUse;

// Runs three lists in one window, where the supplier row decides what the other two show.
// SupplierBrowse sets the filters of the invoice and cheque lists whenever it fetches a row, and
// SupplierList refreshes the panel, the buttons and the totals from the APS4 buffer. These numbers
// are the positions of the lists in the profile's browses; MakeBrowse, SetUpOf and the filter code
// go by them, so the order there and the values here must agree.
constexpr size_t kSuppliers = 0, kInvoices = 1, kChecks = 2;
// A filter that keeps no row: the lower lists before a supplier is highlighted.
constexpr const char* kNoRows = "1 = 2";

// The two lower lists start with a filter that matches nothing and are not loaded on opening,
// since no supplier is known yet; FetchQueue replaces the filter once a supplier row is read. The
// APG join is needed by the limit from SupplierEntityLimit, even though the group is not among the
// visible columns.
const ListProfile kProfile{
    .procedure = "TAPSupplier",
    .resource = "torva$torva166",
    .rights = {.key = "TAPSupplier",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}},
                          {4, "Supplier Statement", {"?SupplierStatement"}, RightEffect::Hidden},
                          {5, "Advance", {"?Advance"}, RightEffect::Hidden},
                          {6, "Outstanding", {"?Outstanding"}, RightEffect::Hidden},
                          {7, "Purchase History", {"?PurchaseHistory"}, RightEffect::Hidden},
                          {8, "Outstanding Order", {"?OutstandingOrder"}, RightEffect::Hidden},
                          {9, "Print", {"?Print"}, RightEffect::Hidden}}},
    .files = {"DUMMYTOTALS"},
    .browses =
        {{.label = "SQL1",
          .file = "APSUPPLIER",
          .alias = "APS4",
          .columns = {{.field = "APS4:SuppID", .key = "APS4:KEY1"},
                      {.field = "APS4:SuppName"},
                      {.field = "APS4:Address"},
                      {.field = "APS2:Description"},
                      {.field = "APS4:BlockPurchase_", .use = ColumnUse::Hidden},
                      {.field = "APS3:Description", .use = ColumnUse::Hidden},
                      {.field = "APG:Description", .use = ColumnUse::Hidden},
                      {.field = "APS4:CurrencyID", .use = ColumnUse::Hidden,
                       .key = "APS4:FK_APSUPPLIER_REF_PXCURRENCY"},
                      {.field = "APS4:City", .use = ColumnUse::Hidden},
                      {.field = "APS4:State", .use = ColumnUse::Hidden},
                      {.field = "PXC2:Name_", .use = ColumnUse::Hidden},
                      {.field = "APS4:Phones", .use = ColumnUse::Hidden},
                      {.field = "APS4:CreditLimit", .use = ColumnUse::Hidden},
                      {.field = "APS4:CreditStatus", .use = ColumnUse::Hidden},
                      {.field = "APS4:IgnoreCL_", .use = ColumnUse::Hidden},
                      {.field = "APS4:PriceGroupID", .use = ColumnUse::Hidden, .key = "APS4:FK_PriceID"},
                      {.field = "PXD:DeliveryMtdID", .use = ColumnUse::Read},
                      {.field = "PXC2:CountryID", .use = ColumnUse::Read},
                      {.field = "APS3:GroupB_ID", .use = ColumnUse::Read},
                      {.field = "APS2:GroupA_ID", .use = ColumnUse::Read},
                      {.field = "APG:ID", .use = ColumnUse::Read}},
          .joins = {{.key = "PXD:PXDeliveryMtd", .alias = "PXD", .linkingFields = {"APS4:DeliveryMtdID"}},
                    {.key = "PXC2:KEY1", .alias = "PXC2", .linkingFields = {"APS4:CountryID"}},
                    {.key = "APS3:KEY1", .alias = "APS3", .linkingFields = {"APS4:GroupB_ID"}},
                    {.key = "APS2:KEY1", .alias = "APS2", .linkingFields = {"APS4:GroupA_ID"}},
                    {.key = "APG:KEY1", .alias = "APG", .linkingFields = {"APS4:GL_GroupID"}}},
          .locator = quarn::BrowseLocator{},
          .buttons = {.insert = "?Insert", .change = "?Change", .remove = "?Delete",
                      .select = "?Select", .close = "?Close"},
          .form = &FAPSUPPLIER},
         {.label = "SQL5",
          .file = "VINVOICETOPAY_CCY1",
          .alias = "vIn1",
          .list = "?InvoiceList",
          .columns = {{.field = "vIn1:TrDate"},
                      {.field = "vIn1:TrNo", .key = "vIn1:FK_to_ARCollectionDtl"},
                      {.field = "vIn1:TrManualRef"},
                      {.field = "vIn1:Discrepancy1"},
                      {.field = "vIn1:SiteID", .use = ColumnUse::Read, .key = "vIn1:PK"},
                      {.field = "vIn1:Sys", .use = ColumnUse::Read},
                      {.field = "vIn1:No_", .use = ColumnUse::Read},
                      {.field = "vIn1:SuppID", .use = ColumnUse::Read}},
          .globalFilter = kNoRows,
          .loadOnOpen = false},
         {.label = "SQL10",
          .file = "VCACHECKHISTORYAPOTD",
          .alias = "vCH1",
          .list = "?CheckList",
          .columns = {{.field = "vCH1:ChkNo", .key = "vCH1:PK"},
                      {.field = "vCH1:Effective"},
                      {.field = "vCH1:Amount1"},
                      {.field = "vCH1:SupplierID", .use = ColumnUse::Read}},
          .globalFilter = kNoRows,
          .loadOnOpen = false}},
    .sortChoices = {{"Supplier ID", "APS4:SuppID"},
                    {"Supplier Name", "APS4:SuppName"},
                    {"Address", "APS4:Address"},
                    {"Group A", "APS2:Description"}},
    .calls = SupplierInquiryCalls(&OpenSupplierAdvances),
    .printButtons = {{"?Print", "1010027", "Master Supplier"}},
};

// The supplier list: the row it reads decides what the lower lists show, and after an
// insert or a change the supplier then highlighted is shown again.
class SupplierBrowse : public quarn::QRBSQL1 {
 public:
  // Keeps a reference to the window's set of browses, so the set must outlive this object. The
  // callback lets the browse refresh the panel without knowing the window class.
  SupplierBrowse(quarn::BrowseSet& browses, std::function<void()> showHighlighted)
      : browses_(browses), showHighlighted_(std::move(showHighlighted)) {}

  int FetchQueue(size_t row) override {
    // The base call comes first because it reads the row; the filters below take the supplier from
    // APS4 as that row left it.
    int found = QRBSQL1::FetchQueue(row);
    for (size_t follower : {kChecks, kInvoices}) {
      quarn::QRBSQL1& list = browses_.At(follower);
      const char* column = follower == kChecks ? "vCH1:SupplierID" : "vIn1:SuppID";
      // For supplier S01 the invoice filter compares the SQL name of vIn1:SuppID with 'S01', and
      // the cheque filter does the same with vCH1:SupplierID. When no row was found, both go back
      // to the filter that keeps nothing, so the previous supplier's rows do not stay in force.
      list.ForceGlobalFilter(found ? list.GetFieldSQLName(column) + " = '" +
                                         core::SqlEscape(APS4().SuppID.View()) + "'"
                                   : std::string(kNoRows));
    }
    return found;
  }
  int Insert() override { return Again(QRBSQL1::Insert()); }
  int Change() override { return Again(QRBSQL1::Change()); }

 private:
  // The argument is evaluated before the call, so the insert or change has finished by the time
  // the panel is refreshed. This happens whatever the result, which is handed on untouched.
  int Again(int result) {
    showHighlighted_();
    return result;
  }

  quarn::BrowseSet& browses_;
  std::function<void()> showHighlighted_;
};

class SupplierList : public ListWindow {
 public:
  SupplierList(const ListProfile& profile, runtime::Window& window) : ListWindow(profile, window) {
    // The window reaches these members by the bound names. Code here just assigns the members and
    // then calls Display to bring them to the screen.
    window.Bind("OUTSTANDING_INVOICES", invoicesTotal_);
    window.Bind("OUTSTANDING_CHECKS", checksTotal_);
    window.Bind("OUTSTANDINGOPTION", option_);
    window.Bind("LOC:CreditStatus", creditStatus_);
    // Loaded here because SetUpOf later builds the group range into the supplier filter.
    LoadSupplierGroups();
  }

  int TakeEvent() override {
    // The base class handles the event first, so a move in the list has already changed APS4. The
    // event may also have closed the window, and then its controls must not be used.
    int result = ListWindow::TakeEvent();
    runtime::Window& w = Window();
    if (!w.IsOpen()) return result;
    int field = w.Field();
    // The opening event is included so that the panel and totals are filled before the user
    // touches the list.
    if (field == Control("?List") || w.Event() == runtime::event::kOpenWindow) {
      ShowHighlightedSupplier();
    } else if (field == Control("?OUTSTANDINGOPTION") && w.Event() == runtime::event::kAccepted) {
      ShowOption();
    }
    return result;
  }

  int TakeCloseEvent() override {
    // Cleared here rather than in the supplier form, so a template saved from one form is still
    // there for the next new supplier while this list stays open.
    ClearSupplierTemplate();
    return ListWindow::TakeCloseEvent();
  }

  int Kill() override {
    // The counterpart of the call with 1 in OpenedList, made for the same procedure name.
    quarn::MYACCESSECURITY(2, Procedure());
    return ListWindow::Kill();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override {
    if (index == kSuppliers) {
      // Just the supplier list needs its own class; the other two use what the base class makes.
      // The callback holds this window's pointer, so the browse must not be used after the window
      // object is gone.
      return std::make_unique<SupplierBrowse>(*Browses(), [this] { ShowHighlightedSupplier(); });
    }
    return ListWindow::MakeBrowse(index);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    if (index == kSuppliers) {
      // Both ends of the range belong to it: with 10 and 20, groups 10 and 20 are listed too. The
      // group numbers stand unquoted in the SQL. The company's limit is read at this moment, so a
      // later change of the setting does not alter the filter already built.
      setUp.whereClause = "APS4.\"GroupA_ID\" >= " + std::to_string(Glo_FromSuppGroup()) +
                          " and APS4.\"GroupA_ID\" <= " + std::to_string(Glo_ToSuppGroup()) +
                          " and " + SupplierEntityLimit();
    } else if (index == kInvoices) {
      // An instalment whose open amount shows as zero is not listed.
      std::string picture = std::to_string(quarn::GLO_APPicturePrice());
      // The picture number is written into the SQL as a constant, which leaves one side of the
      // "or" in effect. With 2, an open amount of 0.004 rounds to 0.00 and is left out; with 4,
      // the same amount is compared unrounded and listed.
      setUp.whereClause = "(round(vIn1.\"Discrepancy1\",2)<>0 and " + picture +
                          "<>4) or (vIn1.\"Discrepancy1\"<>0 and " + picture + "=4)";
    }
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    quarn::MYACCESSECURITY(1, Procedure());
    Browse(kSuppliers).SetFetchRecord(1);
    Browse(kSuppliers).AddToolbarTarget(Toolbar());
    // The same test for 4 as in the invoice filter, so what is listed and how many decimals are
    // shown agree: four decimals for 4, two for any other setting.
    std::string amounts = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    // Columns go by number in the profile's order: Discrepancy1 is the fourth of the invoice list
    // and Amount1 the third of the cheque list. A column added before them shifts these numbers.
    w["?InvoiceList"].SetColumnPicture(4, amounts);
    w["?CheckList"].SetColumnPicture(3, amounts);
    w["?OUTSTANDING_INVOICES"].SetPicture(amounts);
    w["?OUTSTANDING_CHECKS"].SetPicture(amounts);
    option_ = 0;
    // Setting option_ hides nothing by itself; this call brings the controls in line with it,
    // starting with the invoices.
    ShowOption();
    return kBenign;
  }

 private:
  void ShowOption() {
    runtime::Window& w = Window();
    // 1 shows the cheques and their total; any other value shows the invoices. Each list is
    // switched together with its total, so one pair is visible at a time.
    bool checks = option_ == 1;
    w["?InvoiceList"].SetHidden(checks);
    w["?OUTSTANDING_INVOICES"].SetHidden(checks);
    w["?CheckList"].SetHidden(!checks);
    w["?OUTSTANDING_CHECKS"].SetHidden(!checks);
    w.Display();
  }

  // The panel and the buttons follow the highlighted supplier; the totals are read again
  // on every event of the list.
  void ShowHighlightedSupplier() {
    runtime::Window& w = Window();
    // Done on each call, outside the comparison below, so the buttons also follow blocks changed
    // in the form while the same supplier stays highlighted.
    EnableSupplierInquiries(w, APS4());
    if (APS4().SuppID != shown_) {
      shown_ = APS4().SuppID.View();
      w["?IgnoreMarker"].SetHidden(APS4().IgnoreCL_ != 1);
      std::string_view status = CreditStatusText(APS4().CreditStatus);
      if (!status.empty()) creditStatus_ = status;
    }
    std::string supplier = core::SqlEscape(APS4().SuppID.View());
    // Summed by the database over the supplier's rows, not over the rows loaded in the list. The
    // list's test for zero amounts is not applied here, so an amount of 0.004 that the list leaves
    // out still counts in the total.
    invoicesTotal_ = quarn::QueryNumber(
        "select sum(Discrepancy1) from DBA.vInvoiceToPay_Ccy1 where SuppID='" + supplier + "'",
        quarn::SqlFailure::Stop());
    checksTotal_ = quarn::QueryNumber(
        "select sum(Amount1) from DBA.vCACheckHistoryAPOtd where SupplierID='" + supplier + "'",
        quarn::SqlFailure::Stop());
    // Needed after the assignments, as the totals and the credit text are bound members that the
    // screen shows when it is redrawn.
    w.Display();
  }

  // Four decimals fit the finer of the two pictures; with the two-decimal picture the rounding is
  // in the display, not in the stored total.
  core::DECIMAL<23, 4> invoicesTotal_, checksTotal_;
  core::SHORT option_ = 0;
  // The supplier the panel was last set for; the comparison with it spares setting the marker and
  // credit text again on further events of the same row.
  core::CSTRING<11> shown_;
  core::CSTRING<16> creditStatus_;
};

// Registers the window by name as the module loads, after kProfile above has been built.
const ExportRegistration kExport("TAPSUPPLIER", "()", &ExportedWindow<&TAPSUPPLIER>);

}  // namespace

// The highlighted supplier is left in APS4, where the form and the inquiry windows opened from
// here read it.
void TAPSUPPLIER() { classlib::RunWindow<SupplierList>(kProfile); }

}  // namespace torva
