/*
 * Checks whether the highlighted document may be posted or unposted, and stores its state flags.
 * The checks start from the RPT buffer, put the key into a cleared record buffer and read from
 * there, so calling them replaces what the PXE, GLC7, GLT6 and PMA buffers held. The answers run
 * in opposite directions: the posting checks return true to go on, the RefuseUnpost functions
 * return true to stop. Messages are shown here, so a caller needs only the answer.
 */
#include "torva/posting/ListPosting.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

using quarn::RPT;

bool PostWithoutJournal() {
  // Compared as text, so only exactly "0" gives false; "1" gives true, and so would "00".
  return quarn::GETCONFIG("QEV_AP_PostWithoutJurnal", "G", "G", "0") != "0";
}

bool SystemErrorAccountSet() {
  quarn::PXEntity& entity = quarn::PXE();
  records::ClearRecord(entity);
  entity.EntityID = RPT().EntityID;
  if (ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1") == classlib::kNoError) {
    quarn::GLCOA& account = quarn::GLC7();
    records::ClearRecord(account);
    account.COAID = entity.SystemErrorAcc;
    // The account must exist in the chart; a number filled in on the entity is not enough.
    if (ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1") != classlib::kNoError) {
      runtime::Message("Error : Field System Error Account in Entities has not been set",
                       "Post Inventory Transaction", runtime::icon::kHand);
      return false;
    }
  }
  return true;
}

bool PostingChecksPass() {
  if (!SystemErrorAccountSet()) return false;
  ListPeriod period = ReadListPeriod();
  // PXP is looked at only once ReadListPeriod has found the period.
  if (period.found && quarn::PXP().BeginningPeriod != 1) {
    // The previous period is the current number less one: in period 57 the rate of period 56 is
    // asked for. A result of 0 refuses the posting.
    core::LONG rate = quarn::QueryCount("select ClosingRateID from DBA.PXPeriod where PeriodID = " +
                                            std::to_string(quarn::GLO_CurrentPeriod() - 1),
                                        quarn::SqlFailure::Untitled("Closing Rate ="));
    if (rate == 0) {
      runtime::Message("There is no closing rate in previous period.", "Warning",
                       runtime::icon::kExclamation);
      return false;
    }
  }
  return true;
}

bool JournalPosted(std::string_view journalNo) {
  quarn::GLTRHdr& journal = quarn::GLT6();
  records::ClearRecord(journal);
  journal.JournalNo.AssignCut(journalNo);
  // Posted is looked at only after a successful read, so a journal that does not exist gives
  // false, just as an unposted one does.
  return ReadByKey(classlib::FileManager::ForFile("GLTRHDR"), "GLT6:INDEX_1") ==
             classlib::kNoError &&
         journal.Posted == 1;
}

namespace {

// The first posted exchange journal of the highlighted document's allocations made from
// the supplier statement, in its 15 characters; empty when there is none.
std::string PostedStatementJournal() {
  classlib::FileManager& allocations = classlib::FileManager::ForFile("RPPMTALLOCATION");
  quarn::RPPmtAllocation& row = quarn::PMA();
  // The number is kept in a string of its own because Next refills the row; the first row with
  // another number ends the walk.
  std::string trNo(core::Clip(RPT().TrNo.View()));
  records::ClearRecord(row);
  row.TrNo.AssignCut(trNo);
  allocations.SetFromBuffer("PMA:FK_RPTR");
  while (allocations.Next() == classlib::kNoError && core::Clip(row.TrNo.View()) == trNo) {
    // Rows not made from the statement, or without a journal, are passed over before the ledger is
    // read for them.
    if (row.FromMovt != 1 || row.GLJournalNo.IsBlank()) continue;
    std::string journal(core::Clip(row.GLJournalNo.View()));
    if (!JournalPosted(journal)) continue;
    // The fixed width pads a short number with blanks: JV-001 is returned with nine blanks after
    // it. A found journal is therefore never an empty string, which the caller takes as none.
    core::STRING<15> shown;
    shown.AssignCut(journal);
    return std::string(shown.View());
  }
  return {};
}

}  // namespace

bool RefuseUnpostOfStatementJournals(const char* caption) {
  std::string journal = PostedStatementJournal();
  if (journal.empty()) return false;
  runtime::Message(
      "Error : Cannot unpost because paid invoice computer generated journal in "
      "G/L no. " +
          journal + " has been posted.",
      caption, runtime::icon::kHand);
  return true;
}

bool RefuseUnpostOfPostedJournals(const char* caption) {
  // The document's own number serves as its journal number. This check comes first and returns at
  // once, so at most one refusal is shown.
  if (JournalPosted(core::Clip(RPT().TrNo.View()))) {
    runtime::Message(
        "Error : Cannot unpost because computer generated journal in G/L has been posted.", caption,
        runtime::icon::kHand);
    return true;
  }
  return RefuseUnpostOfStatementJournals(caption);
}

void StoreHeaderFlag(HeaderFlag flag, int value) {
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  // The read refills the RPT buffer from the table, so the flag must be set after it, and unsaved
  // changes in that buffer are lost.
  if (ReadByKey(headers, "RPT:PK") != classlib::kNoError) return;
  if (flag == HeaderFlag::Posted) {
    RPT().Posted = static_cast<core::SHORT>(value);
  } else {
    RPT().Void_ = static_cast<core::BYTE>(value);
  }
  RPT().Changed_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
  headers.Update();
}

}  // namespace torva
