#include "platform/quarn/records/AP.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

APSupplier& APS4() {
  thread_local APSupplier buffer;
  return buffer;
}

APSupplier& APS1() {
  thread_local APSupplier buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<APSupplier, &APS4>("APSUPPLIER", "APS4"),
    DefineFile<APSupplier, &APS1>("APSUPPLIER2", "APS1"),
});

}  // namespace
}  // namespace quarn
