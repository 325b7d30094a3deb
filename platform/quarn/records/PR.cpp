#include "platform/quarn/records/PR.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

PRTrType& PRT() {
  thread_local PRTrType buffer;
  return buffer;
}

PRProjectItemCS& PRCS() {
  thread_local PRProjectItemCS buffer;
  return buffer;
}

VPRPROJECTITEMCS& VPRCS() {
  thread_local VPRPROJECTITEMCS buffer;
  return buffer;
}

VPRPROJECTITEMCS_ITEMGROUP& VPRCS1() {
  thread_local VPRPROJECTITEMCS_ITEMGROUP buffer;
  return buffer;
}

VPRPROJECTITEMCS_ITEMGROUPID& VPRCS2() {
  thread_local VPRPROJECTITEMCS_ITEMGROUPID buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<PRTrType, &PRT>("PRTRTYPE", "PRT"),
    DefineFile<PRProjectItemCS, &PRCS>("PRPROJECTITEMCS", "PRCS"),
    DefineFile<VPRPROJECTITEMCS, &VPRCS>("VPRPROJECTITEMCS", "vPRCS"),
    DefineFile<VPRPROJECTITEMCS_ITEMGROUP, &VPRCS1>("VPRPROJECTITEMCS_ITEMGROUP", "vPRCS1"),
    DefineFile<VPRPROJECTITEMCS_ITEMGROUPID, &VPRCS2>("VPRPROJECTITEMCS_ITEMGROUPID", "vPRCS2"),
});

}  // namespace
}  // namespace quarn
