// The counters of an AP transaction type, opened from the type list's Numbering button
// with the type's code.

#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingList.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {

void TAPNUMBERING(std::string_view type) {
  static const NumberingListProfile kProfile{"TAPNumbering", "TAPNumbering", "torva$torva039",
                                             &FAPNUMBERING, NumberingListProfile::Side::AP};
  ShowNumberingList(kProfile, type);
}

namespace {
const ExportRegistration kExport("TAPNUMBERING", "(STRING)", &ExportedTextWindow<&TAPNUMBERING>);
}  // namespace

}  // namespace torva
