/*
 * Prints one opening document through the single Crystal report object that quarn::CRYSTALREPORT
 * hands out. The caller passes in the print switch, which picks the default report file, and the
 * supplier's form set may then put its own file in place of that one. Once the file opens, the
 * report is connected, given the document's number and key and the user, and handed to the
 * preview. The report is reset before and after, also when the file does not open.
 */
#include "torva/opening/OpeningPrint.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/core/Text.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/PX_CRPreviewPrint.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/UserPreferences.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/lookups/DocumentPrint.h"

namespace torva {
namespace {

// A configuration value that tells a missing row from a stored one.
constexpr std::string_view kNoRow = "\x01";

// The user's name or login when both settings are there and RPT_ShowUser is 1.
void ShowUser(quarn::CRYSTALRPT& report) {
  std::string show = quarn::GETCONFIG("RPT_ShowUser", "G", "G", kNoRow);
  std::string byName = quarn::GETCONFIG("RPT_ShowUserName", "G", "G", kNoRow);
  // Both rows must exist: RPT_ShowUser "1" without a RPT_ShowUserName row leaves User_ unset
  // instead of falling back to the login.
  if (show == kNoRow || byName == kNoRow || core::Clip(show) != "1") return;
  std::string user = core::Clip(byName) == "1"
                         ? accesslib::ds_CurrentName(quarn::AppNumQueue())
                         : std::string(core::Clip(quarn::GLO_CurrentLogin().View()));
  report.SetTextParameter("User_", user, "", 0);
}

}  // namespace

core::SHORT OpeningPrintSwitch(const OpeningPrintout& printout) {
  core::SHORT printSwitch = 0;
  quarn::UserPreferences({"AP", ".\\PP.INI"})
      .Load("AP Report Setting", printout.switchKey, printSwitch, "0");
  return printSwitch;
}

void PrintOpeningDocument(const OpeningPrintout& printout, core::SHORT printSwitch, bool reprint,
                          const quarn::RPTransHdr& document) {
  quarn::CRYSTALRPT& report = quarn::CRYSTALREPORT();
  report.Reset();
  // Any nonzero switch takes the second file: for an invoice, 0 gives AP_PurchaseInvoice.rpt, 1
  // and 2 both give AP_FPurchaseInvoice.rpt.
  std::string reportFile = printout.defaultReports[printSwitch == 0 ? 0 : 1];
  if (quarn::GLO_APUseFormSet() == 1 && !FormSetReportFile(document, printout.formNo, reportFile))
    runtime::Message(printout.missingForm, "Information", runtime::icon::kAsterisk);
  if (report.Open(reportFile)) {
    quarn::ConnectReport(report);
    // The parameter's name follows the print switch even when the form set supplied the file.
    report.SetTextParameter(printSwitch == 0 ? "No_" : "@No", core::Clip(document.TrNo.View()), "",
                            0);
    // Our report definitions read the document by its key.
    report.SetTextParameter("SiteID", core::Clip(document.SiteID.View()), "", 0);
    report.SetTextParameter("Sys", std::to_string(document.Sys), "", 0);
    ShowUser(report);
    if (reprint) {
      quarn::PX_CRPreviewPrint(report, 0, printout.title, "None", "0", 0, printout.permission);
    } else {
      quarn::PX_CRPreviewPrint(report, 0, printout.title, "AP", core::Clip(document.SiteID.View()),
                               document.Sys, printout.permission);
    }
  }
  report.Reset();
}

}  // namespace torva
