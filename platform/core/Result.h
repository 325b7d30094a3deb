#pragma once
// A value or the reason there is none. Used where a caller must test a failure, such as
// a text that does not parse under its picture. A plain value type.

#include <optional>
#include <string>
#include <utility>

namespace core {

template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  static Result Failure(std::string error) {
    Result r;
    r.error_ = std::move(error);
    return r;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  const std::string& Error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace core
