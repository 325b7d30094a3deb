/*
 * Keeps one reporter for all threads behind a mutex; a report copies it and calls the copy after
 * unlocking, so a slow reporter holds up no other thread.
 */
#include "platform/classlib/FileErrors.h"

#include <mutex>

namespace classlib {
namespace {

std::mutex reporterMutex;
FileErrorReporter& TheReporter() {
  static FileErrorReporter reporter;
  return reporter;
}

}  // namespace

void SetFileErrorReporter(FileErrorReporter reporter) {
  std::lock_guard lock(reporterMutex);
  TheReporter() = std::move(reporter);
}

void ReportFileError(ErrorClass& errors, const FileError& error) {
  FileErrorReporter reporter;
  {
    std::lock_guard lock(reporterMutex);
    reporter = TheReporter();
  }
  if (reporter) reporter(errors, error);
}

}  // namespace classlib
