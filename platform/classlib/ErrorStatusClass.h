#pragma once
// The error state of one thread: the procedure that is running (the name error reports
// give), and the last error thrown with its file and message. Each thread has its own
// (ForThisThread); the shared error manager reads and writes the calling thread's.

#include <string>
#include <string_view>

namespace classlib {

class ErrorStatusClass {
 public:
  static ErrorStatusClass& ForThisThread();

  const std::string& ProcedureName() const { return procedureName_; }
  void SetProcedureName(std::string_view name) { procedureName_ = std::string(name); }

  // The last error thrown on this thread.
  int ErrorId() const { return errorId_; }
  const std::string& File() const { return file_; }
  const std::string& MessageText() const { return message_; }
  const std::string& ShownText() const { return shown_; }
  void SetError(int id, std::string file, std::string message, std::string shown);
  void Clear();

 private:
  std::string procedureName_;
  int errorId_ = 0;
  std::string file_, message_, shown_;
};

}  // namespace classlib
