// SUPPEXTRA1FIELDS: the codes of supplier extra field 1; opened to choose, those within
// the current entity's range (SupExt1F to SupExt1T).

#include "torva/frame/ModuleExports.h"
#include "torva/supplier/ExtraFieldList.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

constexpr core::SHORT kField = 1;
const ListProfile kProfile = ExtraFieldListProfile("SuppExtra1Fields", "torva$torva194");

const ExportRegistration kExport("SUPPEXTRA1FIELDS", "()", &ExportedWindow<&SUPPEXTRA1FIELDS>);

}  // namespace

void SUPPEXTRA1FIELDS() {
  classlib::RunWindow<ExtraFieldList>(kProfile, kField);
}

}  // namespace torva
