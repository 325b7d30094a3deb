#pragma once
// What the suite counts of the windows open in the process: every window that reports
// itself (SETCOUNTWINDOW), the invoicing-process and batch tax-invoice windows
// (SETCOUNTWINDOW3), the pending-approval lists (SETCOUNTPENDAPPROVAL), and the
// procedures each login has open (MYACCESSECURITY). Windows call them as they open (1)
// and close (0, or 2 for MYACCESSECURITY); the host reads the counts, for instance
// before it lets a user log out. A close that no open preceded counts nothing.
// Thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"

namespace quarn {

// Each returns the count after the call.
core::LONG SETCOUNTWINDOW(core::LONG opening);
core::LONG SETCOUNTWINDOW3(core::LONG opening);
core::LONG SETCOUNTPENDAPPROVAL(core::LONG opening);
// 1: the login on this thread opened the procedure; 2: it closed it.
void MYACCESSECURITY(core::LONG action, std::string_view procedure);

struct WindowCounts {
  core::LONG windows = 0;
  core::LONG processWindows = 0;
  core::LONG pendingApprovalWindows = 0;
};
WindowCounts CurrentWindowCounts();
// The procedures the login has open, in the order they opened.
std::vector<std::string> OpenProcedures(std::string_view login);

}  // namespace quarn
