#include "host/FallbackGlobals.h"

#include <mutex>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/NamedGlobals.h"

namespace host {
namespace {

// One per-thread variable for each name (the number tells apart globals of one type).
template <typename T, int Number>
T& Variable() {
  thread_local T value{};
  return value;
}

template <typename T, int Number>
void RegisterIfMissing(std::string_view name, std::vector<std::string>& registered) {
  runtime::NamedGlobals& globals = runtime::NamedGlobals::Instance();
  if (globals.Has(name)) return;
  globals.Register(name, &Variable<T, Number>);
  registered.emplace_back(name);
}

}  // namespace

std::vector<std::string> RegisterMissingLoginGlobals() {
  // Two threads must not both find a name missing and register it twice.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::vector<std::string> registered;
  RegisterIfMissing<core::STRING<12>, 0>("GLO:CurrentLogin", registered);
  RegisterIfMissing<core::CSTRING<11>, 1>("GLO:CurrentSiteID", registered);
  RegisterIfMissing<core::CSTRING<11>, 2>("GLO:CurrentEntityID", registered);
  RegisterIfMissing<core::LONG, 3>("GLO:CurrentPeriod", registered);
  RegisterIfMissing<core::CSTRING<11>, 4>("GLO:SiteID1", registered);
  RegisterIfMissing<core::CSTRING<11>, 5>("GLO:SiteID2", registered);
  RegisterIfMissing<core::CSTRING<11>, 6>("GLO:Entity1", registered);
  RegisterIfMissing<core::CSTRING<11>, 7>("GLO:Entity2", registered);
  RegisterIfMissing<core::STRING<3>, 8>("GLO:CCY1", registered);
  RegisterIfMissing<core::STRING<3>, 9>("GLO:CCY2", registered);
  RegisterIfMissing<core::DATE, 10>("GLO:Date", registered);
  RegisterIfMissing<core::LONG, 11>("AppNumQueue", registered);
  return registered;
}

}  // namespace host
