// The counters of the AR transaction type whose row the calling type list holds in the
// RPTRType buffer. The type is the list's where clause, and the rows keep the type's
// numbering method.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingList.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = CounterListProfile(
    "TARNumbering", "TRPNumbering", "torva$torva174", &fARNumbering,
    {{.field = "RPT1:Numbering", .use = quarn::ColumnUse::Hidden}}, {1, 0, 1});

class ARCounterList : public CounterList {
 public:
  using CounterList::CounterList;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = CounterList::SetUpOf(index);
    setUp.whereClause = "RPN.\"TRTYPE\" = '" + core::SqlEscape(Type().Clipped()) + "'";
    return setUp;
  }
};

const ExportRegistration kExport("TARNUMBERING", "()", &ExportedWindow<&TARNUMBERING>);

}  // namespace

void TARNUMBERING() { classlib::RunWindow<ARCounterList>(kProfile, quarn::RPT1().TrType.View()); }

}  // namespace torva
