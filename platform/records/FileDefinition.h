#pragma once
// A file as the module names it: its label ("RPTRTYPE"), the record prefix of its
// buffer ("RPT1"), the layout of its records, and this thread's record buffer, and the
// registry of the files every library defines. A second handle on a table (APSUPPLIER2
// over APSupplier) is a file of its own with the same layout and a buffer of its own.
// Definitions are registered while the program starts and never change; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "platform/records/LayoutOf.h"
#include "platform/records/RecordLayout.h"

namespace records {

struct FileDefinition {
  std::string label;
  std::string prefix;
  const RecordLayout* layout = nullptr;
  void* (*buffer)() = nullptr;  // this thread's record buffer

  // "RPT1:PK" or "PK": the key by its name; null when the layout has none by that name or
  // the prefix is another file's.
  const KeyInfo* FindKey(std::string_view name) const;
};

// A definition for the record struct T whose buffer function is Buffer.
template <typename T, T& (*Buffer)()>
FileDefinition DefineFile(std::string label, std::string prefix) {
  return FileDefinition{std::move(label), std::move(prefix), &LayoutOf<T>(),
                        []() -> void* { return &Buffer(); }};
}

void RegisterFiles(std::vector<FileDefinition> files);
// By label or by prefix, without regard to case; null when unknown.
const FileDefinition* FindFile(std::string_view label);
const FileDefinition* FindFileByPrefix(std::string_view prefix);
std::vector<const FileDefinition*> AllFiles();

// Registers an area's files while the program starts: one namespace-scope object per area.
struct FileRegistration {
  explicit FileRegistration(std::vector<FileDefinition> files) { RegisterFiles(std::move(files)); }
};

}  // namespace records
