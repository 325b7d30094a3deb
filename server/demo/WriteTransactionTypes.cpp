// The demo entities' transaction types, owned by the entity's site: purchase invoices,
// returns, payments, debit and credit notes, opening invoices and, on the AR side, sales
// invoices. The administrator may use every type; the clerk those of the first entity.
// The type lists' print buttons are registered with their reports.

#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "server/demo/DemoCompany.h"
#include "server/demo/DemoFacts.h"
#include "server/demo/DemoReports.h"
#include "server/demo/DemoRows.h"
#include "server/demo/DemoTypes.h"
#include "server/demo/DemoWriters.h"

namespace server::demo {
namespace {

Status AllowType(const std::string& type, std::string_view login) {
  quarn::RPTrTypeUsers user;
  user.TrType = type;
  user.LoginID = login;
  return AddRow("RPTRTYPEUSERS", user);
}

// The print buttons of the two type lists: the AP list prints 1010031, the AR side's
// list 1510036.
Status RegisterTypeReports() {
  return RegisterReports({{"1010031", "AP_TRType.rpt"}, {"1510036", "AR_TRType.rpt"}});
}

}  // namespace

Status WriteTransactionTypes() {
  for (const DemoEntity& e : kEntities) {
    for (const DemoTypeKind& k : kTypeKinds) {
      quarn::RPTRType type;
      type.TrType = TypeCode(k.kind, e);
      type.SiteID = e.siteID;
      type.Description = k.description;
      type.Numbering = std::string(1, k.numbering);
      type.TransCode = static_cast<core::SHORT>(k.transCode);
      type.DrCr = std::string(1, k.drCr);
      type.RP_ = static_cast<core::SHORT>(k.side);
      type.XRType = kCommercialRateType;
      type.XRTypeTax = kTaxRateType;
      type.CL = k.counterLength;
      type.TaxCalc = std::string(1, k.taxCalc);
      type.EntityID = e.entityID;
      if (Status s = AddRow("RPTRTYPE", type); !s) return s;
      if (Status s = AllowType(type.TrType.Str(), kAdministrator); !s) return s;
      if (&e == &kEntities[0]) {
        if (Status s = AllowType(type.TrType.Str(), kClerk); !s) return s;
      }
    }
  }
  return RegisterTypeReports();
}

}  // namespace server::demo
