/*
 * Runs a posting over a range of dates, types, entities and numbers held in range_, which the
 * constructor ties to the window's fields. OpenedDialog fills the range with starting values,
 * TakeAccepted corrects a date as it is entered, and CheckValues tests the whole range. DoWork
 * counts the documents, sends the posting statement and counts again to report what changed. The
 * period dates are taken from the shared PXP buffer, so ReadPeriod has to run before they are
 * used.
 */
#include "torva/posting/BatchPostingDialog.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kDatePicture = "@d6-";
constexpr const char* kFromDate = "?LOC:FromDate";
constexpr const char* kToDate = "?LOC:ToDate";

std::string Shown(core::Date date) {
  return core::Format(date, kDatePicture);
}

// The types the login may use on the AP side, system types left out.
std::string TypeQuery(std::string_view bound) {
  // The argument is placed in the query as the name of an SQL function, so it must be a fixed word
  // such as "min" or "max" and never entered text.
  return "select " + std::string(bound) +
         "(a.TRType) from DBA.RPTRTypeUsers a join DBA.RPTRType b on a.TRType=b.TRType where "
         "a.LoginID='" +
         core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "' and b.RP_=0 and b.System_=0";
}

// The filter sets the same conditions as TypeQuery, so the types proposed at opening are also
// found in the list.
DropListProfile TypeList(std::string_view control, std::string_view target) {
  return LoginTypeDropList(control,
                           "RPU:LoginID = GLO:CurrentLogin and RPT1:RP_ = 0 and RPT1:System_ = 0",
                           {{"RPU:TrType", target}});
}

DropListProfile EntityList(std::string_view control, std::string_view target) {
  return {.control = control,
          .file = "PXENTITY",
          .sortKey = "PXE:KEY1",
          .filter = "PXE:EntityID >= GLO:Entity1 and PXE:EntityID <= GLO:Entity2",
          .fields = {"PXE:EntityID"},
          .updates = {{"PXE:EntityID", target}}};
}

}  // namespace

DialogProfile BatchPostingProfile(std::string_view procedure, std::string_view resource,
                                  bool withBatch) {
  DialogProfile profile{
      .procedure = procedure,
      .resource = resource,
      .rights = {.key = procedure},
      .files = {"DUMMYTOTALS", "GLBATCHUSERS", "PXENTITY", "RPTRTYPEUSERS", "PXPERIOD"},
      .firstField = kFromDate,
      .dropLists = {TypeList("?LOC:FromType", "LOC:FromType"),
                    TypeList("?LOC:ToType", "LOC:ToType"),
                    EntityList("?LOC:FromEntity", "LOC:FromEntity"),
                    EntityList("?LOC:ToEntity", "LOC:ToEntity")},
      .countsWindow = true};
  // The drop runs over the login's batches and joins GLBATCH for the description. Choosing a row
  // sets both the description shown and the batch id, which keeps the two in step.
  if (withBatch) {
    profile.dropLists.push_back(
        {.control = "?LOC:BatchDescription",
         .file = "GLBATCHUSERS",
         .sortKey = "GLBU:KEY1",
         .filter = "GLBU:LoginID = GLO:CurrentLogin",
         .fields = {"GLB2:Description", "GLBU:BatchID"},
         .updates = {{"GLB2:Description", "LOC:BatchDescription"}, {"GLBU:BatchID", "LOC:BatchID"}},
         .joins = {{.file = "GLBATCH", .key = "GLB2:KEY1", .linkingFields = {"GLBU:BatchID"}}}});
  }
  return profile;
}

BatchPostingDialog::BatchPostingDialog(const DialogProfile& profile, runtime::Window& window)
    : DialogWindow(profile, window) {
  window.Bind("LOC:FromDate", range_.fromDate);
  window.Bind("LOC:ToDate", range_.toDate);
  window.Bind("LOC:FromType", range_.fromType);
  window.Bind("LOC:ToType", range_.toType);
  window.Bind("LOC:FromEntity", range_.fromEntity);
  window.Bind("LOC:ToEntity", range_.toEntity);
  window.Bind("LOC:FromNo", range_.fromNo);
  window.Bind("LOC:ToNo", range_.toNo);
  // The filters of the drop lists name these globals in their text, so they have to be bound by
  // name before a list can evaluate its filter.
  BindName("GLO:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("GLO:Entity1", &quarn::GLO_Entity1());
  BindName("GLO:Entity2", &quarn::GLO_Entity2());
}

// Besides its answer it leaves the current period's row in PXP, where the callers take the start
// and end dates.
bool BatchPostingDialog::ReadPeriod() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
}

int BatchPostingDialog::OpenedDialog() {
  if (ReadPeriod()) {
    range_.fromDate = quarn::PXP().StartDate;
    range_.toDate = quarn::PXP().EndDate;
  }
  // The lowest and highest type the login may use become the starting range.
  range_.fromType.AssignCut(quarn::QueryText(TypeQuery("min")));
  range_.toType.AssignCut(quarn::QueryText(TypeQuery("max")));
  range_.fromEntity = quarn::GLO_Entity1().View();
  range_.toEntity = quarn::GLO_Entity2().View();
  // Document numbers are compared as text, so these two bounds take in a number such as "AP100".
  range_.fromNo = "0";
  range_.toNo = "Z";
  Window()["?Processing"].SetHidden(true);
  Window().Display();
  return kBenign;
}

// Puts the focus on the control at fault. Without a message it only moves the focus, as
// CheckValues does for blank fields.
int BatchPostingDialog::Refuse(const char* control, std::string_view message) {
  if (!message.empty()) runtime::Message(message, "Warning", runtime::icon::kExclamation);
  Window().Select(Window().Equate(control));
  return kNotify;
}

int BatchPostingDialog::TakeAccepted() {
  runtime::Window& w = Window();
  // The field is noted before the base class handles the event, so the later tests concern the
  // field that was accepted.
  int field = w.Field();
  int result = DialogWindow::TakeAccepted();
  // A pass over all fields is left alone here, because CheckValues tests the complete range; a
  // closed window has no control left to correct.
  if (result != kBenign || w.AcceptAll() || !w.IsOpen()) return result;
  if (field != w.Equate(kFromDate) && field != w.Equate(kToDate)) return result;
  ReadPeriod();
  const quarn::PXPeriod& period = quarn::PXP();
  if (field == w.Equate(kFromDate)) {
    return KeepBetween(range_.fromDate, kFromDate, "From Date", period.StartDate, period.EndDate,
                       period.StartDate);
  }
  // The lower bound is the From Date entered, not the start of the period. In a period of 1 to 31
  // March with From Date 10 March, a To Date of 5 March is refused and set back to 31 March.
  return KeepBetween(range_.toDate, kToDate, "To Date", range_.fromDate, period.EndDate,
                     period.EndDate);
}

int BatchPostingDialog::KeepBetween(core::DATE& date, const char* control, std::string_view name,
                                    core::Date low, core::Date high, core::Date reset) {
  // Both bounds are allowed values.
  if (date >= low && date <= high) return kBenign;
  std::string message =
      std::string(name) + " must be between " + Shown(low) + " and " + Shown(high);
  // The reset comes before the display, so the user already sees the corrected date behind the
  // message.
  date = reset;
  Window().Display(Window().Equate(control));
  return Refuse(control, message);
}

int BatchPostingDialog::DateOutsidePeriod() {
  if (!ReadPeriod()) return kBenign;
  const quarn::PXPeriod& period = quarn::PXP();
  std::string message = "Date must be in " + Shown(period.StartDate) + " until " +
                        Shown(period.EndDate) + " for this period";
  if (range_.fromDate < period.StartDate || range_.fromDate > period.EndDate)
    return Refuse(kFromDate, message);
  if (range_.toDate < period.StartDate || range_.toDate > period.EndDate)
    return Refuse(kToDate, message);
  return kBenign;
}

// Goes from the period to blank fields, then to pairs in the wrong order, and stops at the first
// failure with the focus on that control. Because the blanks are refused first, the comparisons of
// types and numbers work on filled values.
int BatchPostingDialog::CheckValues() {
  if (DateOutsidePeriod() != kBenign) return kNotify;
  if (range_.fromType.IsBlank()) return Refuse("?LOC:FromType");
  if (range_.toType.IsBlank()) return Refuse("?LOC:ToType");
  if (range_.fromNo.IsBlank()) return Refuse("?LOC:FromNo");
  if (range_.toNo.IsBlank()) return Refuse("?LOC:ToNo");
  if (const char* missing = MissingOwnField()) return Refuse(missing);
  if (range_.toDate < range_.fromDate)
    return Refuse(kToDate, "To Date must be later than or equal with From Date");
  if (range_.toType < range_.fromType)
    return Refuse("?LOC:ToType", "To Type must be greater than or equal with From Type");
  if (range_.toEntity < range_.fromEntity)
    return Refuse("?LOC:ToEntity", "To Entity must be greater than or equal with From Entity");
  if (range_.toNo < range_.fromNo)
    return Refuse("?LOC:ToNo", "To No must be greater than or equal with From No");
  // Without journals the run only sets the documents' posted state: no rate is needed.
  if (core::Trim(quarn::GETCONFIG("QEV_AP_PostWithoutJurnal", "G", "G", "0")) != "0")
    return kBenign;
  if (int own = CheckRun(); own != kBenign) return own;
  // CheckRun has run in between, so the period is read again and the dates must still lie within
  // it.
  return DateOutsidePeriod();
}

// Counts the documents of the range in one approval state; all bounds are inclusive. StateTerms
// stands directly before the entity term, so when not empty it must end in "and ".
// AfterEntityTerms stands before an "and", so when not empty it must begin with one.
std::string BatchPostingDialog::CountQuery(int approved) const {
  auto text = [](std::string_view value) { return core::SqlEscape(value); };
  return "Select count(*) from DBA.RPTRansHdr a,DBA.RPTRType b where RP_=0 and "
         "a.TRType=b.TRType and TRDate>='" +
         range_.fromDate.ToIso() + "' and TRDate<='" + range_.toDate.ToIso() + "' and a.TRType>='" +
         text(range_.fromType.View()) + "' and a.TRType<='" + text(range_.toType.View()) +
         "' and TRNo>='" + text(range_.fromNo.View()) + "' and TRNo<='" + text(range_.toNo.View()) +
         "' and " + StateTerms(approved) + "a.EntityID>='" + text(range_.fromEntity.View()) +
         "' and a.EntityID<='" + text(range_.toEntity.View()) + "' " + AfterEntityTerms() +
         "and DBA.PX_CheckTrType('RP',a.Transcode,'" +
         text(core::Clip(quarn::GLO_CurrentLogin().View())) + "',a.TRType) = 1";
}

void BatchPostingDialog::DoWork() {
  Window()["?Processing"].SetHidden(false);
  // Displayed before the queries, which hold up the window until they are done.
  Window().Display();
  long long readyBefore = quarn::QueryCount(CountQuery(1), quarn::SqlFailure::Stop());
  long long unapproved = quarn::QueryCount(CountQuery(0), quarn::SqlFailure::Stop());
  quarn::SendStatement(RunStatement());
  long long readyAfter = quarn::QueryCount(CountQuery(1));
  // The number posted is the drop in ready documents. With 10 ready before, 3 after and 4
  // unapproved, the report gets 7 posted and 4 + 3 = 7 left.
  runtime::Message(ReportText(readyBefore - readyAfter, unapproved + readyAfter), ReportCaption(),
                   runtime::icon::kAsterisk);
}

// The arguments go by position, so their order must match the procedure: login, dates, whatever
// AddBatch adds, types, numbers, a 0 and last the entities.
std::string BatchPostingDialog::RunStatement() const {
  quarn::SqlCall call(StatementHead());
  call.LoginAsHeld().Date(range_.fromDate).Date(range_.toDate);
  AddBatch(call);
  return call.Text(range_.fromType.View())
      .Text(range_.toType.View())
      .Text(range_.fromNo.View())
      .Text(range_.toNo.View())
      .Number(0LL)
      .Text(range_.fromEntity.View())
      .Text(range_.toEntity.View())
      .Str();
}

}  // namespace torva
