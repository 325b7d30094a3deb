#pragma once
// The report connection of the login on this thread (GLO:DSN, GLO:UID, GLO:PWD): set by
// the suite when the user logs in and handed only to the report object when it logs on.
// The values are never shown, logged, written anywhere or readable by name; they are
// wiped from memory when replaced or cleared and when the thread ends. Per thread.

#include <functional>
#include <string_view>

namespace quarn {

class ReportLogon {
 public:
  using LogOn =
      std::function<void(std::string_view dsn, std::string_view uid, std::string_view pwd)>;

  static void Set(std::string_view dsn, std::string_view uid, std::string_view pwd);
  static void Clear();
  static bool IsSet();
  // Hands the three values to the report object's log-on; the views are valid only
  // during the call.
  static void Use(const LogOn& logOn);
};

}  // namespace quarn
