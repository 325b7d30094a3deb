/*
 * Cuts SQL text at its parameter places so that values can travel beside the text instead of
 * inside it. Parse walks the text once from left to right, collecting characters in a running
 * piece; at each place it stores the piece and the name and starts a new piece. The pieces
 * therefore always number one more than the names, and piece i stands before place i. Bind copies
 * the pieces and asks its callback for one value per name, in the same order.
 */
#include "platform/report/QueryTemplate.h"

#include "platform/report/ReportNames.h"

namespace report {

namespace {

// Length of the name starting at `at`, or 0 when none starts there.
size_t NameLength(std::string_view text, size_t at) {
  if (at >= text.size() || !IsNameStart(text[at])) return 0;
  size_t end = at + 1;
  while (end < text.size() && IsNameChar(text[end])) ++end;
  return end - at;
}

// Length of "{Name}" starting at `at` (text[at] == '{'), or 0 when it is not one.
size_t BracedNameLength(std::string_view text, size_t at) {
  // With '{' as the last character, at + 1 equals the text's size and NameLength answers 0, so
  // nothing is read past the end.
  size_t length = NameLength(text, at + 1);
  if (length == 0 || at + 1 + length >= text.size() || text[at + 1 + length] != '}') return 0;
  // Counts both braces: "{Site}" gives 4 + 2 = 6. Callers take the name back out with substr(i +
  // 1, length - 2).
  return length + 2;
}

}  // namespace

core::Result<QueryTemplate> QueryTemplate::Parse(std::string_view sql) {
  QueryTemplate query;
  query.sql_ = std::string(sql);
  std::string piece;
  size_t i = 0;
  // Copies a quoted text or name up to its closing quote; a doubled quote stays inside.
  auto copyQuoted = [&](char quote) -> bool {
    size_t start = i++;
    while (i < sql.size()) {
      if (sql[i] == quote) {
        // In 'it''s' the two quotes after "it" are stepped over as a pair, so the text ends only
        // at the last quote.
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
          i += 2;
          continue;
        }
        ++i;
        piece.append(sql.substr(start, i - start));
        return true;
      }
      // Only single-quoted texts are searched for {Name}. The name is noted for a later check,
      // while the characters stay in the copied text unchanged.
      if (quote == '\'' && sql[i] == '{') {
        if (size_t length = BracedNameLength(sql, i)) {
          query.quotedNames_.emplace_back(sql.substr(i + 1, length - 2));
        }
      }
      ++i;
    }
    return false;
  };
  while (i < sql.size()) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      if (!copyQuoted(c)) {
        return core::Result<QueryTemplate>::Failure(
            std::string("a quoted ") + (c == '\'' ? "text" : "name") + " is not closed");
      }
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      // The line break itself is left for the main loop, which copies it as an ordinary character,
      // so the comment still ends where it did.
      size_t end = sql.find('\n', i);
      if (end == std::string_view::npos) end = sql.size();
      piece.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      size_t end = sql.find("*/", i + 2);
      if (end == std::string_view::npos) {
        return core::Result<QueryTemplate>::Failure("a comment is not closed");
      }
      piece.append(sql.substr(i, end + 2 - i));
      i = end + 2;
    } else if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
      // Both colons are consumed together. Taken one at a time, the second colon of "x::date"
      // would follow a colon, not a name character, and "date" would become a parameter.
      piece += "::";
      i += 2;
    } else if (c == ':' && (i == 0 || !IsNameChar(sql[i - 1])) && NameLength(sql, i + 1) > 0) {
      size_t length = NameLength(sql, i + 1);
      query.names_.emplace_back(sql.substr(i + 1, length));
      query.pieces_.push_back(std::move(piece));
      piece.clear();
      i += 1 + length;
    } else if (c == '{' && BracedNameLength(sql, i) > 0) {
      size_t length = BracedNameLength(sql, i);
      query.names_.emplace_back(sql.substr(i + 1, length - 2));
      query.pieces_.push_back(std::move(piece));
      piece.clear();
      i += length;
    } else {
      piece += c;
      ++i;
    }
  }
  // The text after the last place is stored even when it is empty: "a = {X} and b = :Y" gives the
  // pieces "a = ", " and b = " and "", with the names X and Y.
  query.pieces_.push_back(std::move(piece));
  return query;
}

BoundQuery QueryTemplate::Bind(
    const std::function<BoundParameter(const std::string& name)>& value) const {
  BoundQuery bound;
  bound.pieces = pieces_;
  bound.parameters.reserve(names_.size());
  // The callback runs once per place, so a name written twice is asked for twice and takes two
  // positions.
  for (const std::string& name : names_) bound.parameters.push_back(value(name));
  return bound;
}

}  // namespace report
