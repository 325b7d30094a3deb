#pragma once
// The settings of the rounding write-off of one entity, kept in the company settings as
// texts: whether the amount limit (in the home currency) and the percentage limit (of a
// document's net amount) apply and their values, the debit and credit adjustment types
// (one pair for every entity when types may carry no entity, else per entity), the contra
// account and whether unpaid invoices are included (both always per entity). A plain
// value; reads and writes through the calling thread's connection.

#include <string>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

struct WriteOffSettings {
  core::BYTE useAmount = 1, usePercent = 1;
  core::PDECIMAL<19, 4> amountLimit;
  core::PDECIMAL<7, 4> percentLimit;
  core::CSTRING<6> debitType, creditType;
  core::LONG contraAccount = 0;
  core::SHORT withUnpaid = 0;

  // The stored settings of the entity, with the defaults for the keys not stored (both
  // limits ticked, 1000 and 10, no types, no contra account, unpaid invoices left out).
  static WriteOffSettings Read(std::string_view entity, bool typesForEveryEntity);
  void Store(std::string_view entity, bool typesForEveryEntity) const;
  // At least one limit ticked, a ticked limit not 0, both types and the contra account.
  bool Complete() const;
};

}  // namespace torva
