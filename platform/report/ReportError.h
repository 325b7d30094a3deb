#pragma once
// A fault in a report definition or in the data it was given, raised deep inside the
// engine's checks and turned into a failure result by the engine's public calls; it never
// leaves the engine. The text names the file and the element.

#include <stdexcept>

namespace report {

class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace report
