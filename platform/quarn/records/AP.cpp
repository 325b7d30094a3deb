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

// The accounts of the AP G/L integration groups.
APGLGroupDtl& APG2() {
  return ThreadBuffer<APGLGroupDtl>();
}

namespace {

const FileRegistration kGLGroupFiles({DefineFile<APGLGroupDtl, &APG2>("APGLGROUPDTL", "APG2")});

}  // namespace
}  // namespace quarn
