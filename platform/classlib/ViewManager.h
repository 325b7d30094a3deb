#pragma once
// A view of a file for lists and drop lists: the primary file's rows in the order of one
// of its keys, each with the rows of joined files read by their keys from fields before
// them, and only the rows a filter keeps. The filter is an expression over the names bound
// for the expression evaluator and the fields of the view's files ("PXE:EntityID >=
// Glo:Entity1"). Rows arrive in the files' record buffers. One view per list, on the
// window's thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Expression.h"
#include "platform/core/Result.h"

namespace classlib {

class ErrorClass;
class FileManager;

class ViewManager {
 public:
  ViewManager() = default;
  ~ViewManager();
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  void Init(FileManager& primary, ErrorClass* errors = nullptr);
  void Kill();

  // The joined file's key takes its values, in order, from the named fields of the files
  // before it ("RPU:TrType"). An outer join keeps a row whose joined row is missing (with
  // the joined buffer cleared); an inner join drops it. An unknown key or field is a
  // programming error.
  void AddJoin(FileManager& joined, std::string_view key, std::vector<std::string> linkingFields,
               bool inner = false);
  // The key ("RPU:PK" or "PK") that orders the rows.
  void SetOrder(std::string_view key);
  const std::string& Order() const { return order_; }
  // An empty text keeps every row; a text that does not compile says why and changes nothing.
  core::Result<bool> SetFilter(std::string_view expression);
  const std::string& Filter() const { return filterText_; }

  // Reading starts before the first row, or at the key values in the primary buffer.
  void Reset();
  void ResetFromBuffer();
  // 0 with a row in the buffers, 33 after the last, 90 when the server or the filter
  // failed (already shown to the user).
  int Next();
  int Previous();

  FileManager& Primary() const { return *primary_; }
  const std::vector<FileManager*>& Files() const { return files_; }

 private:
  struct Join {
    FileManager* file;
    std::string key;
    std::vector<std::string> linking;
    bool inner;
  };
  // Reads the joins of the row in the primary buffer and tests the filter: 0 keep,
  // -1 skip, 90 failed.
  int Complete();
  int Step(bool forward);
  void BindFields(FileManager& file);
  ErrorClass& Errors() const;

  FileManager* primary_ = nullptr;
  ErrorClass* errors_ = nullptr;
  std::vector<FileManager*> files_;
  std::vector<Join> joins_;
  std::string order_;
  std::string filterText_;
  std::optional<core::Expression> filter_;
  std::vector<std::string> boundHere_;
  bool filterFailed_ = false;
};

}  // namespace classlib
