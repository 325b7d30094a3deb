// FAPTRTYPE: the update form of one AP transaction type (fAPTRType). Its rights govern
// the buttons of the type's users list, not the form itself.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

constexpr TypeKind kAPKinds[] = {
    {1, 'C', SystemDefault::Off},   // purchase
    {2, 'D', SystemDefault::Off},   // purchase return
    {12, 'D', SystemDefault::OnWhenPending},  // payment
    {11, 'C', SystemDefault::Off},  // credit note
    {32, 'D', SystemDefault::Off},  // debit note
};

// Positions 1 to 3, then empty positions up to 32.
const std::string kRights = "Access|Insert|Change|Delete" + std::string(28, '|');

const ExportRegistration kExport("FAPTRTYPE", "()", &ExportedWindow<&FAPTRTYPE>);

}  // namespace

void FAPTRTYPE() {
  static const TypeFormProfile kProfile{
      .procedure = "fAPTRType",
      .resource = "torva$torva038",
      .side = 0,
      .kinds = kAPKinds,
      .rightsList = kRights.c_str(),
      .contraColumn = "AP_TypeID",
      .systemCheckAfterManager = false,
      .kindControlsOnInsert = false,
      .codeFixedOnlyOnChange = false,
      .approvalSetRequired = false,
      .usersCleanUpFailure = quarn::SqlFailure::FileError(),
      .userForm = &FRPTRTYPEUSERS_AP,
  };
  RunTypeForm(kProfile);
}

}  // namespace torva
