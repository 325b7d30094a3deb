#include "platform/quarn/records/PX.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

// The print buttons' reports and their parameters.
PX_PrintButtonReportFile& PXPBF() {
  thread_local PX_PrintButtonReportFile buffer;
  return buffer;
}

PX_PrintButtonParameter& PXPBP() {
  thread_local PX_PrintButtonParameter buffer;
  return buffer;
}

namespace {

const FileRegistration kPrintButtonFiles({
    DefineFile<PX_PrintButtonReportFile, &PXPBF>("PX_PRINTBUTTONREPORTFILE", "PXPBF"),
    DefineFile<PX_PrintButtonParameter, &PXPBP>("PX_PRINTBUTTONPARAMETER", "PXPBP"),
});

}  // namespace

// The document sub-windows' tables: additional remarks, the batch print's work table and
// the printout forms of the form sets.
PXAdditionalRemarks& PXAR() {
  thread_local PXAdditionalRemarks buffer;
  return buffer;
}

PXAdditionalRemarksDetail& PXAD() {
  thread_local PXAdditionalRemarksDetail buffer;
  return buffer;
}

PXBatchPrint& PXB() {
  thread_local PXBatchPrint buffer;
  return buffer;
}

PXForm& PXF2() {
  thread_local PXForm buffer;
  return buffer;
}

namespace {

const FileRegistration kDocumentFiles({
    DefineFile<PXAdditionalRemarks, &PXAR>("PXADDITIONALREMARKS", "PXAR"),
    DefineFile<PXAdditionalRemarksDetail, &PXAD>("PXADDITIONALREMARKSDETAIL", "PXAD"),
    DefineFile<PXBatchPrint, &PXB>("PXBATCHPRINT", "PXB"),
    DefineFile<PXForm, &PXF2>("PXFORM", "PXF2"),
});

}  // namespace

PXPeriod& PXP() {
  thread_local PXPeriod buffer;
  return buffer;
}

PXTrType& PXT() {
  thread_local PXTrType buffer;
  return buffer;
}

PXNUMBERING& PXN() {
  thread_local PXNUMBERING buffer;
  return buffer;
}

PXConfig& PXCF() {
  thread_local PXConfig buffer;
  return buffer;
}

PXEntConfig& PXEC() {
  thread_local PXEntConfig buffer;
  return buffer;
}

PXPreserved& PXPV() {
  thread_local PXPreserved buffer;
  return buffer;
}

LoginSites& LGS() {
  thread_local LoginSites buffer;
  return buffer;
}

LoginEntities& LGE() {
  thread_local LoginEntities buffer;
  return buffer;
}

DummyTotals& DUM() {
  thread_local DummyTotals buffer;
  return buffer;
}

PXXRPeriod& PXX3() {
  thread_local PXXRPeriod buffer;
  return buffer;
}

PXXRPeriodTax& PTAX() {
  thread_local PXXRPeriodTax buffer;
  return buffer;
}

PXXRate& PXX4() {
  thread_local PXXRate buffer;
  return buffer;
}

PXApprovalSet& PXA() {
  thread_local PXApprovalSet buffer;
  return buffer;
}

PXFormSet& PXFS() {
  thread_local PXFormSet buffer;
  return buffer;
}

PXSetup& PXS() {
  thread_local PXSetup buffer;
  return buffer;
}

PXSetupAutomaticID& PXSID() {
  thread_local PXSetupAutomaticID buffer;
  return buffer;
}

PXHeader1& PXH() {
  thread_local PXHeader1 buffer;
  return buffer;
}

PXHeader2& PXH2() {
  thread_local PXHeader2 buffer;
  return buffer;
}

PXHeader3& PXH3() {
  thread_local PXHeader3 buffer;
  return buffer;
}

PXHeader4& PXH4() {
  thread_local PXHeader4 buffer;
  return buffer;
}

PXDetail1& PXD1() {
  thread_local PXDetail1 buffer;
  return buffer;
}

PXDetail2& PXD3() {
  thread_local PXDetail2 buffer;
  return buffer;
}

PXDetail3& PXD4() {
  thread_local PXDetail3 buffer;
  return buffer;
}

PXDetail4& PXD5() {
  thread_local PXDetail4 buffer;
  return buffer;
}

PXSessionNumber& PXSN() {
  thread_local PXSessionNumber buffer;
  return buffer;
}

PXSessionCounter& PXSC() {
  thread_local PXSessionCounter buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<PXPeriod, &PXP>("PXPERIOD", "PXP"),
    DefineFile<PXTrType, &PXT>("PXTRTYPE", "PXT"),
    DefineFile<PXNUMBERING, &PXN>("PXNUMBERING", "PXN"),
    DefineFile<PXConfig, &PXCF>("PXCONFIG", "PXCF"),
    DefineFile<PXEntConfig, &PXEC>("PXENTCONFIG", "PXEC"),
    DefineFile<PXPreserved, &PXPV>("PXPRESERVED", "PXPV"),
    DefineFile<LoginSites, &LGS>("LOGINSITES", "LGS"),
    DefineFile<LoginEntities, &LGE>("LOGINENTITIES", "LGE"),
    DefineFile<DummyTotals, &DUM>("DUMMYTOTALS", "DUM"),
});

const FileRegistration kSuiteFiles({
    DefineFile<PXXRPeriod, &PXX3>("PXXRPERIOD", "PXX3"),
    DefineFile<PXXRPeriodTax, &PTAX>("PXXRPERIODTAX", "PTAX"),
    DefineFile<PXXRate, &PXX4>("PXXRATE", "PXX4"),
    DefineFile<PXApprovalSet, &PXA>("PXAPPROVALSET", "PXA"),
    DefineFile<PXFormSet, &PXFS>("PXFORMSET", "PXFS"),
    DefineFile<PXSetup, &PXS>("PXSETUP", "PXS"),
    DefineFile<PXSetupAutomaticID, &PXSID>("PXSETUPAUTOMATICID", "PXSID"),
    DefineFile<PXHeader1, &PXH>("PXHEADER1", "PXH"),
    DefineFile<PXHeader2, &PXH2>("PXHEADER2", "PXH2"),
    DefineFile<PXHeader3, &PXH3>("PXHEADER3", "PXH3"),
    DefineFile<PXHeader4, &PXH4>("PXHEADER4", "PXH4"),
    DefineFile<PXDetail1, &PXD1>("PXDETAIL1", "PXD1"),
    DefineFile<PXDetail2, &PXD3>("PXDETAIL2", "PXD3"),
    DefineFile<PXDetail3, &PXD4>("PXDETAIL3", "PXD4"),
    DefineFile<PXDetail4, &PXD5>("PXDETAIL4", "PXD5"),
    DefineFile<PXSessionNumber, &PXSN>("PXSESSIONNUMBER", "PXSN"),
    DefineFile<PXSessionCounter, &PXSC>("PXSESSIONCOUNTER", "PXSC"),
});

}  // namespace

// The suite's companies, sites, currencies, rate types and tax types.
PXEntity& PXE() {
  thread_local PXEntity buffer;
  return buffer;
}

PXSite& PXS1() {
  thread_local PXSite buffer;
  return buffer;
}

PXCurrency& PXC() {
  thread_local PXCurrency buffer;
  return buffer;
}

PXXRType& PXXT() {
  thread_local PXXRType buffer;
  return buffer;
}

PXTaxType& PXT2() {
  thread_local PXTaxType buffer;
  return buffer;
}

PXExceptionLog& PXEL() {
  thread_local PXExceptionLog buffer;
  return buffer;
}

PXDetailTransaction& PXDT() {
  thread_local PXDetailTransaction buffer;
  return buffer;
}

namespace {

const FileRegistration kCompanyFiles({
    DefineFile<PXEntity, &PXE>("PXENTITY", "PXE"),
    DefineFile<PXSite, &PXS1>("PXSITE", "PXS1"),
    DefineFile<PXCurrency, &PXC>("PXCURRENCY", "PXC"),
    DefineFile<PXXRType, &PXXT>("PXXRTYPE", "PXXT"),
    DefineFile<PXTaxType, &PXT2>("PXTAXTYPE", "PXT2"),
    DefineFile<PXExceptionLog, &PXEL>("PXEXCEPTIONLOG", "PXEL"),
    DefineFile<PXDetailTransaction, &PXDT>("PXDETAILTRANSACTION", "PXDT"),
});

}  // namespace

// The countries, the terms of payment and the running numbers of automatic codes.
PXCountry& PXC2() {
  thread_local PXCountry buffer;
  return buffer;
}

PXTopid& PXTP() {
  thread_local PXTopid buffer;
  return buffer;
}

PXMasterIDCounter& PXMC() {
  thread_local PXMasterIDCounter buffer;
  return buffer;
}

// The projects, forwarders, delivery methods and dispatch codes.
PXProjects& PXP2() {
  thread_local PXProjects buffer;
  return buffer;
}

PXForwarder& PXF() {
  thread_local PXForwarder buffer;
  return buffer;
}

PXDeliveryMtd& PXD() {
  thread_local PXDeliveryMtd buffer;
  return buffer;
}

PXDispatch& PXD2() {
  thread_local PXDispatch buffer;
  return buffer;
}

namespace {

const FileRegistration kSupplierMasterFiles({
    DefineFile<PXCountry, &PXC2>("PXCOUNTRY", "PXC2"),
    DefineFile<PXTopid, &PXTP>("PXTOPID", "PXTP"),
    DefineFile<PXMasterIDCounter, &PXMC>("PXMASTERIDCOUNTER", "PXMC"),
});

}  // namespace

namespace {

const FileRegistration kMasterDataFiles({
    DefineFile<PXProjects, &PXP2>("PXPROJECTS", "PXP2"),
    DefineFile<PXForwarder, &PXF>("PXFORWARDER", "PXF"),
    DefineFile<PXDeliveryMtd, &PXD>("PXDELIVERYMTD", "PXD"),
    DefineFile<PXDispatch, &PXD2>("PXDISPATCH", "PXD2"),
});

}  // namespace
// The amount bands of the approval sets with their approvers, and the calculation log of
// unrealised exchange differences.
PXApprovalSetDtl& PXA2() {
  thread_local PXApprovalSetDtl buffer;
  return buffer;
}

PXApprovalSetUser& PXA3() {
  thread_local PXApprovalSetUser buffer;
  return buffer;
}

PXCalculateUFXLog& PXUL() {
  thread_local PXCalculateUFXLog buffer;
  return buffer;
}

namespace {

const FileRegistration kApprovalBandFiles({
    DefineFile<PXApprovalSetDtl, &PXA2>("PXAPPROVALSETDTL", "PXA2"),
    DefineFile<PXApprovalSetUser, &PXA3>("PXAPPROVALSETUSER", "PXA3"),
    DefineFile<PXCalculateUFXLog, &PXUL>("PXCALCULATEUFXLOG", "PXUL"),
});

}  // namespace
}  // namespace quarn
