#include "torva/types/TypeForm.h"

#include <algorithm>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/types/TypeBrowse.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT1;

namespace {

// A drawn number is at most 15 characters: the type code and the counter, and for the
// periodic methods also the 4-character sequence set between them.
constexpr size_t kLongestNumber = 15;
constexpr size_t kSequenceSetLength = 4;

bool IsOneOf(core::SHORT kind, std::initializer_list<core::SHORT> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string Quoted(std::string_view value) { return core::SqlEscape(value); }

}  // namespace

TypeForm::TypeForm(const TypeFormProfile& profile, runtime::Window& window)
    : FormWindow(profile.procedure, window),
      profile_(profile),
      userQueue_({{"RPU:LoginID", &UserRow::loginID},
                  {"RPU:TrType", &UserRow::trType},
                  {"Mark", &UserRow::mark},
                  {"Position", &UserRow::position}}),
      entityQueue_({{"PXE:EntityID", &EntityRow::entityID}}),
      rateQueue_({{"PXXT:Description", &RateTypeRow::description},
                  {"PXXT:XRType", &RateTypeRow::xrType}}),
      taxRateQueue_({{"PXXT:Description", &RateTypeRow::description},
                     {"PXXT:XRType", &RateTypeRow::xrType}}) {
  window.Bind("LOC:XRTypeDescription", rateDescription_);
  window.Bind("LOC:XRTypeTaxDescription", taxRateDescription_);
}

int TypeForm::Init() {
  runtime::Window& w = Window();
  if (profile_.rightsList != nullptr) {
    UseRights(profile_.procedure, profile_.rightsList);
    Rights().Govern(Control("?AddUser"), 1, accesslib::RightEffect::Disabled);
    Rights().Govern(Control("?EditUser"), 2, accesslib::RightEffect::Disabled);
    Rights().Govern(Control("?DeleteUser"), 3, accesslib::RightEffect::Disabled);
  }
  AddHistoryFields();
  AddFieldLookup(Control("?RPT1:AppSetID"), Control("?CallLookup"), 1, RPT1().AppSetID,
                 quarn::PXA().AppSetID, approvalSets_, "PXA:KEY1");
  AddLookup(1, &quarn::SELECTPXAPPROVALSET);
  if (int result = OpenForm({types_, {&users_, &entities_, &rateTypes_, &approvalSets_}},
                            {Control("?RPT1:TrType"), Control("?OK"), Control("?Cancel")});
      result != kBenign) {
    return result;
  }
  SetUpControls();
  resizer_.Init(w, classlib::WindowResizeClass::kResize, 1, 0);
  AddItem(resizer_);
  if (HasRights()) Rights().Apply(w);
  SetUpUsers();
  SetUpDropLists();
  SetAlerts();
  userBrowse_.ApplyOrder(1);
  userBrowse_.SelectBrowse(1, 0);
  return kBenign;
}

void TypeForm::AddHistoryFields() {
  AddHistoryFile(RPT1(), history_);
  const std::pair<const char*, int> fields[] = {
      {"?RPT1:TrType", 1},     {"?RPT1:System_", 9},     {"?RPT1:SiteID", 2},
      {"?RPT1:EntityID", 16},  {"?RPT1:Description", 3}, {"?RPT1:TransCode", 5},
      {"?RPT1:UseOrder", 12},  {"?RPT1:Numbering", 4},   {"?RPT1:UseProject", 15},
      {"?RPT1:CL", 13},        {"?RPT1:AppSetID", 8},    {"?RPT1:TaxCalc", 14}};
  for (auto [equate, number] : fields) AddHistoryField(Control(equate), number);
}

void TypeForm::PrimeFields() {
  RPT1().TaxCalc = "N";
  RPT1().EntityID = quarn::GLO_CurrentEntityID().View();
  FormWindow::PrimeFields();
}

void TypeForm::SetUpControls() {
  runtime::Window& w = Window();
  clearEntitySwitch_ = quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0");
  bool inserting = request == runtime::kInsertRecord;
  if (inserting) {
    // A new type numbers its documents by hand until the user chooses a method.
    const TypeKind& first = profile_.kinds.front();
    RPT1().SiteID = quarn::GLO_CurrentSiteID().View();
    RPT1().EntityID = quarn::GLO_CurrentEntityID().View();
    RPT1().Numbering = "1";
    RPT1().CL = 0;
    RPT1().TransCode = first.transCode;
    RPT1().DrCr = std::string(1, first.drCr);
    RPT1().RP_ = profile_.side;
    RPT1().System_ = 0;
    RPT1().UseOrder = 0;
    RPT1().UseProject = 0;
    w["?RPT1:CL"].Disable();
    systemDefaultPending_ = true;
  }
  bool codeFixed = profile_.codeFixedOnlyOnChange ? request == runtime::kChangeRecord : !inserting;
  if (codeFixed) w["?RPT1:TrType"].Disable();
  ShowClearEntity();
  quarn::PXA() = {};
  quarn::PXA().AppSetID = RPT1().AppSetID.View();
  ReadByKey(approvalSets_.Me(), "PXA:KEY1");
  entityAtOpen_ = RPT1().EntityID.View();
  if (request == runtime::kChangeRecord) w["?RPT1:CL"].SetDisabled(!DrawsNumbers(RPT1().Numbering));
  systemAtOpen_ = RPT1().System_;
  ShowKindControls(!inserting || profile_.kindControlsOnInsert);
  if (inserting) {
    // A type gets its users once it is saved.
    w["?UsersTab"].Disable();
  } else {
    w["?UsersTab"].Enable();
    w["?RPT1:TransCode"].Disable();
  }
  if (request == runtime::kChangeRecord) {
    // A type that documents use keeps its rate types.
    core::LONG used = quarn::QueryCount(
        "select if exists (select 1 from DBA.RPTransHdr where trtype='" +
        Quoted(RPT1().TrType.View()) + "') then 1 else 0 endif");
    w["?RateGroup"].SetDisabled(used != 0);
  }
  w.Display();
}

// The controls a document kind offers: Use Order for purchases and sales, System for
// payments and adjustments, Use Project and the tax calculation for purchases, sales and
// their returns.
void TypeForm::ShowKindControls(bool useOrderAndSystem) {
  runtime::Window& w = Window();
  core::SHORT kind = RPT1().TransCode;
  if (useOrderAndSystem) {
    w["?RPT1:UseOrder"].SetHidden(!IsOneOf(kind, {1, 3}));
    w["?RPT1:System_"].SetHidden(!IsOneOf(kind, {11, 12, 32, 13, 14, 34}));
  }
  bool goods = IsOneOf(kind, {1, 2, 3, 4});
  w["?RPT1:UseProject"].SetHidden(!goods);
  w["?RPT1:TaxCalc:Prompt"].SetHidden(!goods);
  w["?RPT1:TaxCalc"].SetHidden(!goods);
}

void TypeForm::SetUpUsers() {
  AddDetailBrowse(userBrowse_);
  userBrowse_.SetUpView(users_.Me(), "RPU", userQueue_, 3, 4, Control("?UserList"));
  userBrowse_.AddSelectField(1, "RPU:TrType", "RPU:PK", "RPU");
  userBrowse_.AddSelectField(2, "RPU:LoginID", "", "RPU");
  userBrowse_.AddQueueField(1, "RPU:LoginID", 1, 0);
  userBrowse_.AddQueueField(0, "RPU:TrType", 2, 1);
  userBrowse_.SetUpFilters(" ", "RPU.\"TRTYPE\" = '" + Quoted(RPT1().TrType.View()) + "'", 0, 7);
  userBrowse_.SetUpdateProcedure(profile_.userForm);
  userBrowse_.InitUpdate(Control("?AddUser"), 0, Control("?EditUser"), 0, Control("?DeleteUser"),
                         0);
}

void TypeForm::SetUpDropLists() {
  entityDrop_.Init(Control("?RPT1:EntityID"), *this, entities_, entityQueue_);
  entityDrop_.AddSortOrder("PXE:KEY1");
  entityDrop_.AddField("PXE:EntityID", 1);
  entityDrop_.AddUpdateField("PXE:EntityID", RPT1().EntityID);
  AddItem(entityDrop_);
  struct RateDrop {
    classlib::FileDropClass& drop;
    const char* control;
    runtime::QueueBase& queue;
    core::STRING<5>& field;
  };
  for (RateDrop d : {RateDrop{rateDrop_, "?LOC:XRTypeDescription", rateQueue_, RPT1().XRType},
                     RateDrop{taxRateDrop_, "?LOC:XRTypeTaxDescription", taxRateQueue_,
                              RPT1().XRTypeTax}}) {
    d.drop.Init(Control(d.control), *this, rateTypes_, d.queue);
    d.drop.AddSortOrder("PXXT:PXXRTYPE");
    d.drop.SetFilter("PXXT:XRType <> ''");
    d.drop.AddField("PXXT:Description", 1);
    d.drop.AddField("PXXT:XRType", 2);
    d.drop.AddUpdateField("PXXT:XRType", d.field);
    AddItem(d.drop);
  }
}

void TypeForm::ShowClearEntity() {
  Window()["?ClearEntity"].SetHidden(!(SwitchAllowsEmptyEntity() && !RPT1().EntityID.View().empty()));
}

int TypeForm::TakeAccepted() {
  int field = Window().Field();
  if (field == 0) return FormWindow::TakeAccepted();
  if (int result = CheckBeforeManager(field); result != kBenign) return result;
  int result = FormWindow::TakeAccepted();
  if (result != kBenign) return result;
  TakeAfterManager(field);
  return kBenign;
}

int TypeForm::CheckBeforeManager(int field) {
  runtime::Window& w = Window();
  if (field == Control("?RPT1:System_") && !profile_.systemCheckAfterManager) {
    return CheckSystemFlag();
  }
  if (field == Control("?RPT1:CL")) return CheckCounterLength();
  if (field == Control("?OK") && !w.AcceptAll() && !Viewing()) return CheckOK();
  if (profile_.approvalSetRequired && !w.AcceptAll()) {
    if (field == Control("?RPT1:AppSetID")) CheckApprovalSetEntry();
    // The chosen set is checked as if it had been typed.
    if (field == Control("?CallLookup")) w.Post(runtime::event::kAccepted, Control("?RPT1:AppSetID"));
  }
  return kBenign;
}

// A system type that a contra-account list pays through stays a system type.
int TypeForm::CheckSystemFlag() {
  runtime::Window& w = Window();
  if (systemAtOpen_ == 1 && RPT1().System_ == 0) {
    core::LONG listed = quarn::QueryCount(std::string("select 1 from DBA.CAContraAccList where ") +
                                              profile_.contraColumn + "='" +
                                              Quoted(RPT1().TrType.View()) + "'",
                                          quarn::SqlFailure::Stop());
    if (listed == 1) {
      runtime::Message("Cannot change system flag, because Type ID has been use in Contra AccountList",
                       "Warning", runtime::icon::kHand);
      RPT1().System_ = 1;
      w.Display(Control("?RPT1:System_"));
      return kNotify;
    }
  }
  if (RPT1().System_ == 0) systemDefaultPending_ = false;
  return kBenign;
}

int TypeForm::CheckCounterLength() {
  const std::string& method = RPT1().Numbering.Padded();
  if (!DrawsNumbers(RPT1().Numbering)) return kBenign;
  size_t code = RPT1().TrType.Clipped().size();
  size_t room = kLongestNumber - (method == "2" ? 0 : kSequenceSetLength);
  core::LONG most = static_cast<core::LONG>(room > code ? room - code : 0);
  if (RPT1().CL <= most) return kBenign;
  runtime::Message("Maximum Counter Length = " + std::to_string(most), "Warning",
                   runtime::icon::kHand);
  Window().Select(Control("?RPT1:CL"));
  return kNotify;
}

int TypeForm::CheckOK() {
  runtime::Window& w = Window();
  if (request == runtime::kInsertRecord && CodeUsedElsewhere()) {
    runtime::Message("Please change type, type already used on other Transaction Type",
                     "Information", runtime::icon::kAsterisk);
    w.Select(Control("?RPT1:TrType"));
    return kNotify;
  }
  if (profile_.approvalSetRequired) {
    quarn::PXA().AppSetID = RPT1().AppSetID.View();
    bool active = ReadByKey(approvalSets_.Me(), "PXA:KEY1") == classlib::kNoError &&
                  quarn::PXA().Status == 1;
    if (!active) {
      RPT1().AppSetID = "";
      w.Display(Control("?RPT1:AppSetID"));
      w.Select(Control("?RPT1:AppSetID"));
      return kNotify;
    }
  }
  bool emptyEntity = RPT1().EntityID.View().empty();
  if (emptyEntity && !SwitchAllowsEmptyEntity()) {
    w.Select(Control("?RPT1:EntityID"));
    return kNotify;
  }
  removeUsersAfterSave_ = false;
  if (request == runtime::kChangeRecord && !(SwitchAllowsEmptyEntity() && emptyEntity)) {
    if (RPT1().EntityID != entityAtOpen_ && userBrowse_.Records() > 0) {
      runtime::Message(
          "Changing entity ID will delete users who have no access to the new entity from this "
          "transaction type",
          "Information", runtime::icon::kAsterisk);
    }
    removeUsersAfterSave_ = true;
  }
  return kBenign;
}

// Codes of the other modules' types and journal types cannot be an AP or AR type too.
bool TypeForm::CodeUsedElsewhere() {
  std::string code = Quoted(RPT1().TrType.View());
  for (const char* table : {"PXTrType where TrType", "GLJournalType where JournalType",
                            "PRTrType where TrType", "CATrType where TrType"}) {
    if (quarn::QueryCount(std::string("select 1 from DBA.") + table + "='" + code + "'",
                          quarn::SqlFailure::Stop()) == 1) {
      return true;
    }
  }
  return false;
}

// A typed approval set that does not exist is cleared; a known one shows its name.
void TypeForm::CheckApprovalSetEntry() {
  Window().Update(Control("?RPT1:AppSetID"));
  quarn::PXA().AppSetID = RPT1().AppSetID.View();
  if (ReadByKey(approvalSets_.Me(), "PXA:KEY1") != classlib::kNoError) {
    RPT1().AppSetID = "";
    quarn::PXA() = {};
  }
  Window().Display();
}

void TypeForm::TakeAfterManager(int field) {
  runtime::Window& w = Window();
  if (field == Control("?RPT1:System_") && profile_.systemCheckAfterManager) {
    CheckSystemFlag();
    w.Display();
  } else if (field == Control("?RPT1:EntityID") && !w.AcceptAll()) {
    ShowClearEntity();
  } else if (field == Control("?RPT1:TransCode") && request == runtime::kInsertRecord) {
    TakeTransactionCode();
  } else if (field == Control("?RPT1:Numbering")) {
    bool draws = DrawsNumbers(RPT1().Numbering);
    if (!draws) {
      RPT1().CL = 0;
      w.Display(Control("?RPT1:CL"));
    }
    w["?RPT1:CL"].SetDisabled(!draws);
  } else if (field == Control("?ClearEntity")) {
    TakeClearEntity();
  }
}

void TypeForm::TakeTransactionCode() {
  auto kind = std::find_if(profile_.kinds.begin(), profile_.kinds.end(), [](const TypeKind& k) {
    return k.transCode == RPT1().TransCode;
  });
  if (kind == profile_.kinds.end()) return;
  RPT1().DrCr = std::string(1, kind->drCr);
  RPT1().RP_ = profile_.side;
  switch (kind->system) {
    case SystemDefault::Off:
      RPT1().System_ = 0;
      break;
    case SystemDefault::OnWhenPending:
      if (systemDefaultPending_) RPT1().System_ = 1;
      break;
    case SystemDefault::OffWhenPending:
      if (systemDefaultPending_) RPT1().System_ = 0;
      break;
  }
  ShowKindControls(true);
  Window().Display();
}

void TypeForm::TakeClearEntity() {
  Update();
  if (runtime::Message("Clear Entity ID?", "Question", runtime::icon::kQuestion,
                       runtime::button::kYes | runtime::button::kNo) == runtime::button::kYes) {
    RPT1().EntityID = "";
    // The drop list shows no entity now, so that the next pass over the fields keeps none.
    entityDrop_.ResetQueue();
    Window()["?ClearEntity"].Hide();
  }
  Window().Display();
}

int TypeForm::TakeCompleted() {
  int result = FormWindow::TakeCompleted();
  // Only a row that was written gets its users' work: a refused code (one that another
  // type has) must not give the clerk the other type, nor lose users of this one.
  if (response != runtime::kRequestCompleted) return result;
  if (request == runtime::kInsertRecord) AddCreatorAsUser();
  if (request == runtime::kChangeRecord && removeUsersAfterSave_) RemoveUsersWithoutAccess();
  return result;
}

// The type's users who may no longer see its entity or its site lose it.
void TypeForm::RemoveUsersWithoutAccess() {
  quarn::SendStatement(
      "delete from DBA.RPTRTypeUsers where TRType = '" + Quoted(RPT1().TrType.View()) + "' and " +
          "(not exists(select 1 from DBA.LoginEntities where LoginID = RPTRTypeUsers.LoginID and "
          "EntityID = '" +
          Quoted(RPT1().EntityID.View()) + "') or " +
          "not exists(select 1 from DBA.LoginSites where LoginID = RPTRTypeUsers.LoginID and "
          "SiteID = '" +
          Quoted(RPT1().SiteID.View()) + "'))",
      profile_.usersCleanUpFailure);
}

// The clerk who made the type may use it.
void TypeForm::AddCreatorAsUser() {
  quarn::SendStatement(
      "Insert Into DBA.RPTrTypeUsers(TrType,LoginID) on existing skip Values('" +
          Quoted(RPT1().TrType.View()) + "','" + Quoted(quarn::GLO_CurrentLogin().Clipped()) +
          "')",
      quarn::SqlFailure::Stop());
}

void RunTypeForm(const TypeFormProfile& profile) {
  runtime::Window window(profile.resource, "P1$QUICKWINDOW");
  window.Bind("RPT1:TrType", RPT1().TrType);
  window.Bind("RPT1:System_", RPT1().System_);
  window.Bind("RPT1:SiteID", RPT1().SiteID);
  window.Bind("RPT1:EntityID", RPT1().EntityID);
  window.Bind("RPT1:Description", RPT1().Description);
  window.Bind("RPT1:TransCode", RPT1().TransCode);
  window.Bind("RPT1:UseOrder", RPT1().UseOrder);
  window.Bind("RPT1:Numbering", RPT1().Numbering);
  window.Bind("RPT1:UseProject", RPT1().UseProject);
  window.Bind("RPT1:CL", RPT1().CL);
  window.Bind("RPT1:AppSetID", RPT1().AppSetID);
  window.Bind("PXA:Description", quarn::PXA().Description);
  window.Bind("RPT1:TaxCalc", RPT1().TaxCalc);
  TypeForm manager(profile, window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva
