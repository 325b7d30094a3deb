// The demo's advance of February at the first entity's site: a down payment to the first
// supplier against its standing order, entered by the clerk and standing approved (no
// approver is asked at its amount), not yet used. The advance list shows it for the
// supplier the supplier list shows first, in the month its order and payments stand in.

#include "demo/DemoAccounts.h"
#include "demo/DemoFacts.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Decimal.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

constexpr int kMonth = 2;
constexpr long long kAdvanceRupiah = 5'000'000;
constexpr const char* kOrderNo = "PO/JKT/0001";
constexpr const char* kAdvanceItem = "ADV-DP";

server::Status WriteAdvanceLine(const quarn::RPTransHdr& advance) {
  quarn::RPTransDtl line;
  line.LineNo = 1;
  line.TransCode = advance.TransCode;
  line.ItemID = kAdvanceItem;
  line.Description = "Down payment to suppliers";
  line.Remarks = "Down payment of order " + std::string(kOrderNo);
  line.OrderNo = kOrderNo;
  line.PeriodID = kMonth;
  line.QT = core::Decimal(1);
  line.Qty = core::Decimal(1);
  line.UnitPrice = core::Decimal(kAdvanceRupiah);
  line.GrossAmt = core::Decimal(kAdvanceRupiah);
  line.Taxable = core::Decimal(kAdvanceRupiah);
  line.NetAmt = core::Decimal(kAdvanceRupiah);
  line.LineType = "N";
  if (server::Status s = WriteDocumentLine(advance, line); !s) return s;
  return BuildApprovalChain(advance, core::Decimal(kAdvanceRupiah));
}

}  // namespace

server::Status WriteOrderAdvance() {
  const DemoEntity& entity = kEntities[0];
  quarn::RPTransHdr advance = ClerksHeader(
      {1, TypeCode("PI", entity), kMonth, 5, kOrderNo, "Down payment of the order"}, SupplierAt(0));
  advance.OrderNo = kOrderNo;
  // Its sums are its line's, which the database adds up as the line is stored.
  advance.COAID = AccountID(entity, "2-1100");
  return EnterDocument(advance,
                       {.number = "PA-DEMO-2", .what = "advance", .details = &WriteAdvanceLine});
}

}  // namespace demo
