#pragma once
// The report object's side of the print buttons: logging the report on with the login's
// report connection, setting its parameters from the PX_PrintButtonParameter rows of the
// report identifier, and the whole print of a list's Print button once the database has
// named the report file. The window asks the database for the file name itself (through
// the pass-through) and hands over the names it has bound for the rows' expressions. On
// the window's thread; each uses this thread's record buffers.

#include <string_view>

#include "platform/core/Expression.h"
#include "platform/quarn/CRYSTALRPT.h"

namespace quarn {

// Connect with GLO:DSN, an empty database, GLO:UID and GLO:PWD and the options 0, 0, 1, 0.
bool ConnectReport(CRYSTALRPT& report);

// Reads the parameter rows of the identifier (blank-padded or not) in key order and sets
// one parameter per row by its kind:
// - 'S': the system value the row names: "CurrentSite", "CurrentLogin", "CurrentPeriod"
//   and "CurrentEntity" as texts, "StartDate" and "EndDate" of the current period and
//   "Today" as dates, whatever the row's value type; another name, or a period that
//   cannot be read, sets nothing;
// - 'E': the row's expression evaluated over the bindings, as a date (a day number) when
//   the value type is "Date", else as text; an expression that fails gives "" or no date,
//   as the runtime's evaluator does;
// - 'U': the row's value, as a day number when the value type is "Date", else as text;
// - any other kind sets nothing.
void SetPrintButtonParameters(CRYSTALRPT& report, std::string_view reportID,
                              const core::Bindings& bindings);

// A list's Print button once the database has answered the report file: the report
// object is reset and opened on the file (when it does not open, nothing more happens and
// nothing is said), logged on, its parameters set, previewed under the title as a list
// print, and reset again. True when the preview was shown.
bool PrintButtonPreview(std::string_view reportFile, std::string_view reportID,
                        std::string_view title, const core::Bindings& bindings);

}  // namespace quarn
