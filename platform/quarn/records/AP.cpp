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

const FileRegistration kGroupFiles({
    DefineFile<APSupplierGroupA, &APS2>("APSUPPLIERGROUPA", "APS2"),
    DefineFile<APSupplierGroupB, &APS3>("APSUPPLIERGROUPB", "APS3"),
});

}  // namespace
// The AP G/L integration groups with their accounts per entity, and the suppliers'
// period balances.
APGLGroup& APG() {
  thread_local APGLGroup buffer;
  return buffer;
}

APGLGroupDtl& APG2() {
  thread_local APGLGroupDtl buffer;
  return buffer;
}

APBalance& APB() {
  thread_local APBalance buffer;
  return buffer;
}

namespace {

const FileRegistration kLedgerGroupFiles({
    DefineFile<APGLGroup, &APG>("APGLGROUP", "APG"),
    DefineFile<APGLGroupDtl, &APG2>("APGLGROUPDTL", "APG2"),
    DefineFile<APBalance, &APB>("APBALANCE", "APB"),
});

}  // namespace
}  // namespace quarn
