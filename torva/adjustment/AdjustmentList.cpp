#include "torva/adjustment/AdjustmentList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RunWindow.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/DocumentListUpdate.h"
#include "torva/frame/OncePerKind.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/PaymentApproval.h"
#include "torva/posting/DocumentListWindow.h"
#include "torva/posting/ListPosting.h"
#include "torva/settings/APDefaults.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::RPT;

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 3, .posted = 4, .printed = 2, .approved = 4};

constexpr DocumentColumnWidths kColumnWidths{12, 12, 12, 12, 44, 44, 40, 64, 80, 160, 20, 80};

ListProfile MakeProfile(const AdjustmentListKind& kind) {
  std::vector<quarn::BrowseColumn> own;
  if (kind.accountColumns) own = {{.field = "GLC7:Code"}, {.field = "GLC7:LongDesc"}};
  for (const char* field : {"RPT:TransCode", "RPT1:System_", "RPT:Sys", "RPT:TaxInvoiceDate",
                            "RPT:SuppID", "RPT:TrType"})
    own.push_back(HiddenColumn(field));
  for (const char* field :
       {"RPT:PeriodID", "RPT:Changed_by", "RPT1:TrType", "APS4:SuppID", "APS4:FormSetID"})
    own.push_back(ReadColumn(field));
  if (kind.accountColumns) own.push_back(ReadColumn("GLC7:COAID"));
  quarn::BrowseProfile browse = DocumentListBrowse(std::move(own));
  if (kind.accountColumns)
    browse.joins.push_back({.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"RPT:COAID"}});
  RightsProfile rights = DocumentRightsProfile(kind.procedure, kind.rights);
  for (Right& right : rights.rights) {
    if (kind.priceHidesSort && right.name == "Price") {
      right.controls = {"?QRBSORTPROMPT", "?SORTLIST", "?SORTBUTTON"};
      right.effect = accesslib::RightEffect::Hidden;
    }
    if (!kind.createRightName.empty() && right.position == kind.rights.createInvoice)
      right.name = kind.createRightName;
  }
  rights.rights.insert(rights.rights.end(), kind.ownRights.begin(), kind.ownRights.end());
  std::vector<std::pair<std::string, std::string>> accountSort;
  if (kind.accountColumns)
    accountSort = {{"Account Code", "GLC7:Code"}, {"Account Description", "GLC7:LongDesc"}};
  return ListProfile{
      .procedure = kind.procedure,
      .resource = kind.resource,
      .rights = std::move(rights),
      .files = {"DUMMYTOTALS", "PXFORM", "PXPERIOD", "PX_PRINTBUTTONPARAMETER", "RPTRHDRAPPROVAL",
                "PXAPPROVALSETDTL", "GLTRHDR", "PXENTITY", "GLCOA", "RPPMTSCH", "PXSETUP",
                "GLCOSTCENTER"},
      .browses = {std::move(browse)},
      .sortChoices = DocumentSortChoices(std::move(accountSort)),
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
                     .tabbed = kind.tabbed,
                     .rights = kind.rights,
                     .icons = kIcons,
                     .createButton = kind.createButton,
                     .insertOff = kind.insertOff}};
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
    if (kind.allocated) OnButton("?ALLOCATE", [this] { Allocate(); });
    if (kind.createButton) OnButton(kind.createButton, [this] { CreateDocuments(); });
  }

  int Kill() override { return KillDocumentList(kind_.procedure); }

 protected:
  // The period rule goes first, so that a button it disables does not act.
  void BeforeListEvent() override { FollowPeriodRule(); }

  void AfterListEvent() override {
    if (FormClosed()) Refresh();
    int field = Window().Field();
    bool readRow = field == Control("?LIST") || field == 0;
    FollowDocumentState(readRow);
    if (kind_.allocated) ShowAllocate(readRow);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    return HeaderFormSetUp(index, TabFilter(), kind_.form);
  }

  int OpenedList() override {
    OpenedDocumentList(kind_.procedure);
    otherRefShown_ = quarn::GETCONFIG(kind_.otherRefSetting, "G", "G", "0") != "0";
    // The list's Approve and the form it opens follow the company's allocation rule.
    if (kind_.mustAllocate) {
      kind_.mustAllocate() = static_cast<core::SHORT>(
          std::atoi(quarn::GETCONFIG(kind_.mustAllocateSetting, "G", "G", "0").c_str()));
    }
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

  // The kind's own last check before the posting dialog.
  bool MayPost() override { return !kind_.mayPost || kind_.mayPost(); }

  // Past the list's own journal check: with allocations, also the journals of those made
  // from the supplier statement, and without journals the document's own, as the
  // database would refuse to take them back.
  bool MayUnpost() override {
    if (!kind_.allocated) return true;
    return PostWithoutJournal() ? !RefuseUnpostOfPostedJournals(kind_.unpostCaption)
                                : !RefuseUnpostOfStatementJournals(kind_.unpostCaption);
  }

 private:
  // The "Other Ref." column only when the kind's setting asks for it, the net amount only
  // with the Price right, in the picture the settings give.
  void ShowColumns(bool price) override {
    std::string format = DocumentListFormat(
        kColumnWidths, otherRefShown_, price,
        kind_.accountColumns ? "80L(2)|M~Account Code~@s100@100L(2)|M~Account Description~@s100@"
                             : "");
    Window()["?LIST"].SetFormat(format);
  }

  // The login's own row of the chain, as the list took it when the row was highlighted,
  // after the kind's checks; the document's flag is the database's to derive.
  void Approve() {
    InvoiceApprovalHooks hooks{
        .storeHeader = [] { classlib::FileManager::ForFile("RPTRANSHDR").Update(); },
        .headerTransaction = kind_.headerTransaction,
        // A debit adjustment asks for its couple by naming the credit type and supplier.
        .coupleRequested = [] { return !RPT().PriceID.IsBlank() && !RPT().CustSellTo.IsBlank(); }};
    ApproveFromList(ApproverNo(), GroupNo(), hooks, kind_.approval);
    Refresh();
  }

  // "A&llocate" for an approved document, in an open period, that has no allocation made
  // in its form yet; the flag is read again with the row.
  void ShowAllocate(bool readRow) {
    const DocumentListRow& row = Row();
    if (readRow) {
      allocateShown_ = !row.none && row.headerFound && Period().found && Period().apStatus == 0 &&
                       RPT().Approved == 1 && !HasAllocationFrom(core::Clip(RPT().TrNo.View()), 0);
    }
    Window()["?ALLOCATE"].SetHidden(!allocateShown_);
  }

  void Allocate() {
    TAP_ALLOCATED2();
    Reset(false);
  }

  // The process that makes the kind's documents; the list shows what it made.
  void CreateDocuments() {
    kind_.create();
    Reset(false);
  }

  const AdjustmentListKind& kind_;
  bool allocateShown_ = false;
  bool otherRefShown_ = false;
};

}  // namespace

void RunAdjustmentList(const AdjustmentListKind& kind) {
  classlib::RunWindow<AdjustmentList>(ProfilesOf(kind).window, kind);
}

}  // namespace torva
