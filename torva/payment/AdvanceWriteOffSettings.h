#pragma once
// The settings of the advance rounding write-off, kept in the company settings as texts:
// whether the amount limit (in the home currency) and the percentage limit (of an advance
// line's net amount) apply and their values, the purchase-invoice type of the write-off
// invoices (one for every entity when types may carry no entity, else per entity) and
// their service item (one for every entity). A plain value; reads and writes through the
// calling thread's connection.

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/posting/WriteOffSettings.h"

namespace torva {

struct AdvanceWriteOffSettings : WriteOffLimitSettings {
  core::CSTRING<6> type;
  core::CSTRING<101> item;

  // The stored settings, with the defaults for the keys not stored (both limits ticked,
  // 1000 and 10, no type, no item).
  static AdvanceWriteOffSettings Read(std::string_view entity, bool typeForEveryEntity);
  // The six values written in one unit of work: all of them, or none with the driver's
  // message returned.
  std::string Store(std::string_view entity, bool typeForEveryEntity) const;
  // At least one limit ticked, a ticked limit not 0, a type and an item.
  bool Complete() const;
};

}  // namespace torva
