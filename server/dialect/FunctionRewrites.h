#pragma once
// Functions of the suite's database that the engines spell differently, each with the
// text that stands for a call of it on an engine. Stateless; thread-safe.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/drivers/Engine.h"

namespace server {

// Whether calls of the function (any case) are spelt differently on some engine.
bool HasFunctionRewrite(std::string_view name);

// The call of function `name` (any case) with the arguments, already translated, as the
// engine spells it; nothing when the engine takes the call as written.
std::optional<std::string> RewriteFunctionCall(std::string_view name,
                                               const std::vector<std::string>& arguments,
                                               Engine engine);

// The server's current date, time and timestamp ("current date" ...).
std::string CurrentDateText(Engine engine);
std::string CurrentTimeText(Engine engine);
std::string CurrentTimestampText(Engine engine);

}  // namespace server
