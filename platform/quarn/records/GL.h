#pragma once
// Record layouts of the general ledger's tables that the module reads (journal types and
// their counters) and this thread's record buffers of them. Buffers belong to the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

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
  core::SHORT Budget_ = 0;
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
    v.Field("Budget_", Budget_);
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

}  // namespace quarn
