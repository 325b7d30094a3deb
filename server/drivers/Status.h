#pragma once
// The outcome of a database operation: success, a duplicate key, or a failure on the
// server with the driver's message. Codes are the runtime's error numbers, so the file
// managers and the pass-through hand them on unchanged. A plain value type.

#include <string>
#include <utility>

namespace server {

class Status {
 public:
  static constexpr int kOk = 0;
  static constexpr int kDuplicateKey = 40;
  static constexpr int kServerError = 90;

  Status() = default;
  static Status Ok() { return Status(); }
  static Status Failure(std::string message) { return Status(kServerError, std::move(message)); }
  static Status DuplicateKey(std::string message) {
    return Status(kDuplicateKey, std::move(message));
  }

  bool IsOk() const { return code_ == kOk; }
  explicit operator bool() const { return IsOk(); }
  int Code() const { return code_; }
  bool IsDuplicateKey() const { return code_ == kDuplicateKey; }
  const std::string& Message() const { return message_; }

 private:
  Status(int code, std::string message) : code_(code), message_(std::move(message)) {}
  int code_ = kOk;
  std::string message_;
};

}  // namespace server
