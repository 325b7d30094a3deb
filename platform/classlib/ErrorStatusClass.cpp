/*
 * Gives each thread its own status object, made on first use, and replaces the last error as a
 * whole while leaving the procedure name alone.
 */
#include "platform/classlib/ErrorStatusClass.h"

namespace classlib {

ErrorStatusClass& ErrorStatusClass::ForThisThread() {
  thread_local ErrorStatusClass status;
  return status;
}

void ErrorStatusClass::SetError(int id, std::string file, std::string message, std::string shown) {
  errorId_ = id;
  file_ = std::move(file);
  message_ = std::move(message);
  shown_ = std::move(shown);
}

void ErrorStatusClass::Clear() {
  SetError(0, "", "", "");
}

}  // namespace classlib
