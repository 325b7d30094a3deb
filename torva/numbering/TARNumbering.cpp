// The counters of the AR transaction type whose row the calling type list holds in the
// RPTRType buffer.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingList.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {

void TARNUMBERING() {
  static const NumberingListProfile kProfile{"TARNumbering", "TRPNumbering", "torva$torva174",
                                             &fARNumbering, NumberingListProfile::Side::AR};
  ShowNumberingList(kProfile, quarn::RPT1().TrType.View());
}

namespace {
const ExportRegistration kExport("TARNUMBERING", "()", &ExportedWindow<&TARNUMBERING>);
}  // namespace

}  // namespace torva
