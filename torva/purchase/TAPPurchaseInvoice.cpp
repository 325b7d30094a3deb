// TAPPURCHASEINVOICE: the purchase invoices of the login's sites, entities and current
// period whose type the login may use. Insert, Change and Delete open the invoice header
// form; Approve ticks the login's row of the chain after the invoice's checks; Post hands
// an approved invoice to the posting dialog once its receivings are posted, Unpost has
// the database unpost it unless its journal is posted in the ledger; Void marks an
// unapproved invoice; Change No renames it; Create Invoice and Batch Tax Inv start the
// invoicing process and the batch tax-invoice numbering; five Print buttons print the
// invoice on its supplier's form set or the default form, and a right click on one
// prints a range. The list writes only the columns an action sets, so another session's
// change of the same header survives it.

#include <memory>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/DocumentListUpdate.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentPrint.h"
#include "torva/numbering/NumberingWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/DocumentListWindow.h"
#include "torva/posting/ListPosting.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/TaxWindows.h"
#include "torva/purchase/InvoiceApproval.h"
#include "torva/purchase/InvoicingWindows.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/settings/APDefaults.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;
constexpr const char* kProcedure = "TAPPurchaseInvoice";
// Create Invoice stands before Reprint in the rights list.
constexpr DocumentRightPositions kRights{.reprint = 18, .createInvoice = 17};

const ListProfile kProfile{
    .procedure = kProcedure,
    .resource = "torva$torva080",
    .rights = DocumentRightsProfile(kProcedure, kRights),
    .files = {"DUMMYTOTALS", "PXFORM", "PXPERIOD", "PX_PRINTBUTTONPARAMETER", "RPTRHDRAPPROVAL",
              "PXAPPROVALSETDTL", "GLTRHDR", "PXENTITY", "GLCOA", "RPPMTSCH", "VSUMRPTRANSDTL",
              "PXSETUP", "GLCOSTCENTER"},
    // The newest invoices first.
    .browses = {DocumentListBrowse({{.field = "RPT:OrderNo", .key = "RPT:KEY_OrderNo"},
                                    {.field = "RPT:TaxInvoiceNo"},
                                    {.field = "RPT:Sys"},
                                    HiddenColumn("RPT:TransCode"),
                                    HiddenColumn("RPT:TaxCalc"),
                                    HiddenColumn("RPT:TaxInvoiceDate"),
                                    HiddenColumn("RPT:SuppID"),
                                    HiddenColumn("RPT:TrType"),
                                    ReadColumn("RPT:PeriodID"),
                                    ReadColumn("RPT:Changed_by"),
                                    ReadColumn("RPT1:TrType"),
                                    ReadColumn("APS4:SuppID")},
                                   8)},
    .sortChoices =
        DocumentSortChoices({{"Order No", "RPT:OrderNo"}, {"Tax Invoice No", "RPT:TaxInvoiceNo"}}),
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
    .reloadWhenResized = true,
    .resizer = ResizerProfile{.strategy = classlib::WindowResizeClass::kResize},
};

// The invoice's printouts: Preview and Print on form 31, Print2 to Print5 on 32 to 35;
// only Preview says that the supplier's form set lacks its form.
constexpr DocumentPrintouts kPrintouts{
    .kind = 1,
    .forms = {{
        {"1000001", 31, "AP Purchase Invoice", true, 0, true, "1010034"},  // Preview
        {"1000001", 31, "AP Purchase Invoice", true, 2, false, "1010034"},
        {"1000002", 32, "AP Purchase Invoice 2", false, 3, false, "1010035"},
        {"1000003", 33, "AP Purchase Invoice 3", false, 3, false, "1010036"},
        {"1000004", 34, "AP Purchase Invoice 4", false, 3, false, "1010037"},
        {"1000005", 35, "AP Purchase Invoice 5", false, 3, false, "1010038"},
    }},
    // A printed and an unprinted invoice show the same caption.
    .reprintLabelID = "1000001",
};

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 2, .posted = 5, .printed = 4, .approved = 3};

constexpr DocumentColumnWidths kColumnWidths{10, 10, 20, 10, 35, 30, 45, 70, 70, 80, 20, 70};

const DocumentListProfile kList{.transCode = 1,
                                .printouts = kPrintouts,
                                .unpostCaption = "Unposting Purchase Invoice",
                                .rights = kRights,
                                .invoicing = true,
                                .icons = kIcons};

std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(value) + "'";
}

// The list's filter: the login's sites, entities and current period, the invoices, and
// the types the login may use.
std::string InvoiceFilter() {
  return "RPT.\"SiteID\" >= " + Quoted(quarn::GLO_SiteID1().View()) +
         " AND RPT.\"SiteID\" <= " + Quoted(quarn::GLO_SiteID2().View()) +
         " AND RPT.\"EntityID\" >= " + Quoted(quarn::GLO_Entity1().View()) +
         " AND RPT.\"EntityID\" <= " + Quoted(quarn::GLO_Entity2().View()) +
         " AND RPT.\"PeriodID\" = '" + std::to_string(quarn::GLO_CurrentPeriod()) +
         "' AND RPT.\"TransCode\" = 1"
         " AND exists(select * from DBA.RPTrTypeUsers t where t.TrType=RPT.\"TrType\" and "
         "t.LoginID=" +
         Quoted(core::Clip(quarn::GLO_CurrentLogin().View())) + ")";
}

void InvoiceListUpdate() {
  DocumentListUpdate(1, [] { fAPPurchaseInvoice(0); });
}

class InvoiceList : public DocumentListWindow {
 public:
  InvoiceList(const ListProfile& profile, runtime::Window& window)
      : DocumentListWindow(profile, kList, window) {
    // The printouts' parameter rows name the invoice by these.
    BindHeaderNames();
    BindName("RPT:TaxCalc", &RPT().TaxCalc);
    BindName("RPT:TrManualRef2", &RPT().TrManualRef2);
    BindName("RPT:TaxInvoiceNo", &RPT().TaxInvoiceNo);
    OnDocumentButtons([this] { Approve(); });
    OnButton("?CREATEINV", [this] { CreateInvoices(); });
    OnButton("?BATCHTAXINV", [this] { BatchTaxInvoices(); });
  }

  int Kill() override {
    quarn::CRYSTALREPORT().Reset();
    quarn::SETCOUNTWINDOW(0);
    quarn::MYACCESSECURITY(2, kProcedure);
    return DocumentListWindow::Kill();
  }

 protected:
  // The period rule goes first, so that a button it disables does not act.
  void BeforeListEvent() override { FollowPeriodRule(); }

  void AfterListEvent() override {
    if (afterUpdate_ != 0) TakeUpdateDone();
    int field = Window().Field();
    FollowDocumentState(field == Control("?LIST") || field == 0);
  }

  // The row read again from the table and the buttons made to follow it.
  void Refresh() override { Browse().RefreshSelectedRow(); }

  bool MayPost() override {
    if (!ReceivingUnposted()) return true;
    runtime::Message("IN Receiving must be posted first", "Warning", runtime::icon::kHand);
    return false;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = InvoiceFilter();
    setUp.form = [this] {
      int request = runtime::GlobalRequest();
      InvoiceListUpdate();
      afterUpdate_ = request;
    };
    return setUp;
  }

  int OpenedList() override {
    quarn::SETCOUNTWINDOW(1);
    quarn::MYACCESSECURITY(1, kProcedure);
    LoadAPDefaults();
    otherRefShown_ = quarn::GETCONFIG("OtherRef_AP_PurchaseInvoice", "G", "G", "0") != "0";
    ShowPrintLabels();
    runtime::Window& w = Window();
    w["?LIST"].SetIconName(1, "~ ");
    w["?LIST"].SetIconName(2, "~WizCncl.ico");
    w["?LIST"].SetIconName(3, "~Yes3.ico");
    w["?LIST"].SetIconName(4, "~print.ico");
    w["?LIST"].SetIconName(5, "~yes3.ico");
    OrderNewestFirst();
    FollowPeriodRule();
    FollowDocumentState(false);
    return kBenign;
  }

 private:
  // The "Other Ref." column only when the setting asks for it, the net amount only with
  // the Price right, in the picture the settings give.
  void ShowColumns(bool price) override {
    std::string format = DocumentListFormat(
        kColumnWidths, otherRefShown_, price,
        "70L(2)|M~Order No~@s15@200L(2)|M~TaxInvoiceNo~@s50@56R(2)|M~Sys~@n-14@");
    Window()["?LIST"].SetFormat(format);
  }

  // By Sys, the newest invoices first.
  void OrderNewestFirst() { Browse().SetSortColumn(16); }

  // After the header form: the row read again; after an insert the list is set up anew,
  // so that its filter follows the login's context as it is now.
  void TakeUpdateDone() {
    int request = afterUpdate_;
    afterUpdate_ = 0;
    if (request == runtime::kInsertRecord) {
      SetUpAgain(0);
      OrderNewestFirst();
      Reset(true);
      Browse().Reset(1);
    }
    Refresh();
  }

  void Approve() {
    InvoiceApprovalHooks hooks{
        .storeHeader = [] { classlib::FileManager::ForFile("RPTRANSHDR").Update(); }};
    ApproveFromList(ApproverNo(), GroupNo(), hooks);
    Refresh();
  }

  // A receiving one of the invoice's lines was made from is not posted yet.
  static bool ReceivingUnposted() {
    std::string query =
        "select 1 where exists(select * from DBA.INTransHdr a,DBA.RPTransDtl b where "
        "a.TRNo=b.ShipmentTRNo and b.SiteID=" +
        Quoted(core::Clip(RPT().SiteID.View())) + " and b.Sys=" + std::to_string(RPT().Sys) +
        " and Posted=0)";
    return quarn::QueryCount(query, quarn::SqlFailure::Stop()) == 1;
  }

  void CreateInvoices() {
    APPRE_INVOICETOPROCESS();
    Reset(false);
  }

  void BatchTaxInvoices() {
    APPRE_BATCHTAXINV();
    Reset(false);
  }

  bool otherRefShown_ = false;
  int afterUpdate_ = 0;  // the request of a header form that just closed
};

const ExportRegistration kExport("TAPPURCHASEINVOICE", "()", &ExportedWindow<&TAPPURCHASEINVOICE>);

}  // namespace

void TAPPURCHASEINVOICE() {
  classlib::RunWindow<InvoiceList>(kProfile);
}

}  // namespace torva
