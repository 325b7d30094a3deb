#pragma once
// Where rendered reports go. Every PDF is written to the output folder under a new name
// and recorded, so that a test or the scripted UI driver finds it in Records().
// - Preview: headless, writing it is all; a desktop front end installs a preview handler
//   that is given the record (with the file) and shows the pages.
// - Print: straight to the printer set here, else the system's default printer
//   (`lpstat -d`), through `lp`; with no printer the PDF stays in the output folder.
// The output folder defaults to $XDG_CACHE_HOME/torva/reports, else ~/.cache/torva/reports,
// else torva-reports in the working folder. Thread-safe; the preview handler runs on the
// thread that asked for the preview, and a preview returns when the handler does.

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/report/OutputRecord.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/SystemPrinter.h"

namespace report {

class ReportOutput {
 public:
  using PreviewHandler = std::function<void(const OutputRecord& record)>;

  ReportOutput();
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

  // The one the process prints through; the front end and the host set it up.
  static ReportOutput& Shared();
  static std::filesystem::path DefaultFolder();

  void SetFolder(std::filesystem::path folder);
  std::filesystem::path Folder() const;
  // An empty handler goes back to headless.
  void SetPreviewHandler(PreviewHandler handler);
  // An empty name means the system's default printer.
  void SetPrinter(std::string printer);
  void SetSystemPrinter(SystemPrinter printer);

  // `title` is what the report is shown or printed under; empty takes the report's title.
  core::Result<OutputRecord> Preview(const RenderedReport& report, std::string_view title);
  // A printer that refuses the report is an error; the PDF is still in the folder and
  // recorded as saved.
  core::Result<OutputRecord> Print(const RenderedReport& report, std::string_view title);

  std::vector<OutputRecord> Records() const;
  std::optional<OutputRecord> LastRecord() const;
  void ClearRecords();

 private:
  core::Result<OutputRecord> Write(const RenderedReport& report, std::string_view title,
                                   OutputKind kind);
  void Record(const OutputRecord& record);

  mutable std::mutex mutex_;
  std::filesystem::path folder_;
  PreviewHandler previewHandler_;
  std::string printer_;
  SystemPrinter systemPrinter_;
  std::vector<OutputRecord> records_;
};

}  // namespace report
