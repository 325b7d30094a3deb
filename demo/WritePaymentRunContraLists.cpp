// The contra-account lists the demo run's sheet lines are paid through: one on each trade
// payables account of the first entity, the rupiah one free of currency, the dollar one
// fixed to dollars, both paying and allocating AP documents. The rounding of a payment
// the run makes goes through a difference list on the entity's system rounding account;
// that account stands apart from the chart's ordinary rounding account 7-9000, which the
// write-offs and the G/L lookups take as an ordinary account.

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

// The system-account kind of an entity's rounding account.
constexpr int kRoundingSystemAccount = 9;
// Numbered well past the entity's chart, so that the chart can grow.
constexpr int kRoundingAccountOffset = 900;

server::Status WritePaymentLists(const DemoEntity& entity) {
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

// The entity's rounding account becomes a system account of its own, in no fixed
// currency, with the difference list that takes a payment's rounding.
server::Status WriteRoundingList(const DemoEntity& entity) {
  quarn::GLCOA account;
  account.COAID = entity.firstAccount + kRoundingAccountOffset;
  account.Code = "7-9010";
  account.EntityID = entity.entityID;
  account.LongDesc = "Payment rounding";
  account.AccType = "E";
  account.FixedCcy = 0;
  account.SystemAcc_ = kRoundingSystemAccount;
  if (server::Status s = AddRow("GLCOA", account); !s) return s;
  if (server::Status s = ChangeRow<quarn::PXEntity>(
          "PXENTITY", "PXE:KEY1", [&](quarn::PXEntity& row) { row.EntityID = entity.entityID; },
          [&](quarn::PXEntity& row) { row.RoundingAcc = account.COAID; });
      !s)
    return s;
  quarn::CAContraAccList list;
  list.ListID = "RND-PAY";
  list.Description = "Payment rounding";
  list.COAID = account.COAID;
  list.ConnType = 0;
  list.PmtAlloc_ = 0;
  list.Blocked_ = 0;
  return AddRow("CACONTRAACCLIST", list);
}

}  // namespace

server::Status WritePaymentRunContraLists() {
  const DemoEntity& entity = kEntities[0];
  if (server::Status s = WritePaymentLists(entity); !s) return s;
  return WriteRoundingList(entity);
}

}  // namespace demo
