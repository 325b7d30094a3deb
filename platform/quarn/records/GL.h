#pragma once
// Record layouts of the general ledger's tables that the module reads (journal types and
// their counters, the chart of accounts, batches, cost centres) and this thread's record
// buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A journal type of the general ledger.
struct GLJournalType {
  static constexpr std::string_view kTable = "GLJournalType";
  static constexpr std::string_view kPrefix = "GLJ";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_GLJOURNALTYPE_REF_PXAPPROVALSET"));

  core::CSTRING<6> TORVA_FIELD(JournalType, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(AppSetID, InKey("FK_GLJOURNALTYPE_REF_PXAPPROVALSET"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::STRING<1> TORVA_FIELD(Numbering);
  core::LONG TORVA_FIELD(CL);  // counter length of drawn numbers
  core::SHORT TORVA_FIELD(System_);
  core::SHORT TORVA_FIELD(Budget_, Nullable);  // the ledger may leave it NULL
  core::CSTRING<3> TORVA_FIELD(SystemType);    // 'AP', 'CA' ... for system journal types
  core::SHORT TORVA_FIELD(UFX_);               // 1 = unrealised exchange journal type
};

// The counters of the journal types.
struct GLNUMBERING {
  static constexpr std::string_view kTable = "GLNUMBERING";
  static constexpr std::string_view kPrefix = "GLN";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::STRING<5> TORVA_FIELD(JournalType, InKey("KEY1"));
  core::STRING<4> TORVA_FIELD(SeqSet, InKey("KEY1"));
  core::LONG TORVA_FIELD(NextNo);
};

// An account of the general ledger's chart of accounts, which AP records name by its
// COAID. FixedCcy 1 ties the account to CurrencyID.
struct GLCOA {
  static constexpr std::string_view kTable = "GLCOA";
  static constexpr std::string_view kPrefix = "GLC7";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("Code_"));

  core::LONG TORVA_FIELD(COAID, InKey("KEY1"));
  core::CSTRING<101> TORVA_FIELD(Code, InKey("Code_"));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::SHORT TORVA_FIELD(Blocked, Nullable);  // 1 = blocked; the ledger may leave it NULL
  core::CSTRING<101> TORVA_FIELD(LongDesc);
  core::STRING<1> TORVA_FIELD(AccType);
  core::SHORT TORVA_FIELD(SystemAcc_);  // the system-account kind; 0 for an ordinary account
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::SHORT TORVA_FIELD(FixedCcy);
};

// A batch of ledger journals, which journals of the AP side can be sent to.
struct GLBatch {
  static constexpr std::string_view kTable = "GLBatch";
  static constexpr std::string_view kPrefix = "GLB2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("Description_"));

  core::CSTRING<11> TORVA_FIELD(BatchID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Description, InKey("Description_"));
};

// A login that may work in a ledger batch.
struct GLBatchUsers {
  static constexpr std::string_view kTable = "GLBatchUsers";
  static constexpr std::string_view kPrefix = "GLBU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("LoginID_"));

  core::CSTRING<11> TORVA_FIELD(BatchID, InKey("KEY1"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("KEY1"), InKey("LoginID_"));
};

// A cost-centre name of the ledger (a dimension): the cost centres of GLCostCenter are
// numbered within one.
struct GLCostCenterNames {
  static constexpr std::string_view kTable = "GLCostCenterNames";
  static constexpr std::string_view kPrefix = "GLC5";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(No_, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A cost centre of the ledger: its code within its cost-centre name.
struct GLCostCenter {
  static constexpr std::string_view kTable = "GLCostCenter";
  static constexpr std::string_view kPrefix = "GLC8";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(CC_No, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(CC_ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::BYTE TORVA_FIELD(Closed);  // 1 = closed: offered for no new use
};

// The header of a ledger journal. Its number is the key, unique over all entities; a
// journal the AP side writes names the document it books (SourceApp 'AP', its kind in
// SourceKind, 90 to 92 for exchange differences) and is posted later by the ledger,
// which sets Posted, PostDate and PostedBy.
struct GLTRHdr {
  static constexpr std::string_view kTable = "GLTRHdr";
  static constexpr std::string_view kPrefix = "GLT6";
  TORVA_RECORD();
  TORVA_KEYS(Primary("INDEX_1"), Key("Source_"), Key("Batch_"), Key("Period_"));

  core::STRING<15> TORVA_FIELD(JournalNo, InKey("INDEX_1"));
  core::CSTRING<6> TORVA_FIELD(JournalType);
  core::LONG TORVA_FIELD(PeriodID, InKey("Period_"));
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("Period_"));
  core::SHORT TORVA_FIELD(Posted);  // 1 = posted by the ledger
  // The two parts of the PostDate timestamp.
  core::DATE TORVA_FIELD(PostDate_DATE, InTimestamp("PostDate"));
  core::TIME TORVA_FIELD(PostDate_TIME, InTimestamp("PostDate"));
  core::CSTRING<11> TORVA_FIELD(BatchID, InKey("Batch_"));
  core::DATE TORVA_FIELD(JournalDate);
  core::CSTRING<101> TORVA_FIELD(Description);
  core::CSTRING<3> TORVA_FIELD(SourceApp);
  core::SHORT TORVA_FIELD(SourceKind);
  core::CSTRING<11> TORVA_FIELD(SourceSiteID, InKey("Source_"));
  core::LONG TORVA_FIELD(SourceSys, InKey("Source_"));
  core::CSTRING<13> TORVA_FIELD(CreatedBy);
  // The two parts of the CreatedAt timestamp.
  core::DATE TORVA_FIELD(CreatedAt_DATE, InTimestamp("CreatedAt"));
  core::TIME TORVA_FIELD(CreatedAt_TIME, InTimestamp("CreatedAt"));
  core::CSTRING<13> TORVA_FIELD(PostedBy);
};

// A line of a ledger journal: the account, what the line is in the posting (Role: AP,
// EXP, TAX, CONTRA, CTR, FX, UFXREV, UFX, ADV, ERR), the supplier and document it comes
// from, and its signed amount (a debit is positive) in the document's currency and in
// the two home currencies.
struct GLTRDtl {
  static constexpr std::string_view kTable = "GLTRDtl";
  static constexpr std::string_view kPrefix = "GLT7";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("COAID_"));

  core::STRING<15> TORVA_FIELD(JournalNo, InKey("PK"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK"));
  core::LONG TORVA_FIELD(COAID, InKey("COAID_"));
  core::CSTRING<7> TORVA_FIELD(Role);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<11> TORVA_FIELD(DocSiteID);
  core::LONG TORVA_FIELD(DocSys);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::REAL TORVA_FIELD(Rate);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount2);
};

// The cost-centre numbers a ledger account is analysed by: one row per number the
// account carries (a dimension of GLCostCenterNames).
struct GLCOACCDTL {
  static constexpr std::string_view kTable = "GLCOACCDTL";
  static constexpr std::string_view kPrefix = "GLCD";
  TORVA_RECORD();
  TORVA_KEYS(Primary("COA_ID"));

  core::LONG TORVA_FIELD(COAID, InKey("COA_ID"));
  core::LONG TORVA_FIELD(CC_No, InKey("COA_ID"));
};

// The cost centres an account allows within each of its numbers; the ID "0" is the
// account's default cost centre, which a document must not keep once it is approved.
struct GLCOACC {
  static constexpr std::string_view kTable = "GLCOACC";
  static constexpr std::string_view kPrefix = "GLCC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(COAID, InKey("KEY1"));
  core::LONG TORVA_FIELD(CC_No, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(CC_ID, InKey("KEY1"));
};

// The cost-centre numbers of each account with their names (the view vCCDtl).
struct vCCDtl {
  static constexpr std::string_view kTable = "vCCDtl";
  static constexpr std::string_view kPrefix = "vCC";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_"), Key("COAID_"));

  core::LONG TORVA_FIELD(coaid, InKey("PK_"), InKey("COAID_"));
  core::LONG TORVA_FIELD(cc_no, InKey("PK_"));
  core::CSTRING<26> TORVA_FIELD(description);
};

// The cost-centre split of a journal line: the document's cost-centre rows on its contra
// line, in the three currencies.
struct GLTRDtlCC {
  static constexpr std::string_view kTable = "GLTRDtlCC";
  static constexpr std::string_view kPrefix = "GLT8";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::STRING<15> TORVA_FIELD(JournalNo, InKey("PK"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK"));
  core::LONG TORVA_FIELD(CC_No, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(CC_ID, InKey("PK"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount2);
};

// An AP journal as the ledger's journal list shows it: the header's number, date, type,
// period, entity, source kind and posted flag, with its debit and credit totals in the
// home currency (the view vGLAPJournal).
struct vGLAPJournal {
  static constexpr std::string_view kTable = "vGLAPJournal";
  static constexpr std::string_view kPrefix = "vGLJ";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Date_"));

  core::STRING<15> TORVA_FIELD(JournalNo, InKey("PK"));
  core::DATE TORVA_FIELD(JournalDate, InKey("Date_"));
  core::CSTRING<6> TORVA_FIELD(JournalType);
  core::LONG TORVA_FIELD(PeriodID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::SHORT TORVA_FIELD(SourceKind);
  core::SHORT TORVA_FIELD(Posted);
  core::PDECIMAL<19, 4> TORVA_FIELD(Debit1);
  core::PDECIMAL<19, 4> TORVA_FIELD(Credit1);
};

// The GL files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_GL_FILES(X)                                                    \
  X("GLJOURNALTYPE", GLJ, GLJournalType)                                     \
  X("GLNUMBERING", GLN, GLNUMBERING)                                         \
  X("GLCOA", GLC7, GLCOA)                                                    \
  X("GLCOA2", GLC, GLCOA)  /* the second handle on the chart, beside GLC7 */ \
  X("GLCOA4", GLC3, GLCOA) /* the fourth */                                  \
  X("GLBATCH", GLB2, GLBatch)                                                \
  X("GLBATCHUSERS", GLBU, GLBatchUsers)                                      \
  X("GLCOSTCENTERNAMES", GLC5, GLCostCenterNames)                            \
  X("GLCOSTCENTER", GLC8, GLCostCenter)                                      \
  X("GLTRHDR", GLT6, GLTRHdr)                                                \
  X("GLTRDTL", GLT7, GLTRDtl)                                                \
  X("GLTRDTLCC", GLT8, GLTRDtlCC)                                            \
  X("GLCOACCDTL", GLCD, GLCOACCDTL)                                          \
  X("GLCOACC", GLCC, GLCOACC)                                                \
  X("VCCDTL", vCC, vCCDtl)                                                   \
  X("VGLAPJOURNAL", vGLJ, vGLAPJournal)

QUARN_GL_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn
