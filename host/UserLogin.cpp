#include "host/UserLogin.h"

#include "host/HostTexts.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/core/FieldTypes.h"

namespace host {

core::Result<UserLogin> UserLogin::Open(std::string_view login, std::string_view password) {
  using R = core::Result<UserLogin>;
  auto session = accesslib::LogIn(login, password);
  if (!session) return R::Failure(session.Error());
  std::string name = accesslib::SessionLogin(*session).value_or(std::string(login));
  auto refuse = [&](std::string_view why) {
    accesslib::LogOut(*session);
    return R::Failure(std::string(why));
  };
  // The suite keeps the current login in a twelve-character global.
  if (!core::STRING<12>::Fits(name)) return refuse(kLoginTooLong);
  auto choices = LoginChoices::Read(name);
  if (!choices) return refuse(choices.Error());
  if (choices->sites.empty()) return refuse(kNoSite);
  if (choices->entities.empty()) return refuse(kNoEntity);
  if (choices->periods.empty()) return refuse(kNoOpenPeriod);
  return UserLogin(std::move(name), *session, std::move(choices).Value());
}

LoginContext UserLogin::Context(size_t site, size_t entity, size_t period, core::Date date) const {
  LoginContext context;
  context.login = login_;
  context.session = session_;
  context.siteID = choices_.sites.at(site).id;
  context.entityID = choices_.entities.at(entity).id;
  context.period = choices_.periods.at(period).id;
  context.site1 = choices_.sites.front().id;
  context.site2 = choices_.sites.back().id;
  context.entity1 = choices_.entities.front().id;
  context.entity2 = choices_.entities.back().id;
  context.ccy1 = choices_.homeCurrency;
  context.ccy2 = choices_.secondCurrency;
  context.date = date;
  return context;
}

void UserLogin::Close() const {
  accesslib::LogOut(session_);
}

}  // namespace host
