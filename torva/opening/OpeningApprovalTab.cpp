#include "torva/opening/OpeningApprovalTab.h"

#include <utility>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"
#include "torva/frame/UnsavedEditsRefusal.h"
#include "torva/posting/ApprovalChain.h"

namespace torva {
namespace {

using classlib::FileManager;
using quarn::RPT;

constexpr const char* kButton = "?Approve";

std::string Trimmed(std::string_view text) {
  return std::string(core::Clip(text));
}

bool IsLogin(std::string_view login) {
  return core::Upper(core::Clip(login)) ==
         core::Upper(core::Clip(quarn::GLO_CurrentLogin().View()));
}

bool Supervisor() {
  return accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3;
}

bool PeriodOpenForAP() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  return ReadByKey(FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
         period.AP_Status == 0;
}

// The approval row of the document with this number, read into the RPA buffer.
bool ReadRow(core::SHORT approverNo) {
  quarn::RPTrHdrApproval& row = quarn::RPA();
  records::ClearRecord(row);
  row.SiteID = RPT().SiteID.View();
  row.Sys = RPT().Sys;
  row.ApproverNo = approverNo;
  return ReadByKey(FileManager::ForFile("RPTRHDRAPPROVAL"), "RPA:PK") == classlib::kNoError;
}

void ShowCharacteristics(runtime::Window& window, const GoverningRow& governing) {
  window["?String10"].SetText(governing.SequenceLabel());
  window["?String12"].SetText(governing.PartialLabel());
  quarn::RPTRType& type = quarn::RPT1();
  records::ClearRecord(type);
  type.TrType = RPT().TrType;
  if (ReadByKey(FileManager::ForFile("RPTRTYPE"), "RPT1:PK") != classlib::kNoError) return;
  quarn::PXApprovalSet& set = quarn::PXA();
  records::ClearRecord(set);
  set.AppSetID = type.AppSetID;
  if (ReadByKey(FileManager::ForFile("PXAPPROVALSET"), "PXA:KEY1") == classlib::kNoError)
    window["?String13"].SetText(Trimmed(set.Description.View()));
}

}  // namespace

quarn::BrowseProfile OpeningApprovalList() {
  auto read = [](std::string_view field) {
    return quarn::BrowseColumn{.field = field, .use = quarn::ColumnUse::Read};
  };
  return {.label = "SQL12",
          .file = "RPTRHDRAPPROVAL",
          .alias = "RPA",
          .list = "?List",
          .columns = {{.field = "RPA:Approved", .icon = true},
                      {.field = "RPA:GroupNo"},
                      {.field = "RPA:ApproverNo", .key = "RPA:PK"},
                      {.field = "RPA:ApproverID"},
                      {.field = "RPA:ApprovedDate"},
                      read("RPA:SiteID"),
                      read("RPA:Sys")},
          .globalFilter = quarn::kNoRows};
}

OpeningApprovalTab::OpeningApprovalTab(runtime::Window& window,
                                       const OpeningApprovalTabProfile& profile,
                                       std::function<void()> reread)
    : window_(window), profile_(profile), reread_(std::move(reread)) {}

std::string OpeningApprovalTab::WhereClause() {
  return "RPA.\"SITEID\" = " + core::SqlString(Trimmed(RPT().SiteID.View())) +
         " AND RPA.\"SYS\" = " + std::to_string(RPT().Sys);
}

void OpeningApprovalTab::Open(bool existing) {
  ApprovalChain chain = ApprovalChain::Read(Trimmed(RPT().SiteID.View()), RPT().Sys);
  if (existing) {
    window_["?ApprovalGroup"].SetHidden(false);
    if (chain.Governing().key != 0) ShowCharacteristics(window_, chain.Governing());
  }
  selectedNo_ = chain.ApproverNo();
  selectedGroup_ = chain.GroupNo();
  runtime::Control& button = window_[kButton];
  button.SetText(chain.LoginApproved() ? profile_.unapproveText : "Approve");
  button.SetDisabled(RPT().Posted != 0 || RPT().Void_ != 0 || !chain.IsApprover() ||
                     (profile_.needsOpenPeriod && !PeriodOpenForAP()));
  ShowCaption();
}

void OpeningApprovalTab::ShowCaption() {
  window_["?ApprovalTab"].SetText(RPT().Approved == 1 ? "Approved" : "Approval");
}

bool OpeningApprovalTab::ButtonUsable(bool ownRow, bool rowApproved) const {
  bool mayAct = ownRow || (profile_.supervisorUnticks && rowApproved && Supervisor());
  return mayAct && RPT().Void_ == 0 && RPT().Posted == 0 &&
         (!profile_.needsOpenPeriod || PeriodOpenForAP());
}

void OpeningApprovalTab::FollowSelectedRow() {
  // A posted document keeps the button as it opened.
  if (RPT().Posted != 0) return;
  if (!ReadRow(quarn::RPA().ApproverNo)) return;
  const quarn::RPTrHdrApproval& row = quarn::RPA();
  selectedNo_ = row.ApproverNo;
  selectedGroup_ = row.GroupNo;
  runtime::Control& button = window_[kButton];
  button.SetText(row.Approved == 1 ? profile_.unapproveText : "Approve");
  button.SetDisabled(!ButtonUsable(IsLogin(row.ApproverID.View()), row.Approved == 1));
}

void OpeningApprovalTab::Press() {
  bool approving = window_[kButton].Text() == "Approve";
  // A tick stands for the document as stored: edits not stored yet are refused first.
  if (RefuseApprovalWithUnsavedEdits(RPT())) return;
  if (!approving && RPT().Approved == 1 && profile_.unapprovalRefused != nullptr &&
      profile_.unapprovalRefused()) {
    return;
  }
  std::string site = Trimmed(RPT().SiteID.View());
  ApprovalChain chain =
      ApprovalChain::Read(site, RPT().Sys).ForApprover(selectedNo_, selectedGroup_);
  if (approving ? !chain.MayApprove() : !chain.MayUnapprove()) return;
  if (!CheckInvoiceApproval(approving ? profile_.beforeTick : profile_.beforeUntick, {})) return;
  runtime::Control& button = window_[kButton];
  bool found = ReadRow(selectedNo_);
  const quarn::RPTrHdrApproval& row = quarn::RPA();
  bool own = found && IsLogin(row.ApproverID.View());
  if (!found || !ButtonUsable(own, row.Approved == 1) || (approving && !own)) {
    button.SetDisabled(true);
  } else if (approving) {
    ApprovalChain::Tick(site, RPT().Sys, selectedNo_);
    button.SetText(profile_.unapproveText);
  } else {
    ApprovalChain::Untick(site, RPT().Sys, selectedNo_);
    button.SetText("Approve");
    if (!own && profile_.supervisorUnticks) {
      quarn::SendStatement(quarn::SqlCall("NORESULTCALL DBA.PXInsert_PXExceptionLog")
                               .Number(0LL)
                               .Text("Supervisor (" + Trimmed(quarn::GLO_CurrentLogin().View()) +
                                     ") unapproves transaction no " + Trimmed(RPT().TrNo.View()))
                               .Text("AP")
                               .Text("Transaction")
                               .Text(profile_.logKind)
                               .Str());
    }
  }
  ReadHeaderBack();
}

bool OpeningApprovalTab::ApproveAtOnce() {
  std::string site = Trimmed(RPT().SiteID.View());
  ApprovalChain chain = ApprovalChain::Read(site, RPT().Sys);
  if (!chain.IsApprover() || !chain.MayApprove()) return false;
  if (!CheckInvoiceApproval({InvoiceApprovalStep::Numbered}, {})) return false;
  if (!ApprovalChain::Tick(site, RPT().Sys, chain.ApproverNo())) return false;
  selectedNo_ = chain.ApproverNo();
  selectedGroup_ = chain.GroupNo();
  ReadHeaderBack();
  return true;
}

// The database has derived the document's mark from its rows: the header is read back,
// keeping the form's own "changed by" stamp, which is stored with the next OK.
void OpeningApprovalTab::ReadHeaderBack() {
  quarn::RPTransHdr screen = RPT();
  if (ReadByKey(FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError) {
    RPT() = screen;
  } else {
    RPT().Changed_by = screen.Changed_by.View();
  }
  ShowCaption();
  ShowLocks();
  if (reread_) reread_();
  window_.Display();
}

void OpeningApprovalTab::ShowLocks() {
  if (RPT().Approved == 1) {
    for (const char* control : profile_.locked) window_[control].SetDisabled(true);
    return;
  }
  for (const char* control : profile_.reopened) window_[control].SetDisabled(false);
  for (const char* control : profile_.shutWhileOpen) window_[control].SetDisabled(true);
}

}  // namespace torva
