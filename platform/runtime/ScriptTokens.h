#pragma once
// Splits one line of a script or scenario into words and quoted texts: words are
// separated by blanks, "..." is one text in which \" and \\ stand for " and \. A line
// whose first word begins with '#' is a comment. Stateless; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace runtime {

struct ScriptToken {
  std::string text;
  bool quoted = false;
};

core::Result<std::vector<ScriptToken>> TokenizeScriptLine(std::string_view line);

}  // namespace runtime
