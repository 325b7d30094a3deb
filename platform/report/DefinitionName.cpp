#include "platform/report/DefinitionName.h"

#include <cctype>

#include "platform/core/Text.h"

namespace report {

core::Result<std::string> DefinitionName(std::string_view reportFile) {
  std::string_view name = core::Trim(reportFile);
  if (size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  constexpr std::string_view kExtension = ".rpt";
  if (name.size() > kExtension.size() &&
      core::EqualsIgnoreCase(name.substr(name.size() - kExtension.size()), kExtension)) {
    name.remove_suffix(kExtension.size());
  }
  name = core::Trim(name);
  auto refuse = [&](const std::string& why) {
    return core::Result<std::string>::Failure("report file '" +
                                              std::string(core::Trim(reportFile)) + "': " + why);
  };
  if (name.empty()) return refuse("names no report");
  if (name.front() == '.') return refuse("is not a report name");
  for (char c : name) {
    bool allowed =
        std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.';
    if (!allowed) return refuse("is not a report name (letters, digits, blanks, '_', '-', '.')");
  }
  return std::string(name);
}

}  // namespace report
