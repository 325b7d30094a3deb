#pragma once
// The update form of one transaction type, as the AP and the AR side share it: the
// type's defaults for a new row, the document kind that fixes the side letter and the
// controls it offers, the counter length that fits a drawn number into 15 characters,
// the system flag that a contra-account list holds on to, the codes that other modules'
// types already use, the entity whose change removes the users who may not see it, and
// the creator made the first user of a new type. Each side's form gives its profile.
// One per window, on its thread.

#include <span>
#include <string>

#include "platform/classlib/FileDropClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/classlib/WindowResizeClass.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Queue.h"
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

struct TypeFormProfile {
  const char* procedure;  // the own name
  const char* resource;
  core::SHORT side;                // RPT1:RP_ of the side's types
  std::span<const TypeKind> kinds;  // the first one is a new type's kind
  // The rights key and list; none: the form opens for everybody.
  const char* rightsList = nullptr;
  // The column of CAContraAccList naming the side's system types, and whether the
  // system flag is checked after the window manager took the event.
  const char* contraColumn;
  bool systemCheckAfterManager;
  // Use Order and System follow the kind already when a new type opens.
  bool kindControlsOnInsert;
  // The code is fixed only while changing (else in every request but insert).
  bool codeFixedOnlyOnChange;
  // The approval set must exist and be active; a typed one is checked as it is entered.
  bool approvalSetRequired;
  quarn::SqlFailure usersCleanUpFailure;
  void (*userForm)();
};

class TypeForm : public FormWindow {
 public:
  TypeForm(const TypeFormProfile& profile, runtime::Window& window);

  int Init() override;
  void PrimeFields() override;
  int TakeAccepted() override;
  int TakeCompleted() override;

 private:
  struct EntityRow {
    core::CSTRING<11> entityID;
  };
  struct RateTypeRow {
    core::CSTRING<26> description;
    core::STRING<5> xrType;
  };
  struct UserRow {
    core::CSTRING<13> loginID;
    core::CSTRING<6> trType;
    core::BYTE mark = 0;
    core::CSTRING<1024> position;
  };

  void AddHistoryFields();
  void SetUpControls();
  void ShowKindControls(bool useOrderAndSystem);
  void SetUpUsers();
  void SetUpDropLists();
  void ShowClearEntity();
  bool SwitchAllowsEmptyEntity() const { return clearEntitySwitch_ == "1"; }

  int CheckBeforeManager(int field);
  int CheckSystemFlag();
  int CheckCounterLength();
  int CheckOK();
  bool CodeUsedElsewhere();
  void CheckApprovalSetEntry();
  void TakeAfterManager(int field);
  void TakeTransactionCode();
  void TakeClearEntity();
  void RemoveUsersWithoutAccess();
  void AddCreatorAsUser();

  int Control(const char* equate) const { return Window().Equate(equate); }

  const TypeFormProfile& profile_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  classlib::RelationManager& users_ = classlib::RelationManager::ForFile("RPTRTYPEUSERS");
  classlib::RelationManager& entities_ = classlib::RelationManager::ForFile("PXENTITY");
  classlib::RelationManager& rateTypes_ = classlib::RelationManager::ForFile("PXXRTYPE");
  classlib::RelationManager& approvalSets_ = classlib::RelationManager::ForFile("PXAPPROVALSET");
  quarn::RPTRType history_;
  runtime::Queue<UserRow> userQueue_;
  runtime::Queue<EntityRow> entityQueue_;
  runtime::Queue<RateTypeRow> rateQueue_, taxRateQueue_;
  quarn::QRBSQL1 userBrowse_;
  classlib::FileDropClass entityDrop_, rateDrop_, taxRateDrop_;
  classlib::WindowResizeClass resizer_;
  core::CSTRING<26> rateDescription_, taxRateDescription_;

  std::string clearEntitySwitch_;
  core::CSTRING<11> entityAtOpen_;
  core::SHORT systemAtOpen_ = 0;
  bool systemDefaultPending_ = false;
  bool removeUsersAfterSave_ = false;
};

// Opens the form of the profile on the row in the RPTRType buffer, with the request in
// GlobalRequest; the outcome goes to GlobalResponse.
void RunTypeForm(const TypeFormProfile& profile);

}  // namespace torva
