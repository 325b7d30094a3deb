#pragma once
// The error codes of the file and relation managers, numbered as the runtime numbers
// them, and the hook through which a manager hands an error to its error handler (the
// ErrorClass set with SetErrors). The hook is installed once by the error handler's side
// of the class library; thread-safe.

#include <functional>
#include <string>

namespace classlib {

class ErrorClass;

inline constexpr int kNoError = 0;
inline constexpr int kRecordNotAvailable = 33;  // the end of a Next or Previous run
inline constexpr int kRecordNotFound = 35;
inline constexpr int kDuplicateKey = 40;
inline constexpr int kFileSystemError = 90;  // a failure on the server, with the driver's message

struct FileError {
  int code = kNoError;
  std::string message;  // the driver's message, or the record layer's reason
  std::string label;    // the file: "RPTRTYPE"
};

// Called for the errors of Fetch, Insert, Update, Delete, Next and Previous (not of their
// Try forms) when the file has an error handler.
using FileErrorReporter = std::function<void(ErrorClass& errors, const FileError& error)>;
void SetFileErrorReporter(FileErrorReporter reporter);
void ReportFileError(ErrorClass& errors, const FileError& error);

}  // namespace classlib
