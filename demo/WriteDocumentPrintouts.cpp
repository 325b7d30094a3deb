// The printout forms the document lists batch-print from: each kind's five forms, under
// the report identifiers its list uses, print from the kind's report, and the document to
// print is the one the batch print holds in its work row (PXB:SiteID and PXB:Sys), which
// the forms' parameter rows hand to the report as expressions. And the forms a list's
// own print buttons print the highlighted document on, which name it by the header
// buffer's RPT:SiteID and RPT:Sys.

#include <array>
#include <span>
#include <string>
#include <utility>

#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

struct KindPrintouts {
  int firstReportID;  // the identifier of the list's first form; the other four follow
  const char* reportFile;
};

constexpr std::array<KindPrintouts, 5> kPrintouts{{
    {1010034, "AP_PurchaseInvoice.rpt"},
    {1010044, "AP_PurchaseReturn.rpt"},
    {1010039, "AP_Payment.rpt"},
    {1010049, "AP_DebitNote.rpt"},
    {1010054, "AP_CreditNote.rpt"},
}};
constexpr int kFormsPerList = 5;

server::Status AddParameter(const std::string& reportID, const char* name, const char* expression) {
  quarn::PX_PrintButtonParameter parameter;
  parameter.ReportID = reportID;
  parameter.ParameterName = name;
  parameter.Kind = "E";
  parameter.Value = expression;
  return AddRow("PX_PRINTBUTTONPARAMETER", parameter);
}

// The purchase invoice list's five forms, with the captions of its print buttons.
constexpr std::array<std::pair<const char*, const char*>, 5> kInvoiceForms{{
    {"1000001", "Print"},
    {"1000002", "Invoice"},
    {"1000003", "Receipt"},
    {"1000004", "Tax Form"},
    {"1000005", "Copy"},
}};

}  // namespace

server::Status WriteListPrintouts(std::string_view reportFile,
                                  std::span<const std::pair<const char*, const char*>> labels) {
  for (auto [id, label] : labels) {
    quarn::PX_PrintButtonReportFile report;
    report.ReportID = id;
    report.ReportFile = reportFile;
    report.Label = label;
    report.Permission = 1;
    if (server::Status s = AddRow("PX_PRINTBUTTONREPORTFILE", report); !s) return s;
    if (server::Status s = AddParameter(id, "SiteID", "RPT:SiteID"); !s) return s;
    if (server::Status s = AddParameter(id, "Sys", "RPT:Sys"); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteDocumentPrintouts() {
  if (server::Status s = WriteListPrintouts("AP_PurchaseInvoice.rpt", kInvoiceForms); !s) return s;
  for (const KindPrintouts& kind : kPrintouts) {
    for (int form = 0; form < kFormsPerList; ++form) {
      quarn::PX_PrintButtonReportFile report;
      report.ReportID = std::to_string(kind.firstReportID + form);
      report.ReportFile = kind.reportFile;
      report.Label = form == 0 ? std::string("Print") : "Print" + std::to_string(form + 1);
      report.Permission = 1;
      if (server::Status s = AddRow("PX_PRINTBUTTONREPORTFILE", report); !s) return s;
      if (server::Status s = AddParameter(report.ReportID.Str(), "SiteID", "PXB:SiteID"); !s)
        return s;
      if (server::Status s = AddParameter(report.ReportID.Str(), "Sys", "PXB:Sys"); !s) return s;
    }
  }
  return server::Status::Ok();
}

}  // namespace demo
