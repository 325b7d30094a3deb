#pragma once
// The error raised when a value does not fit where it is put: a number too large for its
// DECIMAL(p,s) field, a text too long for its STRING(n). Values are refused, never cut.

#include <stdexcept>

namespace core {

class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
