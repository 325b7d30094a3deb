#include "host/LoginContext.h"

#include "host/FallbackGlobals.h"
#include "platform/runtime/NamedGlobals.h"

namespace host {

const std::vector<std::string>& LoginContextGlobals() {
  static const std::vector<std::string> names{
      "GLO:CurrentLogin", "GLO:CurrentSiteID", "GLO:CurrentEntityID", "GLO:CurrentPeriod",
      "GLO:SiteID1",      "GLO:SiteID2",       "GLO:Entity1",         "GLO:Entity2",
      "GLO:CCY1",         "GLO:CCY2",          "GLO:Date",            "AppNumQueue"};
  return names;
}

core::Result<bool> LoginContext::Apply() const {
  RegisterMissingLoginGlobals();
  const std::string values[] = {login,   siteID,   entityID,
                                std::to_string(period), site1,  site2,
                                entity1, entity2,  ccy1,
                                ccy2,    std::to_string(date.DayNumber()), std::to_string(session)};
  const std::vector<std::string>& names = LoginContextGlobals();
  runtime::NamedGlobals& globals = runtime::NamedGlobals::Instance();
  for (size_t i = 0; i < names.size(); ++i) {
    if (auto set = globals.Set(names[i], values[i]); !set) return set;
  }
  return true;
}

}  // namespace host
