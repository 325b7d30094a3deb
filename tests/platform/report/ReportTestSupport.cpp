#include "ReportTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/PdfText.h"
#include "tests/support/SourceFolder.h"

namespace report::test {

MemoryRowSource MemoryRowSource::Failing(std::string error) {
  MemoryRowSource source{RowSet{}};
  source.error_ = std::move(error);
  return source;
}

core::Result<RowSet> MemoryRowSource::Run(const BoundQuery& query) {
  queries_.push_back(query);
  if (error_) return core::Result<RowSet>::Failure(*error_);
  return rows_;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "torva-report-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path FixtureFolder() {
  return testsupport::SourceFolder() / "tests" / "platform" / "report" / "fixtures";
}

ReportDefinition Definition(const std::string& json, const std::string& fileName) {
  auto definition = ReportDefinition::Parse(json, fileName);
  EXPECT_TRUE(definition.Ok()) << definition.Error();
  if (!definition) throw std::runtime_error(definition.Error());
  return std::move(definition).Value();
}

DataValue Text(const char* text) {
  return DataValue::Text(text);
}
DataValue Number(const char* decimal) {
  return DataValue::Number(*core::Decimal::Parse(decimal));
}
DataValue Day(int year, int month, int day) {
  return DataValue::Date(*core::Date::FromYmd(year, month, day));
}

bool HasPdfToText() {
  return testsupport::HasPdfToText();
}

std::string PdfText(const std::filesystem::path& pdf) {
  return testsupport::PdfText(pdf);
}

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
  std::vector<std::string> pages;
  std::stringstream text(PdfText(pdf));
  std::string page;
  while (std::getline(text, page, '\f')) pages.push_back(page);
  // pdftotext ends the last page with a form feed too.
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
    pages.pop_back();
  return pages;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << file;
}

}  // namespace report::test
