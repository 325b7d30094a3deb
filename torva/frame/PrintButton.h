#pragma once
// The Print button of the module's windows: the database names the report file of the
// report identifier (PX_CallReportID), and the report is previewed under the title with
// the parameters its PX_PrintButtonParameter rows give ('S' system values, 'E'
// expressions over the names the window has bound, 'U' stored values). A failed query
// shows the "File Error" box and prints nothing; a report file that does not open prints
// nothing and says nothing. On the window's thread.

#include <string_view>

#include "platform/core/Expression.h"

namespace torva {

// The identifier travels blank-padded to the 32 characters the windows hold it in.
inline constexpr size_t kReportIDWidth = 32;

// True when the preview was shown.
bool PrintButton(std::string_view reportID, std::string_view title, const core::Bindings& bindings);

}  // namespace torva
