#pragma once
// The update form of one transaction type, as the AP and the AR side share it: the
// type's defaults for a new row, the document kind that fixes the side letter and the
// controls it offers, the counter length that fits a drawn number into 15 characters,
// the system flag that a contra-account list holds on to, the codes that other modules'
// types already use, the entity whose change removes the users who may not see it, and
// the creator made the first user of a new type. Each side's form gives its profile and
// overrides what it does differently. One per window, on its thread.

#include <span>
#include <string>

#include "platform/classlib/WindowResizeClass.h"
#include "platform/core/CString.h"
#include "platform/quarn/SqlFailure.h"
#include "torva/frame/FormWindow.h"

namespace torva {

// What choosing a document kind does to the system flag of a new type.
enum class SystemDefault {
  Off,             // cleared
  OnWhenPending,   // ticked while the user has not unticked it on this new type
  OffWhenPending,  // cleared while the user has not unticked it; else left as it is
};

struct TypeKind {
  core::SHORT transCode;
  char drCr;
  SystemDefault system;
};

// What the sides' types differ in as data.
struct TypeSide {
  core::SHORT side;                 // RPT1:RP_ of the side's types
  std::span<const TypeKind> kinds;  // the first one is a new type's kind
  // The column of CAContraAccList naming the side's system types.
  const char* contraColumn;
  quarn::SqlFailure usersCleanUpFailure;
};

// The profile both sides' forms have, with the side's own name, resource, rights and
// form of a type's user.
FormProfile TypeFormProfile(std::string_view procedure, std::string_view resource,
                            RightsProfile rights, void (*userForm)());

class TypeForm : public FormWindow {
 public:
  TypeForm(const FormProfile& profile, runtime::Window& window, const TypeSide& side);

  void PrimeFields() override;
  int TakeAccepted() override;
  int TakeCompleted() override;

 protected:
  int OpenedForm() override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;

  // What a side does differently. The code of a type is fixed in every request but an
  // insert; a new type shows its kind's controls once a kind is chosen.
  virtual bool CodeFixed() const { return request != runtime::kInsertRecord; }
  virtual bool ShowsKindControlsOnInsert() const { return false; }
  // The checks of an accepted field before and after the window manager took it.
  virtual int TakeBeforeManager(int field);
  virtual void TakeAfterManager(int field);
  // The check of OK, before the row is written, that the type's approval set is usable.
  virtual int CheckApprovalSet() { return classlib::level::kBenign; }

  int CheckSystemFlag();
  bool Inserting() const { return request == runtime::kInsertRecord; }

 private:
  void SetUpControls();
  void ShowKindControls(bool useOrderAndSystem);
  void ShowClearEntity();
  bool SwitchAllowsEmptyEntity() const { return clearEntitySwitch_ == "1"; }

  int CheckOK();
  int CheckCounterLength();
  bool CodeUsedElsewhere();
  void TakeTransactionCode();
  void TakeClearEntity();
  void RemoveUsersWithoutAccess();
  bool AddCreatorAsUser();

  const TypeSide& side_;
  classlib::WindowResizeClass resizer_;
  core::CSTRING<26> rateDescription_, taxRateDescription_;

  std::string clearEntitySwitch_;
  core::CSTRING<11> entityAtOpen_;
  core::SHORT systemAtOpen_ = 0;
  bool systemDefaultPending_ = false;
  bool removeUsersAfterSave_ = false;
};

}  // namespace torva
