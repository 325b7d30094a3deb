// FPAYMENTRUN: the header of one payment run, "Determine Collection Date". A new run is of
// the working site and entity, dated the database's today with the configured days
// ahead; its date must lie in the current period, after every run of its site and entity
// that is not void, and its entity, site and date may have at most 99 runs. A change
// touches only the manual reference and the note. A confirmed run is not deleted;
// another takes its lines with it (the database's rule). A question the database did not
// answer saves nothing.

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/payrun/RunCounter.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APC;

constexpr size_t kRestrictDaysAhead = 1, kRestrictPaymentDate = 2;
constexpr const char* kDate = "?APC:COLLECTIONDATE";
constexpr const char* kDays = "?APC:DAYSAHEAD";
constexpr const char* kDaysGroup = "?GROUPDAYSAHEAD";

const FormProfile kProfile{
    .procedure = "fPaymentRun",
    .resource = "torva$torva206",
    // Both rights restrict: holding one takes the editing away.
    .rights = {.key = "fPaymentRun",
               .rights = {{kRestrictDaysAhead, "RestrictPayDaysAhead"},
                          {kRestrictPaymentDate, "RestrictPaymentDate"}}},
    .table = "APCOLLECTION",
    .files = {"DUMMYTOTALS", "PXPERIOD"},
    .firstField = kDate,
    .cancelButton = "?CANCEL",
};

std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

class PaymentRunForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  void PrimeFields() override {
    FormWindow::PrimeFields();
    APC().SiteID = quarn::GLO_CurrentSiteID().View();
    APC().EntityID = quarn::GLO_CurrentEntityID().View();
    defaultDays_ = std::atoi(quarn::GETCONFIG("AP_DaysAhead", "G", "G", "0").c_str());
    APC().DaysAhead = defaultDays_;
    APC().CollectionDate = quarn::QueryDate("select current date");
  }

  int TakeEvent() override {
    int result = FormWindow::TakeEvent();
    if (HasWindow() && Window().IsOpen()) ApplyRestrictions();
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control(kDate) && !w.AcceptAll() && !DateInPeriod()) return kNotify;
    return FormWindow::TakeAccepted();
  }

  // The delete goes without a window: a confirmed run is refused before it is asked.
  int PrimeUpdate() override {
    if (request == runtime::kDeleteRecord && RefusesDelete()) {
      response = runtime::kRequestCancelled;
      return kNotify;
    }
    return FormWindow::PrimeUpdate();
  }

  int TakeCompleted() override {
    if (request == runtime::kInsertRecord || request == runtime::kChangeRecord) {
      if (APC().CollectionDate.IsEmpty()) {
        Window().Select(Control(kDate));
        return kNotify;
      }
      if (request == runtime::kInsertRecord && !NotBackdated()) return kNotify;
      if (!CounterLeft()) return kNotify;
    }
    int result = FormWindow::TakeCompleted();
    if (request == runtime::kInsertRecord && response == runtime::kRequestCompleted &&
        APC().DaysAhead != defaultDays_) {
      LogDaysChanged();
    }
    return result;
  }

 protected:
  int OpenedForm() override {
    if (request == runtime::kInsertRecord) DateInPeriod();
    ApplyRestrictions();
    return kBenign;
  }

 private:
  // The resting state is the restricted one; what the login may edit is then given back.
  void ApplyRestrictions() {
    runtime::Window& w = Window();
    bool supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3;
    auto restricted = [&](size_t right) {
      return HasRights() && !supervisor && Rights().Holds(right);
    };
    bool inserting = request == runtime::kInsertRecord;
    w[kDaysGroup].SetDisabled(restricted(kRestrictDaysAhead));
    w[kDays].SetDisabled(restricted(kRestrictDaysAhead) || !inserting);
    w[kDate].SetReadOnly(restricted(kRestrictPaymentDate));
    w[kDate].SetDisabled(request == runtime::kChangeRecord);
  }

  // A date outside the current period is cleared; without the period's row any date is
  // taken.
  bool DateInPeriod() {
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") != classlib::kNoError)
      return true;
    core::Date date = APC().CollectionDate;
    if (!date.IsEmpty() && date - period.StartDate >= 0 && period.EndDate - date >= 0) return true;
    runtime::Message("Payment Date must be between " + Shown(period.StartDate) + " and " +
                         Shown(period.EndDate) + " for this period",
                     "Warning", runtime::icon::kHand);
    APC().CollectionDate = core::Date();
    runtime::Window& w = Window();
    w.Display(Control(kDate));
    w.Select(Control(kDate));
    return false;
  }

  // A new run is never dated on or before a run of its site and entity that is not void;
  // the run's own row, added when the form opened to take its number, is left out.
  bool NotBackdated() {
    std::optional<core::LONG> later = quarn::AskCount(
        "select if exists(select 1 from DBA.APCollection where SiteID = '" +
        core::SqlEscape(core::Clip(APC().SiteID.View())) + "' and EntityID = '" +
        core::SqlEscape(core::Clip(APC().EntityID.View())) + "' and CollectionDate >= '" +
        APC().CollectionDate.ToIso() + "' and Void_=0 and Sys <> " + std::to_string(APC().Sys) +
        ") then 1 else 0 endif");
    if (!later) return false;
    if (*later != 1) return true;
    runtime::Message("Can not create backdated payment! Payment Run for Site ID = " +
                         APC().SiteID.Clipped() + " , Entity = " + APC().EntityID.Clipped() +
                         " and Date later than or equal with " + Shown(APC().CollectionDate) +
                         " is exist.",
                     "Warning", runtime::icon::kExclamation);
    return false;
  }

  bool CounterLeft() {
    std::optional<core::LONG> counter = NewestRunCounter(
        APC().EntityID.View(), APC().SiteID.View(), APC().CollectionDate, APC().Sys);
    if (!counter) return false;
    if (*counter != kLastRunCounter) return true;
    runtime::Message(
        "Cannot create Payment Run for current Entity ID, Site ID and Payment Date!|Counter "
        "number may not exceed 99",
        "Warning", runtime::icon::kExclamation);
    return false;
  }

  // The run as the table holds it now: one confirmed meanwhile is refused too.
  bool RefusesDelete() {
    classlib::FileManager& runs = classlib::FileManager::ForFile("APCOLLECTION");
    if (ReadByKey(runs, "APC:PK") != classlib::kNoError) return true;
    if (APC().Confirm == 0) return false;
    runtime::Message("Can not delete a confirmed Payment Run.", "Warning",
                     runtime::icon::kExclamation);
    return true;
  }

  void LogDaysChanged() {
    quarn::SendStatement("NoResultCall DBA.PXInsert_PXExceptionLog(0,'Payment days for entity " +
                         core::SqlEscape(core::Clip(APC().EntityID.View())) + " change from " +
                         std::to_string(defaultDays_) + " to " + std::to_string(APC().DaysAhead) +
                         " days by " +
                         core::SqlEscape(core::Clip(quarn::GLO_CurrentLogin().View())) +
                         "','AP','Transaction','Payment Run')");
  }

  core::LONG defaultDays_ = 0;
};

const ExportRegistration kExport("FPAYMENTRUN", "()", &ExportedWindow<&FPAYMENTRUN>);

}  // namespace

void FPAYMENTRUN() {
  classlib::RunWindow<PaymentRunForm>(kProfile);
}

}  // namespace torva
