#pragma once
// Calls an exported procedure of a module (or, when it has none of the name, of a sibling
// module) by name with arguments written as texts, converted to the types its signature
// gives ("(STRING,LONG),STRING"): texts stay texts, SHORT, LONG, BYTE and the like become
// numbers, DATE takes 'yyyy-mm-dd' or a day number, REAL a decimal number, and an object
// reference is passed as none. Stateless.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exports.h"
#include "platform/core/Result.h"

namespace host::play {

// The argument types of a signature, upper case: "(STRING,LONG),STRING" gives STRING, LONG.
core::Result<std::vector<std::string>> SignatureArguments(std::string_view signature);

core::Result<core::ProcedureValue> CallProcedure(const core::ExportTable& module,
                                                 std::string_view name,
                                                 const std::vector<std::string>& arguments);

}  // namespace host::play
