// The file managers' errors shown through the error manager: a missing row, a duplicate
// key, and every failure on the server in the "File Error" box with the driver's message.

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileErrors.h"

namespace classlib {

namespace {

void ShowFileError(ErrorClass& errors, const FileError& error) {
  switch (error.code) {
    case kRecordNotFound:
      errors.ThrowFile(msg::kRecordNotFound, error.label);
      break;
    case kDuplicateKey:
      errors.ThrowFileMessage(msg::kDuplicateKey, error.label, error.message);
      break;
    default:
      errors.ThrowFileMessage(msg::kFileAccessError, error.label, error.message);
      break;
  }
}

struct ReporterInstallation {
  ReporterInstallation() { SetFileErrorReporter(&ShowFileError); }
} const kInstallation;

}  // namespace

}  // namespace classlib
