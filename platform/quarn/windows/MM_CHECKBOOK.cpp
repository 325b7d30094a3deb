// The check book of one bank account: its entries by number with their status (0
// unused, 1 issued). Select leaves the highlighted entry in the CA_CHECKBOOK buffer.

#include <optional>
#include <string>

#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/quarn/windows/CashWindows.h"
#include "platform/quarn/windows/LookupWindow.h"

namespace quarn {
namespace {

// The account as the filter names it; an account that is no number matches nothing.
std::string AccountFilter(std::string_view bankAccount) {
  std::optional<core::Decimal> account = core::Decimal::Parse(core::Trim(bankAccount));
  long long number = account && account->Round(0) == *account ? account->ToInteger() : -1;
  return "CACB.\"COAID\" = " + std::to_string(number);
}

}  // namespace

void MM_CHECKBOOK(std::string_view bankAccount) {
  const LookupProfile profile{
      .procedure = "MM_CheckBook",
      .resource = "quarn$mmcheckbook",
      .browses = {{.file = "CA_CHECKBOOK",
                   .alias = "CACB",
                   .columns = {{.field = "CACB:CheckNo", .key = "CACB:KEY1"},
                               {.field = "CACB:Status"},
                               {.field = "CACB:COAID", .use = ColumnUse::Hidden}},
                   .globalFilter = AccountFilter(bankAccount),
                   .locator = BrowseLocator{},
                   .buttons = {.select = "?Select", .close = "?Close"}}},
      .sortChoices = {{"Check No", "CACB:CheckNo"}},
  };
  classlib::RunWindow<LookupWindow>(profile);
}

}  // namespace quarn
