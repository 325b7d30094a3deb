#pragma once
// Settings kept in an INI file ("torva.INI", ".\AP.INI"): entries by section, read and
// written by name without regard to case. Writing creates the file, the section and the
// entry as needed and keeps every other line. A name written with backslashes or in
// another case finds the file that is there. Shared by all threads; thread-safe.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class Window;
}

namespace classlib {

class INIClass {
 public:
  // The store is the named INI file; the two numbers are the store's kind (0, an INI
  // file, the only kind kept) and its options, which the file store does not use.
  void Init(std::string_view fileName, int storeKind = 0, int options = 0);
  void Kill();
  const std::string& FileName() const { return fileName_; }

  std::optional<std::string> TryFetch(std::string_view section, std::string_view entry) const;
  std::string Fetch(std::string_view section, std::string_view entry,
                    std::string_view fallback = "") const;
  // False when the file cannot be written.
  bool Update(std::string_view section, std::string_view entry, std::string_view value);
  bool DeleteEntry(std::string_view section, std::string_view entry);

  // A window's size under the section of the procedure (the saved placement).
  void Fetch(std::string_view procedure, runtime::Window& window) const;
  void Update(std::string_view procedure, const runtime::Window& window);

  // Where relative file names are found; the current folder unless set.
  static void SetFolder(std::filesystem::path folder);
  // The file the name stands for: backslashes read as folders, the name matched
  // without regard to case against the files that exist.
  std::filesystem::path Path() const;

 private:
  std::string fileName_;
  mutable std::mutex mutex_;
};

}  // namespace classlib
