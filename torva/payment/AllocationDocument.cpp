/*
 * Gives the allocation windows their shared form profile, approval tests, SQL texts and period
 * check. Much of it works on global record buffers instead of arguments, so the paying document
 * must be in the RPT buffer before the functions that read it are called. The lookups leave their
 * results in the APT, GLJ, PXP and DUM buffers, replacing what was there. Approval can be judged
 * from the buffer, which is quick, or from the stored header, which also sees a change made since
 * the document was read.
 */
#include "torva/payment/AllocationDocument.h"

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

constexpr core::SHORT kPurchaseReturn = 2;

}  // namespace

FormProfile InstalmentAllocationProfile(std::string_view procedure, std::string_view resource,
                                        void (*lookup)(), std::string_view lookupButton) {
  return FormProfile{
      .procedure = procedure,
      .resource = resource,
      .table = "RPPMTALLOCATION",
      .files = {"DUMMYTOTALS", "RPTRANSHDR", "VINVOICETOPAY", "PXPERIOD"},
      .firstField = allocation_form::kSchedule,
      .lookups = {lookup},
      .fieldLookups = {{.control = allocation_form::kSchedule,
                        .button = lookupButton,
                        .file = "VINVOICETOPAY",
                        .keyField = "vIn3:No_",
                        .key = "vIn3:PK"}},
  };
}

// A purchase return never uses copy mode, even with the setting on.
bool AllocationCopyMode() {
  return quarn::GLO_APCACopyAllocation() == 1 && quarn::RPT().TransCode != kPurchaseReturn;
}

// One of the three conditions is enough. The detail approval is looked up only when the header in
// the buffer is neither approved nor void.
bool AllocationDocumentLocked() {
  const quarn::RPTransHdr& document = quarn::RPT();
  return document.Approved == 1 || document.Void_ == 1 ||
         quarn::GETDETAILAPPROVED(document.SiteID.View(), document.Sys, "RP") == 1;
}

// Four decimals are shown only for a setting of 4; any other value gives two.
std::string_view AllocationAmountPicture() {
  return quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
}

// Takes two lookups: the names row with ID 1 gives the journal type, which must then exist as a
// system type that is not a budget type. An empty result tells the caller that one of these
// failed.
std::string ValidRealisedJournalType() {
  quarn::APTableNames& names = quarn::APT();
  names.ID = 1;
  if (ReadByKey(classlib::FileManager::ForFile("APTABLENAMES"), "APT:KEY1") != classlib::kNoError) {
    return "";
  }
  quarn::GLJournalType& type = quarn::GLJ();
  type.JournalType = names.RealizedJournalType;
  if (ReadByKey(classlib::FileManager::ForFile("GLJOURNALTYPE"), "GLJ:KEY1") !=
          classlib::kNoError ||
      type.System_ != 1 || type.Budget_ != 0) {
    return "";
  }
  return names.RealizedJournalType.Clipped();
}

std::string TotalAllocatedSql(std::string_view trNo) {
  return "Select Sum(Amount) from DBA.RPPmtAllocation where TRNo = '" + core::SqlEscape(trNo) + "'";
}

// Each allocation carries tax in proportion to the part of the instalment it pays: with tax 10 on
// a net amount of 110, an allocation of 55 carries 10/110*55 = 5.
std::string TaxShareSql(std::string_view trNo) {
  return "select sum((b.tax/b.netamt)*a.amount) from DBA.RPPmtAllocation a,DBA.vInvoiceToPay b "
         "where a.SchSiteID=b.SiteID and a.SchSys=b.Sys and a.SchNo_=b.No_ and a.TRNo='" +
         core::SqlEscape(trNo) + "'";
}

// An empty optional means the query failed, which callers must keep apart from a header that is
// not approved.
std::optional<bool> StoredHeaderApproved() {
  const quarn::RPTransHdr& document = quarn::RPT();
  std::string sql = "select 1 where exists (select * from DBA.RPTransHdr where siteid = '" +
                    core::SqlEscape(document.SiteID.View()) +
                    "'  and sys = " + core::SqlNumber(document.Sys) + " and approved = 1 )";
  if (!quarn::DummyTotalsView({quarn::dummy::kNumber}).Query(sql)) return std::nullopt;
  return quarn::DUM().Decimal1.Value() == core::Decimal(1);
}

// A header whose approval cannot be read is refused as an approved one: storing on a
// guess could change the allocations of an approved payment.
bool RefusesApprovedDocument(std::string_view message) {
  std::optional<bool> approved = StoredHeaderApproved();
  // Refuses without showing the message, which is kept for a document known to be approved.
  if (!approved) return true;
  const quarn::RPTransHdr& document = quarn::RPT();
  if (!*approved && quarn::GETDETAILAPPROVED(document.SiteID.View(), document.Sys, "RP") != 1) {
    return false;
  }
  runtime::Message(message);
  return true;
}

bool InstalmentPeriodsAllowed(core::LONG documentPeriod, core::LONG invoicePeriod) {
  return InstalmentPeriodsAllowed(documentPeriod, invoicePeriod, quarn::RPT().CurrencyID.Clipped());
}

bool InstalmentPeriodsAllowed(core::LONG documentPeriod, core::LONG invoicePeriod,
                              std::string_view documentCurrency) {
  core::LONG low = std::min(documentPeriod, invoicePeriod);
  core::LONG high = std::max(documentPeriod, invoicePeriod);
  core::LONG withoutRate = 0;
  // A document in the one currency that is both home currencies carries no exchange
  // difference to reverse.
  std::string currency(documentCurrency);
  // The rate check is skipped only when the currency equals both home currencies. With home
  // currencies A and B, a document in A is still checked.
  if (low != high &&
      (currency != quarn::GLO_CCY1().Clipped() || currency != quarn::GLO_CCY2().Clipped())) {
    // The later period itself is left out: for periods 202 and 205 the closing rates of 202 to 204
    // are needed. The lowest period without a rate is the one reported, and 0 means none was
    // found.
    withoutRate = static_cast<core::LONG>(
        quarn::QueryNumber("select first(PeriodID) from DBA.PXPeriod where PeriodID between " +
                           core::SqlNumber(low) + " and " + core::SqlNumber(high - 1) +
                           " and ClosingRateID=0 order by PeriodID")
            .ToInteger());
  }
  quarn::PXPeriod& period = quarn::PXP();
  period.PeriodID = high;
  // Only the later of the two periods has to be open; an earlier one may be closed already. The
  // result is held until both checks are done, so the user can be told of both problems at once.
  bool closed =
      ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
      period.AP_Status != 0;
  if (closed) {
    runtime::Message("Cannot create allocation from closed period!", "Warning",
                     runtime::icon::kExclamation);
  }
  if (withoutRate != 0) {
    runtime::Message("Closing rate for period " + std::to_string(withoutRate) +
                         " is not available. |You must supply the rate for correct calculation "
                         "of unrealized forex reversal.",
                     "Warning", runtime::icon::kExclamation);
  }
  return !closed && withoutRate == 0;
}

}  // namespace torva
