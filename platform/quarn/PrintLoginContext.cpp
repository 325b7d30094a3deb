#include "platform/quarn/PrintLoginContext.h"

#include <mutex>

#include "platform/core/Text.h"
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

ReportConnectionValues ConnectionFromNamedGlobals() {
  return ReportConnectionValues{GlobalText("GLO:DSN"), GlobalText("GLO:UID"),
                                GlobalText("GLO:PWD")};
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
  return source.connection ? source.connection() : ConnectionFromNamedGlobals();
}

void SetPrintContextSource(PrintContextSource source) {
  std::lock_guard lock(sourceMutex);
  InstalledSource() = std::move(source);
}

}  // namespace quarn
