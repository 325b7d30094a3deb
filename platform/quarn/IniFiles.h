#pragma once
// The runtime's reading and writing of INI entries by file name (".\AP.INI", ".\PP.INI",
// ".\IN.INI" in the working folder): the names are compared without regard to case, so
// ".\ap.ini" and ".\AP.INI" meet one file, and writing creates the file, the section and
// the entry as needed. Every use of one file goes through one INIClass object, so that
// writers on different threads take turns. Thread-safe.

#include <string>
#include <string_view>

namespace classlib {
class INIClass;
}

namespace quarn {

// The entry's text, or the default when the file, the section or the entry is missing.
std::string GETINI(std::string_view section, std::string_view entry, std::string_view fallback,
                   std::string_view file);
// False when the file cannot be written.
bool PUTINI(std::string_view section, std::string_view entry, std::string_view value,
            std::string_view file);

// The one INI object of the process for the file that the name means.
classlib::INIClass& SharedIniFile(std::string_view file);

}  // namespace quarn
