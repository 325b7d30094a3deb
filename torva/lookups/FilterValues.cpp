#include "torva/lookups/FilterValues.h"

#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Value.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"

namespace torva {

std::string FilterDate(core::Date date) {
  if (date.IsEmpty()) return "";
  return core::Format(date, "@D10-");
}

core::Decimal CompanySettingNumber(std::string_view key, std::string_view fallback) {
  return core::Value(quarn::GETCONFIG(key, "G", "G", fallback)).AsNumber();
}

std::string LoginMayUseSiteAndEntity(std::string_view alias) {
  std::string a(alias);
  return "DBA.IN_CheckSiteEntity(" + a + ".\"SiteID\"," + a + ".\"EntityID\",'" +
         core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "')=1";
}

}  // namespace torva
