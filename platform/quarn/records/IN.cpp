#include "platform/quarn/records/IN.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

INItem& INI26() {
  thread_local INItem buffer;
  return buffer;
}

INGLGroup& ING() {
  thread_local INGLGroup buffer;
  return buffer;
}

INUnit& INU() {
  thread_local INUnit buffer;
  return buffer;
}

INUnitSet& INU2() {
  thread_local INUnitSet buffer;
  return buffer;
}

INUnitSetDtl& INU3() {
  thread_local INUnitSetDtl buffer;
  return buffer;
}

INTaxGroup& INT3() {
  thread_local INTaxGroup buffer;
  return buffer;
}

INTaxDetail& INTX() {
  thread_local INTaxDetail buffer;
  return buffer;
}

INTransHdr& INT4() {
  thread_local INTransHdr buffer;
  return buffer;
}

INTransDtl& INT5() {
  thread_local INTransDtl buffer;
  return buffer;
}

INItemBalance& INB() {
  thread_local INItemBalance buffer;
  return buffer;
}

vINItemBalance& VINB() {
  thread_local vINItemBalance buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<INItem, &INI26>("INITEM", "INI26"),
    DefineFile<INGLGroup, &ING>("INGLGROUP", "ING"),
    DefineFile<INUnit, &INU>("INUNIT", "INU"),
    DefineFile<INUnitSet, &INU2>("INUNITSET", "INU2"),
    DefineFile<INUnitSetDtl, &INU3>("INUNITSETDTL", "INU3"),
    DefineFile<INTaxGroup, &INT3>("INTAXGROUP", "INT3"),
    DefineFile<INTaxDetail, &INTX>("INTAXDETAIL", "INTX"),
    DefineFile<INTransHdr, &INT4>("INTRANSHDR", "INT4"),
    DefineFile<INTransDtl, &INT5>("INTRANSDTL", "INT5"),
    DefineFile<INItemBalance, &INB>("INITEMBALANCE", "INB"),
    DefineFile<vINItemBalance, &VINB>("VINITEMBALANCE", "vINB"),
});

}  // namespace

// The price lists.
INPriceMaster& INPM() {
  thread_local INPriceMaster buffer;
  return buffer;
}

VINPRICEMASTER& vINP() {
  thread_local VINPRICEMASTER buffer;
  return buffer;
}

// The warehouses and their locations, the groups' entities, the contra-account lists.
INWarehouse& INW() {
  thread_local INWarehouse buffer;
  return buffer;
}

INLocation& INL() {
  thread_local INLocation buffer;
  return buffer;
}

INGLGroupDtl& ING2() {
  thread_local INGLGroupDtl buffer;
  return buffer;
}

INRP_ContraAccList& INRP() {
  thread_local INRP_ContraAccList buffer;
  return buffer;
}

namespace {

const FileRegistration kPriceFiles({
    DefineFile<INPriceMaster, &INPM>("INPRICEMASTER", "INPM"),
    DefineFile<VINPRICEMASTER, &vINP>("VINPRICEMASTER", "vINP"),
});

}  // namespace

namespace {

const FileRegistration kWarehouseFiles({
    DefineFile<INWarehouse, &INW>("INWAREHOUSE", "INW"),
    DefineFile<INLocation, &INL>("INLOCATION", "INL"),
    DefineFile<INGLGroupDtl, &ING2>("INGLGROUPDTL", "ING2"),
    DefineFile<INRP_ContraAccList, &INRP>("INRP_CONTRAACCLIST", "INRP"),
});

}  // namespace
}  // namespace quarn
