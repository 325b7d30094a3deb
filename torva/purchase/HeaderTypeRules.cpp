/*
 * Loads the header's document type and applies its rules for access, entity and numbering.
 * ReadHeaderType fills the RPT1 buffer, which the grant, numbering and entity functions then read,
 * so it has to run before them.
 */
#include "torva/purchase/HeaderTypeRules.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

using classlib::FileManager;

bool ReadHeaderType() {
  quarn::RPTRType& type = quarn::RPT1();
  records::ClearRecord(type);
  type.TrType = quarn::RPT().TrType;
  return ReadByKey(FileManager::ForFile("RPTRTYPE"), "RPT1:PK") == classlib::kNoError;
}

// The grant is the mere existence of a row for this type and login.
bool TypeGrantedToLogin() {
  quarn::RPTrTypeUsers& user = quarn::RPU();
  records::ClearRecord(user);
  user.TrType = quarn::RPT1().TrType;
  user.LoginID.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
  return ReadByKey(FileManager::ForFile("RPTRTYPEUSERS"), "RPU:PK") == classlib::kNoError;
}

// Only numbering "1" opens the number for typing, and it is then required.
void FollowTypeNumbering(runtime::Control& number) {
  bool manual = quarn::RPT1().Numbering == "1";
  number.SetReadOnly(!manual);
  number.SetSkip(!manual);
  number.SetRequired(manual);
}

void TakeTypeEntity(bool keepLoginEntity) {
  const quarn::RPTRType& type = quarn::RPT1();
  quarn::RPT().EntityID = keepLoginEntity || type.EntityID.IsBlank()
                              ? quarn::GLO_CurrentEntityID().View()
                              : type.EntityID.View();
}

bool TakeDefaultType(core::SHORT transCode, bool keepLoginEntity, runtime::Control& number) {
  // The order matters, as both later tests read the type just loaded. On false the entity and the
  // number control are untouched, but the RPT1 buffer has changed.
  if (!ReadHeaderType() || quarn::RPT1().TransCode != transCode || !TypeGrantedToLogin())
    return false;
  TakeTypeEntity(keepLoginEntity);
  FollowTypeNumbering(number);
  return true;
}

void ReadHeaderRatePeriod() {
  quarn::PXXRPeriod& period = quarn::PXX3();
  records::ClearRecord(period);
  period.XRPeriod = quarn::RPT().XRPeriod;
  ReadByKey(FileManager::ForFile("PXXRPERIOD"), "PXX3:KEY1");
}

}  // namespace torva
