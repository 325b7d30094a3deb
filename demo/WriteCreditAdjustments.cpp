// What the demo's credit adjustments are split by: the contra account 6-1200 of the first
// entity analysed by departments and offices, with a template that halves it over two
// departments, and the entity's contra lists given to the clerk and the administrator.
// The adjustments themselves are the books' own (their credit notes and tax adjustments).

#include <string>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

using core::Decimal;

constexpr std::string_view kSplitAccount = "6-1200";
constexpr std::string_view kPlainAccount = "6-1100";

server::Status WriteCostCentreAccount() {
  const DemoEntity& entity = kEntities[0];
  core::LONG coaid = AccountID(entity, kSplitAccount);
  const std::pair<core::LONG, const char*> allowed[] = {{1, "PUR"}, {1, "OPS"}, {2, "JKT"},
                                                        {2, "SBY"}};
  for (core::LONG number : {1, 2}) {
    quarn::GLCOACCDTL detail;
    detail.COAID = coaid;
    detail.CC_No = number;
    if (server::Status s = AddRow("GLCOACCDTL", detail); !s) return s;
  }
  for (auto [number, id] : allowed) {
    quarn::GLCOACC centre;
    centre.COAID = coaid;
    centre.CC_No = number;
    centre.CC_ID = id;
    if (server::Status s = AddRow("GLCOACC", centre); !s) return s;
  }
  quarn::PXCCTpl tpl;
  tpl.TemplateID = "HALF";
  tpl.Description = "Purchasing and operations";
  tpl.COAID = coaid;
  if (server::Status s = AddRow("PXCCTPL", tpl); !s) return s;
  core::SHORT line = 0;
  for (const char* id : {"PUR", "OPS"}) {
    quarn::PXCCTplDtl detail;
    detail.TemplateID = tpl.TemplateID;
    detail.LineNo = ++line;
    detail.CC_No = 1;
    detail.CC_ID = id;
    detail.Pct = Decimal(50);
    detail.COAID = coaid;
    if (server::Status s = AddRow("PXCCTPLDTL", detail); !s) return s;
  }
  for (std::string_view code : {kSplitAccount, kPlainAccount}) {
    for (std::string_view login : {kAdministrator, kClerk}) {
      quarn::INRP_CONTRAACCLISTUSERS user;
      user.ListID = std::string(entity.entityID) + "-" + std::string(code);
      user.LoginID = login;
      if (server::Status s = AddRow("INRP_CONTRAACCLISTUSERS", user); !s) return s;
    }
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteCreditAdjustments() { return WriteCostCentreAccount(); }

}  // namespace demo
