#include "torva/frame/ModuleWindow.h"

#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/QuarnModule.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/quarn/browse/ColumnQueue.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/NamedGlobals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/PrintButton.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kCancel;
using classlib::level::kNotify;

ModuleWindow::ModuleWindow(std::string procedure, runtime::Window& window)
    : procedure_(std::move(procedure)), window_(window), errorReference_(&quarn::QuarnErrors()) {
  if (classlib::ErrorClass* errors = torva::ErrorReference(); errors != nullptr) {
    errorReference_ = errors;
  }
}

ModuleWindow::~ModuleWindow() = default;

void ModuleWindow::UseRights(const RightsProfile& rights) {
  if (rights.Empty()) return;
  rights_.emplace(std::string(rights.key), rights.List(), quarn::AppNumQueue());
  rightsProfile_ = &rights;
}

accesslib::WindowRights& ModuleWindow::Rights() {
  if (!rights_) throw std::logic_error(procedure_ + " has no rights list");
  return *rights_;
}

bool ModuleWindow::Held(std::string_view right) {
  if (!rights_ || rightsProfile_ == nullptr) return true;
  for (const Right& r : rightsProfile_->rights) {
    if (core::EqualsIgnoreCase(r.name, right)) return rights_->Holds(r.position);
  }
  return true;
}

void ModuleWindow::UsePrintButtons(const std::vector<PrintButtonProfile>& buttons) {
  printButtons_ = buttons;
}

void ModuleWindow::UseCalls(const std::vector<ButtonCall>& calls) { calls_ = calls; }

int ModuleWindow::Control(std::string_view equate) const { return window_.Equate(equate); }

int ModuleWindow::BeginWindow() {
  errorReference_->SetProcedureName(procedure_);
  request = runtime::GlobalRequest();
  if (rights_) {
    rights_->Read();
    if (rights_->RefuseWithoutAccess()) return kCancel;
  }
  if (int result = WindowManager::Init(); result != kBenign) return result;
  firstField = 1;
  errors = errorReference_;
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  // The window's placement is kept in the module's INI file under the procedure's name.
  iniMgr = IniReference();
  procedureName = procedure_;
  toolbar_.Init(window_);
  AddItem(toolbar_);
  AddItem(Translator());
  return kBenign;
}

void ModuleWindow::OpenFiles(const std::vector<std::string_view>& files) {
  std::vector<classlib::RelationManager*> relations;
  for (std::string_view file : files) relations.push_back(&classlib::RelationManager::ForFile(file));
  OpenRelations(relations);
}

void ModuleWindow::OpenRelations(const std::vector<classlib::RelationManager*>& relations) {
  for (classlib::RelationManager* relation : relations) {
    relation->Open();
    opened_.push_back(relation);
  }
}

// Every control whose use variable names a field of a record buffer ("?RPT1:TrType") or a
// global ("Glo:APPicturePrice") is bound to it, unless the window bound it to something of
// its own already.
void ModuleWindow::BindNamedVariables() {
  for (const auto& control : window_.Controls()) {
    const std::string& use = control->UseName();
    if (use.find(':') == std::string::npos || control->Use().IsBound()) continue;
    if (std::optional<records::FieldRef> field = records::FieldRef::Find(use)) {
      window_.BindVariable(use, field->Info().ops->useVariable(field->Address()));
    } else if (std::optional<runtime::Variable> global =
                   runtime::NamedGlobals::Instance().VariableOf(use)) {
      window_.BindVariable(use, *global);
    }
  }
}

void ModuleWindow::AddDropLists(const std::vector<DropListProfile>& dropLists) {
  for (const DropListProfile& profile : dropLists) {
    DropListParts& drop = dropLists_.emplace_back(
        DropListParts{quarn::ColumnQueue::OfRecordFields(profile.fields, false),
                 std::make_unique<classlib::FileDropClass>()});
    drop.drop->Init(Control(profile.control), *this, classlib::RelationManager::ForFile(profile.file),
                    *drop.queue);
    for (const DropListProfile::Join& join : profile.joins) {
      drop.drop->View().AddJoin(classlib::FileManager::ForFile(join.file), join.key,
                                join.linkingFields, true);
    }
    drop.drop->AddSortOrder(profile.sortKey);
    if (!profile.filter.empty()) drop.drop->SetFilter(profile.filter);
    for (size_t i = 0; i < profile.fields.size(); ++i) drop.drop->AddField(profile.fields[i], i + 1);
    for (const auto& [from, to] : profile.updates) drop.drop->AddUpdateField(from, VariableNamed(to));
    AddItem(*drop.drop);
  }
}

// A variable the window shows under the name (a local bound to a control), else the record
// field or the global of that name.
runtime::Variable ModuleWindow::VariableNamed(std::string_view name) const {
  for (const auto& control : window_.Controls()) {
    if (control->Use().IsBound() && core::EqualsIgnoreCase(control->UseName(), name)) {
      return control->Use();
    }
  }
  if (std::optional<records::FieldRef> field = records::FieldRef::Find(name)) {
    return field->Info().ops->useVariable(field->Address());
  }
  if (std::optional<runtime::Variable> global = runtime::NamedGlobals::Instance().VariableOf(name)) {
    return *global;
  }
  throw std::invalid_argument(procedure_ + ": no variable, record field or global " +
                              std::string(name));
}

std::string ModuleWindow::ListFormatFile() {
  classlib::INIClass* ini = IniReference();
  return (ini != nullptr ? *ini : quarn::QuarnIni()).FileName();
}

void ModuleWindow::OpenWindow() {
  if (rights_) {
    for (const Right& right : rightsProfile_->rights) {
      for (std::string_view control : right.controls) {
        rights_->Govern(Control(control), right.position, right.effect);
      }
    }
  }
  BindNamedVariables();
  WindowManager::Open(window_);
  openedWidth_ = window_.Width();
  openedHeight_ = window_.Height();
  if (rights_) rights_->Apply(window_);
}

int ModuleWindow::Kill() {
  if (!printButtons_.empty()) quarn::CRYSTALREPORT().Reset();
  if (int result = WindowManager::Kill(); result != kBenign) return result;
  if (quarn::BrowseSet* browses = Browses()) browses->Kill();
  for (classlib::RelationManager* relation : opened_) relation->Close();
  opened_.clear();
  names_.UnbindAll();
  errorReference_->SetProcedureName("");
  return kBenign;
}

void ModuleWindow::Open() {
  WindowManager::Open();
  if (quarn::BrowseSet* browses = Browses()) browses->UpdateHeaders();
  // A restored placement of another size shows another number of rows: the lists are
  // read again once, when the window takes the event that follows.
  if (window_.Width() != openedWidth_ || window_.Height() != openedHeight_) {
    openedWidth_ = window_.Width();
    openedHeight_ = window_.Height();
    window_.Post(runtime::event::kSized);
    reloadPending_ = true;
  }
}

void ModuleWindow::Reset(bool force) {
  if (force) ++forcedReset;
  // The re-validation of every field shows nothing again on its way.
  if (HasWindow() && window_.AcceptAll()) return;
  if (quarn::BrowseSet* browses = Browses()) browses->Reset(force);
  WindowManager::Reset(force);
}

void ModuleWindow::Update() {
  if (quarn::BrowseSet* browses = Browses()) browses->Update();
  WindowManager::Update();
}

void ModuleWindow::SetAlerts() {
  WindowManager::SetAlerts();
  if (rights_) rights_->AlertEditorKey(window_);
}

int ModuleWindow::TakeEvent() {
  if (!rights_) return WindowManager::TakeEvent();
  rights_->TakeEditorKey(window_);
  if (accesslib::WindowRights::DropsAccepted(window_)) return kNotify;
  int result = WindowManager::TakeEvent();
  if (HasWindow() && window_.IsOpen()) rights_->Apply(window_);
  return result;
}

int ModuleWindow::TakeAccepted() {
  int field = window_.Field();
  bool acceptingAll = window_.AcceptAll();
  if (!acceptingAll) {
    if (quarn::BrowseSet* browses = Browses()) {
      if (int result = browses->TakeAccepted(); result != kBenign) return result;
    }
    if (int result = TakeAcceptedFirst(); result != kBenign) return result;
  }
  int result = WindowManager::TakeAccepted();
  if (result != kBenign) return result;
  if (quarn::BrowseSet* browses = Browses()) browses->TakeAcceptedAfterManager();
  if (!acceptingAll) {
    for (const ButtonCall& call : calls_) {
      if (field != 0 && field == Control(call.control)) CallWithWindowUpdated(call.call);
    }
  }
  return result;
}

int ModuleWindow::TakeAcceptedFirst() {
  for (const PrintButtonProfile& print : printButtons_) {
    if (window_.Field() == Control(print.control)) {
      PrintButton(print.reportID, print.title, runtime::BoundNames());
    }
  }
  return kBenign;
}

int ModuleWindow::TakeFieldEvent() {
  if (quarn::BrowseSet* browses = Browses()) {
    if (int result = browses->TakeFieldEvent(); result != kBenign) return result;
  }
  return WindowManager::TakeFieldEvent();
}

int ModuleWindow::TakeWindowEvent() {
  int result = WindowManager::TakeWindowEvent();
  if (quarn::BrowseSet* browses = Browses()) browses->TakeWindowEvent();
  switch (window_.Event()) {
    case runtime::event::kGainFocus:
      if (rights_) rights_->Refresh(window_);
      break;
    case runtime::event::kSized:
      if (handlesResize_ && reloadPending_) {
        reloadPending_ = false;
        if (quarn::BrowseSet* browses = Browses()) browses->Reset(true);
      }
      break;
    default:
      break;
  }
  return result;
}

void ModuleWindow::CallWithWindowUpdated(void (*call)()) {
  Update();
  call();
  Reset();
}

}  // namespace torva
