/*
 * Replaces each braced name in a statement through a quoting function and keeps one finished text
 * per engine.
 */
#include "server/routines/SqlText.h"

#include <stdexcept>

namespace server {

std::string SqlText::Spell(const Connection& connection, std::string_view text) {
  return SpellWith(text, [&](std::string_view name) { return connection.QuoteIdentifier(name); });
}

// Braces have no escape, even inside a string literal: "{Sys} = ?" gives quote("Sys") followed by
// " = ?".
std::string SqlText::SpellWith(std::string_view text,
                               const std::function<std::string(std::string_view)>& quote) {
  std::string spelled;
  spelled.reserve(text.size() + 32);
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    if (open == std::string_view::npos) {
      spelled.append(text.substr(at));
      break;
    }
    size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::logic_error("unclosed name in SQL text");
    spelled.append(text.substr(at, open - at));
    spelled += quote(text.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return spelled;
}

const std::string& SqlText::For(const Connection& connection) const {
  size_t engine = connection.GetEngine() == Engine::SQLite ? 0 : 1;
  std::lock_guard lock(mutex_);
  if (!made_[engine]) {
    spelled_[engine] = Spell(connection, text_);
    // Set after Spell returns, so a throw leaves the slot to be made by the next call.
    made_[engine] = true;
  }
  // A made slot is never written again, so the reference holds without the lock while this object
  // lives.
  return spelled_[engine];
}

}  // namespace server
