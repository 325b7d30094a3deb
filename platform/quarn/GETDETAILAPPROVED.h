#pragma once
// Whether at least one approver has approved the document: 1 when a row of its approval
// chain (RPTrHdrApproval, application "RP") is approved, else 0. A document for which it
// answers 1 while RPT:Approved is still 0 is partly approved, and the document windows
// lock it as an approved one. Another application code answers 0: its documents keep no
// chain here. A failed read answers 0. Reads through this thread's connection; the RPA
// buffer is left alone.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace quarn {

core::BYTE GETDETAILAPPROVED(std::string_view siteID, core::LONG sys, std::string_view app);

}  // namespace quarn
