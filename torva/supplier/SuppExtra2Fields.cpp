// SUPPEXTRA2FIELDS: the codes of supplier extra field 2; opened to choose, those within
// the current entity's range (SupExt2F to SupExt2T).

#include "torva/frame/ModuleExports.h"
#include "torva/supplier/ExtraFieldList.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

constexpr core::SHORT kField = 2;
const ListProfile kProfile = ExtraFieldListProfile("SuppExtra2Fields", "torva$torva195");

const ExportRegistration kExport("SUPPEXTRA2FIELDS", "()", &ExportedWindow<&SUPPEXTRA2FIELDS>);

}  // namespace

void SUPPEXTRA2FIELDS() {
  classlib::RunWindow<ExtraFieldList>(kProfile, kField);
}

}  // namespace torva
