// The demo entities' charts of accounts: one chart, numbered apart per entity.

#include "demo/DemoAccounts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/GL.h"

namespace demo {

// Inserts one GLCOA row for each pairing of an entity with an entry of the shared chart, stopping
// at the first failed insert.
server::Status WriteAccounts() {
  for (const DemoEntity& e : kEntities) {
    for (const DemoAccount& a : kChartOfAccounts) {
      quarn::GLCOA account;
      // WriteInvoice fills a header's COAID through the same AccountID call, so both must keep
      // yielding the same id.
      account.COAID = AccountID(e, a.code);
      account.Code = a.code;
      account.EntityID = e.entityID;
      account.LongDesc = a.description;
      account.AccType = std::string(1, a.type);
      account.CurrencyID = a.fixedCurrency;
      // An account without a fixed currency gets 0 here and an empty CurrencyID.
      account.FixedCcy = a.fixedCurrency.empty() ? 0 : 1;
      account.SystemAcc_ = static_cast<core::SHORT>(a.systemKind);
      if (server::Status s = AddRow("GLCOA", account); !s) return s;
    }
  }
  return server::Status::Ok();
}

}  // namespace demo
