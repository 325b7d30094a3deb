// FARTRTYPE: the update form of one AR transaction type (fARTRType). It carries no
// rights of its own; the approval set is required and must be active.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

constexpr TypeKind kARKinds[] = {
    {3, 'D', SystemDefault::Off},              // sales
    {4, 'C', SystemDefault::Off},              // sales return
    {14, 'C', SystemDefault::OnWhenPending},   // payment
    {34, 'C', SystemDefault::OffWhenPending},  // credit note
    {13, 'D', SystemDefault::OffWhenPending},  // debit note
};

const ExportRegistration kExport("FARTRTYPE", "()", &ExportedWindow<&FARTRTYPE>);

}  // namespace

void FARTRTYPE() {
  static const TypeFormProfile kProfile{
      .procedure = "fARTRType",
      .resource = "torva$torva173",
      .side = 1,
      .kinds = kARKinds,
      .rightsList = nullptr,
      .contraColumn = "AR_TypeID",
      .systemCheckAfterManager = true,
      .kindControlsOnInsert = true,
      .codeFixedOnlyOnChange = true,
      .approvalSetRequired = true,
      .usersCleanUpFailure = quarn::SqlFailure::Stop(),
      .userForm = &FARTRTYPEUSERS,
  };
  RunTypeForm(kProfile);
}

}  // namespace torva
