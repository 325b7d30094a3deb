#include "platform/quarn/WindowCounts.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"

namespace quarn {
namespace {

struct Counts {
  std::mutex mutex;
  WindowCounts counts;
  // The open procedures by login (upper case, clipped).
  std::map<std::string, std::vector<std::string>> procedures;
};

Counts& Shared() {
  static Counts counts;
  return counts;
}

core::LONG Count(core::LONG WindowCounts::*counter, core::LONG opening) {
  Counts& shared = Shared();
  std::lock_guard lock(shared.mutex);
  core::LONG& n = shared.counts.*counter;
  if (opening == 1) {
    ++n;
  } else if (opening == 0 && n > 0) {
    --n;
  }
  return n;
}

std::string LoginKey(std::string_view login) {
  return core::Upper(core::Clip(login));
}

}  // namespace

core::LONG SETCOUNTWINDOW(core::LONG opening) {
  return Count(&WindowCounts::windows, opening);
}

core::LONG SETCOUNTWINDOW3(core::LONG opening) {
  return Count(&WindowCounts::processWindows, opening);
}

core::LONG SETCOUNTPENDAPPROVAL(core::LONG opening) {
  return Count(&WindowCounts::pendingApprovalWindows, opening);
}

void MYACCESSECURITY(core::LONG action, std::string_view procedure) {
  Counts& shared = Shared();
  std::lock_guard lock(shared.mutex);
  std::vector<std::string>& open = shared.procedures[LoginKey(GLO_CurrentLogin().View())];
  if (action == 1) {
    open.emplace_back(core::Clip(procedure));
  } else if (action == 2) {
    // The latest opening of the procedure closes.
    auto found = std::find_if(open.rbegin(), open.rend(), [&](const std::string& p) {
      return core::EqualsIgnoreCase(p, core::Clip(procedure));
    });
    if (found != open.rend()) open.erase(std::next(found).base());
  }
}

WindowCounts CurrentWindowCounts() {
  Counts& shared = Shared();
  std::lock_guard lock(shared.mutex);
  return shared.counts;
}

std::vector<std::string> OpenProcedures(std::string_view login) {
  Counts& shared = Shared();
  std::lock_guard lock(shared.mutex);
  auto found = shared.procedures.find(LoginKey(login));
  return found == shared.procedures.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace quarn
