// The contra-account lists the demo run's sheet lines are paid through: one on each trade
// payables account of the first entity, the rupiah one free of currency, the dollar one
// fixed to dollars, both paying and allocating AP documents.

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/CA.h"

namespace demo {

server::Status WritePaymentRunContraLists() {
  const DemoEntity& entity = kEntities[0];
  struct List {
    const char* id;
    const char* description;
    std::string_view account;
  };
  for (const List& l : {List{"AP-IDR", "Trade payables (IDR)", "2-1100"},
                        List{"AP-USD", "Trade payables (USD)", "2-1110"}}) {
    quarn::CAContraAccList list;
    list.ListID = l.id;
    list.Description = l.description;
    list.COAID = AccountID(entity, l.account);
    list.ConnType = 1;
    list.PmtAlloc_ = 1;
    list.Blocked_ = 0;
    if (server::Status s = AddRow("CACONTRAACCLIST", list); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
