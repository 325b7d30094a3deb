#pragma once
// What the report engine's tests share: a row source over rows held in memory that keeps
// every query it is asked, a temporary folder, the fixture definitions and the text of a
// PDF as pdftotext reads it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSource.h"

namespace report::test {

class MemoryRowSource : public RowSource {
 public:
  explicit MemoryRowSource(RowSet rows) : rows_(std::move(rows)) {}
  // A source whose every query fails with `error`, as a database would.
  static MemoryRowSource Failing(std::string error);

  core::Result<RowSet> Run(const BoundQuery& query) override;
  const std::vector<BoundQuery>& Queries() const { return queries_; }

 private:
  RowSet rows_;
  std::optional<std::string> error_;
  std::vector<BoundQuery> queries_;
};

// A new empty folder, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path FixtureFolder();
// A definition from inline JSON; the test fails when it does not load.
ReportDefinition Definition(const std::string& json, const std::string& fileName = "Test.json");
DataValue Text(const char* text);
DataValue Number(const char* decimal);
DataValue Day(int year, int month, int day);
bool HasPdfToText();
// The pages' text laid out as on the page, pages parted by form feeds.
std::string PdfText(const std::filesystem::path& pdf);
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace report::test
