// SelectPXPeriod_AP: every accounting period with its dates and the status of each
// application, on the class library's own browse: the first tab lists the periods by
// number, the second by year, each order with a step locator; the popup menu speaks the
// module's language. Exit answers 2 when the window was opened to choose, else 1.

#include "platform/classlib/BrowseClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/classlib/RunWindow.h"
#include "platform/classlib/StepLocatorClass.h"
#include "platform/classlib/WindowResizeClass.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleWindow.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;

struct WindowOfLookup {
  std::string_view resource;
  std::string_view window;
};

constexpr WindowOfLookup kWindow{"torva$torva034", "P1$WINDOW"};

// The sort orders in the order they are added.
constexpr int kByYear = 1, kByNumber = 2;

// The list's row: the fields in the order of the list's columns, the year kept, not shown.
struct PeriodRow {
  core::LONG periodID = 0;
  core::CSTRING<26> description;
  core::DATE startDate;
  core::DATE endDate;
  core::SHORT glStatus = 0, caStatus = 0, arStatus = 0, apStatus = 0, inStatus = 0;
  core::SHORT year = 0;
};

// The tab in front chooses the order: the second tab by year, any other by number.
class PeriodBrowse : public classlib::BrowseClass {
 public:
  explicit PeriodBrowse(runtime::Window& window) : window_(window) {}
  bool ResetSort(bool force) override {
    return SetSort(window_["?Sheet"].Choice() == 2 ? kByYear : kByNumber, force);
  }

 private:
  runtime::Window& window_;
};

class PeriodLookup : public ModuleWindow {
 public:
  PeriodLookup(const WindowOfLookup& /*profile*/, runtime::Window& window)
      : ModuleWindow("SelectPXPeriod_AP", window), browse_(window) {}

  int Init() override {
    if (int result = BeginWindow(); result != kBenign) return result;
    AddItem(Control("?Close"), request == runtime::kSelectRecord ? runtime::kRequestCancelled
                                                                 : runtime::kRequestCompleted);
    OpenFiles({"PXPERIOD"});
    OpenWindow();
    browse_.selectControl = Control("?Select");
    browse_.Init(Control("?List"), rows_, classlib::RelationManager::ForFile("PXPERIOD"), *this);
    resizer_.Init(Window(), classlib::WindowResizeClass::kResize, 1, 0);
    AddItem(resizer_);
    browse_.AddSortOrder("PXP:FK_PXPERIOD_REF_PXYEAR");
    byYear_.Init(0, quarn::PXP().Year, 1, browse_);
    browse_.AddLocator(byYear_);
    browse_.AddSortOrder("PXP:KEY1");
    byNumber_.Init(0, quarn::PXP().PeriodID, 1, browse_);
    browse_.AddLocator(byNumber_);
    // Each field of the row shows the record field it is named after.
    for (size_t i = 1; i <= rows_.FieldCount(); ++i) browse_.AddField(rows_.FieldName(i), i);
    browse_.AddToolbarTarget(Toolbar());
    SetAlerts();
    return kBenign;
  }

 private:
  runtime::Queue<PeriodRow> rows_{{{"PXP:PeriodID", &PeriodRow::periodID},
                                   {"PXP:Description", &PeriodRow::description},
                                   {"PXP:StartDate", &PeriodRow::startDate},
                                   {"PXP:EndDate", &PeriodRow::endDate},
                                   {"PXP:GL_Status", &PeriodRow::glStatus},
                                   {"PXP:CA_Status", &PeriodRow::caStatus},
                                   {"PXP:AR_Status", &PeriodRow::arStatus},
                                   {"PXP:AP_Status", &PeriodRow::apStatus},
                                   {"PXP:IN_Status", &PeriodRow::inStatus},
                                   {"PXP:Year", &PeriodRow::year}}};
  PeriodBrowse browse_;
  classlib::StepLocatorClass byYear_, byNumber_;
  classlib::WindowResizeClass resizer_;
};

const ExportRegistration kExport("SELECTPXPERIOD_AP", "()", &ExportedWindow<&SELECTPXPERIOD_AP>);

}  // namespace

void SELECTPXPERIOD_AP() {
  classlib::RunWindow<PeriodLookup>(kWindow);
}

}  // namespace torva
