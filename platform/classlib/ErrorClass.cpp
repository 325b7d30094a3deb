/*
 * Maps message numbers to a caption, text, icon and level, and shows them with their placeholders
 * filled in. The Throw methods all lead to Show, which records the error in Status() and then lets
 * the level decide between runtime::Stop, a message box and silence. Ask puts a question instead
 * and records nothing. mutex_ guards the definitions, and Find hands out a copy, so no lock is
 * held while a box waits for its answer.
 */
#include "platform/classlib/ErrorClass.h"

#include "platform/runtime/MessageBox.h"

namespace classlib {

namespace {

// Searches on behind the inserted text, so a replacement that itself contains the placeholder is
// not expanded again. The text sought must not be empty, since it would match without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

ErrorClass::ErrorClass() {
  using runtime::icon::kExclamation;
  // The two confirmations are benign because they are meant for Ask, which ignores the level; Show
  // would display nothing for them.
  definitions_ = {
      {msg::kFileAccessError, {"File Error", "%Message", kExclamation, level::kNotify}},
      {msg::kOpenFailed,
       {"File Error", "%File could not be opened.|%Message", runtime::icon::kHand, level::kFatal}},
      {msg::kAddFailed,
       {"File Error", "The record could not be added to %File.|%Message", kExclamation,
        level::kNotify}},
      {msg::kPutFailed,
       {"File Error", "The record could not be changed in %File.|%Message", kExclamation,
        level::kNotify}},
      {msg::kDeleteFailed,
       {"File Error", "The record could not be deleted from %File.|%Message", kExclamation,
        level::kNotify}},
      {msg::kDuplicateKey,
       {"Duplicate Key", "Adding this record creates a duplicate entry in %File.|%Message",
        kExclamation, level::kNotify}},
      {msg::kRecordNotFound,
       {"Record Not Found", "The record was not found in %File.", kExclamation, level::kNotify}},
      {msg::kRecordChanged,
       {"Record Changed",
        "The record was changed by another user since you read it.|Your changes were not saved.",
        kExclamation, level::kNotify}},
      {msg::kConfirmDelete,
       {"Confirm Delete", "Are you sure you want to delete this record?", runtime::icon::kQuestion,
        level::kBenign}},
      {msg::kConfirmCancel,
       {"Confirm Cancel", "Are you sure you want to cancel? The changes you made will be lost.",
        runtime::icon::kQuestion, level::kBenign}},
      {msg::kFieldNotInRange, {"Range Error", "%Message", kExclamation, level::kNotify}},
      {msg::kFilterError,
       {"Filter Error", "The filter of %File cannot be evaluated.|%Message", kExclamation,
        level::kNotify}},
  };
}

ErrorClass& ErrorClass::Standard() {
  // Built on the first call, and only once even when several threads make that call together.
  static ErrorClass standard;
  return standard;
}

void ErrorClass::Init(ErrorStatusClass& status) {
  status.Clear();
}

void ErrorClass::Kill() {
  Status().Clear();
}

void ErrorClass::SetProcedureName(std::string_view name) {
  Status().SetProcedureName(name);
}

std::string ErrorClass::GetProcedureName() const {
  return Status().ProcedureName();
}

// A number already defined is overwritten, so a program can replace a standard message.
void ErrorClass::AddError(int id, Definition definition) {
  std::lock_guard lock(mutex_);
  definitions_[id] = std::move(definition);
}

void ErrorClass::SetFatality(int id, int level) {
  std::lock_guard lock(mutex_);
  definitions_[id].level = level;
}

ErrorClass::Definition ErrorClass::Find(int id) const {
  std::lock_guard lock(mutex_);
  auto it = definitions_.find(id);
  if (it != definitions_.end()) return it->second;
  // An unknown number still gets a usable definition, so Show and Ask need no case for it.
  return {"Error", "Error " + std::to_string(id) + " in %Procedure.|%Message", runtime::icon::kHand,
          level::kNotify};
}

// The order of the replacements counts: "%File" inside the message stays as it is, because files
// are done by then, while "%ErrorId" inside it becomes the number.
std::string ErrorClass::Text(int id, std::string_view file, std::string_view message) const {
  std::string text = Find(id).text;
  ReplaceAll(text, "%File", file);
  ReplaceAll(text, "%Message", message);
  ReplaceAll(text, "%Procedure", GetProcedureName());
  ReplaceAll(text, "%ErrorId", std::to_string(id));
  return text;
}

int ErrorClass::Show(int id, std::string_view file, std::string_view message) {
  Definition d = Find(id);
  std::string text = Text(id, file, message);
  // Recorded before the level is looked at, so even a benign error that shows nothing can be read
  // from the status.
  Status().SetError(id, std::string(file), std::string(message), text);
  if (d.level == level::kFatal) {
    runtime::Stop(text);
  } else if (d.level != level::kBenign) {
    runtime::Message(text, d.caption, d.icon);
  }
  return d.level;
}

int ErrorClass::Throw(int id) {
  return Show(id, "", "");
}

int ErrorClass::ThrowFile(int id, std::string_view file) {
  return Show(id, file, "");
}

int ErrorClass::ThrowMessage(int id, std::string_view message) {
  return Show(id, "", message);
}

int ErrorClass::ThrowFileMessage(int id, std::string_view file, std::string_view message) {
  return Show(id, file, message);
}

int ErrorClass::Ask(int id, int buttons, int defaultButton) {
  Definition d = Find(id);
  std::string text = Text(id, "", "");
  return runtime::Message(text, d.caption, d.icon, buttons, defaultButton);
}

}  // namespace classlib
