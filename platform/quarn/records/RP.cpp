#include "platform/quarn/records/RP.h"

#include "platform/records/FileDefinition.h"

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

RPTrHdrApproval& RPA() {
  thread_local RPTrHdrApproval buffer;
  return buffer;
}

namespace {

const records::FileRegistration kFiles({
    records::DefineFile<RPTRType, &RPT1>("RPTRTYPE", "RPT1"),
    records::DefineFile<RPTrTypeUsers, &RPU>("RPTRTYPEUSERS", "RPU"),
    records::DefineFile<RPNumbering, &RPN>("RPNUMBERING", "RPN"),
    records::DefineFile<RPTransHdr, &RPT>("RPTRANSHDR", "RPT"),
    records::DefineFile<RPTransHdr, &RPT5>("RPTRANSHDR2", "RPT5"),
    records::DefineFile<RPTransHdr, &RPTA>("RPTRANSHDRALIAS", "RPTA"),
    records::DefineFile<RPTransDtl, &RPT4>("RPTRANSDTL", "RPT4"),
    records::DefineFile<RPTransTaxDtl, &RPT6>("RPTRANSTAXDTL", "RPT6"),
    records::DefineFile<vSumRPTransDtl, &VSUMRP>("VSUMRPTRANSDTL", "VSUMRP"),
});

const records::FileRegistration kApprovalFiles({
    records::DefineFile<RPTrHdrApproval, &RPA>("RPTRHDRAPPROVAL", "RPA"),
});

}  // namespace
}  // namespace quarn
