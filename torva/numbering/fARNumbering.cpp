// A counter row of an AR type, for the request the counter list hands over.

#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingForm.h"
#include "torva/numbering/NumberingWindows.h"

namespace torva {

void fARNumbering() { ShowNumberingForm("fARNumbering", "torva$torva175"); }

namespace {
const ExportRegistration kExport("FARNUMBERING", "()", &ExportedWindow<&fARNumbering>);
}  // namespace

}  // namespace torva
