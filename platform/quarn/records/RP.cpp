#include "platform/quarn/records/RP.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

RPTRType& RPT1() {
  thread_local RPTRType buffer;
  return buffer;
}

RPTrTypeUsers& RPU() {
  thread_local RPTrTypeUsers buffer;
  return buffer;
}

RPNumbering& RPN() {
  thread_local RPNumbering buffer;
  return buffer;
}

RPTransHdr& RPT() {
  thread_local RPTransHdr buffer;
  return buffer;
}

RPTransHdr& RPT5() {
  thread_local RPTransHdr buffer;
  return buffer;
}

RPTransHdr& RPTA() {
  thread_local RPTransHdr buffer;
  return buffer;
}

RPTransDtl& RPT4() {
  thread_local RPTransDtl buffer;
  return buffer;
}

RPTransTaxDtl& RPT6() {
  thread_local RPTransTaxDtl buffer;
  return buffer;
}

vSumRPTransDtl& VSUMRP() {
  thread_local vSumRPTransDtl buffer;
  return buffer;
}

vRPTransDtlQtyCalc& VRPDQ() {
  thread_local vRPTransDtlQtyCalc buffer;
  return buffer;
}

vOrderToAdvance& VOTA() {
  thread_local vOrderToAdvance buffer;
  return buffer;
}

RPTrHdrApproval& RPA() {
  thread_local RPTrHdrApproval buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<RPTRType, &RPT1>("RPTRTYPE", "RPT1"),
    DefineFile<RPTrTypeUsers, &RPU>("RPTRTYPEUSERS", "RPU"),
    DefineFile<RPNumbering, &RPN>("RPNUMBERING", "RPN"),
    DefineFile<RPTransHdr, &RPT>("RPTRANSHDR", "RPT"),
    DefineFile<RPTransHdr, &RPT5>("RPTRANSHDR2", "RPT5"),
    DefineFile<RPTransHdr, &RPTA>("RPTRANSHDRALIAS", "RPTA"),
    DefineFile<RPTransDtl, &RPT4>("RPTRANSDTL", "RPT4"),
    DefineFile<RPTransTaxDtl, &RPT6>("RPTRANSTAXDTL", "RPT6"),
    DefineFile<vSumRPTransDtl, &VSUMRP>("VSUMRPTRANSDTL", "VSUMRP"),
    DefineFile<vRPTransDtlQtyCalc, &VRPDQ>("VRPTRANSDTLQTYCALC", "vRPDQ"),
    DefineFile<vOrderToAdvance, &VOTA>("VORDERTOADVANCE", "vOTA"),
});

const FileRegistration kApprovalFiles({
    DefineFile<RPTrHdrApproval, &RPA>("RPTRHDRAPPROVAL", "RPA"),
});

}  // namespace

RPPmtSch& RPP() {
  thread_local RPPmtSch buffer;
  return buffer;
}

RPPmtSchTemp& RPST() {
  thread_local RPPmtSchTemp buffer;
  return buffer;
}

RPPmtAllocation& PMA() {
  thread_local RPPmtAllocation buffer;
  return buffer;
}

RPAdvAllocation& RPA1() {
  thread_local RPAdvAllocation buffer;
  return buffer;
}

namespace {

const FileRegistration kScheduleFiles({
    DefineFile<RPPmtSch, &RPP>("RPPMTSCH", "RPP"),
    DefineFile<RPPmtSchTemp, &RPST>("RPPMTSCHTEMP", "RPST"),
    DefineFile<RPPmtAllocation, &PMA>("RPPMTALLOCATION", "PMA"),
    DefineFile<RPAdvAllocation, &RPA1>("RPADVALLOCATION", "RPA1"),
});

}  // namespace

// The open instalments in the home currency.
vInvoiceToPay_Ccy1& vIn1() {
  thread_local vInvoiceToPay_Ccy1 buffer;
  return buffer;
}

namespace {

const FileRegistration kOpenInstalmentFiles(
    {DefineFile<vInvoiceToPay_Ccy1, &vIn1>("VINVOICETOPAY_CCY1", "vIn1")});

}  // namespace
// The approval keys of the documents, and the cost-centre splits of adjustments.
RPTrHdrApprovalKey& RPAK() {
  thread_local RPTrHdrApprovalKey buffer;
  return buffer;
}

RPTRCCDtl& RPT3() {
  thread_local RPTRCCDtl buffer;
  return buffer;
}

namespace {

const FileRegistration kLedgerFiles({
    DefineFile<RPTrHdrApprovalKey, &RPAK>("RPTRHDRAPPROVALKEY", "RPAK"),
    DefineFile<RPTRCCDtl, &RPT3>("RPTRCCDTL", "RPT3"),
});

}  // namespace
}  // namespace quarn
