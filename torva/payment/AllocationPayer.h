#pragma once
// The paying side that an allocation window with its own journal works on: the document in
// the RPTransHdr buffer (a payment, purchase return or debit adjustment), or the supplier
// statement's movement in the vAPMov buffer with the statement's period and entity. Its
// values are read from the buffer at each use, as the windows read them again. A value;
// on the calling thread with its buffers.

#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

class AllocationPayer {
 public:
  static AllocationPayer Document();
  static AllocationPayer Movement(core::SHORT periodID, std::string_view entityID);

  bool IsMovement() const { return movement_; }
  std::string TrNo() const;
  core::Date TrDate() const;
  core::Decimal NetAmt() const;
  // The currency of the paying document, tested against the home currencies.
  std::string CurrencyID() const;
  // The entity and period the allocation's journal is booked for and its periods are
  // checked against.
  std::string EntityID() const;
  core::LONG PeriodID() const;
  // The refusal of a delete of a row the system made: the tax adjustment's text when the
  // paying document is a purchase return marked "TaxAdj", the discrepancy's otherwise.
  std::string_view SystemRowRefusal() const;

 private:
  AllocationPayer(bool movement, core::SHORT periodID, std::string_view entityID)
      : movement_(movement), periodID_(periodID), entityID_(entityID) {}

  bool movement_;
  core::SHORT periodID_;
  std::string entityID_;
};

}  // namespace torva
