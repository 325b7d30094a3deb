/*
 * Finds out whether the document in the RPT buffer is still paid by a document that is not void,
 * and shows a refusal naming the first such payer. PaidDocumentStands walks the allocations made
 * to the document and hands each to PaidBy, which looks up the payer and refuses through one
 * shared message. The PMA, RPT5 and CAH buffers are overwritten on the way, while RPT is only
 * read.
 */
#include "torva/posting/PaidDocumentCheck.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using classlib::FileManager;

std::string APKind(core::SHORT transCode) {
  return transCode == 12 ? "Payment" : transCode == 32 ? "Debit Note" : "Document";
}

std::string CAKind(std::string_view code) {
  static const char* const kKinds[] = {"Cash Receipt",     "Cash Disbursement",
                                       "Bank Receipt",     "Bank Disbursement",
                                       "Receive Check",    "Deposit Received Check",
                                       "Cancelled Issue Check", "Issue Check"};
  std::string clipped(core::Clip(code));
  // The digit picks the text by position: '3' gives index 2, Bank Receipt. A code outside 1 to 8
  // is shown as it is.
  if (clipped.size() == 1 && clipped[0] >= '1' && clipped[0] <= '8') return kKinds[clipped[0] - '1'];
  return clipped;
}

bool Refuse(const std::string& module, const std::string& kind, std::string_view number,
            core::LONG period) {
  runtime::Message("Error : Cannot unapprove paid invoice. |See " + module + " " + kind +
                       " no. " + std::string(core::Clip(number)) + " (period " +
                       std::to_string(period) + ")",
                   "Unapprove Sales Invoicing", runtime::icon::kHand);
  // Returns true in every case, so that PaidBy can show the message and report the payment in one
  // return.
  return true;
}

// The allocation in the PMA buffer is paid by an active document: AP first, then cash.
bool PaidBy(const quarn::RPPmtAllocation& allocation) {
  // The payer is read into RPT5, a second buffer for headers, because RPT holds the document being
  // checked.
  quarn::RPTransHdr& payer = quarn::RPT5();
  records::ClearRecord(payer);
  payer.TrNo = allocation.TrNo.View();
  if (ReadByKey(FileManager::ForFile("RPTRANSHDR2"), "RPT5:No_") == classlib::kNoError) {
    // Once an AP payer is found it decides the answer: a void one gives false and the cash
    // documents are not searched.
    if (payer.Void_ == 0) return Refuse("AP", APKind(payer.TransCode), payer.TrNo.View(), payer.PeriodID);
    return false;
  }
  quarn::CATRHdr& cash = quarn::CAH();
  records::ClearRecord(cash);
  cash.SiteID = allocation.SiteID.View();
  cash.CATRSys = allocation.CATRSys;
  if (ReadByKey(FileManager::ForFile("CATRHDR"), "CAH:KEY1") == classlib::kNoError &&
      cash.Void_ == 0) {
    return Refuse("CA", CAKind(cash.Kind.View()), cash.TRNo.View(), cash.PeriodID);
  }
  return false;
}

}  // namespace

bool PaidDocumentStands() {
  const quarn::RPTransHdr& document = quarn::RPT();
  FileManager& allocations = FileManager::ForFile("RPPMTALLOCATION");
  quarn::RPPmtAllocation& row = quarn::PMA();
  records::ClearRecord(row);
  // The Sch fields name the document being paid, so the walk covers the payments made to it, not
  // the allocations it makes itself.
  row.SchSiteID = document.SiteID.View();
  row.SchSys = document.Sys;
  allocations.SetFromBuffer("PMA:FK_INV");
  std::string site(core::Clip(document.SiteID.View()));
  core::LONG sys = document.Sys;
  while (allocations.Next() == classlib::kNoError && core::Clip(row.SchSiteID.View()) == site &&
         row.SchSys == sys) {
    // PaidBy gets a copy, so its reads cannot change the allocation it is working from.
    quarn::RPPmtAllocation allocation = row;
    if (PaidBy(allocation)) return true;
  }
  return false;
}

}  // namespace torva
