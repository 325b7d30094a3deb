/*
 * Splits script text into lines and each line into tokens, reporting faults as return values so
 * that callers can tie a reason to a line number.
 */
#include "platform/runtime/ScriptTokens.h"

namespace runtime {

core::Result<std::vector<ScriptToken>> TokenizeScriptLine(std::string_view line) {
  using R = core::Result<std::vector<ScriptToken>>;
  std::vector<ScriptToken> tokens;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    if (tokens.empty() && line[i] == '#') break;
    ScriptToken t;
    // A quote opens a text at the start of a token only: ab"c d" gives the two words ab"c and d".
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before another character stays in the text, so "a\b" keeps all three
        // characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        t.text += c;
      }
      if (!closed) return R::Failure("a quoted text is not closed");
    } else {
      while (i < line.size() && !blank(line[i])) t.text += line[i++];
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

std::optional<LineFault> ForEachScriptLine(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view, int)>& reader) {
  int number = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    if (auto why = reader(text.substr(start, end - start), number)) return LineFault{number, *why};
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace runtime
