#pragma once
// The text of a PDF as pdftotext reads it, for tests that check what a report printed.
// pdftotext comes with poppler-utils (scripts/setup).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/report/RunProgram.h"

namespace testsupport {

inline bool HasPdfToText() {
  return report::RunProgram({"pdftotext", "-v"}).started;
}

// The pages' text laid out as on the page, pages parted by form feeds.
inline std::string PdfText(const std::filesystem::path& pdf) {
  report::ProgramResult result = report::RunProgram({"pdftotext", "-layout", pdf.string(), "-"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return result.output;
}

}  // namespace testsupport
