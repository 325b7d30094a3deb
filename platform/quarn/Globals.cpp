#include "platform/quarn/Globals.h"

#include "platform/core/Text.h"
#include "platform/runtime/NamedGlobals.h"

namespace quarn {

core::STRING<12>& GLO_CurrentLogin() {
  thread_local core::STRING<12> value;
  return value;
}

core::CSTRING<11>& GLO_CurrentSiteID() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::CSTRING<11>& GLO_CurrentEntityID() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::LONG& GLO_CurrentPeriod() {
  thread_local core::LONG value = 0;
  return value;
}

core::CSTRING<11>& GLO_SiteID1() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::CSTRING<11>& GLO_SiteID2() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::CSTRING<11>& GLO_Entity1() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::CSTRING<11>& GLO_Entity2() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::STRING<3>& GLO_CCY1() {
  thread_local core::STRING<3> value;
  return value;
}

core::STRING<3>& GLO_CCY2() {
  thread_local core::STRING<3> value;
  return value;
}

core::CSTRING<21>& GLO_CurrentUserGroup() {
  thread_local core::CSTRING<21> value;
  return value;
}

core::DATE& GLO_Date() {
  thread_local core::DATE value;
  return value;
}

core::DECIMAL<7, 4>& GLO_RoundingProtectionLimit() {
  thread_local core::DECIMAL<7, 4> value;
  return value;
}

core::SHORT& GLO_TransCode() {
  thread_local core::SHORT value = 0;
  return value;
}

core::STRING<5>& GLO_RPTRType() {
  thread_local core::STRING<5> value;
  return value;
}

core::CSTRING<11>& GLO_SiteID() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::LONG& GLO_Sys() {
  thread_local core::LONG value = 0;
  return value;
}

core::CSTRING<3>& GLO_APP() {
  thread_local core::CSTRING<3> value;
  return value;
}

core::LONG& GLO_LineNo() {
  thread_local core::LONG value = 0;
  return value;
}

core::PDECIMAL<19, 4>& GLO_DiscrepancyAllocation() {
  thread_local core::PDECIMAL<19, 4> value;
  return value;
}

core::STRING<5>& GLO_APDefaultJournalType() {
  thread_local core::STRING<5> value;
  return value;
}

core::SHORT& GLO_APPicturePrice() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APCACopyAllocation() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APSiteIDLimited() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APImmediateApprove() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APUseFormSet() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APMustAllocatePmt() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APMustAllocateAdj() {
  thread_local core::SHORT value = 0;
  return value;
}

core::SHORT& GLO_APMustAllocateRet() {
  thread_local core::SHORT value = 0;
  return value;
}

core::CSTRING<11>& GLO_APBatchID() {
  thread_local core::CSTRING<11> value;
  return value;
}

core::PDECIMAL<7, 2>& GLO_APDefaultTaxRate() {
  thread_local core::PDECIMAL<7, 2> value;
  return value;
}

core::SHORT& GLO_PicturePrice() {
  thread_local core::SHORT value = 0;
  return value;
}

core::LONG& AppNumQueue() {
  thread_local core::LONG value = 0;
  return value;
}

core::STRING<20>& AppNameDesc() {
  static core::STRING<20> value;
  return value;
}

std::string CurrentLoginText() {
  return GLO_CurrentLogin().Clipped();
}

namespace {

using Registration = runtime::NamedGlobals::Registration;

const Registration kGLO_CurrentLogin("GLO:CurrentLogin", &GLO_CurrentLogin);
const Registration kGLO_CurrentSiteID("GLO:CurrentSiteID", &GLO_CurrentSiteID);
const Registration kGLO_CurrentEntityID("GLO:CurrentEntityID", &GLO_CurrentEntityID);
const Registration kGLO_CurrentPeriod("GLO:CurrentPeriod", &GLO_CurrentPeriod);
const Registration kGLO_SiteID1("GLO:SiteID1", &GLO_SiteID1);
const Registration kGLO_SiteID2("GLO:SiteID2", &GLO_SiteID2);
const Registration kGLO_Entity1("GLO:Entity1", &GLO_Entity1);
const Registration kGLO_Entity2("GLO:Entity2", &GLO_Entity2);
const Registration kGLO_CCY1("GLO:CCY1", &GLO_CCY1);
const Registration kGLO_CCY2("GLO:CCY2", &GLO_CCY2);
const Registration kGLO_CurrentUserGroup("GLO:CurrentUserGroup", &GLO_CurrentUserGroup);
const Registration kGLO_Date("GLO:Date", &GLO_Date);
const Registration kGLO_RoundingProtectionLimit("GLO:RoundingProtectionLimit",
                                                &GLO_RoundingProtectionLimit);
const Registration kGLO_TransCode("GLO:TransCode", &GLO_TransCode);
const Registration kGLO_RPTRType("GLO:RPTRType", &GLO_RPTRType);
const Registration kGLO_SiteID("GLO:SiteID", &GLO_SiteID);
const Registration kGLO_Sys("GLO:Sys", &GLO_Sys);
const Registration kGLO_APP("GLO:APP", &GLO_APP);
const Registration kGLO_LineNo("GLO:LineNo", &GLO_LineNo);
const Registration kGLO_DiscrepancyAllocation("GLO:DiscrepancyAllocation",
                                              &GLO_DiscrepancyAllocation);
const Registration kGLO_APDefaultJournalType("GLO:APDefaultJournalType", &GLO_APDefaultJournalType);
const Registration kGLO_APPicturePrice("GLO:APPicturePrice", &GLO_APPicturePrice);
const Registration kGLO_APCACopyAllocation("GLO:APCACopyAllocation", &GLO_APCACopyAllocation);
const Registration kGLO_APSiteIDLimited("GLO:APSiteIDLimited", &GLO_APSiteIDLimited);
const Registration kGLO_APImmediateApprove("GLO:APImmediateApprove", &GLO_APImmediateApprove);
const Registration kGLO_APUseFormSet("GLO:APUseFormSet", &GLO_APUseFormSet);
const Registration kGLO_APMustAllocatePmt("GLO:APMustAllocatePmt", &GLO_APMustAllocatePmt);
const Registration kGLO_APMustAllocateAdj("GLO:APMustAllocateAdj", &GLO_APMustAllocateAdj);
const Registration kGLO_APMustAllocateRet("GLO:APMustAllocateRet", &GLO_APMustAllocateRet);
const Registration kGLO_APBatchID("GLO:APBatchID", &GLO_APBatchID);
const Registration kGLO_APDefaultTaxRate("GLO:APDefaultTaxRate", &GLO_APDefaultTaxRate);
const Registration kGLO_PicturePrice("GLO:PicturePrice", &GLO_PicturePrice);
const Registration kAppNumQueue("AppNumQueue", &AppNumQueue);
const Registration kAppNameDesc("AppNameDesc", &AppNameDesc);

}  // namespace
}  // namespace quarn
