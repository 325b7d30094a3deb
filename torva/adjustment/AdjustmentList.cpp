#include "torva/adjustment/AdjustmentList.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/RunWindow.h"
#include "platform/core/Text.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/AdjustmentListState.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/DocumentListUpdate.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/DocumentListWindow.h"
#include "torva/settings/APDefaults.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::RPT;
namespace right = adjustment_list_right;

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 3, .posted = 4, .printed = 2, .approved = 4};

ListProfile MakeProfile(const AdjustmentListKind& kind) {
  quarn::BrowseProfile browse = DocumentListBrowse(
      {{.field = "GLC7:Code"}, {.field = "GLC7:LongDesc"}, HiddenColumn("RPT:TransCode"),
       HiddenColumn("RPT1:System_"), HiddenColumn("RPT:Sys"), HiddenColumn("RPT:TaxInvoiceDate"),
       HiddenColumn("RPT:SuppID"), HiddenColumn("RPT:TrType"), ReadColumn("RPT:PeriodID"),
       ReadColumn("RPT:Changed_by"), ReadColumn("RPT1:TrType"), ReadColumn("APS4:SuppID"),
       ReadColumn("APS4:FormSetID"), ReadColumn("GLC7:COAID")});
  browse.joins.push_back({.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"RPT:COAID"}});
  return ListProfile{
      .procedure = kind.procedure,
      .resource = kind.resource,
      .rights = {.key = kind.procedure,
                 .rights = {{right::kInsert, "Insert"},
                            {right::kChange, "Change"},
                            {right::kDelete, "Delete"},
                            {right::kPostUnpost, "Post/Unpost"},
                            {right::kPrint, "Print"},
                            {right::kRestrictChangeNo, "Restrict ChangeNo"},
                            {right::kVoid, "Void"},
                            {right::kPrint2, "Print2"},
                            {right::kPrint2 + 1, "Print3"},
                            {right::kPrint2 + 2, "Print4"},
                            {right::kPrint2 + 3, "Print5"},
                            {right::kApprove, "Approve"},
                            {right::kPrice, "Price"},
                            {right::kPreview, "Preview"},
                            {right::kReprint, "Reprint"}}},
      .files = {"DUMMYTOTALS", "PXFORM", "PXPERIOD", "PX_PRINTBUTTONPARAMETER", "RPTRHDRAPPROVAL",
                "PXAPPROVALSETDTL", "GLTRHDR", "PXENTITY", "GLCOA", "RPPMTSCH", "PXSETUP",
                "GLCOSTCENTER"},
      .browses = {std::move(browse)},
      .sortChoices = DocumentSortChoices(
          {{"Account Code", "GLC7:Code"}, {"Account Description", "GLC7:LongDesc"}}),
      .sortList = "?SORTLIST",
      .sortButton = "?SORTBUTTON",
  };
}

// The window's and the list's profiles of a kind.
struct Profiles {
  ListProfile window;
  DocumentListProfile list;
};

// Made once per kind; they live as long as the program, as the frame keeps references to
// them while a window runs.
const Profiles& ProfilesOf(const AdjustmentListKind& kind) {
  static std::mutex guard;
  static std::map<const AdjustmentListKind*, std::unique_ptr<Profiles>> made;
  std::lock_guard lock(guard);
  std::unique_ptr<Profiles>& profiles = made[&kind];
  if (!profiles) {
    profiles.reset(new Profiles{MakeProfile(kind),
                                {.transCode = kind.transCode,
                                 .printouts = kind.printouts,
                                 .unpostCaption = kind.unpostCaption,
                                 .tabbed = true}});
  }
  return *profiles;
}

class AdjustmentList : public DocumentListWindow {
 public:
  AdjustmentList(const ListProfile& profile, runtime::Window& window,
                 const AdjustmentListKind& kind)
      : DocumentListWindow(profile, ProfilesOf(kind).list, window), kind_(kind) {
    // The printouts' parameter rows name the document by these.
    BindName("RPT:Approved", &RPT().Approved);
    BindName("RPT:Posted", &RPT().Posted);
    BindName("RPT:TransCode", &RPT().TransCode);
    BindName("RPT:SiteID", &RPT().SiteID);
    BindName("RPT:Sys", &RPT().Sys);
    BindName("GLC7:Code", &quarn::GLC7().Code);
    BindName("GLC7:LongDesc", &quarn::GLC7().LongDesc);
    BindName("RPT:TaxInvoiceDate", &RPT().TaxInvoiceDate);
    BindName("RPT:SuppID", &RPT().SuppID);
    BindName("RPT:TrType", &RPT().TrType);
    OnButton("?APPROVE", [this] { Approve(); });
    OnButton("?POST", [this] { PostOrUnpost(); });
    OnButton("?VOID", [this] { VoidDocument(true); });
    OnButton("?CHANGETRNO", [this] { ChangeNumber(); });
  }

  int Kill() override {
    quarn::SETCOUNTWINDOW(0);
    quarn::MYACCESSECURITY(2, kind_.procedure);
    return DocumentListWindow::Kill();
  }

 protected:
  // The period rule goes first, so that a button it disables does not act.
  void BeforeListEvent() override {
    period_ = ReadListPeriod();
    AdjustmentListButtons before = state_;
    ApplyAdjustmentPeriodRule(period_, before);
    Show(before);
  }

  void AfterListEvent() override {
    if (afterUpdate_) {
      afterUpdate_ = false;
      Refresh();
    }
    int field = Window().Field();
    if (field == Control("?LIST") || field == 0) ReadRow();
    ShowButtons();
  }

  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<StatusIconBrowse>(noRows_, kIcons);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = TabFilter();
    setUp.form = [this] {
      DocumentListUpdate(kind_.transCode, kind_.form);
      afterUpdate_ = true;
    };
    return setUp;
  }

  int OpenedList() override {
    quarn::SETCOUNTWINDOW(1);
    quarn::MYACCESSECURITY(1, kind_.procedure);
    LoadAPDefaults();
    otherRefShown_ = quarn::GETCONFIG(kind_.otherRefSetting, "G", "G", "0") != "0";
    ShowPrintLabels();
    runtime::Window& w = Window();
    w["?LIST"].SetIconName(1, "~ ");
    w["?LIST"].SetIconName(2, "~Print.ico");
    w["?LIST"].SetIconName(3, "~Wizcncl.ico");
    w["?LIST"].SetIconName(4, "~yes3.ico");
    Browse().SetSortColumn(7);  // by date first
    period_ = ReadListPeriod();
    ShowButtons();
    return kBenign;
  }

  // The row read again from the table and the buttons made to follow it.
  void Refresh() override {
    Browse().RefreshSelectedRow();
    Window().Post(runtime::event::kNewSelection, Control("?LIST"));
  }

 private:
  AdjustmentListRights CurrentRights() {
    accesslib::WindowRights& rights = Rights();
    AdjustmentListRights held{
        .insert = rights.Holds(right::kInsert),
        .change = rights.Holds(right::kChange),
        .remove = rights.Holds(right::kDelete),
        .postUnpost = rights.Holds(right::kPostUnpost),
        .print = rights.Holds(right::kPrint),
        .restrictChangeNo = rights.Holds(right::kRestrictChangeNo),
        .voiding = rights.Holds(right::kVoid),
        .approve = rights.Holds(right::kApprove),
        .price = rights.Holds(right::kPrice),
        .preview = rights.Holds(right::kPreview),
        .reprint = rights.Holds(right::kReprint),
        .supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3,
        .changeNoGroup =
            core::Upper(core::Clip(quarn::GLO_CurrentUserGroup().View())) == "CHANGENO",
        .useFormSet = quarn::GLO_APUseFormSet() == 1};
    for (size_t form = 0; form < 4; ++form)
      held.printForms[form] = rights.Holds(right::kPrint2 + form);
    return held;
  }

  // The highlighted document's state, read again from the table in an open period.
  void ReadRow() {
    row_ = AdjustmentListRow{.none = noRows_};
    if (noRows_) return;
    row_.voided = RPT().Void_ != 0;
    row_.printed = RPT().Printed != 0;
    if (!period_.found || period_.apStatus != 0) return;
    row_.headerFound =
        ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError;
    if (row_.headerFound) {
      row_.approved = RPT().Approved == 1;
      row_.posted = RPT().Posted != 0;
      row_.voided = RPT().Void_ != 0;
      row_.printed = RPT().Printed != 0;
      row_.systemType = quarn::RPT1().System_ == 1;
      row_.tabHasRows = DocumentsOfTab() != 0;
      row_.partlyApproved =
          !row_.approved && quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
    }
    ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
    approverNo_ = chain.ApproverNo();
    groupNo_ = chain.GroupNo();
    row_.loginApprover = row_.loginOwnsRow = chain.IsApprover();
    row_.loginRowApproved = chain.LoginApproved();
  }

  void ShowButtons() {
    state_ = AdjustmentListState(row_, period_, CurrentRights());
    Show(state_);
  }

  void Show(const AdjustmentListButtons& b) {
    ShowButton("?INSERT", b.insert);
    ShowButton("?CHANGE", b.change);
    ShowButton("?DELETE", b.remove);
    ShowButton("?PREVIEW", b.preview);
    ShowButton("?APPROVE", b.approve);
    ShowButton("?GROUP1", b.printGroup);
    ShowButton("?PRINT", b.print);
    ShowButton("?GROUPREPRINT", b.reprintGroup);
    ShowButton("?POST", b.post);
    ShowButton("?GROUP3", b.printForms);
    ShowButton("?VOID", b.voiding);
    ShowButton("?CHANGETRNO", b.changeNo);
    ShowPrintAndPost(b.printFormShown, b.unpost, b.reprintLabel);
    if (b.netAmountShown != amountShown_ || !columnsShown_) ShowColumns(b.netAmountShown);
  }

  // The "Other Ref." column only when the kind's setting asks for it, the net amount only
  // with the Price right, in the picture the settings give.
  void ShowColumns(bool price) {
    std::string amount = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    std::string format =
        "12C|M~V~I@s1@12C|M~P~I@s1@12C|M~Pr~I@s1@12C|M~A~I@s1@"
        "44L(2)|M~Entity ID~@s10@44L(2)|M~Site ID~@s10@40L(2)|M~Date~@d6-@"
        "64L(2)|M~No~@s15@80L(2)|M~Manual Ref.~@s25@" +
        std::to_string(otherRefShown_ ? 70 : 0) +
        "L(2)|M~Other Ref.~@s25@160L(2)|M~Supplier Name~@s50@20L(2)|M~Ccy~@s3@" +
        std::to_string(price ? 80 : 0) + "R(2)|M~Net Amount~" + amount +
        "@80L(2)|M~Account Code~@s100@100L(2)|M~Account Description~@s100@";
    Window()["?LIST"].SetFormat(format);
    amountShown_ = price;
    columnsShown_ = true;
  }

  // The login's own row of the chain, as the list took it when the row was highlighted,
  // after the kind's checks; the document's flag is the database's to derive.
  void Approve() {
    InvoiceApprovalHooks hooks{
        .storeHeader = [] { classlib::FileManager::ForFile("RPTRANSHDR").Update(); },
        .headerTransaction = kind_.headerTransaction};
    ApproveFromList(approverNo_, groupNo_, hooks, kind_.approval);
    Refresh();
  }

  const AdjustmentListKind& kind_;
  bool noRows_ = true;
  bool otherRefShown_ = false;
  bool amountShown_ = true;
  bool columnsShown_ = false;
  bool afterUpdate_ = false;  // the update form just closed
  ListPeriod period_;
  AdjustmentListRow row_{.none = true};
  AdjustmentListButtons state_;
  // The login's place in the highlighted document's chain, as it was when highlighted.
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
};

}  // namespace

void RunAdjustmentList(const AdjustmentListKind& kind) {
  classlib::RunWindow<AdjustmentList>(ProfilesOf(kind).window, kind);
}

}  // namespace torva
