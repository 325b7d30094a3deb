#include "platform/quarn/records/IN.h"

#include "platform/records/FileDefinition.h"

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

namespace {

const records::FileRegistration kFiles({
    records::DefineFile<INItem, &INI26>("INITEM", "INI26"),
    records::DefineFile<INGLGroup, &ING>("INGLGROUP", "ING"),
    records::DefineFile<INUnit, &INU>("INUNIT", "INU"),
    records::DefineFile<INUnitSet, &INU2>("INUNITSET", "INU2"),
    records::DefineFile<INUnitSetDtl, &INU3>("INUNITSETDTL", "INU3"),
    records::DefineFile<INTaxGroup, &INT3>("INTAXGROUP", "INT3"),
    records::DefineFile<INTaxDetail, &INTX>("INTAXDETAIL", "INTX"),
});

}  // namespace
}  // namespace quarn
