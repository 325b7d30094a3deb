#pragma once
// The library's messages: its own texts for the keys it knows, replaced by a row of
// DS_Messages where a site has worded one itself, and the box for a failed read or write
// of its tables. Shown through the calling thread's UI driver.

#include <string>
#include <string_view>

namespace accesslib {

inline constexpr std::string_view kAccessRestricted = "AccessRestricted";
inline constexpr std::string_view kSupervisorOnly = "SupervisorOnly";

struct LibraryMessage {
  std::string caption;
  std::string text;  // '|' breaks a line
  std::string icon;
};

// The message of the key: the site's row, else the library's text; a key the library does
// not know shows as itself.
LibraryMessage FindLibraryMessage(std::string_view key);

// The driver's message in a "File Error" box, as the suite shows a failed statement.
void ShowFileError(const std::string& message);

}  // namespace accesslib
