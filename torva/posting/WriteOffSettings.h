#pragma once
// The settings of the rounding write-off of one entity, kept in the company settings as
// texts: whether the amount limit (in the home currency) and the percentage limit (of a
// document's net amount) apply and their values, the debit and credit adjustment types
// (one pair for every entity when types may carry no entity, else per entity), the contra
// account and whether unpaid invoices are included (both always per entity). A plain
// value; reads and writes through the calling thread's connection.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace runtime {
class Window;
}

namespace quarn {
class SqlCall;
}

namespace torva {

// The limits every write-off keeps under its own key prefix ("APFix_", "APFixAdv_"):
// whether the amount limit (in the home currency) and the percentage limit apply, and
// their values; shown in the controls USEAMOUNT, LIMITAMT, USEPCT and LIMITPCT.
struct WriteOffLimitSettings {
  core::BYTE useAmount = 1, usePercent = 1;
  core::PDECIMAL<19, 4> amountLimit;
  core::PDECIMAL<7, 4> percentLimit;

  // The stored limits, both ticked, 1000 and 10 for the keys not stored.
  void ReadLimits(std::string_view prefix);
  // The four keys with the texts they store.
  std::vector<std::pair<std::string, std::string>> LimitValues(std::string_view prefix) const;
  // At least one limit ticked, a ticked one not 0.
  bool LimitsComplete() const;
  void BindLimits(runtime::Window& window);
  // The write-off routine's call with its first arguments: 0, the current period and entity,
  // then each limit's switch and value.
  quarn::SqlCall LimitsCall(std::string_view routine) const;
};

struct WriteOffSettings : WriteOffLimitSettings {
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
