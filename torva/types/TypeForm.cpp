#include "torva/types/TypeForm.h"

#include <algorithm>
#include <optional>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WorkUnit.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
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
using quarn::ColumnUse;
using quarn::RPT1;

namespace {

// A drawn number is at most 15 characters: the type code and the counter, and for the
// periodic methods also the 4-character sequence set between them.
constexpr size_t kLongestNumber = 15;
constexpr size_t kSequenceSetLength = 4;
// The entity is the first of the form's drop lists.
constexpr size_t kEntityDrop = 0;

bool IsOneOf(core::SHORT kind, std::initializer_list<core::SHORT> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string Quoted(std::string_view value) { return core::SqlEscape(value); }

// A rate type's drop list: the rate types by description, the chosen one's code into the
// type's field.
DropListProfile RateTypeDrop(std::string_view control, std::string_view typeField) {
  return {.control = control,
          .file = "PXXRTYPE",
          .sortKey = "PXXT:PXXRTYPE",
          .filter = "PXXT:XRType <> ''",
          .fields = {"PXXT:Description", "PXXT:XRType"},
          .updates = {{"PXXT:XRType", typeField}}};
}

}  // namespace

FormProfile TypeFormProfile(std::string_view procedure, std::string_view resource,
                            RightsProfile rights, void (*userForm)()) {
  return FormProfile{
      .procedure = procedure,
      .resource = resource,
      .rights = std::move(rights),
      .table = "RPTRTYPE",
      .files = {"RPTRTYPEUSERS", "PXENTITY", "PXXRTYPE", "PXAPPROVALSET"},
      .firstField = "?RPT1:TrType",
      .history = {{"?RPT1:TrType", 1},     {"?RPT1:System_", 9},     {"?RPT1:SiteID", 2},
                  {"?RPT1:EntityID", 16},  {"?RPT1:Description", 3}, {"?RPT1:TransCode", 5},
                  {"?RPT1:UseOrder", 12},  {"?RPT1:Numbering", 4},   {"?RPT1:UseProject", 15},
                  {"?RPT1:CL", 13},        {"?RPT1:AppSetID", 8},    {"?RPT1:TaxCalc", 14}},
      .lookups = {&quarn::SELECTPXAPPROVALSET},
      .fieldLookups = {{.control = "?RPT1:AppSetID",
                        .button = "?CallLookup",
                        .file = "PXAPPROVALSET",
                        .keyField = "PXA:AppSetID",
                        .key = "PXA:KEY1"}},
      .details = {{.label = "SQL10",
                   .file = "RPTRTYPEUSERS",
                   .alias = "RPU",
                   .list = "?UserList",
                   .columns = {{.field = "RPU:LoginID"},
                               {.field = "RPU:TrType", .use = ColumnUse::Hidden, .key = "RPU:PK"}},
                   .buttons = {.insert = "?AddUser", .change = "?EditUser", .remove = "?DeleteUser"},
                   .form = userForm}},
      .dropLists = {{.control = "?RPT1:EntityID",
                     .file = "PXENTITY",
                     .sortKey = "PXE:KEY1",
                     .fields = {"PXE:EntityID"},
                     .updates = {{"PXE:EntityID", "RPT1:EntityID"}}},
                    RateTypeDrop("?LOC:XRTypeDescription", "RPT1:XRType"),
                    RateTypeDrop("?LOC:XRTypeTaxDescription", "RPT1:XRTypeTax")},
  };
}

TypeForm::TypeForm(const FormProfile& profile, runtime::Window& window, const TypeSide& side)
    : FormWindow(profile, window), side_(side) {
  window.Bind("LOC:XRTypeDescription", rateDescription_);
  window.Bind("LOC:XRTypeTaxDescription", taxRateDescription_);
}

int TypeForm::OpenedForm() {
  SetUpControls();
  resizer_.Init(Window(), classlib::WindowResizeClass::kResize, 1, 0);
  AddItem(resizer_);
  // The set-up enabled the users' tab and its buttons again.
  if (HasRights()) Rights().Apply(Window());
  return kBenign;
}

// The type's own users.
quarn::BrowseSetUp TypeForm::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
  setUp.whereClause = "RPU.\"TRTYPE\" = '" + Quoted(RPT1().TrType.View()) + "'";
  return setUp;
}

void TypeForm::PrimeFields() {
  RPT1().TaxCalc = "N";
  RPT1().EntityID = quarn::GLO_CurrentEntityID().View();
  FormWindow::PrimeFields();
}

void TypeForm::SetUpControls() {
  runtime::Window& w = Window();
  clearEntitySwitch_ = quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0");
  bool inserting = Inserting();
  if (inserting) {
    // A new type numbers its documents by hand until the user chooses a method.
    const TypeKind& first = side_.kinds.front();
    RPT1().SiteID = quarn::GLO_CurrentSiteID().View();
    RPT1().EntityID = quarn::GLO_CurrentEntityID().View();
    RPT1().Numbering = "1";
    RPT1().CL = 0;
    RPT1().TransCode = first.transCode;
    RPT1().DrCr = std::string(1, first.drCr);
    RPT1().RP_ = side_.side;
    RPT1().System_ = 0;
    RPT1().UseOrder = 0;
    RPT1().UseProject = 0;
    w["?RPT1:CL"].Disable();
    systemDefaultPending_ = true;
  }
  if (CodeFixed()) w["?RPT1:TrType"].Disable();
  ShowClearEntity();
  quarn::PXA() = {};
  quarn::PXA().AppSetID = RPT1().AppSetID.View();
  ReadByKey(classlib::FileManager::ForFile("PXAPPROVALSET"), "PXA:KEY1");
  entityAtOpen_ = RPT1().EntityID.View();
  if (request == runtime::kChangeRecord) w["?RPT1:CL"].SetDisabled(!DrawsNumbers(RPT1().Numbering));
  systemAtOpen_ = RPT1().System_;
  ShowKindControls(!inserting || ShowsKindControlsOnInsert());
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

void TypeForm::ShowClearEntity() {
  Window()["?ClearEntity"].SetHidden(!(SwitchAllowsEmptyEntity() && !RPT1().EntityID.View().empty()));
}

int TypeForm::TakeAccepted() {
  int field = Window().Field();
  if (field == 0) return FormWindow::TakeAccepted();
  if (int result = TakeBeforeManager(field); result != kBenign) return result;
  int result = FormWindow::TakeAccepted();
  if (result != kBenign) return result;
  TakeAfterManager(field);
  return kBenign;
}

int TypeForm::TakeBeforeManager(int field) {
  runtime::Window& w = Window();
  if (field == Control("?RPT1:CL")) return CheckCounterLength();
  if (field == Control("?OK") && !w.AcceptAll() && !Viewing()) return CheckOK();
  return kBenign;
}

// A system type that a contra-account list pays through stays a system type.
int TypeForm::CheckSystemFlag() {
  runtime::Window& w = Window();
  if (systemAtOpen_ == 1 && RPT1().System_ == 0) {
    core::LONG listed = quarn::QueryCount(std::string("select 1 from DBA.CAContraAccList where ") +
                                              side_.contraColumn + "='" +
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
  if (int result = CheckApprovalSet(); result != kBenign) return result;
  bool emptyEntity = RPT1().EntityID.View().empty();
  if (emptyEntity && !SwitchAllowsEmptyEntity()) {
    w.Select(Control("?RPT1:EntityID"));
    return kNotify;
  }
  removeUsersAfterSave_ = false;
  if (request == runtime::kChangeRecord && !(SwitchAllowsEmptyEntity() && emptyEntity)) {
    if (RPT1().EntityID != entityAtOpen_ && Detail().Records() > 0) {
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

void TypeForm::TakeAfterManager(int field) {
  runtime::Window& w = Window();
  if (field == Control("?RPT1:EntityID") && !w.AcceptAll()) {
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
  auto kind = std::find_if(side_.kinds.begin(), side_.kinds.end(), [](const TypeKind& k) {
    return k.transCode == RPT1().TransCode;
  });
  if (kind == side_.kinds.end()) return;
  RPT1().DrCr = std::string(1, kind->drCr);
  RPT1().RP_ = side_.side;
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
    DropList(kEntityDrop).ResetQueue();
    Window()["?ClearEntity"].Hide();
  }
  Window().Display();
}

int TypeForm::TakeCompleted() {
  // A new type and its creator, its first user, are kept together or not at all: a type
  // that nobody may use is never left behind.
  std::optional<quarn::WorkUnit> newType;
  if (Inserting()) newType.emplace();
  int result = FormWindow::TakeCompleted();
  // Only a row that was written gets its users' work: a refused code (one that another
  // type has) must not give the clerk the other type, nor lose users of this one.
  if (response != runtime::kRequestCompleted) return result;
  if (Inserting() && !(AddCreatorAsUser() && newType->Commit())) {
    // Nothing of the type was kept; the form stays open for another try or Cancel.
    response = runtime::kRequestCancelled;
    return kNotify;
  }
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
      side_.usersCleanUpFailure);
}

// The clerk who made the type may use it.
bool TypeForm::AddCreatorAsUser() {
  return quarn::SendStatement(
      "Insert Into DBA.RPTrTypeUsers(TrType,LoginID) on existing skip Values('" +
          Quoted(RPT1().TrType.View()) + "','" + Quoted(quarn::GLO_CurrentLogin().Clipped()) +
          "')",
      quarn::SqlFailure::Stop());
}

}  // namespace torva
