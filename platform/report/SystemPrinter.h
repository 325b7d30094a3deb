#pragma once
// The system's printers through CUPS' own commands: `lpstat -d` names the default
// printer, `lp` prints a file. Both run without a shell, each argument passed as it is.
// The program names can be replaced (another path, or a stand-in in tests). Immutable;
// thread-safe.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace report {

class SystemPrinter {
 public:
  explicit SystemPrinter(std::string lpstatProgram = "lpstat", std::string lpProgram = "lp")
      : lpstat_(std::move(lpstatProgram)), lp_(std::move(lpProgram)) {}

  // The default printer, or none when none is set up or CUPS is not installed.
  std::optional<std::string> DefaultPrinter() const;
  // Sends the file to the printer under the job title; the answer is what lp says (its
  // request id), a failure what went wrong.
  core::Result<std::string> Print(const std::filesystem::path& file, std::string_view printer,
                                  std::string_view title) const;

 private:
  std::string lpstat_;
  std::string lp_;
};

}  // namespace report
