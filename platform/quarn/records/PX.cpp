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

namespace {

const FileRegistration kCompanyFiles({
    DefineFile<PXEntity, &PXE>("PXENTITY", "PXE"),
    DefineFile<PXSite, &PXS1>("PXSITE", "PXS1"),
    DefineFile<PXCurrency, &PXC>("PXCURRENCY", "PXC"),
    DefineFile<PXXRType, &PXXT>("PXXRTYPE", "PXXT"),
    DefineFile<PXTaxType, &PXT2>("PXTAXTYPE", "PXT2"),
});

}  // namespace
}  // namespace quarn
