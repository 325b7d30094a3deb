#pragma once
// The data module's report object (class CRYSTALRPT; each thread's instance is
// CRYSTALREPORT()): one report definition opened from the report folder by the file name
// the database gives, logged on, its parameters set by name, then rendered over the
// database's rows and previewed or printed through the process's report output. Reset
// clears it all, the log-on included. Belongs to its thread; not copyable.
//
// The numbers the module passes to Connect, the parameter calls and PrintReport are the
// suite engine's options; this engine has one way of doing each, and the numbers it does
// not need are taken and left alone (see each call).

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"

namespace quarn {

class CRYSTALRPT {
 public:
  // What PX_CRPreviewPrint asked for. A front end's preview handler reads it from the
  // report object while it shows the pages: a permission of 0 only shows the report, any
  // other lets the user print it; a document print names the document's application
  // ("AP"), site and Sys, a list print "None".
  struct PrintRequest {
    std::string title;
    std::string module = "None";
    std::string site;
    core::LONG sys = 0;
    core::LONG permission = 1;
  };

  CRYSTALRPT() = default;
  ~CRYSTALRPT();
  CRYSTALRPT(const CRYSTALRPT&) = delete;
  CRYSTALRPT& operator=(const CRYSTALRPT&) = delete;

  // No report, no log-on, no request.
  void Reset();
  // True when the report folder holds the file's definition and it reads and checks.
  bool Open(std::string_view reportFile);
  bool IsOpen() const { return report_.has_value(); }
  const std::string& ReportFile() const { return reportFile_; }

  // The report's log-on. The report reads through the suite's own connection to its
  // database, which the suite opened with these values; they are kept, never shown or
  // written anywhere, only while the report is, and wiped by Reset. The four options are
  // the suite engine's; false when no report is open.
  bool Connect(std::string_view dataSource, std::string_view database, std::string_view user,
               std::string_view password, core::LONG option1, core::LONG option2,
               core::LONG option3, core::LONG option4);
  bool IsConnected() const { return connected_; }

  // The value of the report's parameter of that name. A subreport other than "" (the
  // report itself) is refused, as these reports have none; so is a name the report does
  // not know or a value that does not read as the parameter's type (the parameter keeps
  // its value). The trailing numbers are the suite engine's and are taken as given.
  bool SetTextParameter(std::string_view name, std::string_view value, std::string_view subreport,
                        core::LONG option);
  // The date as a day number; 0 is no date.
  bool SetDateParameter(std::string_view name, std::string_view subreport, core::LONG dayNumber,
                        core::LONG option1, core::LONG option2);

  // The opened report with its parameters, or null.
  const report::Report* Opened() const { return report_ ? &*report_ : nullptr; }
  const std::optional<PrintRequest>& Request() const { return request_; }

  // Renders the report and shows it under the request's title (headless: the PDF goes to
  // the output folder and is recorded). A report that did not open, is not logged on or
  // does not render shows why in a "Report Error" box, and false comes back.
  bool Preview(const PrintRequest& request);
  // The print operation: straight to the printer (the one the report output is set to,
  // else the system's default; none: the PDF stays in the output folder), `copies` times.
  // The print dialog, printer and collation numbers are the suite engine's and are taken
  // as given: the front end offers no print dialog here.
  bool PrintReport(core::LONG copies, core::LONG showPrintDialog, core::LONG printer,
                   core::LONG collate, core::LONG option);
  // The same under the request's title.
  bool Print(const PrintRequest& request, core::LONG copies = 1);

 private:
  // Shows why the report cannot be rendered; false when it can.
  bool RefusesToRender() const;
  std::optional<report::RenderedReport> Render() const;
  void WipeLogOn();

  std::optional<report::Report> report_;
  std::string reportFile_;
  std::string openError_;
  bool connected_ = false;
  std::string dataSource_, user_, password_;
  std::optional<PrintRequest> request_;
};

// This thread's report object.
CRYSTALRPT& CRYSTALREPORT();

}  // namespace quarn
