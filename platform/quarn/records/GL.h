#pragma once
// Record layouts of the general ledger's tables that the module reads (journal types and
// their counters, the chart of accounts, batches, cost centres) and this thread's record
// buffers of them. Buffers belong
// to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"
#include "platform/quarn/records/LayoutOf.h"

namespace quarn {

// A journal type of the general ledger.
struct GLJournalType {
  static constexpr std::string_view kTable = "GLJournalType";
  static constexpr std::string_view kPrefix = "GLJ";

  core::CSTRING<6> JournalType;
  core::CSTRING<11> AppSetID;
  core::CSTRING<41> Description;
  core::STRING<1> Numbering;
  core::LONG CL = 0;  // counter length of drawn numbers
  core::SHORT System_ = 0;
  core::SHORT Budget_ = 0;  // the ledger may leave it NULL
  core::CSTRING<3> SystemType;  // 'AP', 'CA' ... for system journal types
  core::SHORT UFX_ = 0;         // 1 = unrealised exchange journal type

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalType", JournalType);
    v.Field("AppSetID", AppSetID);
    v.Field("Description", Description);
    v.Field("Numbering", Numbering);
    v.Field("CL", CL);
    v.Field("System_", System_);
    v.Field("Budget_", Budget_, FieldOption::Nullable);
    v.Field("SystemType", SystemType);
    v.Field("UFX_", UFX_);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"JournalType"}).Key("FK_GLJOURNALTYPE_REF_PXAPPROVALSET", {"AppSetID"});
  }
};

// The counters of the journal types.
struct GLNUMBERING {
  static constexpr std::string_view kTable = "GLNUMBERING";
  static constexpr std::string_view kPrefix = "GLN";

  core::STRING<5> JournalType;
  core::STRING<4> SeqSet;
  core::LONG NextNo = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalType", JournalType);
    v.Field("SeqSet", SeqSet);
    v.Field("NextNo", NextNo);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"JournalType", "SeqSet"}); }
};

GLJournalType& GLJ();
GLNUMBERING& GLN();

// An account of the general ledger's chart of accounts, which AP records name by its
// COAID. FixedCcy 1 ties the account to CurrencyID.
struct GLCOA {
  static constexpr std::string_view kTable = "GLCOA";
  static constexpr std::string_view kPrefix = "GLC7";

  core::LONG COAID = 0;
  core::CSTRING<101> Code;
  core::CSTRING<11> EntityID;
  core::SHORT Blocked = 0;  // 1 = blocked; the ledger may leave it NULL
  core::CSTRING<101> LongDesc;
  core::STRING<1> AccType;
  core::SHORT SystemAcc_ = 0;  // the system-account kind; 0 for an ordinary account
  core::CSTRING<4> CurrencyID;
  core::SHORT FixedCcy = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("COAID", COAID);
    v.Field("Code", Code);
    v.Field("EntityID", EntityID);
    v.Field("Blocked", Blocked, FieldOption::Nullable);
    v.Field("LongDesc", LongDesc);
    v.Field("AccType", AccType);
    v.Field("SystemAcc_", SystemAcc_);
    v.Field("CurrencyID", CurrencyID);
    v.Field("FixedCcy", FixedCcy);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"COAID"}).Key("Code_", {"Code"}); }
};

GLCOA& GLC7();
// The second and fourth handles on the chart: more accounts of one row beside GLC7's.
GLCOA& GLC();   // GLCOA2
GLCOA& GLC3();  // GLCOA4

// A batch of ledger journals, which journals of the AP side can be sent to.
struct GLBatch {
  static constexpr std::string_view kTable = "GLBatch";
  static constexpr std::string_view kPrefix = "GLB2";

  core::CSTRING<11> BatchID;
  core::CSTRING<51> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("BatchID", BatchID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"BatchID"}).Key("Description_", {"Description"});
  }
};

// A login that may work in a ledger batch.
struct GLBatchUsers {
  static constexpr std::string_view kTable = "GLBatchUsers";
  static constexpr std::string_view kPrefix = "GLBU";

  core::CSTRING<11> BatchID;
  core::CSTRING<13> LoginID;

  template <typename V>
  void Fields(V& v) {
    v.Field("BatchID", BatchID);
    v.Field("LoginID", LoginID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"BatchID", "LoginID"}).Key("LoginID_", {"LoginID"});
  }
};

GLBatch& GLB2();
GLBatchUsers& GLBU();

// A cost-centre name of the ledger (a dimension): the cost centres of GLCostCenter are
// numbered within one.
struct GLCostCenterNames {
  static constexpr std::string_view kTable = "GLCostCenterNames";
  static constexpr std::string_view kPrefix = "GLC5";

  core::LONG No_ = 0;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("No_", No_);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"No_"}); }
};

// A cost centre of the ledger: its code within its cost-centre name.
struct GLCostCenter {
  static constexpr std::string_view kTable = "GLCostCenter";
  static constexpr std::string_view kPrefix = "GLC8";

  core::LONG CC_No = 0;
  core::CSTRING<11> CC_ID;
  core::CSTRING<41> Description;
  core::BYTE Closed = 0;  // 1 = closed: offered for no new use

  template <typename V>
  void Fields(V& v) {
    v.Field("CC_No", CC_No);
    v.Field("CC_ID", CC_ID);
    v.Field("Description", Description);
    v.Field("Closed", Closed);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"CC_No", "CC_ID"}); }
};

GLCostCenterNames& GLC5();
GLCostCenter& GLC8();

// The header of a ledger journal. Its number is the key, unique over all entities; a
// journal the AP side writes names the document it books (SourceApp 'AP', its kind in
// SourceKind, 90 to 92 for exchange differences) and is posted later by the ledger,
// which sets Posted, PostDate and PostedBy.
struct GLTRHdr {
  static constexpr std::string_view kTable = "GLTRHdr";
  static constexpr std::string_view kPrefix = "GLT6";

  core::STRING<15> JournalNo;
  core::CSTRING<6> JournalType;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::SHORT Posted = 0;  // 1 = posted by the ledger
  core::DATE PostDate_DATE;  // the two parts of the PostDate timestamp
  core::TIME PostDate_TIME;
  core::CSTRING<11> BatchID;
  core::DATE JournalDate;
  core::CSTRING<101> Description;
  core::CSTRING<3> SourceApp;
  core::SHORT SourceKind = 0;
  core::CSTRING<11> SourceSiteID;
  core::LONG SourceSys = 0;
  core::CSTRING<13> CreatedBy;
  core::DATE CreatedAt_DATE;  // the two parts of the CreatedAt timestamp
  core::TIME CreatedAt_TIME;
  core::CSTRING<13> PostedBy;

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalNo", JournalNo);
    v.Field("JournalType", JournalType);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("Posted", Posted);
    v.Timestamp("PostDate", "PostDate_DATE", PostDate_DATE, "PostDate_TIME", PostDate_TIME);
    v.Field("BatchID", BatchID);
    v.Field("JournalDate", JournalDate);
    v.Field("Description", Description);
    v.Field("SourceApp", SourceApp);
    v.Field("SourceKind", SourceKind);
    v.Field("SourceSiteID", SourceSiteID);
    v.Field("SourceSys", SourceSys);
    v.Field("CreatedBy", CreatedBy);
    v.Timestamp("CreatedAt", "CreatedAt_DATE", CreatedAt_DATE, "CreatedAt_TIME", CreatedAt_TIME);
    v.Field("PostedBy", PostedBy);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("INDEX_1", {"JournalNo"})
        .Key("Source_", {"SourceSiteID", "SourceSys"})
        .Key("Batch_", {"BatchID"})
        .Key("Period_", {"PeriodID", "EntityID"});
  }
};

// A line of a ledger journal: the account, what the line is in the posting (Role: AP,
// EXP, TAX, CONTRA, CTR, FX, UFXREV, UFX, ADV, ERR), the supplier and document it comes
// from, and its signed amount (a debit is positive) in the document's currency and in
// the two home currencies.
struct GLTRDtl {
  static constexpr std::string_view kTable = "GLTRDtl";
  static constexpr std::string_view kPrefix = "GLT7";

  core::STRING<15> JournalNo;
  core::LONG LineNo = 0;
  core::LONG COAID = 0;
  core::CSTRING<7> Role;
  core::CSTRING<11> SuppID;
  core::CSTRING<11> DocSiteID;
  core::LONG DocSys = 0;
  core::CSTRING<4> CurrencyID;
  core::REAL Rate = 0;
  core::PDECIMAL<19, 4> Amount;
  core::PDECIMAL<19, 4> Amount1;
  core::PDECIMAL<19, 4> Amount2;

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalNo", JournalNo);
    v.Field("LineNo", LineNo);
    v.Field("COAID", COAID);
    v.Field("Role", Role);
    v.Field("SuppID", SuppID);
    v.Field("DocSiteID", DocSiteID);
    v.Field("DocSys", DocSys);
    v.Field("CurrencyID", CurrencyID);
    v.Field("Rate", Rate);
    v.Field("Amount", Amount);
    v.Field("Amount1", Amount1);
    v.Field("Amount2", Amount2);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PK", {"JournalNo", "LineNo"}).Key("COAID_", {"COAID"});
  }
};

// The cost-centre split of a journal line: the document's cost-centre rows on its contra
// line, in the three currencies.
struct GLTRDtlCC {
  static constexpr std::string_view kTable = "GLTRDtlCC";
  static constexpr std::string_view kPrefix = "GLT8";

  core::STRING<15> JournalNo;
  core::LONG LineNo = 0;
  core::LONG CC_No = 0;
  core::CSTRING<11> CC_ID;
  core::PDECIMAL<19, 4> Amount;
  core::PDECIMAL<19, 4> Amount1;
  core::PDECIMAL<19, 4> Amount2;

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalNo", JournalNo);
    v.Field("LineNo", LineNo);
    v.Field("CC_No", CC_No);
    v.Field("CC_ID", CC_ID);
    v.Field("Amount", Amount);
    v.Field("Amount1", Amount1);
    v.Field("Amount2", Amount2);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"JournalNo", "LineNo", "CC_No", "CC_ID"}); }
};

// An AP journal as the ledger's journal list shows it: the header's number, date, type,
// period, entity, source kind and posted flag, with its debit and credit totals in the
// home currency (the view vGLAPJournal).
struct vGLAPJournal {
  static constexpr std::string_view kTable = "vGLAPJournal";
  static constexpr std::string_view kPrefix = "vGLJ";
  static constexpr bool kView = true;

  core::STRING<15> JournalNo;
  core::DATE JournalDate;
  core::CSTRING<6> JournalType;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::SHORT SourceKind = 0;
  core::SHORT Posted = 0;
  core::PDECIMAL<19, 4> Debit1;
  core::PDECIMAL<19, 4> Credit1;

  template <typename V>
  void Fields(V& v) {
    v.Field("JournalNo", JournalNo);
    v.Field("JournalDate", JournalDate);
    v.Field("JournalType", JournalType);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("SourceKind", SourceKind);
    v.Field("Posted", Posted);
    v.Field("Debit1", Debit1);
    v.Field("Credit1", Credit1);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"JournalNo"}).Key("Date_", {"JournalDate"}); }
};

GLTRHdr& GLT6();
GLTRDtl& GLT7();
GLTRDtlCC& GLT8();
vGLAPJournal& VGLJ();

}  // namespace quarn
