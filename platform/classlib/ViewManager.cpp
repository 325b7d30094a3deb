#include "platform/classlib/ViewManager.h"

#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/BoundNames.h"

namespace classlib {

namespace {

const records::KeyInfo& KeyOf(const FileManager& file, std::string_view key) {
  const records::KeyInfo* info = file.File().FindKey(key);
  if (info == nullptr) {
    throw std::invalid_argument("file " + file.Label() + " has no key " + std::string(key));
  }
  return *info;
}

}  // namespace

ViewManager::~ViewManager() {
  Kill();
}

void ViewManager::Init(FileManager& primary, ErrorClass* errors) {
  Kill();
  primary_ = &primary;
  errors_ = errors;
  files_ = {&primary};
  BindFields(primary);
  const records::KeyInfo* first = primary.File().layout->PrimaryKey();
  if (first != nullptr) order_ = first->name;
}

void ViewManager::Kill() {
  for (const std::string& name : boundHere_) runtime::BoundNames().Unbind(name);
  boundHere_.clear();
  joins_.clear();
  files_.clear();
  filter_.reset();
  filterText_.clear();
  primary_ = nullptr;
}

ErrorClass& ViewManager::Errors() const {
  if (errors_ != nullptr) return *errors_;
  if (primary_ != nullptr && primary_->Errors() != nullptr) return *primary_->Errors();
  return ErrorClass::Standard();
}

void ViewManager::BindFields(FileManager& file) {
  const records::FileDefinition& definition = file.File();
  const auto& fields = definition.layout->Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string name = definition.prefix + ":" + fields[i].name;
    if (runtime::BoundNames().Find(name) != nullptr) continue;
    records::FieldRef field(definition, static_cast<int>(i));
    runtime::BoundNames().Bind(name, [field] { return field.Get(); });
    boundHere_.push_back(name);
  }
}

void ViewManager::AddJoin(FileManager& joined, std::string_view key,
                          std::vector<std::string> linkingFields, bool inner) {
  const records::KeyInfo& info = KeyOf(joined, key);
  if (linkingFields.empty() || linkingFields.size() > info.columns.size()) {
    throw std::invalid_argument("the join of " + joined.Label() + " names " +
                                std::to_string(linkingFields.size()) + " fields for its key " +
                                std::string(key));
  }
  for (const std::string& field : linkingFields) {
    if (!records::FieldRef::Find(field)) {
      throw std::invalid_argument("the join of " + joined.Label() + " names no field " + field);
    }
  }
  joins_.push_back({&joined, std::string(key), std::move(linkingFields), inner});
  files_.push_back(&joined);
  BindFields(joined);
}

void ViewManager::SetOrder(std::string_view key) {
  KeyOf(*primary_, key);
  order_ = std::string(key);
}

core::Result<bool> ViewManager::SetFilter(std::string_view expression) {
  if (expression.find_first_not_of(' ') == std::string_view::npos) {
    filter_.reset();
    filterText_.clear();
    return true;
  }
  auto compiled = core::Expression::Compile(expression);
  if (!compiled) return core::Result<bool>::Failure(compiled.Error());
  filter_ = std::move(compiled).Value();
  filterText_ = std::string(expression);
  return true;
}

void ViewManager::Reset() {
  filterFailed_ = false;
  primary_->Set(order_);
}

void ViewManager::ResetFromBuffer() {
  filterFailed_ = false;
  primary_->SetFromBuffer(order_);
}

int ViewManager::Next() {
  return Step(true);
}

int ViewManager::Previous() {
  return Step(false);
}

int ViewManager::Step(bool forward) {
  if (filterFailed_) return kFileSystemError;
  for (;;) {
    int code = forward ? primary_->TryNext() : primary_->TryPrevious();
    if (code == kFileSystemError) {
      Errors().ThrowFileMessage(msg::kFileAccessError, primary_->Label(), primary_->ErrorMessage());
      return code;
    }
    if (code != kNoError) return code;
    int kept = Complete();
    if (kept == kNoError || kept == kFileSystemError) return kept;
  }
}

int ViewManager::Complete() {
  for (const Join& join : joins_) {
    const records::FileDefinition& definition = join.file->File();
    const records::KeyInfo& key = KeyOf(*join.file, join.key);
    bool linked = true;
    for (size_t i = 0; i < join.linking.size() && linked; ++i) {
      int field = definition.layout->Columns()[static_cast<size_t>(key.columns[i])].field;
      std::string error;
      // A linking value that does not fit the joined key cannot match a joined row.
      linked = records::FieldRef(definition, field)
                   .Set(records::FieldRef::Find(join.linking[i])->Get(), error);
    }
    int code = linked ? join.file->TryFetch(join.key) : kRecordNotFound;
    if (code == kFileSystemError) {
      Errors().ThrowFileMessage(msg::kFileAccessError, join.file->Label(),
                                join.file->ErrorMessage());
      return code;
    }
    if (code != kNoError) {
      if (join.inner) return -1;
      join.file->ClearBuffer();
    }
  }
  if (!filter_) return kNoError;
  auto value = filter_->Evaluate(runtime::BoundNames());
  if (!value) {
    filterFailed_ = true;
    // The evaluator's reason names the filter's text.
    Errors().ThrowFileMessage(msg::kFilterError, primary_->Label(), value.Error());
    return kFileSystemError;
  }
  return value->IsTrue() ? kNoError : -1;
}

}  // namespace classlib
