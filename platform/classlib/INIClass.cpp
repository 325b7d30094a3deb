/*
 * Treats the INI file as a list of lines: a lookup reads the whole file, finds the section and
 * then the entry in it, and a change writes the whole list back through a temporary file. No
 * contents are kept between calls, so an edit made elsewhere shows at the next lookup. The
 * object's mutex is held from reading to writing, while the folder for relative names is shared by
 * all objects and has its own mutex. The window overloads go through the text ones.
 */
#include "platform/classlib/INIClass.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Text.h"
#include "platform/runtime/Window.h"

namespace classlib {

namespace {

// The reference may be used only while FolderMutex is held.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}

// A file that cannot be opened gives no lines, which lets Update start a new file from an empty
// list.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsSection(std::string_view line, std::string_view* name) {
  std::string_view t = core::Trim(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  *name = core::Trim(t.substr(1, t.size() - 2));
  return true;
}

// The entry's name and value when the line is one.
bool IsEntry(std::string_view line, std::string_view* name, std::string_view* value) {
  std::string_view t = core::TrimLeft(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  // The first '=' splits the line, so a value may hold more of them: "a=b=c" is the name "a" with
  // the value "b=c".
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *name = core::Trim(t.substr(0, eq));
  *value = core::Trim(t.substr(eq + 1));
  return true;
}

// The lines of the section, [begin, end) after its header; begin is npos when absent.
std::pair<size_t, size_t> FindSection(const std::vector<std::string>& lines,
                                      std::string_view section) {
  size_t begin = std::string::npos;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (!IsSection(lines[i], &name)) continue;
    // The next header of whatever name ends the section, so of two sections with the same name
    // only the first is used. For "[A]", "x=1", "[B]" section A is {1, 2}.
    if (begin != std::string::npos) return {begin, i};
    if (core::EqualsIgnoreCase(name, section)) begin = i + 1;
  }
  return {begin, lines.size()};
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename; a failed write returns earlier and
    // leaves the existing file as it was.
    std::ofstream out(temporary, std::ios::trunc);
    if (!out) return false;
    for (const auto& line : lines) out << line << "\r\n";
    if (!out.flush()) return false;
  }
  // Replacing in one step keeps a reader from seeing half a file.
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

void INIClass::SetFolder(std::filesystem::path folder) {
  std::lock_guard lock(FolderMutex());
  Folder() = std::move(folder);
}

void INIClass::Init(std::string_view fileName, int /*storeKind*/, int /*options*/) {
  std::lock_guard lock(mutex_);
  fileName_ = std::string(fileName);
}

void INIClass::Kill() {}

// Does not take mutex_: TryFetch, Update and DeleteEntry call this while holding it, and it is not
// recursive.
std::filesystem::path INIClass::Path() const {
  std::string name = fileName_;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  std::filesystem::path path(name);
  if (path.is_relative()) {
    std::lock_guard lock(FolderMutex());
    if (!Folder().empty()) path = Folder() / path;
  }
  path = path.lexically_normal();
  std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ec;
  // The folder is searched only when the name as spelled is not there. Without a match, or when
  // the folder cannot be opened, the spelled path is returned and a write creates that file.
  if (!std::filesystem::exists(path, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (core::EqualsIgnoreCase(entry.path().filename().string(), path.filename().string())) {
        return entry.path();
      }
    }
  }
  return path;
}

std::optional<std::string> INIClass::TryFetch(std::string_view section,
                                              std::string_view entry) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines = ReadLines(Path());
  auto [begin, end] = FindSection(lines, section);
  if (begin == std::string::npos) return std::nullopt;
  for (size_t i = begin; i < end; ++i) {
    std::string_view name, value;
    if (IsEntry(lines[i], &name, &value) && core::EqualsIgnoreCase(name, entry)) {
      return std::string(value);
    }
  }
  return std::nullopt;
}

// An entry that is present but empty ("a=") gives the empty text, not the fallback.
std::string INIClass::Fetch(std::string_view section, std::string_view entry,
                            std::string_view fallback) const {
  return TryFetch(section, entry).value_or(std::string(fallback));
}

bool INIClass::Update(std::string_view section, std::string_view entry, std::string_view value) {
  std::lock_guard lock(mutex_);
  std::filesystem::path path = Path();
  std::vector<std::string> lines = ReadLines(path);
  std::string line = std::string(entry) + "=" + std::string(value);
  auto [begin, end] = FindSection(lines, section);
  if (begin == std::string::npos) {
    // A blank line sets the new section apart, unless the file is empty or already ends in one.
    if (!lines.empty() && !core::Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(line);
    return WriteLines(path, lines);
  }
  size_t insertAt = begin;
  for (size_t i = begin; i < end; ++i) {
    std::string_view name, old;
    if (IsEntry(lines[i], &name, &old)) {
      // The name is a view into the line being replaced, so the new text must be built in full
      // before it is assigned.
      if (core::EqualsIgnoreCase(name, entry)) {
        // The entry keeps the name as the file spells it.
        lines[i] = std::string(name) + "=" + std::string(value);
        return WriteLines(path, lines);
      }
      insertAt = i + 1;
    }
  }
  // The new entry follows the section's last one, ahead of trailing blank lines: with "[A]",
  // "x=1", "", "[B]" it goes in at index 2. A section without entries gets it right below the
  // header.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
  return WriteLines(path, lines);
}

// An absent section or entry counts as deleted: the result is true and the file is not written.
bool INIClass::DeleteEntry(std::string_view section, std::string_view entry) {
  std::lock_guard lock(mutex_);
  std::filesystem::path path = Path();
  std::vector<std::string> lines = ReadLines(path);
  auto [begin, end] = FindSection(lines, section);
  if (begin == std::string::npos) return true;
  for (size_t i = begin; i < end; ++i) {
    std::string_view name, value;
    if (IsEntry(lines[i], &name, &value) && core::EqualsIgnoreCase(name, entry)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      return WriteLines(path, lines);
    }
  }
  return true;
}

void INIClass::Fetch(std::string_view procedure, runtime::Window& window) const {
  auto number = [&](const char* entry) {
    std::string text = Fetch(procedure, entry);
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a positive number that fits an int; "640px", "-5" and a missing entry
    // all become 0, and then the window keeps its size.
    return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : 0;
  };
  int width = number("Width"), height = number("Height");
  if (width > 0 && height > 0) window.SetSize(width, height);
}

void INIClass::Update(std::string_view procedure, const runtime::Window& window) {
  if (window.Width() <= 0 || window.Height() <= 0) return;
  // Each call locks mutex_ and rewrites the file by itself, so the lock must not be held here.
  Update(procedure, "Width", std::to_string(window.Width()));
  Update(procedure, "Height", std::to_string(window.Height()));
}

}  // namespace classlib
