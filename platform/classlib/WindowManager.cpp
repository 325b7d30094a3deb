#include "platform/classlib/WindowManager.h"

#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/TranslatorClass.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"

namespace classlib {

int WindowManager::Init() {
  initialised_ = true;
  opened_ = false;
  originalRequest = request;
  response = runtime::kRequestCancelled;
  return level::kBenign;
}

int WindowManager::Kill() {
  if (!initialised_) return level::kNotify;
  initialised_ = false;
  UndoUnfinishedWork();
  for (WindowComponent* c : components_) c->Kill();
  if (window_ != nullptr) {
    if (iniMgr != nullptr && !procedureName.empty()) iniMgr->Update(procedureName, *window_);
    window_->Close();
  }
  return level::kBenign;
}

int WindowManager::Run() {
  if (Init() == level::kBenign) Ask();
  Kill();
  return response;
}

int WindowManager::Run(int /*number*/, int /*request*/) {
  return runtime::kRequestCancelled;
}

void WindowManager::Ask() {
  if (!initialised_ || window_ == nullptr || !window_->IsOpen()) return;
  if (confirmCancel && updateFile_ != nullptr) shownRow_ = updateFile_->SaveBuffer();
  if (firstField != 0) window_->Select(firstField);
  while (window_->Accept()) {
    int eventNumber = window_->Event();
    int result = TakeEvent();
    if (result == level::kFatal || !initialised_) break;
    // A close that no method refused ends the window.
    if (eventNumber == runtime::event::kCloseWindow && result != level::kNotify) break;
    // A refused field ends the re-validation of the form.
    if (result == level::kNotify && window_->AcceptAll()) window_->EndAcceptAll();
    Reset(false);
  }
}

void WindowManager::Open(runtime::Window& window) {
  window_ = &window;
  ResolveHistoryFields();
  if (translator != nullptr) window.SetTranslator(translator);
  window.Open();
}

void WindowManager::Open() {
  opened_ = true;
  if (window_ == nullptr) return;
  if (iniMgr != nullptr && !procedureName.empty()) iniMgr->Fetch(procedureName, *window_);
  window_->Display();
}

runtime::Window& WindowManager::GetWindow() const {
  if (window_ == nullptr) throw std::logic_error("the window manager has no window yet");
  return *window_;
}

void WindowManager::Reset(bool force) {
  bool forced = force || forcedReset > 0;
  forcedReset = 0;
  for (WindowComponent* c : components_) c->Reset(forced);
  if (window_ != nullptr) window_->Display();
}

void WindowManager::Update() {
  if (window_ != nullptr) window_->Update();
  for (WindowComponent* c : components_) c->Update();
}

void WindowManager::SetAlerts() {
  for (WindowComponent* c : components_) c->SetAlerts();
  if (window_ != nullptr && historyKey != 0 && !historyFields_.empty()) window_->Alert(historyKey);
}

int WindowManager::TakeEvent() {
  if (toolbar_ != nullptr && toolbar_->TakeEvent()) return level::kBenign;
  for (WindowComponent* c : components_) {
    if (int result = c->TakeEvent(); result != level::kBenign) return result;
  }
  int result = level::kBenign;
  switch (GetWindow().Event()) {
    case runtime::event::kAccepted:
      result = TakeAccepted();
      break;
    case runtime::event::kRejected:
      result = TakeRejected();
      break;
    case runtime::event::kSelected:
      result = TakeSelected();
      break;
    case runtime::event::kNewSelection:
      result = TakeNewSelection();
      break;
    case runtime::event::kCompleted:
      result = TakeCompleted();
      break;
    case runtime::event::kCloseWindow:
      result = TakeCloseEvent();
      break;
    default:
      break;
  }
  if (result != level::kBenign) return result;
  return GetWindow().Field() != 0 ? TakeFieldEvent() : TakeWindowEvent();
}

int WindowManager::TakeAccepted() {
  runtime::Window& w = GetWindow();
  int field = w.Field();
  if (field == 0) return level::kBenign;
  if (field == okControl && !w.CurrentEvent().acceptAllPass) {
    // OK re-validates every field; the completed event follows when all have passed.
    w.StartAcceptAll();
    return level::kBenign;
  }
  for (const ClosingButton& b : closingButtons_) {
    if (b.control == field) {
      response = b.response;
      w.Post(runtime::event::kCloseWindow);
      return level::kBenign;
    }
  }
  return level::kBenign;
}

int WindowManager::TakeRejected() {
  // What was typed does not read: the user corrects it in place.
  GetWindow().Select(GetWindow().Field());
  return level::kNotify;
}

int WindowManager::TakeSelected() {
  return level::kBenign;
}

int WindowManager::TakeNewSelection() {
  return level::kBenign;
}

int WindowManager::TakeFieldEvent() {
  runtime::Window& w = GetWindow();
  if (w.Event() == runtime::event::kAlertKey && historyKey != 0 && w.Keycode() == historyKey) {
    RestoreField(w.Field());
  }
  return level::kBenign;
}

int WindowManager::TakeWindowEvent() {
  runtime::Window& w = GetWindow();
  switch (w.Event()) {
    case runtime::event::kOpenWindow:
      if (!opened_) Open();
      break;
    case runtime::event::kAlertKey:
      if (historyKey != 0 && w.Keycode() == historyKey) RestoreField(w.FocusField());
      break;
    default:
      break;
  }
  return level::kBenign;
}

int WindowManager::TakeCompleted() {
  if (updateFile_ != nullptr) {
    Update();
    int code = kNoError;
    if (request == runtime::kInsertRecord) {
      code = provisionalRow_ != 0 ? updateFile_->Update() : updateFile_->Insert();
    } else if (request == runtime::kChangeRecord && changeAction != kChangeNone) {
      code = WriteChange();
    }
    // The file's error handler has shown why; the user may correct the row or cancel.
    if (code != kNoError) return level::kNotify;
    updateFile_->RestoreBuffer(provisionalRow_, false);
    updateFile_->RestoreBuffer(originalRow_, false);
    provisionalRow_ = originalRow_ = 0;
  }
  response = runtime::kRequestCompleted;
  SaveHistory();
  if (BatchMode()) {
    if (PrimeUpdate() != level::kBenign) return level::kFatal;
    // The next row counts as altered once it differs from itself as primed.
    if (shownRow_ != 0) {
      updateFile_->RestoreBuffer(shownRow_, false);
      shownRow_ = updateFile_->SaveBuffer();
    }
    Reset(true);
    return level::kBenign;
  }
  return level::kFatal;
}

int WindowManager::WriteChange() {
  FileManager& file = *updateFile_;
  const records::KeyInfo* key = file.File().layout->PrimaryKey();
  if (originalRow_ != 0 && key != nullptr) {
    // The write goes over the row the form opened with, whatever else the form read from
    // the file meanwhile, and even when the user changed its key.
    int edited = file.SaveBuffer();
    file.RestoreBuffer(originalRow_);
    originalRow_ = file.SaveBuffer();
    file.TryFetch(key->name);
    file.RestoreBuffer(edited);
  }
  return file.Update();
}

void WindowManager::UndoUnfinishedWork() {
  if (updateFile_ == nullptr) return;
  FileManager& file = *updateFile_;
  file.RestoreBuffer(shownRow_, false);
  shownRow_ = 0;
  if (response == runtime::kRequestCompleted) return;
  if (provisionalRow_ != 0) {
    // A cancelled insert leaves no row behind.
    file.RestoreBuffer(provisionalRow_);
    if (const records::KeyInfo* key = file.File().layout->PrimaryKey()) {
      if (file.TryFetch(key->name) == kNoError) file.Delete();
    }
    file.ClearBuffer();
  }
  // A cancelled change leaves the buffer as the caller handed it over.
  file.RestoreBuffer(originalRow_);
  provisionalRow_ = originalRow_ = 0;
}

int WindowManager::TakeCloseEvent() {
  return CancelConfirmed() ? level::kBenign : level::kNotify;
}

bool WindowManager::CancelConfirmed() {
  if (!confirmCancel || updateFile_ == nullptr || shownRow_ == 0 ||
      response == runtime::kRequestCompleted ||
      (request != runtime::kInsertRecord && request != runtime::kChangeRecord)) {
    return true;
  }
  Update();
  if (updateFile_->EqualBuffer(shownRow_)) return true;
  return Errors().Ask(msg::kConfirmCancel, runtime::button::kYes | runtime::button::kNo,
                      runtime::button::kNo) == runtime::button::kYes;
}

void WindowManager::PrimeFields() {}

int WindowManager::PrimeUpdate() {
  if (updateFile_ == nullptr) {
    if (request == runtime::kInsertRecord) PrimeFields();
    return level::kBenign;
  }
  FileManager& file = *updateFile_;
  switch (request) {
    case runtime::kInsertRecord:
      if (insertAction == kInsertNone) return level::kNotify;
      file.PrimeRecord();
      PrimeFields();
      if (file.File().layout->AutoNumberColumn() >= 0) {
        if (file.Insert() != kNoError) return level::kNotify;
        provisionalRow_ = file.SaveBuffer();
      }
      return level::kBenign;
    case runtime::kChangeRecord:
      originalRow_ = file.SaveBuffer();
      return level::kBenign;
    case runtime::kDeleteRecord:
      if (deleteAction == kDeleteNone) return level::kNotify;
      if (deleteAction == kDeleteWarn &&
          Errors().Ask(msg::kConfirmDelete, runtime::button::kYes | runtime::button::kNo,
                       runtime::button::kNo) != runtime::button::kYes) {
        response = runtime::kRequestCancelled;
        return level::kNotify;
      }
      // The row goes without a window; the response tells the list whether it went.
      response =
          file.Delete() == kNoError ? runtime::kRequestCompleted : runtime::kRequestCancelled;
      return level::kNotify;
    default:
      return level::kBenign;
  }
}

void WindowManager::AddUpdateFile(FileManager& file) {
  updateFile_ = &file;
}

ErrorClass& WindowManager::Errors() const {
  return errors != nullptr ? *errors : ErrorClass::Standard();
}

void WindowManager::AddItem(WindowComponent& component) {
  components_.push_back(&component);
}

void WindowManager::AddItem(TranslatorClass& t) {
  translator = &t;
  if (window_ != nullptr) window_->SetTranslator(&t);
}

void WindowManager::AddItem(ToolbarClass& toolbar) {
  toolbar_ = &toolbar;
}

void WindowManager::AddItem(int control, int closingResponse) {
  closingButtons_.push_back({control, closingResponse});
}

void WindowManager::AddHistoryField(int control, int fieldNumber) {
  historyFields_.push_back({control, fieldNumber, {}});
  if (window_ != nullptr) ResolveHistoryFields();
}

void WindowManager::ResolveHistoryFields() {
  const char* record = static_cast<const char*>(historyRecord_);
  for (HistoryField& h : historyFields_) {
    if (h.saved.IsBound()) continue;
    const runtime::Control& c = window_->At(h.control);
    const char* address = static_cast<const char*>(c.Use().Address());
    if (record == nullptr || address == nullptr || address < record ||
        address >= record + historySize_) {
      throw std::invalid_argument(c.Equate() + " does not show a field of the history record");
    }
    h.saved = c.Use().Moved(historyOffset_);
  }
}

void WindowManager::SaveHistory() {
  if (!saveHistory_) return;
  saveHistory_();
  *historySaved_ = true;
}

bool WindowManager::RestoreField(int control) {
  if (!*historySaved_) return false;
  for (const HistoryField& h : historyFields_) {
    if (h.control != control) continue;
    runtime::Control& c = GetWindow().At(control);
    c.SetValue(h.saved.Get());
    return true;
  }
  return false;
}

}  // namespace classlib
