// SUPPEXTRA3FIELDS: the codes of supplier extra field 3; opened to choose, those within
// the current entity's range (SupExt3F to SupExt3T).

#include "torva/frame/ModuleExports.h"
#include "torva/supplier/ExtraFieldList.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

constexpr core::SHORT kField = 3;
const ListProfile kProfile = ExtraFieldListProfile("SuppExtra3Fields", "torva$torva196");

const ExportRegistration kExport("SUPPEXTRA3FIELDS", "()", &ExportedWindow<&SUPPEXTRA3FIELDS>);

}  // namespace

void SUPPEXTRA3FIELDS() {
  classlib::RunWindow<ExtraFieldList>(kProfile, kField);
}

}  // namespace torva
