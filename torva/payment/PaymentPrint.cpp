#include "torva/payment/PaymentPrint.h"

#include <array>

#include "platform/classlib/FileManager.h"
#include "platform/core/FixedString.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/PX_CRPreviewPrint.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/BoundNames.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/PrintButton.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"

namespace torva {
namespace {

constexpr size_t kLabelWidth = 12;

// One of the list's printout forms.
struct PaymentForm {
  const char* reportID;
  core::LONG formNo;
  const char* title;
  bool ofDocument;  // names the payment to the report class ('AP', site, Sys)
  int permission;   // the print-permission query's last argument; 0: none is asked
  const char* batchReportID;
};

constexpr std::array<PaymentForm, 6> kForms{{
    {"1000006", 51, "AP Payment", true, 0, "1010039"},  // Preview
    {"1000006", 51, "AP Payment", true, 2, "1010039"},
    {"1000007", 52, "AP Payment 2", false, 3, "1010040"},
    {"1000008", 53, "AP Payment 3", false, 3, "1010041"},
    {"1000009", 54, "AP Payment 4", false, 3, "1010042"},
    {"1000010", 55, "AP Payment", false, 3, "1010043"},
}};

std::string Padded(std::string_view reportID) {
  core::STRING<kReportIDWidth> identifier(reportID);
  return std::string(identifier.Padded());
}

std::string ReportFileOf(std::string_view reportID) {
  return quarn::QueryText("Select DBA.PX_CallReportID(" + core::SqlString(Padded(reportID)) + ")");
}

std::string LabelOf(std::string_view reportID) {
  std::string label =
      quarn::QueryText("Select DBA.PX_LabelReportID(" + core::SqlString(Padded(reportID)) + ")");
  return label.substr(0, kLabelWidth);
}

// The supplier's printout form replaces the default report; without one the user is told.
void UseFormSet(const quarn::RPTransHdr& payment, core::LONG formNo, std::string& reportFile) {
  quarn::APSupplier& supplier = quarn::APS4();
  records::ClearRecord(supplier);
  supplier.SuppID = payment.SuppID;
  ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1");
  quarn::PXForm& form = quarn::PXF2();
  records::ClearRecord(form);
  form.FormSetID = supplier.FormSetID;
  form.EntityID = payment.EntityID;
  form.TrType = payment.TrType;
  form.FormNo = formNo;
  if (ReadByKey(classlib::FileManager::ForFile("PXFORM"), "PXF2:KEY1") == classlib::kNoError) {
    reportFile = core::Clip(form.ReportFile.View());
    return;
  }
  runtime::Message("Specified Printout Form not found, using default form", "Information",
                   runtime::icon::kAsterisk);
}

}  // namespace

PaymentPrintLabels PaymentPrintLabels::Read() {
  PaymentPrintLabels labels;
  labels.print = LabelOf("1000006");
  labels.reprint = LabelOf("1000006R");
  for (size_t form = 0; form < 4; ++form) labels.forms[form] = LabelOf(kForms[form + 2].reportID);
  return labels;
}

void PrintPayment(int which, const quarn::RPTransHdr& payment) {
  const PaymentForm& form = kForms.at(static_cast<size_t>(which));
  std::string reportFile = ReportFileOf(form.reportID);
  if (!form.ofDocument || quarn::GLO_APUseFormSet() == 1)
    UseFormSet(payment, form.formNo, reportFile);
  quarn::CRYSTALRPT& report = quarn::CRYSTALREPORT();
  report.Reset();
  if (!report.Open(reportFile)) {
    report.Reset();
    return;
  }
  quarn::ConnectReport(report);
  quarn::SetPrintButtonParameters(report, Padded(form.reportID), runtime::BoundNames());
  core::LONG permission = 0;
  if (form.permission != 0) {
    permission = static_cast<core::LONG>(
        quarn::QueryNumber(quarn::SqlCall("Select DBA.PX_PermissionReportID")
                               .Text(Padded(form.reportID))
                               .Text(core::Clip(payment.TrNo.View()))
                               .Text("AP")
                               .Number(static_cast<long long>(form.permission))
                               .Str())
            .ToInteger());
  }
  if (form.ofDocument) {
    quarn::PX_CRPreviewPrint(report, 0, form.title, "AP", core::Clip(payment.SiteID.View()),
                             payment.Sys, permission);
  } else {
    quarn::PX_CRPreviewPrint(report, 0, form.title, "None", "0", 0, permission);
  }
  report.Reset();
}

void BatchPrintPayments(int which, const quarn::RPTransHdr& payment) {
  const PaymentForm& form = kForms.at(static_cast<size_t>(which));
  std::string reportFile = ReportFileOf(form.batchReportID);
  // A share's name keeps its two leading backslashes through the batch print's own escape.
  if (reportFile.starts_with("\\\\")) reportFile = "\\" + reportFile;
  APBATCHPRINT(12, form.formNo, reportFile, core::Clip(payment.TrNo.View()), payment.TrDate,
               form.batchReportID);
}

}  // namespace torva
