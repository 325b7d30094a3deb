// The exchange-rate periods with the rates of the highlighted one below them, opened on
// the given period (as if its number had been typed into the search entry); the user may
// choose another. Select leaves the period in the PXXRPeriod buffer with response 1.

#include "platform/classlib/RelationManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/BrowseWindow.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace quarn {
namespace {

using classlib::level::kBenign;

struct PeriodRow {
  core::LONG period = 0;
  core::STRING<5> type;
  core::DATE from;
  core::DATE to;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

struct RateRow {
  core::STRING<3> from;
  core::STRING<3> to;
  core::REAL rate = 0;
  core::LONG period = 0;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

// The rates follow the period the list reads into its buffers: the rate list's filter is
// forced to that period's number, or to nothing when the period list is empty.
class PeriodBrowse : public QRBSQL1 {
 public:
  PeriodBrowse(runtime::QueueBase& periods, QRBSQL1& rates) : periods_(periods), rates_(rates) {}

  int FetchQueue(size_t row) override {
    if (row == 0 || row > periods_.Records()) {
      rates_.ForceGlobalFilter("1 = 2", 1, 0);
      return 1;
    }
    std::string period = periods_.Field(row, 1).AsText();
    rates_.ForceGlobalFilter(
        rates_.GetFieldSQLName("PXX4:XRPeriod") + " = " + core::SqlString(period), 1, 0);
    return 1;
  }

 private:
  runtime::QueueBase& periods_;
  QRBSQL1& rates_;
};

class RateViewer : public BrowseWindow {
 public:
  RateViewer(runtime::Window& window, core::LONG period, runtime::QueueBase& periodQueue,
             runtime::QueueBase& rateQueue)
      : BrowseWindow("SelectViewXRRate", window),
        period_(period),
        periodQueue_(periodQueue),
        rateQueue_(rateQueue),
        periods_(periodQueue, rates_) {}

  int Init() override {
    runtime::Window& w = Window();
    w.Bind("LOC:Locator", locatorText_);
    if (int result = OpenBrowseWindow({&periodFile_, &rateFile_}); result != kBenign) {
      return result;
    }
    periodFile_.Me().UseFile(request == runtime::kSelectRecord ? 3 : 2);
    rateFile_.Me().UseFile(2);
    // The main list, the one the user picks from, is set up last.
    AddBrowse(periods_, "SQL1");
    AddBrowse(rates_, "SQL6");
    SetUpRates();
    SetUpPeriods();
    periods_.InitSelect(w.Equate("?Select"), runtime::key::kMouseLeft2, request);
    periods_.InitClose(w.Equate("?Close"), runtime::key::kEsc);
    SetAlerts();
    periods_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-",
                         w.Equate("?LocatorPrompt"), w.Equate("?ClearLocator"));
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"),
                   {{"XR ID", "PXX3:XRPeriod"},
                    {"XR Type", "PXX3:XRType"},
                    {"From Date", "PXX3:Date1"},
                    {"To Date", "PXX3:Date2"}});
    rates_.ApplyOrder(0);
    periods_.ApplyOrder(1);
    periods_.SelectBrowse(1, 0);
    if (period_ != 0) {
      // The list opens at the given period, as if the user had typed its number.
      locatorText_ = std::to_string(period_);
      w.Display(w.Equate("?LOC:Locator"));
      w.Post(runtime::event::kAccepted, w.Equate("?LOC:Locator"));
    }
    return kBenign;
  }

 private:
  void SetUpPeriods() {
    periods_.SetUpView(periodFile_.Me(), "PXX3", periodQueue_, 5, 6, Window().Equate("?List"));
    periods_.AddSelectField(1, "PXX3:XRPeriod", "PXX3:KEY1", "PXX3");
    periods_.AddSelectField(2, "PXX3:Date1", "", "PXX3");
    periods_.AddSelectField(3, "PXX3:Date2", "", "PXX3");
    periods_.AddSelectField(4, "PXX3:XRType", "PXX3:FK_PXXRPERIOD_REF_PXXRTYPE", "PXX3");
    periods_.AddQueueField(1, "PXX3:XRPeriod", 1, 0);
    periods_.AddQueueField(2, "PXX3:XRType", 2, 0);
    periods_.AddQueueField(3, "PXX3:Date1", 3, 0);
    periods_.AddQueueField(4, "PXX3:Date2", 4, 0);
    periods_.SetUpFilters(" ");
  }

  void SetUpRates() {
    rates_.SetUpView(rateFile_.Me(), "PXX4", rateQueue_, 5, 6, Window().Equate("?RateList"));
    rates_.AddSelectField(1, "PXX4:XRPeriod", "PXX4:KEY1", "PXX4");
    rates_.AddSelectField(2, "PXX4:Ccy1", "", "PXX4");
    rates_.AddSelectField(3, "PXX4:Ccy2", "", "PXX4");
    rates_.AddSelectField(4, "PXX4:Rate", "", "PXX4");
    rates_.AddQueueField(1, "PXX4:Ccy1", 1, 0);
    rates_.AddQueueField(2, "PXX4:Ccy2", 2, 0);
    rates_.AddQueueField(3, "PXX4:Rate", 3, 0);
    rates_.AddQueueField(0, "PXX4:XRPeriod", 4, 1);
    // No period is current yet: no rates.
    rates_.SetUpFilters("1 = 2");
    rates_.SetFilterScope(1, 0, 1);
  }

  core::LONG period_;
  runtime::QueueBase& periodQueue_;
  runtime::QueueBase& rateQueue_;
  classlib::RelationManager& periodFile_ = classlib::RelationManager::ForFile("PXXRPERIOD");
  classlib::RelationManager& rateFile_ = classlib::RelationManager::ForFile("PXXRATE");
  QRBSQL1 rates_;
  PeriodBrowse periods_;
  QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
};

}  // namespace

void SELECTVIEWXRRATE(core::LONG period) {
  runtime::Queue<PeriodRow> periods({{"PXX3:XRPeriod", &PeriodRow::period},
                                     {"PXX3:XRType", &PeriodRow::type},
                                     {"PXX3:Date1", &PeriodRow::from},
                                     {"PXX3:Date2", &PeriodRow::to},
                                     {"Mark", &PeriodRow::mark},
                                     {"Position", &PeriodRow::position}});
  runtime::Queue<RateRow> rates({{"PXX4:Ccy1", &RateRow::from},
                                 {"PXX4:Ccy2", &RateRow::to},
                                 {"PXX4:Rate", &RateRow::rate},
                                 {"PXX4:XRPeriod", &RateRow::period},
                                 {"Mark", &RateRow::mark},
                                 {"Position", &RateRow::position}});
  runtime::Window window("quarn$selectviewxrrate", "P1$BROWSEWINDOW");
  RateViewer manager(window, period, periods, rates);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace quarn
