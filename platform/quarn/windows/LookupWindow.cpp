#include "platform/quarn/windows/LookupWindow.h"

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/QuarnModule.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace quarn {

using classlib::level::kBenign;

LookupWindow::LookupWindow(const LookupProfile& profile, runtime::Window& window)
    : profile_(profile), window_(window) {}

std::unique_ptr<QRBSQL1> LookupWindow::MakeBrowse(size_t /*index*/) {
  return std::make_unique<QRBSQL1>();
}

int LookupWindow::Init() {
  std::string procedure(profile_.procedure);
  QuarnErrors().SetProcedureName(procedure);
  request = runtime::GlobalRequest();
  if (int result = WindowManager::Init(); result != kBenign) return result;
  firstField = 1;
  errors = &QuarnErrors();
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  for (const BrowseProfile& browse : profile_.browses) {
    classlib::RelationManager& relation = classlib::RelationManager::ForFile(browse.file);
    relation.Open();
    opened_.push_back(&relation);
  }
  WindowManager::Open(window_);
  browses_.Attach(*this, window_, procedure, QuarnIni().FileName());
  for (size_t i = 0; i < profile_.browses.size(); ++i) {
    const BrowseProfile& browse = profile_.browses[i];
    classlib::FileManager::ForFile(browse.file)
        .UseFile(i == 0 && request == runtime::kSelectRecord ? 3 : 2);
    browses_.Add(browse, MakeBrowse(i));
    browses_.SetUp(i, browses_.DefaultSetUp(i));
    browses_.InitButtons(i, request, true);
    browses_.InitLocator(i);
  }
  if (!profile_.sortChoices.empty()) {
    browses_.SetSortChoices(window_.Equate(profile_.sortList), window_.Equate(profile_.sortButton),
                            profile_.sortChoices);
  }
  OpenedLookup();
  SetAlerts();
  browses_.Show();
  return kBenign;
}

int LookupWindow::Kill() {
  if (int result = WindowManager::Kill(); result != kBenign) return result;
  browses_.Kill();
  for (classlib::RelationManager* relation : opened_) relation->Close();
  opened_.clear();
  QuarnErrors().SetProcedureName("");
  return kBenign;
}

void LookupWindow::Open() {
  WindowManager::Open();
  browses_.UpdateHeaders();
}

void LookupWindow::Reset(bool force) {
  if (force) ++forcedReset;
  if (HasWindow() && window_.AcceptAll()) return;
  browses_.Reset(force);
  WindowManager::Reset(force);
}

void LookupWindow::Update() {
  browses_.Update();
  WindowManager::Update();
}

int LookupWindow::TakeAccepted() {
  if (!window_.AcceptAll()) {
    if (int result = browses_.TakeAccepted(); result != kBenign) return result;
  }
  int result = WindowManager::TakeAccepted();
  if (result == kBenign) browses_.TakeAcceptedAfterManager();
  return result;
}

int LookupWindow::TakeFieldEvent() {
  if (int result = browses_.TakeFieldEvent(); result != kBenign) return result;
  return WindowManager::TakeFieldEvent();
}

int LookupWindow::TakeWindowEvent() {
  int result = WindowManager::TakeWindowEvent();
  browses_.TakeWindowEvent();
  return result;
}

}  // namespace quarn
