// TPaidwith: the allocations that used one advance line, each with the number of the
// document whose line it settled, that line and the amount used, under the advance's
// number and amount as the advance list left them in the vAPAdvance buffer. Read only.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "TPaidwith",
    .resource = "torva$torva133",
    .files = {"VAPADVANCE"},
    .browses = {{.file = "RPADVALLOCATION",
                 .alias = "RPA1",
                 .columns = {{.field = "RPT:TrNo"},
                             {.field = "RPA1:LineNo"},
                             {.field = "RPA1:Amount"},
                             {.field = "RPA1:SiteID",
                              .use = ColumnUse::Hidden,
                              .key = "RPA1:RPAdvAllocation"},
                             {.field = "RPA1:Sys", .use = ColumnUse::Hidden},
                             {.field = "RPA1:AdvTrNo", .use = ColumnUse::Hidden},
                             {.field = "RPA1:AdvLineNo", .use = ColumnUse::Hidden}},
                 .joins = {{.key = "RPT4:RPTransDtl",
                            .alias = "RPT4",
                            .linkingFields = {"RPA1:SiteID", "RPA1:Sys", "RPA1:LineNo"}},
                           {.key = "RPT:PK",
                            .alias = "RPT",
                            .linkingFields = {"RPT4:SiteID", "RPT4:Sys"}}},
                 .buttons = {.close = "?Close"}}},
};

class PaidWithList : public ListWindow {
 public:
  PaidWithList(const ListProfile& profile, runtime::Window& window, std::string advTrNo,
               core::LONG advLineNo)
      : ListWindow(profile, window), advTrNo_(std::move(advTrNo)), advLineNo_(advLineNo) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "RPA1.\"AdvTrNo\" = " + core::SqlString(advTrNo_) +
                         " AND RPA1.\"AdvLineNo\" = " + core::SqlNumber(advLineNo_);
    return setUp;
  }

 private:
  std::string advTrNo_;
  core::LONG advLineNo_;
};

}  // namespace

void TPAIDWITH(std::string_view advTrNo, core::LONG advLineNo) {
  classlib::RunWindow<PaidWithList>(kProfile, std::string(advTrNo), advLineNo);
}

}  // namespace torva
