#pragma once
// The approval chain of one AP document as every approve action of the module applies it:
// the band that governs it and its two labels, the login's own row, the order rules of
// approving and unapproving (with their refusals shown), the tick and untick of a row,
// and the check that the chain was not rebuilt since the window showed the document.
// The database builds the rows and decides the document's approved state; this only
// reads them and ticks one. Uses the calling thread's buffers and pass-through.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The band of the approval set that governs a document (PXApprovalSetDtl): key 0, or a
// key without a row, is a chain in no order.
struct GoverningRow {
  core::LONG key = 0;
  bool sequential = false;
  bool byGroup = false;
  bool partial = false;
  core::SHORT minimal = 0;

  // "Sequential, Group", "Sequential, No Group" or "Not Sequential".
  std::string SequenceLabel() const;
  // "Partial, Minimal = n" or "Not Partial".
  std::string PartialLabel() const;
};

class ApprovalChain {
 public:
  // Reads the governing row and the current login's row of the document. A failed
  // query of the governing key stops the program (the runtime's stop prompt).
  static ApprovalChain Read(std::string_view siteID, core::LONG sys);

  // The governing key as the database gives it now (GetPK_Approval); a failure stops.
  static core::LONG CurrentKey(std::string_view siteID, core::LONG sys);

  const GoverningRow& Governing() const { return governing_; }
  // Whether the login is an approver of the document, its place and group in the chain.
  bool IsApprover() const { return approverNo_ != 0; }
  core::SHORT ApproverNo() const { return approverNo_; }
  core::BYTE GroupNo() const { return groupNo_; }
  bool LoginApproved() const { return loginApproved_; }

  // The same chain seen from another row of it (the row a window took when it showed the
  // document, or the row a supervisor selected), for the order rules.
  ApprovalChain ForApprover(core::SHORT approverNo, core::BYTE groupNo) const;

  // The order rules: true when the login may approve (unapprove) now; otherwise the
  // refusal has been shown. A failed query answers 0, so the rule refuses.
  bool MayApprove() const;
  bool MayUnapprove() const;

  // Ticks (unticks) the row with this approver number; false when it is not found, and
  // then nothing is written.
  static bool Tick(std::string_view siteID, core::LONG sys, core::SHORT approverNo);
  static bool Untick(std::string_view siteID, core::LONG sys, core::SHORT approverNo);

  // Ticks the row of this approver number only while it is still the login's (its
  // approver compared in upper case): a list takes the number when it highlights the
  // document, and the row may have gone or changed hands since; nothing is written then.
  enum class OwnTick { Ticked, Missing, NotOwn };
  static OwnTick TickOwnRow(std::string_view siteID, core::LONG sys, core::SHORT approverNo);

  // The approval-list check of a window that took the key when it showed the document:
  // true when the key still holds; otherwise "Approval list changed, Please approve
  // again!" has been shown and nothing may be ticked.
  static bool StillGoverns(core::LONG seenKey, std::string_view siteID, core::LONG sys);

 private:
  ApprovalChain(std::string_view siteID, core::LONG sys) : siteID_(siteID), sys_(sys) {}
  // Whether the row numbered `approverNo` exists, and its Approved when it does.
  bool ReadRow(core::SHORT approverNo, bool& approved) const;

  std::string siteID_;
  core::LONG sys_ = 0;
  GoverningRow governing_;
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
  bool loginApproved_ = false;
};

}  // namespace torva
