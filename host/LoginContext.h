#pragma once
// The login context the host sets when a user has logged in: who works, the session the
// access library knows the login by (AppNumQueue), the current site, entity and period,
// the ranges of sites and entities the login's lists show, the two currencies and the
// working date. It reaches the data module's globals by their names, so that the host
// needs none of their declarations. A plain value type; Apply works on the calling
// thread's globals.

#include <string>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/Result.h"

namespace host {

struct LoginContext {
  std::string login;
  core::LONG session = 0;
  std::string siteID;
  std::string entityID;
  core::LONG period = 0;
  std::string site1, site2;      // GLO:SiteID1 and GLO:SiteID2, both included
  std::string entity1, entity2;  // GLO:Entity1 and GLO:Entity2, both included
  std::string ccy1, ccy2;        // the home and the second currency
  core::Date date;               // the working date

  // Sets GLO:CurrentLogin, GLO:CurrentSiteID, GLO:CurrentEntityID, GLO:CurrentPeriod, the
  // ranges, GLO:CCY1, GLO:CCY2, GLO:Date and AppNumQueue. A global that is not registered
  // yet is registered by the host first (FallbackGlobals.h).
  core::Result<bool> Apply() const;
};

}  // namespace host
