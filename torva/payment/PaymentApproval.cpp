/*
 * Decides whether an AP payment may be approved and answers what is allocated to a document
 * number. PaymentMayBeApproved compares the header it is given with the stored allocations, shows
 * the first refusal it meets and stops there. Sums and origin tests go by SQL, while HasAllocation
 * reads by key through the shared record buffer.
 */
#include "torva/payment/PaymentApproval.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

core::Decimal AllocatedSum(std::string_view trNo) {
  return quarn::QueryNumber(
      "Select Sum(Amount) From DBA.RPPmtAllocation Where TRNo='" + core::SqlEscape(trNo) + "'",
      quarn::SqlFailure::Stop());
}

bool HasAllocation(std::string_view trNo) {
  classlib::FileManager& allocations = classlib::FileManager::ForFile("RPPMTALLOCATION");
  allocations.Open();
  quarn::RPPmtAllocation& row = quarn::PMA();
  // The caller may be working on an allocation in this buffer, so the row is copied before the
  // search and put back after it, found or not.
  quarn::RPPmtAllocation kept = row;
  records::ClearRecord(row);
  row.TrNo.AssignCut(trNo);
  // The number is compared again after the read, so a row of another number does not count as
  // found.
  bool found = ReadByKey(allocations, "PMA:FK_RPTR") == classlib::kNoError &&
               core::Clip(row.TrNo.View()) == core::Clip(trNo);
  row = kept;
  allocations.Close();
  return found;
}

bool HasAllocationFrom(std::string_view trNo, int fromMovt) {
  std::string query = "Select 1 where exists (select * From DBA.RPPmtAllocation Where TRNo='" +
                      core::SqlEscape(trNo) + "' and FromMovt=" + std::to_string(fromMovt) + ")";
  // The query gives no row when nothing matches, and the result then has to differ from 1.
  return quarn::QueryNumber(query, quarn::SqlFailure::Stop()) == core::Decimal(1);
}

bool PaymentMayBeApproved(const quarn::RPTransHdr& payment) {
  std::string trNo(core::Clip(payment.TrNo.View()));
  core::SHORT must = quarn::GLO_APMustAllocatePmt();
  // Setting 1 demands full allocation, 0 demands it once a first allocation exists, and other
  // values skip the test. At 0 a payment of 100.00 passes with no allocation but is refused with
  // 60.00 allocated.
  if (must == 1 || (must == 0 && HasAllocation(trNo))) {
    core::Decimal net = core::Decimal(payment.NetAmt).Round(2);
    if (net != AllocatedSum(trNo).Round(2)) {
      runtime::Message("Access denied !|Amount is not fully allocated.", "Warning",
                       runtime::icon::kHand);
      return false;
    }
  }
  if (trNo.starts_with(':')) {
    runtime::Message("Cannot approve document with malformed transaction number (:nnn...).",
                     "Warning", runtime::icon::kHand);
    return false;
  }
  return true;
}

}  // namespace torva
