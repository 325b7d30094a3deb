#include "torva/lookups/ScheduleDocument.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

// Schedules are compared with their document in cents.
constexpr int kComparedPlaces = 2;

core::Decimal NetAmount() {
  return quarn::RPT().NetAmt.Value().Round(kComparedPlaces);
}

}  // namespace

bool DocumentApproved() {
  const quarn::RPTransHdr& document = quarn::RPT();
  return document.Approved == 1 ||
         quarn::GETDETAILAPPROVED(document.SiteID.View(), document.Sys, "RP") == 1;
}

bool WithinNetAmount(const core::Decimal& amount) {
  return amount.Round(kComparedPlaces) <= NetAmount();
}

bool BelowNetAmount(const core::Decimal& amount) {
  return amount.Round(kComparedPlaces) < NetAmount();
}

bool InstalmentAllocated(std::string_view siteID, core::LONG sys, core::LONG number) {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  allocation.SchSiteID = siteID;
  allocation.SchSys = sys;
  allocation.SchNo_ = number;
  return ReadByKey(classlib::FileManager::ForFile("RPPMTALLOCATION"), "PMA:FK_INV") ==
         classlib::kNoError;
}

std::string_view ScheduleAmountPicture() {
  return quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
}

}  // namespace torva
