// The demo entities' transaction types, owned by the entity's site: purchase invoices,
// returns, payments, debit and credit notes, opening invoices and, on the AR side, sales
// invoices. The administrator may use every type; the clerk those of the first entity.
// The type lists' print buttons are registered with their reports.

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoTypes.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

server::Status AllowType(const std::string& type, std::string_view login) {
  quarn::RPTrTypeUsers user;
  user.TrType = type;
  user.LoginID = login;
  return AddRow("RPTRTYPEUSERS", user);
}

// The print buttons of the two type lists: the AP list prints 1010031, the AR side's
// list 1510036.
server::Status RegisterTypeReports() {
  return RegisterReports({{"1010031", "AP_TRType.rpt"}, {"1510036", "AR_TRType.rpt"}});
}

}  // namespace

server::Status WriteTransactionTypes() {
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
      if (server::Status s = AddRow("RPTRTYPE", type); !s) return s;
      if (server::Status s = AllowType(type.TrType.Str(), kAdministrator); !s) return s;
      if (&e == &kEntities[0]) {
        if (server::Status s = AllowType(type.TrType.Str(), kClerk); !s) return s;
      }
    }
  }
  return RegisterTypeReports();
}

}  // namespace demo
