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

std::string UsableServiceItem(std::string_view itemAlias, std::string_view groupAlias) {
  std::string limited = core::SqlEscape(quarn::GETCONFIG("QEV_Item_UserLimited", "G", "G", "0"));
  std::string login = core::SqlEscape(quarn::CurrentLoginText());
  std::string item(itemAlias), group(groupAlias);
  return item + ".\"ItemType\" = 3 and (" + item + ".\"Blocked\" = 0 Or " + item +
         ".\"Blocked\" is null) and ('" + limited + "'=0 or ('" + limited +
         "'=1 and exists(select 1 from DBA.INGLGroupDtl ING2 where ING2.\"ID\"=" + group +
         ".\"ID\" and exists(select 1 from DBA.LoginEntities where EntityID=ING2.\"EntityID\" "
         "and LoginID='" + login + "'))))";
}

}  // namespace torva
