#include "torva/lookups/DocumentPrint.h"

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

// The supplier's printout form replaces the default report; without one the user may be
// told.
void UseFormSet(const quarn::RPTransHdr& document, const DocumentForm& printout,
                std::string& reportFile) {
  if (FormSetReportFile(document, printout.formNo, reportFile)) return;
  if (printout.warnsMissingForm) {
    runtime::Message("Specified Printout Form not found, using default form", "Information",
                     runtime::icon::kAsterisk);
  }
}

}  // namespace

bool FormSetReportFile(const quarn::RPTransHdr& document, core::LONG formNo,
                       std::string& reportFile) {
  quarn::APSupplier& supplier = quarn::APS4();
  records::ClearRecord(supplier);
  supplier.SuppID = document.SuppID;
  ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1");
  quarn::PXForm& form = quarn::PXF2();
  records::ClearRecord(form);
  form.FormSetID = supplier.FormSetID;
  form.EntityID = document.EntityID;
  form.TrType = document.TrType;
  form.FormNo = formNo;
  if (ReadByKey(classlib::FileManager::ForFile("PXFORM"), "PXF2:KEY1") != classlib::kNoError)
    return false;
  reportFile = core::Clip(form.ReportFile.View());
  return true;
}

DocumentPrintLabels DocumentPrintLabels::Read(const DocumentPrintouts& printouts) {
  DocumentPrintLabels labels;
  labels.print = LabelOf(printouts.forms[1].reportID);
  labels.reprint = LabelOf(printouts.reprintLabelID);
  for (size_t form = 0; form < 4; ++form)
    labels.forms[form] = LabelOf(printouts.forms[form + 2].reportID);
  return labels;
}

void PrintDocument(const DocumentPrintouts& printouts, int which,
                   const quarn::RPTransHdr& document) {
  const DocumentForm& form = printouts.forms.at(static_cast<size_t>(which));
  std::string reportFile = ReportFileOf(form.reportID);
  quarn::CRYSTALRPT& report = quarn::CRYSTALREPORT();
  report.Reset();
  if (!form.ofDocument || quarn::GLO_APUseFormSet() == 1) UseFormSet(document, form, reportFile);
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
                               .Text(core::Clip(document.TrNo.View()))
                               .Text("AP")
                               .Number(static_cast<long long>(form.permission))
                               .Str())
            .ToInteger());
  }
  if (form.ofDocument) {
    quarn::PX_CRPreviewPrint(report, 0, form.title, "AP", core::Clip(document.SiteID.View()),
                             document.Sys, permission);
  } else {
    quarn::PX_CRPreviewPrint(report, 0, form.title, "None", "0", 0, permission);
  }
  report.Reset();
}

void BatchPrintDocuments(const DocumentPrintouts& printouts, int which,
                         const quarn::RPTransHdr& document) {
  const DocumentForm& form = printouts.forms.at(static_cast<size_t>(which));
  std::string reportFile = ReportFileOf(form.batchReportID);
  // A share's name keeps its two leading backslashes through the batch print's own escape.
  if (reportFile.starts_with("\\\\")) reportFile = "\\" + reportFile;
  APBATCHPRINT(printouts.kind, form.formNo, reportFile, core::Clip(document.TrNo.View()),
               document.TrDate, form.batchReportID);
}

}  // namespace torva
