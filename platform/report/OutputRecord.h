#pragma once
// What became of one printed report: the PDF written to the output folder, and whether it
// was shown as a preview, sent to a printer, or kept in the folder for want of a printer.
// A plain value type.

#include <filesystem>
#include <string>

namespace report {

enum class OutputKind {
  Preview,  // shown (or, headless, written for whoever looks)
  Printed,  // sent to `printer`
  Saved,    // printing was asked, but no printer is set up or it refused
};

struct OutputRecord {
  std::string report;  // the definition's name
  std::string title;   // the title the caller printed it under
  std::filesystem::path file;
  OutputKind kind = OutputKind::Preview;
  std::string printer;
  int pages = 0;
};

}  // namespace report
