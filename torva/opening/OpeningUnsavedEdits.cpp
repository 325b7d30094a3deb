/*
 * Compares the header on the screen with its stored row, read again by site and Sys, and refuses
 * with a warning when they differ.
 */
#include "torva/opening/OpeningUnsavedEdits.h"

#include "platform/classlib/FileManager.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

bool RefusedForUnsavedEdits(const quarn::RPTransHdr& screen) {
  quarn::RPTransHdr& stored = quarn::RPT5();
  records::ClearRecord(stored);
  stored.SiteID = screen.SiteID.View();
  stored.Sys = screen.Sys;
  bool found =
      ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR2"), "RPT5:PK") == classlib::kNoError;
  // A copy is levelled with the stored row on the fields that do not count, so the screen's header
  // stays untouched.
  quarn::RPTransHdr edited = screen;
  edited.Changed_by = stored.Changed_by.View();
  edited.Approved = stored.Approved;
  edited.Posted = stored.Posted;
  if (found && records::SameRecord(edited, stored)) return false;
  runtime::Message("The document has unsaved changes.|Press OK to save them first.", "Warning",
                   runtime::icon::kHand);
  return true;
}

}  // namespace torva
