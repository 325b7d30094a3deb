#include "platform/access/RightsEditor.h"

#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/classlib/FileErrors.h"
#include "platform/core/Text.h"

namespace accesslib {

RightsEditor::RightsEditor(core::LONG appNumQueue, std::string key, std::string_view rightsList)
    : appNumQueue_(appNumQueue), key_(std::move(key)), list_(RightsList::Parse(rightsList)) {
  window_.Bind("LOC:Key", keyShown_);
  for (size_t i = 0; i < kRightPositions; ++i) {
    window_.Bind("LOC:Right" + std::to_string(i), held_[i]);
  }
  window_["?Users"].SetFrom(users_);
}

int RightsEditor::CheckControl(size_t position) const {
  return window_.Equate("?Right" + std::to_string(position));
}

int RightsEditor::Init() {
  if (int result = WindowManager::Init(); result != classlib::level::kBenign) return result;
  keyShown_.AssignCut(key_);
  users_.Load();
  AddItem(window_.Equate("?Close"), runtime::kRequestCompleted);
  Open(window_);
  for (size_t i = 0; i < kRightPositions; ++i) {
    runtime::Control& check = window_.At(CheckControl(i));
    check.SetText(list_.Name(i));
    check.SetHidden(list_.IsEmpty(i));
  }
  runtime::Control& list = window_["?Users"];
  if (users_.Records() > 0) list.SetSelection(1);
  ShowChosen();
  SetAlerts();
  return classlib::level::kBenign;
}

void RightsEditor::ShowChosen() {
  size_t chosen = window_["?Users"].Selection();
  bool supervisor = chosen > 0 && users_[chosen].level == kSupervisorLevel;
  mask_ = 0;
  if (chosen > 0 && !supervisor) {
    std::string error;
    if (FetchMask(key_, users_[chosen].login.View(), mask_, error) != classlib::kNoError) {
      ShowFileError(error);
    }
  }
  for (size_t i = 0; i < kRightPositions; ++i) {
    held_[i] = supervisor || (mask_ & RightBit(i)) != 0 ? 1 : 0;
    window_.At(CheckControl(i)).SetDisabled(chosen == 0 || supervisor);
  }
  window_["?Note"].SetHidden(!supervisor);
  window_.Display();
}

void RightsEditor::SaveChange(size_t position) {
  size_t chosen = window_["?Users"].Selection();
  if (chosen == 0) return;
  if (ds_CurrentLevel(appNumQueue_) != kSupervisorLevel) {
    // The login lost its supervisor level while the editor was open.
    ds_SecwinMessage(kSupervisorOnly);
    ShowChosen();
    return;
  }
  core::LONG bit = RightBit(position);
  core::LONG mask = held_[position] != 0 ? (mask_ | bit) : (mask_ & ~bit);
  server::Status saved = SetRights(key_, users_[chosen].login.View(), mask);
  if (!saved) ShowFileError(saved.Message());
  ShowChosen();
}

int RightsEditor::TakeNewSelection() {
  if (window_.Field() == window_.Equate("?Users")) ShowChosen();
  return WindowManager::TakeNewSelection();
}

int RightsEditor::TakeAccepted() {
  for (size_t i = 0; i < kRightPositions; ++i) {
    if (window_.Field() == CheckControl(i)) SaveChange(i);
  }
  return WindowManager::TakeAccepted();
}

}  // namespace accesslib
