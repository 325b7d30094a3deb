#include "platform/quarn/records/LineLookups.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

INWarehouse& INW() {
  thread_local INWarehouse buffer;
  return buffer;
}

INLocation& INL() {
  thread_local INLocation buffer;
  return buffer;
}

PXProjects& PXP2() {
  thread_local PXProjects buffer;
  return buffer;
}

APSupplierTaxGroup& APST() {
  thread_local APSupplierTaxGroup buffer;
  return buffer;
}

PXAdditionalRemarksDetail& PXAD() {
  thread_local PXAdditionalRemarksDetail buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<INWarehouse, &INW>("INWAREHOUSE", "INW"),
    DefineFile<INLocation, &INL>("INLOCATION", "INL"),
    DefineFile<PXProjects, &PXP2>("PXPROJECTS", "PXP2"),
    DefineFile<APSupplierTaxGroup, &APST>("APSUPPLIERTAXGROUP", "APST"),
    DefineFile<PXAdditionalRemarksDetail, &PXAD>("PXADDITIONALREMARKSDETAIL", "PXAD"),
});

}  // namespace
}  // namespace quarn
