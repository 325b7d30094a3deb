#pragma once
// A report rendered to PDF, in memory, before it goes to a preview, a printer or the
// output folder. A plain value type.

#include <string>

namespace report {

struct RenderedReport {
  std::string name;   // the definition's name, "AP_PurchaseInvoice"
  std::string title;  // the definition's title
  std::string pdf;    // the document's bytes
  int pages = 0;
};

}  // namespace report
