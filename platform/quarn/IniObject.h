#pragma once
// An INI object of the data module: opened on a file by name, it reads and writes that
// file through the process's one object for it (IniFiles.h), so it never races another
// writer of the same file. INIMGR2 is opened by its caller (on ".\AP.INI" for the
// supplier template); the object on ".\PP.INI" is open from the start. Each thread has
// its own of each, so opening one on a thread leaves the others' files alone.

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

class IniObject {
 public:
  IniObject() = default;
  explicit IniObject(std::string_view file) { Init(file); }

  void Init(std::string_view file) { file_ = std::string(file); }
  const std::string& FileName() const { return file_; }

  // Nothing when the object is not open, or the file, section or entry is missing.
  std::optional<std::string> TryFetch(std::string_view section, std::string_view entry) const;
  std::string Fetch(std::string_view section, std::string_view entry,
                    std::string_view fallback = "") const;
  bool Update(std::string_view section, std::string_view entry, std::string_view value);

 private:
  std::string file_;
};

IniObject& INIMGR2();
// The INI object on ".\PP.INI".
IniObject& PPINI();

}  // namespace quarn
