// The demo entities' charts of accounts: one chart, numbered apart per entity.

#include "platform/quarn/records/GL.h"
#include "server/demo/DemoAccounts.h"
#include "server/demo/DemoRows.h"
#include "server/demo/DemoWriters.h"

namespace server::demo {

Status WriteAccounts() {
  for (const DemoEntity& e : kEntities) {
    for (const DemoAccount& a : kChartOfAccounts) {
      quarn::GLCOA account;
      account.COAID = AccountID(e, a.code);
      account.Code = a.code;
      account.EntityID = e.entityID;
      account.LongDesc = a.description;
      account.AccType = std::string(1, a.type);
      account.CurrencyID = a.fixedCurrency;
      account.FixedCcy = a.fixedCurrency.empty() ? 0 : 1;
      account.SystemAcc_ = static_cast<core::SHORT>(a.systemKind);
      if (Status s = AddRow("GLCOA", account); !s) return s;
    }
  }
  return Status::Ok();
}

}  // namespace server::demo
