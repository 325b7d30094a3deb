#pragma once
// The folder of report definitions, found by the report file names the database gives
// ("AP_PurchaseInvoice.rpt" is AP_PurchaseInvoice.json in the folder; the case of the
// name does not matter, as it did not where the names come from). Immutable; safe to
// share between threads.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDefinition.h"

namespace report {

class ReportLibrary {
 public:
  explicit ReportLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }
  // The definition file of a report file name; an error when the name is no report name
  // or the folder holds no such definition.
  core::Result<std::filesystem::path> Find(std::string_view reportFile) const;
  // Found, read and checked.
  core::Result<ReportDefinition> Load(std::string_view reportFile) const;
  // Loaded and ready to take parameters.
  core::Result<Report> Open(std::string_view reportFile) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace report
