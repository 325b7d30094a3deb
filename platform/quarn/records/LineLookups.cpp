#include "platform/quarn/records/LineLookups.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

APSupplierTaxGroup& APST() {
  thread_local APSupplierTaxGroup buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<APSupplierTaxGroup, &APST>("APSUPPLIERTAXGROUP", "APST"),
});

}  // namespace
}  // namespace quarn
