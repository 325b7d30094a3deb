#pragma once
// The error manager: known errors by number, each with its caption, text, icon and level,
// shown to the user when thrown ("File Error" with the driver's message). A Fatal error
// shows the runtime's stop prompt. One manager serves every thread: the procedure name and
// the last error live in the calling thread's ErrorStatusClass. Thread-safe.

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/classlib/ErrorStatusClass.h"
#include "platform/classlib/Level.h"

namespace classlib {

// The errors the class library and the data layer throw.
namespace msg {
inline constexpr int kFileAccessError = 1;  // a statement failed: the driver's message
inline constexpr int kOpenFailed = 2;       // a file or view could not be opened
inline constexpr int kAddFailed = 3;
inline constexpr int kPutFailed = 4;
inline constexpr int kDeleteFailed = 5;
inline constexpr int kDuplicateKey = 6;
inline constexpr int kRecordNotFound = 7;
inline constexpr int kRecordChanged = 8;  // another user changed the row meanwhile
inline constexpr int kConfirmDelete = 9;
inline constexpr int kFieldNotInRange = 10;
inline constexpr int kFilterError = 11;  // a list's filter cannot be evaluated
inline constexpr int kConfirmCancel = 12;  // leaving a form whose row was altered
}  // namespace msg

class ErrorClass {
 public:
  // %File, %Message, %Procedure and %ErrorId in a text take the thrown error's values.
  struct Definition {
    std::string caption;
    std::string text;
    std::string icon;
    int level = level::kNotify;
  };

  ErrorClass();

  // The manager the class library uses where a window or file was given none.
  static ErrorClass& Standard();

  // The status of the thread that starts the manager; every other thread keeps its own.
  void Init(ErrorStatusClass& status);
  void Kill();

  void SetProcedureName(std::string_view name);
  std::string GetProcedureName() const;
  ErrorStatusClass& Status() const { return ErrorStatusClass::ForThisThread(); }

  // Adds or replaces a definition.
  void AddError(int id, Definition definition);
  void SetFatality(int id, int level);
  Definition Find(int id) const;

  // Shows the error and returns its level; a Fatal error shows the stop prompt.
  int Throw(int id);
  int ThrowFile(int id, std::string_view file);
  int ThrowMessage(int id, std::string_view message);
  int ThrowFileMessage(int id, std::string_view file, std::string_view message);
  // A question defined as an error (Confirm Delete): the button the user chose.
  int Ask(int id, int buttons, int defaultButton);

  // The text of an error with its placeholders filled.
  std::string Text(int id, std::string_view file, std::string_view message) const;

 private:
  int Show(int id, std::string_view file, std::string_view message);

  mutable std::mutex mutex_;
  std::map<int, Definition> definitions_;
};

}  // namespace classlib
