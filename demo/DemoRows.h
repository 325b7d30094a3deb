#pragma once
// Adding one row of a data-module file as the demo's writers do: the record is copied
// into this thread's buffer of the file, inserted by its file manager, and copied back,
// so that a number the record layer gives (a document's Sys, a line's LineNo) is in the
// caller's record afterwards. Uses this thread's buffers and connection.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/classlib/FileManager.h"
#include "platform/records/LayoutOf.h"
#include "server/drivers/Status.h"

namespace demo {

template <typename T>
server::Status InsertRow(std::string_view label, T& row) {
  classlib::FileManager& file = classlib::FileManager::ForFile(label);
  if (file.File().layout != &records::LayoutOf<T>()) {
    throw std::logic_error("the file " + std::string(label) + " has another record layout");
  }
  T& buffer = *static_cast<T*>(file.Buffer());
  buffer = row;
  if (file.TryInsert() != classlib::kNoError) {
    return server::Status::Failure(std::string(label) + ": " + file.ErrorMessage());
  }
  row = buffer;
  return server::Status::Ok();
}

// The same for a row whose given numbers the caller does not need.
template <typename T>
server::Status AddRow(std::string_view label, T row) {
  return InsertRow(label, row);
}

// Whether the file has the row whose key fields `find` puts into the buffer.
template <typename T, typename Find>
bool RowExists(std::string_view label, std::string_view key, Find find) {
  classlib::FileManager& file = classlib::FileManager::ForFile(label);
  find(*static_cast<T*>(file.Buffer()));
  return file.TryFetch(key) == classlib::kNoError;
}

// Changes the row whose key fields `find` puts into the buffer, read by that key of the
// file, as `change` says, and writes it back through the file manager.
template <typename T, typename Find, typename Change>
server::Status ChangeRow(std::string_view label, std::string_view key, Find find, Change change) {
  classlib::FileManager& file = classlib::FileManager::ForFile(label);
  if (file.File().layout != &records::LayoutOf<T>()) {
    throw std::logic_error("the file " + std::string(label) + " has another record layout");
  }
  T& buffer = *static_cast<T*>(file.Buffer());
  find(buffer);
  if (file.TryFetch(key) != classlib::kNoError ||
      (change(buffer), file.TryUpdate() != classlib::kNoError)) {
    return server::Status::Failure(std::string(label) + ": " + file.ErrorMessage());
  }
  return server::Status::Ok();
}

}  // namespace demo
