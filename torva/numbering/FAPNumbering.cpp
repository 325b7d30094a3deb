// A counter row of an AP type, for the request the counter list hands over.

#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingForm.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {

void FAPNUMBERING() { ShowNumberingForm("fAPNumbering", "torva$torva040"); }

namespace {
const ExportRegistration kExport("FAPNUMBERING", "()", &ExportedWindow<&FAPNUMBERING>);
}  // namespace

}  // namespace torva
