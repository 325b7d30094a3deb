// CLOSE_PRD_AP: closes the current period for AP, or closes it permanently. It refuses
// while a document or a system journal of the period is unposted, while there is no next
// period, while the previous period or the inventory application is not closed as far,
// and runs the unrealised exchange calculation first when the period's is missing or out
// of date; the database then sets the status (APCreate_ClosePeriod).

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/UnrealisedRun.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kFatal;
using classlib::level::kNotify;

// Each right is tied to the button it governs, so a login can hold Close without holding Close
// Permanent. TakeAccepted handles both buttons itself, before the base dialog sees them.
const DialogProfile kProfile{
    .procedure = "Close_Prd_ap",
    .resource = "torva$torva065",
    .rights = {.key = "Close_Prd_AP",
               .rights = {{1, "Close", {"?Close"}}, {2, "Close Permanent", {"?ClosePermanently"}}}},
    .files = {"DUMMYTOTALS", "PXPERIOD"},
    .firstField = "?Close",
    .okButton = "?Close",
    .countsWindow = true,
};

// Closed means that the window ends, whether the period was closed, a check refused or a query
// failed. KeepOpen is for missing rates or settings, after which the user can try again in the
// same window.
enum class Outcome { Closed, KeepOpen };

class ClosePeriodDialog : public DialogWindow {
 public:
  ClosePeriodDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:RecalculateUFX", recalculate_);
  }

  // Both buttons go through Close, with mode 1 for a normal close and mode 2 for a permanent one.
  // Update comes first so that the window's values are stored before the checks run.
  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == w.Equate("?Close") || field == w.Equate("?ClosePermanently")) {
      Update();
      if (Close(field == w.Equate("?Close") ? 1 : 2) == Outcome::KeepOpen) return kNotify;
      response = runtime::kRequestCompleted;
      return kFatal;
    }
    return DialogWindow::TakeAccepted();
  }

  // The rights are applied again after every event; what the period offers stays.
  int TakeEvent() override {
    int result = DialogWindow::TakeEvent();
    if (Window().IsOpen()) OfferButtons();
    return result;
  }

 protected:
  // Takes from the current period what the window needs later: its end date for the global date,
  // its closing rate, and which buttons its status allows. The two flags are kept as members
  // because OfferButtons applies them again after each event.
  int OpenedDialog() override {
    runtime::Window& w = Window();
    if (ReadCurrentPeriod()) {
      const quarn::PXPeriod& period = quarn::PXP();
      quarn::GLO_Date() = period.EndDate;
      closingRate_ = period.ClosingRateID;
      // AP_Status counts upwards: 0 is open, 1 closed and 2 permanently closed. With status 1,
      // Close is no longer offered but Close Permanent is; with status 2 neither is.
      closeOffered_ = period.AP_Status == 0;
      permanentOffered_ = period.AP_Status != 2;
      if (closingRate_ == 0) {
        runtime::Message("Cannot reprocess AP unrealized forex gain/loss calculation in period " +
                             std::to_string(quarn::GLO_CurrentPeriod()) +
                             "|because closing rate is not available",
                         "Warning", runtime::icon::kExclamation);
        // Close may have to run the unrealised exchange calculation at this rate, so without one
        // neither kind of close is offered.
        closeOffered_ = permanentOffered_ = false;
      }
    }
    OfferButtons();
    recalculate_ = 1;
    w.Display();
    return kBenign;
  }

  // Empty because the work of this dialog is done by Close, called from TakeAccepted with the mode
  // of the pressed button.
  void DoWork() override {}

 private:
  // It only disables and never enables, so a button that the rights have switched off stays off
  // even when the period would allow it.
  void OfferButtons() {
    if (!closeOffered_) Window()["?Close"].SetDisabled(true);
    if (!permanentOffered_) Window()["?ClosePermanently"].SetDisabled(true);
  }

  std::string Period() const { return std::to_string(quarn::GLO_CurrentPeriod()); }

  static Outcome Refuse(std::string_view text) {
    runtime::Message(text, "Failed", runtime::icon::kExclamation);
    return Outcome::Closed;
  }

  // A check that finds a row; a failed query shows "File Error" and stops the close.
  static bool Finds(const std::string& query, bool& failed) {
    quarn::DummyTotalsView view({quarn::dummy::kCount});
    failed = !view.Query(query);
    // A false result means either no match or a failed query, and only `failed` tells them apart.
    // Callers must therefore test it after a false before they go on.
    return !failed && quarn::DUM().Long1 == 1;
  }

  // Reads a period by its number through the shared PXPERIOD buffer and copies it to `row`. The
  // buffer is put back afterwards, found or not, so that the rest of the program still sees the
  // record it held before.
  static bool PeriodRow(core::LONG id, quarn::PXPeriod& row) {
    quarn::PXPeriod& buffer = quarn::PXP();
    quarn::PXPeriod kept = buffer;
    records::ClearRecord(buffer);
    buffer.PeriodID = id;
    bool found =
        ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
    row = buffer;
    buffer = kept;
    return found;
  }

  // The calculation is due in three cases, tried in turn: an entity has no log row for AP in this
  // period, a log row is marked for reprocessing, or a journal was posted after the entity's
  // exchange journal.
  bool UnrealisedNeeded() const {
    std::string p = Period();
    if (!quarn::QueryText("select first a.EntityID from DBA.PXEntity as a where not "
                          "exists(select 1 from DBA.PXCalculateUFXLog where AppID='AP' and "
                          "PeriodID=" +
                          p + " and EntityID=a.EntityID) order by a.EntityID asc")
             .empty())
      return true;
    if (!quarn::QueryText("select first z.EntityID from DBA.PXCalculateUFXLog as z where "
                          "z.AppID='AP' and PeriodID=" +
                          p + " and Reprocess_ = 1 order by z.EntityID asc")
             .empty())
      return true;
    // Compares posting dates within one entity: an AP or CA journal that is not itself an exchange
    // journal, dated later than the entity's AP exchange journal of the period, makes that
    // calculation out of date.
    return quarn::QueryCount(
               "Select 1 from DBA.GLTRHdr as a, DBA.GLJournalType as b where a.JournalType = "
               "b.JournalType and a.PeriodID = '" +
               p +
               "' and b.SystemType in ('AP','CA') and isnull(b.UFX_,0) =0 and a.PostDate > "
               "(select PostDate from DBA.GLTRHdr as aa,DBA.GLJournalType as bb where "
               "aa.JournalType = bb.JournalType and aa.PeriodID = '" +
               p + "' and bb.UFX_ = 1 and bb.SystemType = 'AP' and aa.EntityID = a.EntityID)") == 1;
  }

  // All refusals come before the first change to the database, and the status is set last. A new
  // check belongs above the exchange run, or a refused close would already have run the
  // calculation.
  Outcome Close(int mode) {
    std::string p = Period();
    bool failed = false;
    if (Finds("Select 1 from DBA.RPTransHdr where PeriodID='" + p +
                  "' and Posted=0 and Void_=0 and transcode in (12,2,32,1,11)",
              failed))
      return Refuse(
          "There are some transactions that have not been posted.|They should be "
          "posted before closing period");
    if (failed) return Outcome::Closed;
    quarn::PXPeriod next, previous, current;
    // Periods are numbered consecutively, so the neighbours are found by adding and subtracting
    // one: for period 24 they are 25 and 23.
    if (!PeriodRow(quarn::GLO_CurrentPeriod() + 1, next))
      return Refuse("Next Accounting Period has not been set.");
    // When there is no previous period, as for the first one set up, this check is skipped.
    // Otherwise a normal close accepts a previous status of 1 or 2, while a permanent close needs
    // exactly 2.
    if (PeriodRow(quarn::GLO_CurrentPeriod() - 1, previous)) {
      if (mode == 1 && previous.AP_Status == 0)
        return Refuse("Previous period has not been closed.");
      if (mode == 2 && previous.AP_Status != 2)
        return Refuse("Previous period has not been closed permanently.");
    }
    // Read afresh because the inventory status may have changed since the window opened.
    PeriodRow(quarn::GLO_CurrentPeriod(), current);
    if (mode == 1 && current.IN_Status == 0)
      return Refuse("Inventory application has not been closed.");
    if (mode == 2 && current.IN_Status != 2)
      return Refuse("Inventory application has not been permanently closed.");
    if (Finds("Select 1 from DBA.GLTRHdr as a, DBA.GLJournalType as b where a.JournalType = "
              "b.JournalType and a.PeriodID = '" +
                  p + "' and b.SystemType in ('AP','CA') and isnull(b.UFX_,0) =0 and a.Posted = 0",
              failed))
      return Refuse(
          "There are some transactions in system generated journal that have not been "
          "posted.|They should be posted before closing period");
    if (failed) return Outcome::Closed;
    // The rates are checked before the entity settings, and the settings only if the rates are
    // complete. This is the one place where the window stays open, so the user can supply what is
    // missing and press the button again.
    if (UnrealisedNeeded()) {
      if (!ClosingRatesComplete(closingRate_) || !EntitySettingsComplete())
        return Outcome::KeepOpen;
      RunUnrealisedExchange();
    }
    std::string call = "NoResultCall \"DBA\".APCreate_ClosePeriod('" + p + "'," +
                       std::to_string(mode) + ",'" +
                       core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "')";
    // Success is reported only when the statement went through; the window ends in either case.
    if (quarn::SendStatement(call)) {
      runtime::Message("Success : Closing Accounting Period " + p, "Close Period",
                       runtime::icon::kAsterisk);
    }
    return Outcome::Closed;
  }

  core::LONG closingRate_ = 0;
  core::SHORT recalculate_ = 1;
  bool closeOffered_ = true, permanentOffered_ = true;
};

const ExportRegistration kExport("CLOSE_PRD_AP", "()", &ExportedWindow<&CLOSE_PRD_AP>);

}  // namespace

void CLOSE_PRD_AP() {
  classlib::RunWindow<ClosePeriodDialog>(kProfile);
}

}  // namespace torva
