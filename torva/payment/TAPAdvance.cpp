// TAPAdvance: the advance lines of the supplier in the APSupplier buffer, of the login's
// sites and entities, in the period chosen in the window (the current period first).
// "Paid with" opens the documents an advance (a line of 0 or more) paid; "DP to pay" the
// advances that settle a line taking advances (below 0), with the window's period.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

constexpr const char* kPeriods = "?LOC:PERIODIDSTR";
constexpr const char* kPaidWith = "?PAIDWITH:BUTTON";
constexpr const char* kDPtoPay = "?DPTOPAY:BUTTON";
// The list's Taxable column, from 1.
constexpr size_t kTaxableColumn = 6;
constexpr size_t kPaidWithRight = 1, kDPtoPayRight = 2;

const ListProfile kProfile{
    .procedure = "TAPAdvance",
    .resource = "torva$torva131",
    .rights = {.key = "TAPAdvance",
               .rights = {{kPaidWithRight, "Paid With", {kPaidWith}},
                          {kDPtoPayRight, "DP to Pay", {kDPtoPay}}}},
    .files = {"PXPERIOD", "RPTRANSHDR", "RPTRANSDTL"},
    .browses = {{.file = "VAPADVANCE",
                 .alias = "vAPAdv",
                 .columns = {{.field = "vAPAdv:TRNo", .key = "vAPAdv:KEY_TrNo_LineNo"},
                             {.field = "vAPAdv:TRDate"},
                             {.field = "vAPAdv:SuppID"},
                             {.field = "vAPAdv:LineNo"},
                             {.field = "vAPAdv:Remarks"},
                             {.field = "vAPAdv:NetAmt"},
                             {.field = "vAPAdv:SiteID", .use = ColumnUse::Hidden},
                             {.field = "vAPAdv:Sys", .use = ColumnUse::Hidden}},
                 .buttons = {.close = "?Close"}}},
};

class AdvanceList : public ListWindow {
 public:
  // The list opens on the current period, before the drop list has shown it.
  AdvanceList(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window), period_(quarn::GLO_CurrentPeriod()) {
    window.Bind("LOC:PERIODIDSTR", periodText_);
    window.Bind("LOC:AdvancePeriod", period_);
  }

  int Kill() override {
    quarn::SETCOUNTWINDOW(0);
    return ListWindow::Kill();
  }

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    if (HasWindow() && Window().IsOpen()) FollowRow();
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = ListWindow::TakeAccepted();
    if (result != kBenign || field == 0 || w.AcceptAll()) return result;
    if (field == Control(kPeriods)) {
      ShowPeriod();
    } else if (field == Control(kPaidWith)) {
      Update();
      const quarn::vAPAdvance& line = quarn::vAPAdv();
      TPAIDWITH(line.TRNo.View(), line.LineNo);
      Reset(false);
    } else if (field == Control(kDPtoPay)) {
      Update();
      const quarn::vAPAdvance& line = quarn::vAPAdv();
      // The allocations of a line that takes advances are booked in this window's period.
      const core::ProcedureValue arguments[] = {
          line.SiteID.Clipped(), static_cast<long long>(line.Sys),
          static_cast<long long>(line.LineNo), static_cast<long long>(period_)};
      OpenNeighbour("TDPTOPAY", arguments);
      Reset(false);
    }
    return result;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "vAPAdv.\"SuppID\" = " + core::SqlString(quarn::APS4().SuppID.View());
    // As the document lists, only the login's sites and entities.
    setUp.whereClause =
        "vAPAdv.\"PeriodID\" = " + core::SqlNumber(period_) +
        " AND vAPAdv.\"SiteID\" >= " + core::SqlString(quarn::GLO_SiteID1().View()) +
        " AND vAPAdv.\"SiteID\" <= " + core::SqlString(quarn::GLO_SiteID2().View()) +
        " AND vAPAdv.\"EntityID\" >= " + core::SqlString(quarn::GLO_Entity1().View()) +
        " AND vAPAdv.\"EntityID\" <= " + core::SqlString(quarn::GLO_Entity2().View());
    return setUp;
  }

  int OpenedList() override {
    quarn::SETCOUNTWINDOW(1);
    runtime::Window& w = Window();
    w["?List"].SetColumnPicture(kTaxableColumn, AllocationAmountPicture());
    AddDropLists({{.control = kPeriods,
                   .file = "PXPERIOD",
                   .sortKey = "PXP:KEY1",
                   .fields = {"PXP:Description", "PXP:PeriodID"},
                   .updates = {{"PXP:PeriodID", "LOC:AdvancePeriod"}}}});
    quarn::PXPeriod& period = quarn::PXP();
    period.PeriodID = period_;
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError) {
      periodText_ = period.Description.View();
    }
    quarn::vAPAdv().TRNo = "";
    return ListWindow::OpenedList();
  }

 private:
  // The rows of the period the drop list has just set.
  void ShowPeriod() {
    quarn::vAPAdv().TRNo = "";
    SetUpAgain(0);
    Reset(true);
    Window().Post(runtime::event::kAccepted, Control("?List"));
  }

  // A line of 0 or more has paid documents; one below 0 takes advances. A button works
  // only where its right allows it too.
  void FollowRow() {
    runtime::Window& w = Window();
    const quarn::vAPAdvance& line = quarn::vAPAdv();
    bool none = line.TRNo.IsBlank();
    bool takes = line.NetAmt.Value() < core::Decimal();
    w[kPaidWith].SetDisabled(none || takes || (HasRights() && !Rights().Holds(kPaidWithRight)));
    w[kDPtoPay].SetDisabled(none || !takes || (HasRights() && !Rights().Holds(kDPtoPayRight)));
  }

  core::CSTRING<26> periodText_;
  core::LONG period_;
};

const ExportRegistration kExport("TAPADVANCE", "()", &ExportedWindow<&TAPADVANCE>);

}  // namespace

void TAPADVANCE() {
  classlib::RunWindow<AdvanceList>(kProfile);
}

}  // namespace torva
