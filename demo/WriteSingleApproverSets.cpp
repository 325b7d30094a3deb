// The approval sets in which one login approves every amount of a type's documents: the
// debit notes of the entity in entry wait for the clerk, and the opening invoices entered
// after the books started (the first entity's opening-balance type) wait for the
// administrator, so that an invoice entered in the opening invoice form waits for its
// instalments and that tick before it is posted. The opening documents the books start
// with were approved before their set.

#include <string>
#include <string_view>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Decimal.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {

server::Status WriteSingleApproverSet(std::string_view setID, std::string_view description,
                                      std::string_view login, const std::string& type) {
  quarn::PXApprovalSet set;
  set.AppSetID = setID;
  set.Description = description;
  set.Status = 1;
  if (server::Status s = AddRow("PXAPPROVALSET", set); !s) return s;
  quarn::PXApprovalSetDtl band;
  band.AppSetID = setID;
  band.FromAmount = core::Decimal(0);
  band.ToAmount = core::Decimal(0);  // no upper bound
  if (server::Status s = InsertRow("PXAPPROVALSETDTL", band); !s) return s;
  quarn::PXApprovalSetUser approver;
  approver.PK_ = band.PK_;
  approver.Seq = 1;
  approver.LoginID = login;
  if (server::Status s = AddRow("PXAPPROVALSETUSER", approver); !s) return s;
  return ChangeRow<quarn::RPTRType>(
      "RPTRTYPE", "RPT1:PK", [&](quarn::RPTRType& row) { row.TrType = type; },
      [&](quarn::RPTRType& row) { row.AppSetID = setID; });
}

server::Status WriteOpeningApproval() {
  return WriteSingleApproverSet("OPENING", "Opening balances: the administrator", kAdministrator,
                                TypeCode("OB", kEntities[0]));
}

}  // namespace demo
