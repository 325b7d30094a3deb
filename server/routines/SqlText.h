#pragma once
// A statement's text written once for both engines, with each table and column name in
// braces ("SELECT {NetAmt} FROM {RPTransHdr} WHERE {Sys} = ?"): For(connection) gives
// the text with every name spelled as that engine spells it (Connection::QuoteIdentifier),
// made once per engine and kept, so that prepared statements are found again by their
// text. Braces hold only names written in the code, never outside input. Thread-safe.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/drivers/Connection.h"

namespace server {

class SqlText {
 public:
  explicit SqlText(std::string_view text) : text_(text) {}
  SqlText(const SqlText&) = delete;
  SqlText& operator=(const SqlText&) = delete;

  const std::string& For(const Connection& connection) const;

  // The same for a text made at run time (not kept).
  static std::string Spell(const Connection& connection, std::string_view text);
  // With each name spelled by `quote` (PostgresConnection::Quote for a text made before
  // any connection is open).
  static std::string SpellWith(std::string_view text,
                               const std::function<std::string(std::string_view)>& quote);

 private:
  std::string text_;
  mutable std::mutex mutex_;
  mutable std::string spelled_[2];  // by engine
  mutable bool made_[2] = {false, false};
};

}  // namespace server
