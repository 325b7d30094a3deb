#include "platform/quarn/PrintLoginContext.h"

#include <mutex>

#include "platform/core/Text.h"
#include "platform/quarn/ReportLogon.h"
#include "platform/runtime/NamedGlobals.h"

namespace quarn {
namespace {

std::mutex sourceMutex;
PrintContextSource& InstalledSource() {
  static PrintContextSource source;
  return source;
}

std::string GlobalText(std::string_view name) {
  std::optional<core::Value> value = runtime::NamedGlobals::Instance().Get(name);
  return value ? std::string(core::Clip(value->AsText())) : std::string();
}

PrintLoginContext FromNamedGlobals() {
  PrintLoginContext context;
  context.currentSiteID = GlobalText("GLO:CurrentSiteID");
  context.currentLogin = GlobalText("GLO:CurrentLogin");
  std::optional<core::Value> period = runtime::NamedGlobals::Instance().Get("GLO:CurrentPeriod");
  context.currentPeriod = period ? static_cast<core::LONG>(period->AsNumber().ToInteger()) : 0;
  context.currentEntityID = GlobalText("GLO:CurrentEntityID");
  return context;
}

// The connection is not a named global (nothing may read it by name); the login's thread
// keeps it for the report object alone.
ReportConnectionValues ConnectionOfThisLogin() {
  ReportConnectionValues values;
  ReportLogon::Use([&](std::string_view dsn, std::string_view uid, std::string_view pwd) {
    values = {std::string(dsn), std::string(uid), std::string(pwd)};
  });
  return values;
}

PrintContextSource Source() {
  std::lock_guard lock(sourceMutex);
  return InstalledSource();
}

}  // namespace

PrintLoginContext CurrentPrintLoginContext() {
  PrintContextSource source = Source();
  return source.login ? source.login() : FromNamedGlobals();
}

ReportConnectionValues CurrentReportConnectionValues() {
  PrintContextSource source = Source();
  return source.connection ? source.connection() : ConnectionOfThisLogin();
}

void SetPrintContextSource(PrintContextSource source) {
  std::lock_guard lock(sourceMutex);
  InstalledSource() = std::move(source);
}

}  // namespace quarn
