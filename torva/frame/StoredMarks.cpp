/*
 * Reads the stored row by the header's site and Sys, then copies four marks and leaves the
 * header's other fields alone. The header must not be RPT5 itself, which is cleared before the key
 * is taken from it.
 */
#include "torva/frame/StoredMarks.h"

#include "platform/classlib/FileManager.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

bool KeepStoredMarks(quarn::RPTransHdr& header) {
  quarn::RPTransHdr& stored = quarn::RPT5();
  records::ClearRecord(stored);
  stored.SiteID = header.SiteID.View();
  stored.Sys = header.Sys;
  if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR2"), "RPT5:PK") != classlib::kNoError) {
    return false;
  }
  header.Approved = stored.Approved;
  header.Posted = stored.Posted;
  header.Void_ = stored.Void_;
  header.Printed = stored.Printed;
  return true;
}

}  // namespace torva
