#include "platform/report/SystemPrinter.h"

#include "platform/report/RunProgram.h"

namespace report {

namespace {

// What a command said, without the line breaks around it.
std::string Said(std::string_view output) {
  size_t first = output.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  size_t last = output.find_last_not_of(" \t\r\n");
  return std::string(output.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::string> SystemPrinter::DefaultPrinter() const {
  ProgramResult result = RunProgram({lpstat_, "-d"});
  if (!result.started || result.exitCode != 0) return std::nullopt;
  // "system default destination: Office" or "no system default destination".
  constexpr std::string_view kMarker = "system default destination:";
  size_t at = result.output.find(kMarker);
  if (at == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(result.output).substr(at + kMarker.size());
  rest = rest.substr(0, rest.find('\n'));
  std::string printer = Said(rest);
  if (printer.empty()) return std::nullopt;
  return printer;
}

core::Result<std::string> SystemPrinter::Print(const std::filesystem::path& file,
                                               std::string_view printer,
                                               std::string_view title) const {
  ProgramResult result =
      RunProgram({lp_, "-d", std::string(printer), "-t", std::string(title), file.string()});
  if (!result.started) {
    return core::Result<std::string>::Failure("'" + lp_ + "' could not be run");
  }
  std::string said = Said(result.output);
  if (result.exitCode != 0) {
    return core::Result<std::string>::Failure(
        "printer '" + std::string(printer) +
        "' refused the report: " + (said.empty() ? "no reason given" : said));
  }
  return said;
}

}  // namespace report
