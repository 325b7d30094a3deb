#pragma once
// Opens and closes a file of the data module for a window, together with what relates to
// it, and writes its rows through the file manager. The data module's files carry no
// relation rules of their own: related rows are the database's affair (its routines and
// keys), so a delete removes the one row. One manager per file and thread (ForFile).

#include <string_view>

#include "platform/classlib/FileManager.h"

namespace classlib {

class RelationManager {
 public:
  // This thread's relation manager of the file with that label; an unknown label is a
  // programming error (std::invalid_argument).
  static RelationManager& ForFile(std::string_view label);

  explicit RelationManager(FileManager& file) : file_(file) {}
  RelationManager(const RelationManager&) = delete;
  RelationManager& operator=(const RelationManager&) = delete;

  // The file manager of the file itself.
  FileManager& Me() const { return file_; }

  // Counted: the file stays open until the last Close. 0 or 90.
  int Open() { return file_.Open(); }
  int Close() { return file_.Close(); }
  bool IsOpen() const { return file_.IsOpen(); }

  // The buffer's row written through the file manager, errors reported to its handler.
  int Insert() { return file_.Insert(); }
  int Update() { return file_.Update(); }
  int Delete() { return file_.Delete(); }

 private:
  FileManager& file_;
};

}  // namespace classlib
