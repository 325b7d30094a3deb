#include "platform/report/ReportLibrary.h"

#include <system_error>

#include "platform/core/Text.h"
#include "platform/report/DefinitionName.h"

namespace report {

core::Result<std::filesystem::path> ReportLibrary::Find(std::string_view reportFile) const {
  using Found = core::Result<std::filesystem::path>;
  auto name = DefinitionName(reportFile);
  if (!name) return Found::Failure(name.Error());
  std::string fileName = *name + ".json";
  std::filesystem::path exact = folder_ / fileName;
  std::error_code error;
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  std::filesystem::directory_iterator entry(folder_, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) &&
        core::EqualsIgnoreCase(entry->path().filename().string(), fileName)) {
      return entry->path();
    }
  }
  return Found::Failure("report '" + *name + "': no definition " + fileName + " in " +
                        folder_.string());
}

core::Result<ReportDefinition> ReportLibrary::Load(std::string_view reportFile) const {
  auto file = Find(reportFile);
  if (!file) return core::Result<ReportDefinition>::Failure(file.Error());
  return ReportDefinition::Load(*file);
}

core::Result<Report> ReportLibrary::Open(std::string_view reportFile) const {
  auto definition = Load(reportFile);
  if (!definition) return core::Result<Report>::Failure(definition.Error());
  return Report(std::move(definition).Value());
}

}  // namespace report
