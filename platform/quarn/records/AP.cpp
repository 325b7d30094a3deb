#include "platform/quarn/records/AP.h"

#include "platform/records/FileDefinition.h"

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

const records::FileRegistration kFiles({
    records::DefineFile<APSupplier, &APS4>("APSUPPLIER", "APS4"),
    records::DefineFile<APSupplier, &APS1>("APSUPPLIER2", "APS1"),
});

}  // namespace

// The groups of the two supplier trees.
APSupplierGroupA& APS2() {
  thread_local APSupplierGroupA buffer;
  return buffer;
}

APSupplierGroupB& APS3() {
  thread_local APSupplierGroupB buffer;
  return buffer;
}

namespace {

const records::FileRegistration kGroupFiles({
    records::DefineFile<APSupplierGroupA, &APS2>("APSUPPLIERGROUPA", "APS2"),
    records::DefineFile<APSupplierGroupB, &APS3>("APSUPPLIERGROUPB", "APS3"),
});

}  // namespace
}  // namespace quarn
