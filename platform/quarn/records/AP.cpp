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
// The names of the supplier trees and the trees' segment masters.
APTableNames& APT() {
  thread_local APTableNames buffer;
  return buffer;
}

namespace {

template <typename T>
T& ThreadBuffer() {
  thread_local T buffer;
  return buffer;
}

}  // namespace

APGROUPA1& APG4() {
  return ThreadBuffer<APGROUPA1>();
}
APGROUPA2& APG3() {
  return ThreadBuffer<APGROUPA2>();
}
APGROUPA3& APG5() {
  return ThreadBuffer<APGROUPA3>();
}
APGROUPA4& APG6() {
  return ThreadBuffer<APGROUPA4>();
}
APGROUPA5& APG7() {
  return ThreadBuffer<APGROUPA5>();
}
APGROUPB1& APG8() {
  return ThreadBuffer<APGROUPB1>();
}
APGROUPB2& APG9() {
  return ThreadBuffer<APGROUPB2>();
}
APGROUPB3& APG10() {
  return ThreadBuffer<APGROUPB3>();
}
APGROUPB4& APG11() {
  return ThreadBuffer<APGROUPB4>();
}
APGROUPB5& APG12() {
  return ThreadBuffer<APGROUPB5>();
}

namespace {

const FileRegistration kHierarchyFiles({
    DefineFile<APTableNames, &APT>("APTABLENAMES", "APT"),
    DefineFile<APGROUPA1, &APG4>("APGROUPA1", "APG4"),
    DefineFile<APGROUPA2, &APG3>("APGROUPA2", "APG3"),
    DefineFile<APGROUPA3, &APG5>("APGROUPA3", "APG5"),
    DefineFile<APGROUPA4, &APG6>("APGROUPA4", "APG6"),
    DefineFile<APGROUPA5, &APG7>("APGROUPA5", "APG7"),
    DefineFile<APGROUPB1, &APG8>("APGROUPB1", "APG8"),
    DefineFile<APGROUPB2, &APG9>("APGROUPB2", "APG9"),
    DefineFile<APGROUPB3, &APG10>("APGROUPB3", "APG10"),
    DefineFile<APGROUPB4, &APG11>("APGROUPB4", "APG11"),
    DefineFile<APGROUPB5, &APG12>("APGROUPB5", "APG12"),
});

}  // namespace

// The AP G/L integration groups and their accounts per entity.
APGLGroup& APG() {
  thread_local APGLGroup buffer;
  return buffer;
}

APGLGroupDtl& APG2() {
  thread_local APGLGroupDtl buffer;
  return buffer;
}

// The suppliers' period balances and their ending balances.
APBalance& APB() {
  thread_local APBalance buffer;
  return buffer;
}

VAPBALANCE& vAP() {
  thread_local VAPBALANCE buffer;
  return buffer;
}

namespace {

const FileRegistration kLedgerFiles({
    DefineFile<APGLGroup, &APG>("APGLGROUP", "APG"),
    DefineFile<APGLGroupDtl, &APG2>("APGLGROUPDTL", "APG2"),
    DefineFile<APBalance, &APB>("APBALANCE", "APB"),
    DefineFile<VAPBALANCE, &vAP>("VAPBALANCE", "vAP"),
});

}  // namespace

// What hangs on a supplier: its banks, its item tax groups, and the codes of its extra
// fields.
APSupplierBank& APS() {
  thread_local APSupplierBank buffer;
  return buffer;
}

APSupplierTaxGroup& APST() {
  thread_local APSupplierTaxGroup buffer;
  return buffer;
}

APSuppExtFields& APS5() {
  thread_local APSuppExtFields buffer;
  return buffer;
}

namespace {

const FileRegistration kSupplierDetailFiles({
    DefineFile<APSupplierBank, &APS>("APSUPPLIERBANK", "APS"),
    DefineFile<APSupplierTaxGroup, &APST>("APSUPPLIERTAXGROUP", "APST"),
    DefineFile<APSuppExtFields, &APS5>("APSUPPEXTFIELDS", "APS5"),
});

}  // namespace
}  // namespace quarn
