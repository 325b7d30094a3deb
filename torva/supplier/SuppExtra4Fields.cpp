// SUPPEXTRA4FIELDS: the codes of supplier extra field 4; opened to choose, those within
// the current entity's range (SupExt4F to SupExt4T).

#include "torva/frame/ModuleExports.h"
#include "torva/supplier/ExtraFieldList.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

constexpr core::SHORT kField = 4;
const ListProfile kProfile = ExtraFieldListProfile("SuppExtra4Fields", "torva$torva197");

const ExportRegistration kExport("SUPPEXTRA4FIELDS", "()", &ExportedWindow<&SUPPEXTRA4FIELDS>);

}  // namespace

void SUPPEXTRA4FIELDS() {
  classlib::RunWindow<ExtraFieldList>(kProfile, kField);
}

}  // namespace torva
