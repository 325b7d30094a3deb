#pragma once
// A message the line arithmetic has for the user (a refused value, a limit): its caption
// and its text, with '|' as the line break. The caller shows it. A plain value type.

#include <string>

namespace server::lines {

inline constexpr const char* kCaptionError = "Error";
inline constexpr const char* kCaptionWarning = "Warning";

struct LineMessage {
  std::string caption;
  std::string text;

  friend bool operator==(const LineMessage&, const LineMessage&) = default;
};

}  // namespace server::lines
