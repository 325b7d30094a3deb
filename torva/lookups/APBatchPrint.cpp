// APBATCHPRINT: prints the AP documents of one kind whose numbers and dates lie in the
// ranges the user gives, within the current period, on one of the document list's
// printout forms, and marks each document it printed. The database chooses the documents
// and the report file of each (RP_BatchPrint, into the session's rows of PXBatchPrint);
// each is printed with the parameters of the form's report identifier, whose expressions
// read the row in the PXBatchPrint buffer (PXB:SiteID, PXB:Sys, PXB:TRNo). A document is
// marked printed, by its key, only once its report has opened and printed; one without a
// report file or whose report does not open is named to the user, and the batch goes on.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/BoundNames.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/PrintButton.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kWorkTable = "PXBatchPrint";
constexpr const char* kNoPrintoutForm = "-";
constexpr const char* kDatePicture = "@d6-";
constexpr const char* kFromNumber = "?LOC:FromTRNo";
constexpr const char* kToNumber = "?LOC:ToTRNo";
constexpr const char* kFromDate = "?LOC:FromTRDate";
constexpr const char* kToDate = "?LOC:ToTRDate";
constexpr int kFormsPerList = 5;

const DialogProfile kProfile{
    .procedure = "APBatchPrint",
    .resource = "torva$torva152",
    .files = {"DUMMYTOTALS", "PXBATCHPRINT", "PXPERIOD", "PX_PRINTBUTTONPARAMETER"},
    .firstField = kFromNumber,
};

// What the document list hands over.
struct BatchPrintRequest {
  core::LONG kind;
  core::LONG formCode;
  std::string reportFile;
  std::string fromNumber;
  core::Date date;
  std::string reportID;
};

// The kind's name as the caption shows it; another kind has none.
std::string_view KindName(core::LONG kind) {
  switch (kind) {
    case 1:
      return "Purchase Invoice";
    case 2:
      return "Purchase Return Invoice";
    case 11:
      return "Credit Note";
    case 12:
      return "Payment";
    case 32:
      return "Debit Note";
    default:
      return "";
  }
}

// The form's place among the list's five printout forms: 1 to 5.
int FormPosition(core::LONG formCode) {
  int remainder = static_cast<int>(formCode % kFormsPerList);
  if (remainder < 0) remainder += kFormsPerList;
  return remainder == 0 ? kFormsPerList : remainder;
}

class BatchPrintDialog : public DialogWindow {
 public:
  BatchPrintDialog(const DialogProfile& profile, runtime::Window& window, BatchPrintRequest request)
      : DialogWindow(profile, window), request_(std::move(request)) {
    window.Bind("LOC:FromTRNo", fromNumber_);
    window.Bind("LOC:ToTRNo", toNumber_);
    window.Bind("LOC:FromTRDate", fromDate_);
    window.Bind("LOC:ToTRDate", toDate_);
    // The parameter rows' expressions name the document being printed.
    quarn::PXBatchPrint& row = quarn::PXB();
    BindName("PXB:SessionID", &row.SessionID);
    BindName("PXB:TRNo", &row.TRNo);
    BindName("PXB:SiteID", &row.SiteID);
    BindName("PXB:Sys", &row.Sys);
  }

  int TakeAccepted() override {
    int field = Window().Field();
    int result = DialogWindow::TakeAccepted();
    if (result != kBenign || Window().AcceptAll()) return result;
    if (field == Window().Equate(kFromDate)) return KeepInPeriod(fromDate_, kFromDate);
    if (field == Window().Equate(kToDate)) return KeepInPeriod(toDate_, kToDate);
    return result;
  }

  int Kill() override {
    int result = DialogWindow::Kill();
    quarn::CRYSTALREPORT().Reset();
    return result;
  }

 protected:
  int OpenedDialog() override {
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1");
    core::Date date = request_.date;
    if (date < period.StartDate) date = period.StartDate;
    if (date > period.EndDate) date = period.EndDate;
    fromDate_ = date;
    toDate_ = date;
    fromNumber_.AssignCut(request_.fromNumber);
    toNumber_ = "Z";
    Window().SetCaption("AP Batch Print" + std::to_string(FormPosition(request_.formCode)) + " " +
                        std::string(KindName(request_.kind)));
    Window().Display();
    return kBenign;
  }

  int CheckValues() override {
    if (fromNumber_.IsBlank()) return Refuse(kFromNumber);
    if (toNumber_.IsBlank()) return Refuse(kToNumber);
    if (toNumber_ < fromNumber_) {
      return Refuse(kToNumber,
                    "To Transaction No must be greater or equal with From Transaction No");
    }
    if (fromDate_.IsEmpty()) return Refuse(kFromDate);
    if (toDate_.IsEmpty()) return Refuse(kToDate);
    if (toDate_ < fromDate_) {
      return Refuse(kToDate,
                    "To Transaction Date must be greater or equal with From Transaction Date");
    }
    return kBenign;
  }

  void DoWork() override {
    core::LONG session = quarn::SessionNumbers::DrawRandom(kWorkTable);
    // Without a session number (its failure was shown) there are no rows to print.
    if (session == 0) return;
    quarn::SendStatement(BatchPrintCall(session));
    PrintSession(session);
    quarn::SendStatement(
        "delete from DBA.PXBatchPrint where SessionID = " + std::to_string(session) + "; commit");
    quarn::SessionNumbers::Release(kWorkTable, session);
    quarn::CRYSTALREPORT().Reset();
  }

 private:
  int Refuse(const char* control, std::string_view message = {}) {
    if (!message.empty()) runtime::Message(message, "Warning", runtime::icon::kHand);
    Window().Select(Window().Equate(control));
    return kNotify;
  }

  // A date outside the current period is refused and emptied.
  int KeepInPeriod(core::DATE& date, const char* control) {
    const quarn::PXPeriod& period = quarn::PXP();
    if (date.IsEmpty() || (date >= period.StartDate && date <= period.EndDate)) return kBenign;
    runtime::Message("Transaction Date must be between " +
                         core::Format(period.StartDate, kDatePicture) + " and " +
                         core::Format(period.EndDate, kDatePicture) + " for this period",
                     "Warning", runtime::icon::kHand);
    date = core::Date();
    Window().Display(Window().Equate(control));
    return Refuse(control);
  }

  std::string BatchPrintCall(core::LONG session) const {
    core::STRING<kReportIDWidth> reportID;
    reportID.AssignCut(request_.reportID);
    return quarn::SqlCall("call DBA.RP_BatchPrint")
        .Number(session)
        .Text(quarn::GLO_SiteID1().View())
        .Text(quarn::GLO_SiteID2().View())
        .Text(quarn::GLO_Entity1().View())
        .Text(quarn::GLO_Entity2().View())
        .Number(quarn::GLO_CurrentPeriod())
        .LoginAsHeld()
        .Number(request_.kind)
        .Date(fromDate_)
        .Date(toDate_)
        .Text(fromNumber_.View())
        .Text(toNumber_.View())
        .Number(quarn::GLO_APUseFormSet())
        .Number(request_.formCode)
        .Text(request_.reportFile)
        .Text(reportID.Padded())
        .Str();
  }

  // The session's rows in the order of their numbers, from the first number asked for.
  void PrintSession(core::LONG session) {
    classlib::FileManager& rows = classlib::FileManager::ForFile("PXBATCHPRINT");
    quarn::PXBatchPrint& row = quarn::PXB();
    records::ClearRecord(row);
    row.SessionID = session;
    row.TRNo = fromNumber_;
    rows.SetFromBuffer("PXB:PXBATCHPRINT");
    while (rows.Next() == classlib::kNoError && row.SessionID == session) PrintDocument(row);
  }

  void PrintDocument(const quarn::PXBatchPrint& row) {
    quarn::CRYSTALRPT& report = quarn::CRYSTALREPORT();
    report.Reset();
    if (row.ReportFile.View() == kNoPrintoutForm || !report.Open(row.ReportFile.View())) {
      runtime::Message(
          "Specified Printout Form for Transaction No = " + row.TRNo.Str() + " not found.",
          "Information", runtime::icon::kAsterisk);
      return;
    }
    quarn::ConnectReport(report);
    quarn::SetPrintButtonParameters(report, request_.reportID, runtime::BoundNames());
    // A print that failed has said why; the document stays unmarked.
    if (!report.PrintReport(1, 0, -1, 1, 0)) return;
    quarn::SendStatement(
        "update DBA.RPTransHdr set Printed = 1 where isnull(Printed,0)=0 and SiteID='" +
        core::SqlEscape(row.SiteID.View()) + "' and Sys=" + std::to_string(row.Sys) +
        " and TransCode=" + std::to_string(request_.kind));
  }

  BatchPrintRequest request_;
  core::CSTRING<16> fromNumber_, toNumber_;
  core::DATE fromDate_, toDate_;
};

core::ProcedureValue ExportedBatchPrint(std::span<const core::ProcedureValue> arguments) {
  APBATCHPRINT(static_cast<core::LONG>(core::NumberArgument(arguments, 0)),
               static_cast<core::LONG>(core::NumberArgument(arguments, 1)),
               core::TextArgument(arguments, 2), core::TextArgument(arguments, 3),
               core::Date(static_cast<int32_t>(core::NumberArgument(arguments, 4))),
               core::TextArgument(arguments, 5));
  return {};
}

const ExportRegistration kExport("APBATCHPRINT", "(LONG,LONG,STRING,STRING,DATE,STRING)",
                                 &ExportedBatchPrint);

}  // namespace

void APBATCHPRINT(core::LONG kind, core::LONG formCode, std::string_view reportFile,
                  std::string_view fromNumber, core::Date date, std::string_view reportID) {
  classlib::RunWindow<BatchPrintDialog>(
      kProfile,
      BatchPrintRequest{kind, formCode, std::string(core::Clip(reportFile)),
                        std::string(core::Clip(fromNumber)), date, std::string(reportID)});
}

}  // namespace torva
