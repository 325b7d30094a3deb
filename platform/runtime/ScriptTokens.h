#pragma once
// Splits one line of a script or scenario into words and quoted texts: words are
// separated by blanks, "..." is one text in which \" and \\ stand for " and \. A line
// whose first word begins with '#' is a comment. Stateless; thread-safe.

#include <functional>
#include <optional>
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

// Hands each line of the text to the reader with its number, from 1, until the reader
// gives a reason to stop; that reason, with the line's number, or nothing.
struct LineFault {
  int line;
  std::string why;
};
std::optional<LineFault> ForEachScriptLine(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view, int)>& reader);

}  // namespace runtime
