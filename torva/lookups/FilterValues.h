#pragma once
// The values the pickers build their filter texts from: a date as the filters write it
// (year-month-day with hyphens), a company setting read as a number, and the condition
// that the login may use a warehouse's site and entity, and the service items a line may
// take. Stateless; used on the calling
// thread (settings are read through its connection).

#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"

namespace torva {

// "2026-03-15" ("@D10-"); "" for no date.
std::string FilterDate(core::Date date);

// The company setting (GETCONFIG with the scope "G", "G") taken as a number: a text
// that is no number counts as 0.
core::Decimal CompanySettingNumber(std::string_view key, std::string_view fallback);

// DBA.IN_CheckSiteEntity(alias."SiteID",alias."EntityID",'<login>')=1, the login as the
// suite holds it, padded to its twelve characters.
std::string LoginMayUseSiteAndEntity(std::string_view alias);

// A service item (type 3) that is not blocked, of the item alias; when the company limits
// item lookups to the login (QEV_Item_UserLimited 1), only one whose G/L group (of the
// group alias) is set up for one of the login's entities.
std::string UsableServiceItem(std::string_view itemAlias, std::string_view groupAlias);

}  // namespace torva
