// The counters of an AP transaction type, opened from the type list's Numbering button
// with the type's code. The type is the list's global filter, with its five characters
// as the type list holds it.

#include "platform/core/SqlText.h"
#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingList.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = CounterListProfile("TAPNumbering", "TAPNumbering", "torva$torva039",
                                                &FAPNUMBERING, {}, {2, 0, 1});

class APCounterList : public CounterList {
 public:
  using CounterList::CounterList;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = CounterList::SetUpOf(index);
    setUp.globalFilter = "RPN.\"TrType\"='" + core::SqlEscape(Type().View()) + "'";
    return setUp;
  }
};

const ExportRegistration kExport("TAPNUMBERING", "(STRING)", &ExportedTextWindow<&TAPNUMBERING>);

}  // namespace

void TAPNUMBERING(std::string_view type) { classlib::RunWindow<APCounterList>(kProfile, type); }

}  // namespace torva
