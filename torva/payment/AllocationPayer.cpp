/*
 * Answers the same questions about the paying side from one of two record buffers, chosen once by
 * the factory that made the value. Document reads everything from RPTransHdr; Movement reads from
 * vAPMov, except for the period and entity, which it was given. Since the buffers are read at each
 * call, an answer changes when another row is loaded into them.
 */
#include "torva/payment/AllocationPayer.h"

#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"

namespace torva {
namespace {

constexpr core::SHORT kPurchaseReturn = 2;

}  // namespace

AllocationPayer AllocationPayer::Document() {
  // The 0 and the blank entity are never returned: PeriodID and EntityID look at them just when
  // movement_ is true.
  return AllocationPayer(false, 0, "");
}

AllocationPayer AllocationPayer::Movement(core::SHORT periodID, std::string_view entityID) {
  return AllocationPayer(true, periodID, entityID);
}

std::string AllocationPayer::TrNo() const {
  return movement_ ? quarn::vAP5().trno.Clipped() : quarn::RPT().TrNo.Clipped();
}

core::Date AllocationPayer::TrDate() const {
  return movement_ ? quarn::vAP5().trdate : quarn::RPT().TrDate;
}

core::Decimal AllocationPayer::NetAmt() const {
  return movement_ ? quarn::vAP5().NetAmt.Value() : quarn::RPT().NetAmt.Value();
}

std::string AllocationPayer::CurrencyID() const {
  return movement_ ? quarn::vAP5().CurrencyID.Clipped() : quarn::RPT().CurrencyID.Clipped();
}

std::string AllocationPayer::EntityID() const {
  return movement_ ? entityID_ : quarn::RPT().EntityID.Clipped();
}

core::LONG AllocationPayer::PeriodID() const {
  return movement_ ? periodID_ : quarn::RPT().PeriodID;
}

std::string_view AllocationPayer::SystemRowRefusal() const {
  // Both conditions must hold in the buffer of the side in use; a purchase return with another
  // trmanualref2 gets the discrepancy text.
  bool taxAdjustment = movement_ ? quarn::vAP5().transcode == kPurchaseReturn &&
                                       quarn::vAP5().trmanualref2.Clipped() == "TaxAdj"
                                 : quarn::RPT().TransCode == kPurchaseReturn &&
                                       quarn::RPT().TrManualRef2.Clipped() == "TaxAdj";
  return taxAdjustment ? "Cannot delete system generated tax adjustment allocation"
                       : "Cannot delete system generated minor AP Allocation discrepancies";
}

}  // namespace torva
