// FARTRTYPE: the update form of one AR transaction type (fARTRType). It carries no
// rights of its own; the approval set is required and must be active, a typed one is
// checked as it is entered. The code is fixed only while changing, a new type shows its
// kind's controls at once, and the system flag is checked after the window manager took
// it.

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/types/TypeForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT1;

constexpr TypeKind kARKinds[] = {
    {3, 'D', SystemDefault::Off},              // sales
    {4, 'C', SystemDefault::Off},              // sales return
    {14, 'C', SystemDefault::OnWhenPending},   // payment
    {34, 'C', SystemDefault::OffWhenPending},  // credit note
    {13, 'D', SystemDefault::OffWhenPending},  // debit note
};

const TypeSide kARSide{.side = 1,
                       .kinds = kARKinds,
                       .contraColumn = "AR_TypeID",
                       .usersCleanUpFailure = quarn::SqlFailure::Stop()};

const FormProfile kProfile = TypeFormProfile("fARTRType", "torva$torva173", {}, &FARTRTYPEUSERS);

class ARTypeForm : public TypeForm {
 public:
  ARTypeForm(const FormProfile& profile, runtime::Window& window) : TypeForm(profile, window, kARSide) {}

 protected:
  bool CodeFixed() const override { return request == runtime::kChangeRecord; }
  bool ShowsKindControlsOnInsert() const override { return true; }

  int TakeBeforeManager(int field) override {
    runtime::Window& w = Window();
    if (int result = TypeForm::TakeBeforeManager(field); result != kBenign) return result;
    if (!w.AcceptAll()) {
      if (field == Control("?RPT1:AppSetID")) CheckApprovalSetEntry();
      // The chosen set is checked as if it had been typed.
      if (field == Control("?CallLookup")) w.Post(runtime::event::kAccepted, Control("?RPT1:AppSetID"));
    }
    return kBenign;
  }

  void TakeAfterManager(int field) override {
    if (field == Control("?RPT1:System_")) {
      CheckSystemFlag();
      Window().Display();
      return;
    }
    TypeForm::TakeAfterManager(field);
  }

  // The approval set must exist and be active.
  int CheckApprovalSet() override {
    runtime::Window& w = Window();
    quarn::PXA().AppSetID = RPT1().AppSetID.View();
    bool active = ReadByKey(classlib::FileManager::ForFile("PXAPPROVALSET"), "PXA:KEY1") ==
                      classlib::kNoError &&
                  quarn::PXA().Status == 1;
    if (!active) {
      RPT1().AppSetID = "";
      w.Display(Control("?RPT1:AppSetID"));
      w.Select(Control("?RPT1:AppSetID"));
      return kNotify;
    }
    return kBenign;
  }

 private:
  // A typed approval set that does not exist is cleared; a known one shows its name.
  void CheckApprovalSetEntry() {
    Window().Update(Control("?RPT1:AppSetID"));
    quarn::PXA().AppSetID = RPT1().AppSetID.View();
    if (ReadByKey(classlib::FileManager::ForFile("PXAPPROVALSET"), "PXA:KEY1") != classlib::kNoError) {
      RPT1().AppSetID = "";
      quarn::PXA() = {};
    }
    Window().Display();
  }
};

const ExportRegistration kExport("FARTRTYPE", "()", &ExportedWindow<&FARTRTYPE>);

}  // namespace

void FARTRTYPE() { classlib::RunWindow<ARTypeForm>(kProfile); }

}  // namespace torva
