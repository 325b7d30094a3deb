#include "platform/report/ReportOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

namespace report {

namespace {

// A file name stem that is safe whatever the report is called.
std::string SafeFileStem(std::string_view name) {
  std::string stem;
  for (char c : name) {
    stem += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  }
  return stem.empty() ? "report" : stem;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Writes the bytes to a file of that name that did not exist before; false when the name
// is taken, an error for any other failure.
core::Result<bool> WriteNewFile(const std::filesystem::path& file, const std::string& bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    return core::Result<bool>::Failure(std::strerror(errno));
  }
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = std::strerror(errno);
      ::close(fd);
      std::filesystem::remove(file);
      return core::Result<bool>::Failure(why);
    }
    written += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) return core::Result<bool>::Failure(std::strerror(errno));
  return true;
}

}  // namespace

ReportOutput::ReportOutput() : folder_(DefaultFolder()) {}

ReportOutput& ReportOutput::Shared() {
  static ReportOutput output;
  return output;
}

std::filesystem::path ReportOutput::DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && cache[0] == '/')
    return std::filesystem::path(cache) / "torva" / "reports";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".cache" / "torva" / "reports";
  }
  std::error_code error;
  return std::filesystem::current_path(error) / "torva-reports";
}

void ReportOutput::SetFolder(std::filesystem::path folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

std::filesystem::path ReportOutput::Folder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

void ReportOutput::SetPreviewHandler(PreviewHandler handler) {
  std::lock_guard lock(mutex_);
  previewHandler_ = std::move(handler);
}

void ReportOutput::SetPrinter(std::string printer) {
  std::lock_guard lock(mutex_);
  printer_ = std::move(printer);
}

void ReportOutput::SetSystemPrinter(SystemPrinter printer) {
  std::lock_guard lock(mutex_);
  systemPrinter_ = std::move(printer);
}

core::Result<OutputRecord> ReportOutput::Write(const RenderedReport& report, std::string_view title,
                                               OutputKind kind) {
  std::filesystem::path folder = Folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return core::Result<OutputRecord>::Failure("the output folder " + folder.string() +
                                               " cannot be made: " + error.message());
  }
  std::string stem = SafeFileStem(report.name) + "-" + Timestamp();
  for (int n = 1;; ++n) {
    std::filesystem::path file = folder / (stem + "-" + std::to_string(n) + ".pdf");
    auto written = WriteNewFile(file, report.pdf);
    if (!written) {
      return core::Result<OutputRecord>::Failure("the report could not be written to " +
                                                 file.string() + ": " + written.Error());
    }
    if (*written) {
      OutputRecord record;
      record.report = report.name;
      record.title = title.empty() ? report.title : std::string(title);
      record.file = file;
      record.kind = kind;
      record.pages = report.pages;
      return record;
    }
  }
}

void ReportOutput::Record(const OutputRecord& record) {
  std::lock_guard lock(mutex_);
  records_.push_back(record);
}

core::Result<OutputRecord> ReportOutput::Preview(const RenderedReport& report,
                                                 std::string_view title) {
  auto record = Write(report, title, OutputKind::Preview);
  if (!record) return record;
  Record(*record);
  PreviewHandler handler;
  {
    std::lock_guard lock(mutex_);
    handler = previewHandler_;
  }
  // Outside the lock: a preview stays open while the user reads it.
  if (handler) handler(*record);
  return record;
}

core::Result<OutputRecord> ReportOutput::Print(const RenderedReport& report,
                                               std::string_view title) {
  auto written = Write(report, title, OutputKind::Saved);
  if (!written) return written;
  OutputRecord record = *written;
  std::string printer;
  SystemPrinter system;
  {
    std::lock_guard lock(mutex_);
    printer = printer_;
    system = systemPrinter_;
  }
  if (printer.empty()) printer = system.DefaultPrinter().value_or("");
  if (printer.empty()) {
    Record(record);
    return record;
  }
  auto sent = system.Print(record.file, printer, record.title);
  if (!sent) {
    Record(record);
    return core::Result<OutputRecord>::Failure(sent.Error() + "; the report is kept in " +
                                               record.file.string());
  }
  record.kind = OutputKind::Printed;
  record.printer = printer;
  Record(record);
  return record;
}

std::vector<OutputRecord> ReportOutput::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::optional<OutputRecord> ReportOutput::LastRecord() const {
  std::lock_guard lock(mutex_);
  if (records_.empty()) return std::nullopt;
  return records_.back();
}

void ReportOutput::ClearRecords() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace report
