#include "platform/report/ReportNames.h"

#include <cctype>

#include "platform/core/Text.h"

namespace report {

bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsReportName(std::string_view name) {
  if (name.empty() || !IsNameStart(name[0])) return false;
  for (char c : name) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

bool IsEngineValueName(std::string_view name) {
  for (std::string_view known :
       {kTitleValue, kPageValue, kPagesValue, kPrintDateValue, kCountValue}) {
    if (core::EqualsIgnoreCase(known, name)) return true;
  }
  return false;
}

}  // namespace report
