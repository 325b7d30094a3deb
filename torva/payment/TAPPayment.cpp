// TAPPAYMENT: the AP payments of the login's sites, entities and current period whose type
// the login may use, the user types on the first tab and the system's on the second.
// Change opens the payment form; Approve ticks the login's row of the chain after the
// payment's checks; Post hands an approved payment to the posting dialog and Unpost has
// the database unpost it, both refused while a journal of it is posted in the ledger;
// Void marks an unapproved payment; Allocate opens the allocations of an approved payment
// that was not allocated in its form; five Print buttons print the payment on its
// supplier's form set or the default form, and a right click on one prints a range. The
// list writes only the columns an action sets, so another session's change of the same
// header survives it.

#include <memory>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/PaymentApproval.h"
#include "torva/payment/PaymentListState.h"
#include "torva/payment/PaymentListUpdate.h"
#include "torva/payment/PaymentPrint.h"
#include "torva/payment/PaymentWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/DocumentListWindow.h"
#include "torva/posting/ListPosting.h"
#include "torva/settings/APDefaults.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

// The positions of the rights the buttons follow beyond what the frame applies.
constexpr size_t kChange = 2, kPostUnpost = 4, kPrint = 6, kVoid = 8, kPrint2 = 10, kApprove = 14,
                 kPrice = 15, kPreview = 16, kReprint = 17;
constexpr const char* kUnpostCaption = "Unposting AP Payment";

const ListProfile kProfile{
    .procedure = "TAPPayment",
    .resource = "torva$torva045",
    .rights = {.key = "TAPPayment",
               .rights = {{kChange, "Change", {"?CHANGE"}},
                          {kPostUnpost, "Post/Unpost", {"?POST"}, RightEffect::Hidden},
                          {kPrint, "Print"},
                          {kVoid, "Void", {"?VOID"}, RightEffect::Hidden},
                          {kPrint2, "Print2", {"?PRINT2_"}, RightEffect::Hidden},
                          {kPrint2 + 1, "Print3", {"?PRINT3_"}, RightEffect::Hidden},
                          {kPrint2 + 2, "Print4", {"?PRINT4_"}, RightEffect::Hidden},
                          {kPrint2 + 3, "Print5", {"?PRINT5_"}, RightEffect::Hidden},
                          {kApprove, "Approve", {"?APPROVE"}, RightEffect::Hidden},
                          {kPrice, "Price"},
                          {kPreview, "Preview", {"?PREVIEW"}, RightEffect::Hidden},
                          {kReprint, "Reprint", {"?GROUPREPRINT"}, RightEffect::Hidden}}},
    .files = {"DUMMYTOTALS", "PXFORM", "PXPERIOD", "PX_PRINTBUTTONPARAMETER", "RPPMTALLOCATION",
              "RPTRHDRAPPROVAL", "PXAPPROVALSETDTL", "GLTRHDR", "PXENTITY", "GLCOA"},
    .browses = {DocumentListBrowse({HiddenColumn("RPT:TransCode"), HiddenColumn("RPT1:System_"),
                                    HiddenColumn("RPT:Sys"), HiddenColumn("RPT:SuppID"),
                                    HiddenColumn("RPT:TrType"), ReadColumn("RPT:PeriodID"),
                                    ReadColumn("RPT:Changed_by"), ReadColumn("RPT1:TrType"),
                                    ReadColumn("APS4:SuppID"), ReadColumn("APS4:FormSetID")})},
    .sortChoices = DocumentSortChoices(),
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
};

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 3, .posted = 4, .printed = 2, .approved = 4};

// The printouts are the payment print's; only a label the database gives captions
// Print2 to Print5.
constexpr DocumentColumnWidths kColumnWidths{12, 12, 12, 12, 44, 44, 40, 64, 80, 160, 20, 80};

const DocumentListProfile kList{.transCode = 12,
                                .printouts = PaymentPrintouts(),
                                .unpostCaption = kUnpostCaption,
                                .tabbed = true,
                                .emptyFormLabels = false,
                                .icons = kIcons};

class PaymentList : public DocumentListWindow {
 public:
  PaymentList(const ListProfile& profile, runtime::Window& window)
      : DocumentListWindow(profile, kList, window) {
    // The printouts' parameter rows name the payment by these.
    BindName("RPT:SiteID", &RPT().SiteID);
    BindName("RPT:Sys", &RPT().Sys);
    OnButton("?APPROVE", [this] { Approve(); });
    OnButton("?POST", [this] { PostOrUnpost(); });
    OnButton("?VOID", [this] { VoidDocument(false); });
    OnButton("?ALLOCATE", [this] { Allocate(); });
  }

  int Kill() override { return KillDocumentList("TAPPayment"); }

 protected:
  void AfterListEvent() override {
    int field = Window().Field();
    if (field == Control("?LIST") || field == 0) ShowButtons();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = TabFilter();
    setUp.form = &PaymentListUpdate;
    return setUp;
  }

  int OpenedList() override {
    OpenedDocumentList("TAPPayment");
    otherRefShown_ = quarn::GETCONFIG("OtherRef_AP_Payment", "G", "G", "0") != "0";
    quarn::GLO_APMustAllocatePmt() = static_cast<core::SHORT>(
        std::atoi(quarn::GETCONFIG("AP_MustAllocate", "G", "G", "0").c_str()));
    ShowColumns();
    ShowPrintLabels();
    runtime::Window& w = Window();
    w["?INSERT"].SetHidden(true);
    w["?DELETE"].SetHidden(true);
    Browse().SetSortColumn(7);  // by date first
    return kBenign;
  }

  // The row read again from the table and the buttons made to follow it.
  void Refresh() override {
    Browse().RefreshSelectedRow();
    Window().Post(runtime::event::kNewSelection, Control("?LIST"));
  }

  // The printed mark shows once the list is read anew.
  void AfterPrint() override {
    Reset(true);
    Browse().Reset(1);
  }

  bool MayUnpost() override { return !RefuseUnpostOfStatementJournals(kUnpostCaption); }

 private:
  // The "Other Ref." column only when the setting asks for it, the net amount only with
  // the Price right, in the picture the settings give.
  void ShowColumns() {
    bool price = Rights().Holds(kPrice);
    std::string format = DocumentListFormat(kColumnWidths, otherRefShown_, price, "");
    runtime::Window& w = Window();
    w["?LIST"].SetFormat(format);
    ShowStatusIconNames();
  }

  PaymentRights CurrentRights() {
    accesslib::WindowRights& rights = Rights();
    PaymentRights held{.change = rights.Holds(kChange),
                       .postUnpost = rights.Holds(kPostUnpost),
                       .print = rights.Holds(kPrint),
                       .voiding = rights.Holds(kVoid),
                       .approve = rights.Holds(kApprove),
                       .preview = rights.Holds(kPreview),
                       .reprint = rights.Holds(kReprint),
                       .supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3,
                       .useFormSet = quarn::GLO_APUseFormSet() == 1};
    for (size_t form = 0; form < 4; ++form) held.printForms[form] = rights.Holds(kPrint2 + form);
    return held;
  }

  // The buttons follow the highlighted payment, the period and the rights.
  void ShowButtons() {
    PaymentPeriod period = ReadListPeriod();
    PaymentRow row{.none = NoRows()};
    if (!NoRows() && period.found && period.apStatus == 0)
      ReadRowState(row);
    else if (!NoRows()) {
      row.voided = RPT().Void_ != 0;
      row.printed = RPT().Printed != 0;
    }
    PaymentButtons b = PaymentListState(row, period, CurrentRights());
    ShowButton("?CHANGE", b.change);
    ShowButton("?PREVIEW", b.preview);
    ShowButton("?GROUP1", b.printGroup);
    ShowButton("?PRINT", b.print);
    ShowButton("?GROUP3", b.printForms);
    ShowButton("?POST", b.post);
    ShowButton("?VOID", b.voiding);
    ShowButton("?APPROVE", b.approve);
    ShowButton("?ALLOCATE", b.allocate);
    ShowPrintAndPost(b.printFormShown, b.unpost, b.reprintLabel);
  }

  void ReadRowState(PaymentRow& row) {
    classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
    row.headerFound = ReadByKey(headers, "RPT:PK") == classlib::kNoError;
    if (row.headerFound) {
      row.approved = RPT().Approved == 1;
      row.posted = RPT().Posted != 0;
      row.voided = RPT().Void_ != 0;
      row.printed = RPT().Printed != 0;
      row.systemType = quarn::RPT1().System_ == 1;
      row.allocatedInForm = HasAllocationFrom(core::Clip(RPT().TrNo.View()), 0);
      row.tabHasRows = DocumentsOfTab() != 0;
    }
    ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
    approverNo_ = chain.ApproverNo();
    groupNo_ = chain.GroupNo();
    row.loginApprover = chain.IsApprover();
    row.loginRowApproved = chain.LoginApproved();
  }

  void Approve() {
    ApprovalChain chain =
        ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys).ForApprover(approverNo_, groupNo_);
    if (!chain.MayApprove()) return;
    // The header is not written: what another session stored since the list read it stays.
    if (!PaymentMayBeApproved(RPT())) return;
    // The row taken when the payment was highlighted, if it is still the login's.
    switch (ApprovalChain::TickOwnRow(core::Clip(RPT().SiteID.View()), RPT().Sys, approverNo_)) {
      case ApprovalChain::OwnTick::Missing:
        return;
      case ApprovalChain::OwnTick::NotOwn:
        Window()["?APPROVE"].SetDisabled(true);
        return;
      case ApprovalChain::OwnTick::Ticked:
        break;
    }
    Refresh();
  }

  void Allocate() {
    OpenNeighbour("TAP_ALLOCATED2");
    Reset(false);
  }

  bool otherRefShown_ = false;
  // The login's place in the highlighted payment's chain, as it was when highlighted.
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
};

const ExportRegistration kExport("TAPPAYMENT", "()", &ExportedWindow<&TAPPAYMENT>);

}  // namespace

void TAPPAYMENT() {
  classlib::RunWindow<PaymentList>(kProfile);
}

}  // namespace torva
