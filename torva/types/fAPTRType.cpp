// FAPTRTYPE: the update form of one AP transaction type (fAPTRType). Its rights govern
// the buttons of the type's users list, not the form itself; a system flag is checked
// before the window manager takes it, so a refused untick never reaches the row.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

constexpr TypeKind kAPKinds[] = {
    {1, 'C', SystemDefault::Off},             // purchase
    {2, 'D', SystemDefault::Off},             // purchase return
    {12, 'D', SystemDefault::OnWhenPending},  // payment
    {11, 'C', SystemDefault::Off},            // credit note
    {32, 'D', SystemDefault::Off},            // debit note
};

const TypeSide kAPSide{.side = 0,
                       .kinds = kAPKinds,
                       .contraColumn = "AP_TypeID",
                       .usersCleanUpFailure = quarn::SqlFailure::FileError()};

const FormProfile kProfile = TypeFormProfile("fAPTRType", "torva$torva038",
                                             {.key = "fAPTRType",
                                              .rights = {{1, "Insert", {"?AddUser"}},
                                                         {2, "Change", {"?EditUser"}},
                                                         {3, "Delete", {"?DeleteUser"}}}},
                                             &FRPTRTYPEUSERS_AP);

class APTypeForm : public TypeForm {
 public:
  APTypeForm(const FormProfile& profile, runtime::Window& window) : TypeForm(profile, window, kAPSide) {}

 protected:
  int TakeBeforeManager(int field) override {
    if (field == Control("?RPT1:System_")) return CheckSystemFlag();
    return TypeForm::TakeBeforeManager(field);
  }
};

const ExportRegistration kExport("FAPTRTYPE", "()", &ExportedWindow<&FAPTRTYPE>);

}  // namespace

void FAPTRTYPE() { classlib::RunWindow<APTypeForm>(kProfile); }

}  // namespace torva
