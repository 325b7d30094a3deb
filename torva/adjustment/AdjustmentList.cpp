#include "torva/adjustment/AdjustmentList.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RunWindow.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/OncePerKind.h"
#include "torva/posting/DocumentListWindow.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::RPT;

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 3, .posted = 4, .printed = 2, .approved = 4};

constexpr DocumentColumnWidths kColumnWidths{12, 12, 12, 12, 44, 44, 40, 64, 80, 160, 20, 80};

ListProfile MakeProfile(const AdjustmentListKind& kind) {
  quarn::BrowseProfile browse = DocumentListBrowse({{.field = "GLC7:Code"},
                                                    {.field = "GLC7:LongDesc"},
                                                    HiddenColumn("RPT:TransCode"),
                                                    HiddenColumn("RPT1:System_"),
                                                    HiddenColumn("RPT:Sys"),
                                                    HiddenColumn("RPT:TaxInvoiceDate"),
                                                    HiddenColumn("RPT:SuppID"),
                                                    HiddenColumn("RPT:TrType"),
                                                    ReadColumn("RPT:PeriodID"),
                                                    ReadColumn("RPT:Changed_by"),
                                                    ReadColumn("RPT1:TrType"),
                                                    ReadColumn("APS4:SuppID"),
                                                    ReadColumn("APS4:FormSetID"),
                                                    ReadColumn("GLC7:COAID")});
  browse.joins.push_back({.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"RPT:COAID"}});
  return ListProfile{
      .procedure = kind.procedure,
      .resource = kind.resource,
      .rights = DocumentRightsProfile(kind.procedure, {}),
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

const Profiles& ProfilesOf(const AdjustmentListKind& kind) {
  return OncePerKind<Profiles>(kind, [&kind] {
    return Profiles{MakeProfile(kind),
                    {.transCode = kind.transCode,
                     .printouts = kind.printouts,
                     .unpostCaption = kind.unpostCaption,
                     .tabbed = true,
                     .icons = kIcons}};
  });
}

class AdjustmentList : public DocumentListWindow {
 public:
  AdjustmentList(const ListProfile& profile, runtime::Window& window,
                 const AdjustmentListKind& kind)
      : DocumentListWindow(profile, ProfilesOf(kind).list, window), kind_(kind) {
    // The printouts' parameter rows name the document by these.
    BindHeaderNames();
    BindName("RPT:Approved", &RPT().Approved);
    BindName("RPT:Posted", &RPT().Posted);
    BindName("GLC7:Code", &quarn::GLC7().Code);
    BindName("GLC7:LongDesc", &quarn::GLC7().LongDesc);
    OnDocumentButtons([this] { Approve(); });
  }

  int Kill() override { return KillDocumentList(kind_.procedure); }

 protected:
  // The period rule goes first, so that a button it disables does not act.
  void BeforeListEvent() override { FollowPeriodRule(); }

  void AfterListEvent() override {
    if (FormClosed()) Refresh();
    int field = Window().Field();
    FollowDocumentState(field == Control("?LIST") || field == 0);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    return HeaderFormSetUp(index, TabFilter(), kind_.form);
  }

  int OpenedList() override {
    OpenedDocumentList(kind_.procedure);
    otherRefShown_ = quarn::GETCONFIG(kind_.otherRefSetting, "G", "G", "0") != "0";
    ShowPrintLabels();
    ShowStatusIconNames();
    Browse().SetSortColumn(7);  // by date first
    FollowPeriodRule();
    FollowDocumentState(false);
    return kBenign;
  }

  // The row read again from the table and the buttons made to follow it.
  void Refresh() override {
    Browse().RefreshSelectedRow();
    Window().Post(runtime::event::kNewSelection, Control("?LIST"));
  }

 private:
  // The "Other Ref." column only when the kind's setting asks for it, the net amount only
  // with the Price right, in the picture the settings give.
  void ShowColumns(bool price) override {
    std::string format =
        DocumentListFormat(kColumnWidths, otherRefShown_, price,
                           "80L(2)|M~Account Code~@s100@100L(2)|M~Account Description~@s100@");
    Window()["?LIST"].SetFormat(format);
  }

  // The login's own row of the chain, as the list took it when the row was highlighted,
  // after the kind's checks; the document's flag is the database's to derive.
  void Approve() {
    InvoiceApprovalHooks hooks{
        .storeHeader = [] { classlib::FileManager::ForFile("RPTRANSHDR").Update(); },
        .headerTransaction = kind_.headerTransaction};
    ApproveFromList(ApproverNo(), GroupNo(), hooks, kind_.approval);
    Refresh();
  }

  const AdjustmentListKind& kind_;
  bool otherRefShown_ = false;
};

}  // namespace

void RunAdjustmentList(const AdjustmentListKind& kind) {
  classlib::RunWindow<AdjustmentList>(ProfilesOf(kind).window, kind);
}

}  // namespace torva
