#pragma once
// The types the demo pays with: the row of an AP payment type (kind 12) of a demo entity
// at its site, debiting the supplier at the commercial rate without tax calculation (the
// writer sets what its own type adds: system type, counter length, approval set); and
// the users of a payment or cash-module type, the administrator and the clerk.

#include <string>
#include <string_view>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "platform/quarn/records/RP.h"

namespace demo {

inline quarn::RPTRType PaymentTypeRow(const DemoEntity& entity, const std::string& code,
                                      std::string_view description, std::string_view numbering) {
  quarn::RPTRType type;
  type.TrType = code;
  type.SiteID = entity.siteID;
  type.Description = description;
  type.Numbering = numbering;
  type.TransCode = 12;
  type.DrCr = "D";
  type.XRType = kCommercialRateType;
  type.XRTypeTax = kTaxRateType;
  type.TaxCalc = "N";
  type.EntityID = entity.entityID;
  return type;
}

// The administrator and the clerk as users of the type, in `table` (rows of UserRow).
template <typename UserRow>
server::Status AddTypeUsers(std::string_view table, const std::string& type) {
  for (std::string_view login : {kAdministrator, kClerk}) {
    UserRow user;
    user.TrType = type;
    user.LoginID = login;
    if (server::Status s = AddRow(table, user); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
