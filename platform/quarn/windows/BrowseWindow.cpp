#include "platform/quarn/windows/BrowseWindow.h"

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/QuarnModule.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace quarn {

using classlib::level::kBenign;

BrowseWindow::BrowseWindow(std::string procedure, runtime::Window& window)
    : procedure_(std::move(procedure)), window_(window), errorReference_(&QuarnErrors()),
      iniReference_(&QuarnIni()) {}

int BrowseWindow::OpenBrowseWindow(std::vector<classlib::RelationManager*> relations) {
  if (int result = BeginBrowseWindow(); result != kBenign) return result;
  OpenRelations(relations);
  OpenBrowseWindow();
  return kBenign;
}

int BrowseWindow::BeginBrowseWindow() {
  errorReference_->SetProcedureName(procedure_);
  request = runtime::GlobalRequest();
  if (int result = WindowManager::Init(); result != kBenign) return result;
  firstField = 1;
  errors = errorReference_;
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  return kBenign;
}

void BrowseWindow::OpenRelations(const std::vector<classlib::RelationManager*>& relations) {
  for (classlib::RelationManager* relation : relations) {
    relation->Open();
    opened_.push_back(relation);
  }
}

void BrowseWindow::OpenBrowseWindow() { WindowManager::Open(window_); }

int BrowseWindow::Kill() {
  if (int result = WindowManager::Kill(); result != kBenign) return result;
  for (QRBSQL1* browse : browses_) browse->Kill();
  for (classlib::RelationManager* relation : opened_) relation->Close();
  opened_.clear();
  errorReference_->SetProcedureName("");
  return kBenign;
}

void BrowseWindow::AddBrowse(QRBSQL1& browse, std::string_view label) {
  browse.SetManager(*this);
  browse.Init(label, procedure_);
  browse.iniFile = iniReference_->FileName();
  browse.SetActiveInvisible(1);
  browses_.push_back(&browse);
}

void BrowseWindow::SetSortChoices(int dropList, int sortButton,
                                  std::vector<std::pair<std::string, std::string>> choices) {
  sortList_ = dropList;
  sortButton_ = sortButton;
  sortChoices_ = std::move(choices);
  window_.At(sortList_).SetFrom(sortQueue_);
}

void BrowseWindow::Open() {
  WindowManager::Open();
  for (QRBSQL1* browse : browses_) browse->UpdateHeaders();
}

void BrowseWindow::Reset(bool force) {
  if (force) ++forcedReset;
  // The re-validation of every field shows nothing again on its way.
  if (HasWindow() && window_.AcceptAll()) return;
  for (QRBSQL1* browse : browses_) browse->Reset(force ? 1 : 0);
  WindowManager::Reset(force);
}

void BrowseWindow::Update() {
  for (QRBSQL1* browse : browses_) browse->Update();
  WindowManager::Update();
}

int BrowseWindow::TakeAccepted() {
  if (!window_.AcceptAll()) {
    for (QRBSQL1* browse : browses_) {
      if (int result = browse->TakeAccepted(); result != kBenign) return result;
    }
    if (int result = TakeAcceptedFirst(); result != kBenign) return result;
  }
  int result = WindowManager::TakeAccepted();
  if (result == kBenign && sortButton_ != 0 && window_.Field() == sortButton_) ApplySortChoice();
  return result;
}

int BrowseWindow::TakeFieldEvent() {
  for (QRBSQL1* browse : browses_) {
    if (int result = browse->TakeFieldEvent(); result != kBenign) return result;
    browse->SetSortColor(0, 1);
  }
  return WindowManager::TakeFieldEvent();
}

int BrowseWindow::TakeWindowEvent() {
  int result = WindowManager::TakeWindowEvent();
  switch (window_.Event()) {
    case runtime::event::kBrowseRefresh:
      for (QRBSQL1* browse : browses_) browse->Reset(1);
      break;
    case runtime::event::kOpenWindow:
      if (sortList_ != 0 && sortQueue_.Records() == 0) {
        for (const auto& [text, field] : sortChoices_) sortQueue_.Add({core::STRING<40>(text)});
        window_.Display(sortList_);
      }
      break;
    default:
      break;
  }
  return result;
}

// The sort button: the chosen text sorts the main list as a click on its column's header
// (a second press reverses it); a text that sorts by nothing only shows the list again.
void BrowseWindow::ApplySortChoice() {
  Update();
  size_t choice = window_.At(sortList_).Selection();
  if (!browses_.empty() && choice >= 1 && choice <= sortChoices_.size() &&
      !sortChoices_[choice - 1].second.empty()) {
    browses_.front()->ForceHeaderClick(sortChoices_[choice - 1].second);
  }
  Update();
  Reset(true);
  window_.Display();
}

}  // namespace quarn
