#include "host/LoginContext.h"

#include <utility>

#include "platform/runtime/NamedGlobals.h"

namespace host {

core::Result<bool> LoginContext::Apply() const {
  const std::pair<const char*, std::string> values[] = {
      {"GLO:CurrentLogin", login},
      {"GLO:CurrentSiteID", siteID},
      {"GLO:CurrentEntityID", entityID},
      {"GLO:CurrentPeriod", std::to_string(period)},
      {"GLO:SiteID1", site1},
      {"GLO:SiteID2", site2},
      {"GLO:Entity1", entity1},
      {"GLO:Entity2", entity2},
      {"GLO:CCY1", ccy1},
      {"GLO:CCY2", ccy2},
      {"GLO:Date", std::to_string(date.DayNumber())},
      {"AppNumQueue", std::to_string(session)},
  };
  runtime::NamedGlobals& globals = runtime::NamedGlobals::Instance();
  for (const auto& [name, value] : values) {
    if (auto set = globals.Set(name, value); !set) return set;
  }
  return true;
}

}  // namespace host
