#pragma once
// The names of a report: what a parameter may be called, and the values the engine prints
// itself in band texts ({Title}, {Page}, {Pages}, {PrintDate}, {Count}). Stateless.

#include <string_view>

namespace report {

inline constexpr std::string_view kTitleValue = "Title";
inline constexpr std::string_view kPageValue = "Page";
inline constexpr std::string_view kPagesValue = "Pages";
inline constexpr std::string_view kPrintDateValue = "PrintDate";
// The rows of the group in a group's band, of the whole report elsewhere.
inline constexpr std::string_view kCountValue = "Count";

// Letters, digits and '_', not starting with a digit: what {Name} and :Name can name.
bool IsReportName(std::string_view name);
bool IsNameStart(char c);
bool IsNameChar(char c);
// One of the engine's own values, compared without case.
bool IsEngineValueName(std::string_view name);

}  // namespace report
