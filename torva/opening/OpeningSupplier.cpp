/*
 * Checks a supplier or a terms code by putting it as key into the thread's record buffer and
 * reading the master, whose row stays there for the caller to take currency, terms or description
 * from.
 */
#include "torva/opening/OpeningSupplier.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {

bool SupplierOpenToLogin(std::string_view suppID) {
  quarn::APSupplier& supplier = quarn::APS4();
  records::ClearRecord(supplier);
  supplier.SuppID.AssignCut(core::Clip(suppID));
  if (core::Clip(suppID).empty() ||
      ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") != classlib::kNoError) {
    return false;
  }
  // Both ends of the login's group range count as inside it, and all three conditions must hold.
  return supplier.BlockAP_ != 1 && supplier.GroupA_ID >= Glo_FromSuppGroup() &&
         supplier.GroupA_ID <= Glo_ToSuppGroup();
}

core::SHORT TermsDays(std::string_view topID) {
  quarn::PXTopid& terms = quarn::PXTP();
  records::ClearRecord(terms);
  terms.TOP_ID.AssignCut(core::Clip(topID));
  if (core::Clip(topID).empty() ||
      ReadByKey(classlib::FileManager::ForFile("PXTOPID"), "PXTP:KEY1") != classlib::kNoError) {
    return 0;
  }
  return terms.TOP_days;
}

}  // namespace torva
