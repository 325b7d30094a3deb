/*
 * Read takes a snapshot of the band that governs a document and of the login's own row, and
 * MayApprove and MayUnapprove judge the order from it: a grouped band is asked of the database, an
 * ungrouped one is judged by the neighbouring row. Tick, Untick and TickOwnRow take the document's
 * key afresh and test no order rule, so a caller asks the rule first. All row access shares the
 * one RPA record buffer: Read and ReadRow put its former content back, while the tick functions
 * leave there what they read.
 */
#include "torva/posting/ApprovalChain.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

constexpr const char* kApprovalFile = "RPTRHDRAPPROVAL";

classlib::FileManager& Rows() {
  return classlib::FileManager::ForFile(kApprovalFile);
}

// Reads the row by RPA:PK into the buffer; true when found.
bool ReadApprovalRow(std::string_view siteID, core::LONG sys, core::SHORT approverNo) {
  quarn::RPTrHdrApproval& row = quarn::RPA();
  // Clearing first keeps fields of an earlier row from standing beside the three key parts. The
  // callers open the file before this read and close it after.
  records::ClearRecord(row);
  row.SiteID.AssignCut(siteID);
  row.Sys = sys;
  row.ApproverNo = approverNo;
  return ReadByKey(Rows(), "RPA:PK") == classlib::kNoError;
}

// Reads the row before changing it, so the fields other than the mark and its date are written
// back as just read. The answer is true only when the row was found and the update succeeded.
bool WriteMark(std::string_view siteID, core::LONG sys, core::SHORT approverNo, bool approved) {
  classlib::FileManager& rows = Rows();
  if (rows.Open() != classlib::kNoError) return false;
  bool found = ReadApprovalRow(siteID, sys, approverNo);
  if (found) {
    quarn::RPTrHdrApproval& row = quarn::RPA();
    row.Approved = approved ? 1 : 0;
    // Unticking writes an empty date, so a date stands only beside a set mark.
    row.ApprovedDate = approved ? core::Date::Today() : core::Date();
    found = rows.Update() == classlib::kNoError;
  }
  rows.Close();
  return found;
}

}  // namespace

// The group flag counts only in a sequential band: with sequential false and byGroup true the
// label is still "Not Sequential".
std::string GoverningRow::SequenceLabel() const {
  if (!sequential) return "Not Sequential";
  return byGroup ? "Sequential, Group" : "Sequential, No Group";
}

std::string GoverningRow::PartialLabel() const {
  return partial ? "Partial, Minimal = " + std::to_string(minimal) : "Not Partial";
}

core::LONG ApprovalChain::CurrentKey(std::string_view siteID, core::LONG sys) {
  std::string query = quarn::SqlCall("select DBA.GetPK_Approval")
                          .Text(siteID)
                          .Number(static_cast<long long>(sys))
                          .Text("RP");
  // A failure must not pass as 0, because Read takes key 0 for a chain in no order and MayApprove
  // would then let everyone through.
  return static_cast<core::LONG>(quarn::QueryNumber(query, quarn::SqlFailure::Stop()).ToInteger());
}

ApprovalChain ApprovalChain::Read(std::string_view siteID, core::LONG sys) {
  ApprovalChain chain(core::Clip(siteID), sys);
  chain.governing_.key = CurrentKey(chain.siteID_, sys);
  if (chain.governing_.key != 0) {
    classlib::FileManager& bands = classlib::FileManager::ForFile("PXAPPROVALSETDTL");
    bands.Open();
    quarn::PXApprovalSetDtl& band = quarn::PXA2();
    records::ClearRecord(band);
    band.PK_ = chain.governing_.key;
    // Without a band row the defaults stay, so sequential is false and both order rules answer
    // true.
    if (ReadByKey(bands, "PXA2:PK_") == classlib::kNoError) {
      chain.governing_.sequential = band.Sequential == 1;
      chain.governing_.byGroup = band.ByGroup == 1;
      chain.governing_.partial = band.Partial == 1;
      chain.governing_.minimal = band.Minimal;
    }
    bands.Close();
  }
  classlib::FileManager& rows = Rows();
  rows.Open();
  quarn::RPTrHdrApproval& row = quarn::RPA();
  // The caller may be working on a row in this buffer, so it is copied here and put back once the
  // login's row has been read.
  quarn::RPTrHdrApproval shown = row;
  records::ClearRecord(row);
  row.SiteID.AssignCut(chain.siteID_);
  row.Sys = sys;
  row.ApproverID.AssignCut(quarn::GLO_CurrentLogin().View());
  // This key finds the row by login instead of by number. When there is none, approverNo_ stays 0,
  // which IsApprover reads as not an approver.
  if (ReadByKey(rows, "RPA:KEY2") == classlib::kNoError) {
    chain.approverNo_ = row.ApproverNo;
    chain.groupNo_ = row.GroupNo;
    chain.loginApproved_ = row.Approved == 1;
  }
  row = shown;
  rows.Close();
  return chain;
}

// Only the place and group change; loginApproved_ still tells of the login's own row, not of the
// row passed in.
ApprovalChain ApprovalChain::ForApprover(core::SHORT approverNo, core::BYTE groupNo) const {
  ApprovalChain chain = *this;
  chain.approverNo_ = approverNo;
  chain.groupNo_ = groupNo;
  return chain;
}

bool ApprovalChain::ReadRow(core::SHORT approverNo, bool& approved) const {
  classlib::FileManager& rows = Rows();
  rows.Open();
  quarn::RPTrHdrApproval shown = quarn::RPA();
  bool found = ReadApprovalRow(siteID_, sys_, approverNo);
  // A missing row gives false here too, so callers need the return value to tell it from an
  // unapproved row.
  approved = found && quarn::RPA().Approved == 1;
  quarn::RPA() = shown;
  rows.Close();
  return found;
}

bool ApprovalChain::MayApprove() const {
  if (!governing_.sequential) return true;
  if (governing_.byGroup) {
    std::string query = quarn::SqlCall("select DBA.PX_AllowedToApprove")
                            .Text(siteID_)
                            .Number(static_cast<long long>(sys_))
                            .Text("RP")
                            .Number(static_cast<long long>(approverNo_))
                            .Number(static_cast<long long>(groupNo_));
    if (quarn::QueryNumber(query).ToInteger() != 0) return true;
    runtime::Message("Access denied !|Another group must approve first.", "Warning",
                     runtime::icon::kHand);
    return false;
  }
  bool approved = false;
  // Only an existing, unapproved predecessor refuses. Approver 3 looks at row 2; approver 1 looks
  // at row 0 and passes when there is no such row.
  if (!ReadRow(static_cast<core::SHORT>(approverNo_ - 1), approved) || approved) return true;
  runtime::Message("Access denied !|Another user must approve first.", "Error",
                   runtime::icon::kHand);
  return false;
}

bool ApprovalChain::MayUnapprove() const {
  if (!governing_.sequential) return true;
  if (governing_.byGroup) {
    std::string query = quarn::SqlCall("select DBA.PX_AllowedToUnapprove")
                            .Text(siteID_)
                            .Number(static_cast<long long>(sys_))
                            .Text("RP")
                            .Number(static_cast<long long>(groupNo_));
    if (quarn::QueryNumber(query).ToInteger() != 0) return true;
    runtime::Message("Access denied !|Another group must unapprove first.", "Warning",
                     runtime::icon::kHand);
    return false;
  }
  bool approved = false;
  // The mirror of MayApprove: approver 2 looks at row 3 and is refused only while that row exists
  // and is approved.
  if (!ReadRow(static_cast<core::SHORT>(approverNo_ + 1), approved) || !approved) return true;
  runtime::Message("Access denied !|Another user must unapprove first.", "Error",
                   runtime::icon::kHand);
  return false;
}

bool ApprovalChain::Tick(std::string_view siteID, core::LONG sys, core::SHORT approverNo) {
  return WriteMark(siteID, sys, approverNo, true);
}

ApprovalChain::OwnTick ApprovalChain::TickOwnRow(std::string_view siteID, core::LONG sys,
                                                 core::SHORT approverNo) {
  classlib::FileManager& rows = Rows();
  rows.Open();
  bool found = ReadApprovalRow(siteID, sys, approverNo);
  // The owner is copied out as text because the later steps no longer rely on the shared buffer.
  std::string owner = found ? core::Upper(core::Clip(quarn::RPA().ApproverID.View())) : "";
  rows.Close();
  if (!found) return OwnTick::Missing;
  if (owner != core::Upper(core::Clip(quarn::GLO_CurrentLogin().View()))) return OwnTick::NotOwn;
  // Tick opens and reads the row again, so a row that vanished since the owner test, or a failed
  // update, is reported as Missing.
  return Tick(siteID, sys, approverNo) ? OwnTick::Ticked : OwnTick::Missing;
}

bool ApprovalChain::Untick(std::string_view siteID, core::LONG sys, core::SHORT approverNo) {
  return WriteMark(siteID, sys, approverNo, false);
}

bool ApprovalChain::StillGoverns(core::LONG seenKey, std::string_view siteID, core::LONG sys) {
  if (CurrentKey(siteID, sys) == seenKey) return true;
  runtime::Message("Approval list changed, Please approve again!", "Information",
                   runtime::icon::kAsterisk);
  return false;
}

}  // namespace torva
