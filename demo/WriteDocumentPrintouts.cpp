// The printout forms the document lists batch-print from: each kind's five forms, under
// the report identifiers its list uses, print from the kind's report, and the document to
// print is the one the batch print holds in its work row (PXB:SiteID and PXB:Sys), which
// the forms' parameter rows hand to the report as expressions.

#include <array>
#include <string>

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

}  // namespace

server::Status WriteDocumentPrintouts() {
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
