/*
 * Fills a drop list's queue from a file's view and writes the chosen row's fields to bound
 * targets. Init comes first, then the links and the filter, then Reset, which fills the queue
 * through ResetQueue. The queue and sources_ run in parallel: queue entry n, counted from 1,
 * belongs to sources_[n - 1]. ShowCurrent compares those stored values with the targets to find
 * the entry to show, and TakeEvent writes them to the targets when the user chooses.
 */
#include "platform/classlib/FileDropClass.h"

#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

namespace classlib {

namespace {

// One number is enough for a numeric comparison if the other side reads as a number, so 7 matches
// the text "007". Two texts are compared as texts, so "7" and "007" differ.
bool SameValue(const core::Value& a, const core::Value& b) {
  if ((a.IsNumber() || b.IsNumber()) && a.LooksNumeric() && b.LooksNumeric()) {
    return a.AsNumber() == b.AsNumber();
  }
  return core::TextEqual(a.AsText(), b.AsText());
}

}  // namespace

void FileDropClass::Init(int dropControl, WindowManager& manager, RelationManager& relation,
                         runtime::QueueBase& queue) {
  control_ = dropControl;
  manager_ = &manager;
  queue_ = &queue;
  view_.Init(relation.Me(), manager.errors);
  // A repeated Init drops the earlier links, so fields and update fields must be added after it.
  fields_.clear();
  updates_.clear();
  sources_.clear();
  filled_ = false;
  manager.GetWindow().At(dropControl).SetFrom(queue);
}

void FileDropClass::Kill() {
  view_.Kill();
  sources_.clear();
  filled_ = false;
}

void FileDropClass::AddSortOrder(std::string_view key) {
  view_.SetOrder(key);
}

void FileDropClass::SetFilter(std::string_view expression) {
  auto set = view_.SetFilter(expression);
  if (!set)
    throw std::invalid_argument("drop list filter \"" + std::string(expression) +
                                "\": " + set.Error());
}

records::FieldRef FileDropClass::SourceField(std::string_view name) const {
  auto field = records::FieldRef::Find(name);
  if (!field) throw std::invalid_argument("a drop list names no field " + std::string(name));
  return *field;
}

void FileDropClass::AddField(std::string_view sourceField, size_t queueField) {
  if (queueField < 1 || queueField > queue_->FieldCount()) {
    throw std::invalid_argument("the drop list's queue has no field " + std::to_string(queueField));
  }
  fields_.push_back({SourceField(sourceField), queueField});
}

void FileDropClass::AddField(std::string_view sourceField, std::string_view queueField) {
  size_t number = queue_->FieldNumber(queueField);
  if (number == 0)
    throw std::invalid_argument("the drop list's queue has no field " + std::string(queueField));
  AddField(sourceField, number);
}

void FileDropClass::AddUpdateField(std::string_view sourceField, runtime::Variable target) {
  updates_.push_back({SourceField(sourceField), target});
}

void FileDropClass::ResetQueue() {
  queue_->Free();
  sources_.clear();
  filled_ = true;
  view_.Reset();
  while (view_.Next() == kNoError) {
    size_t row = queue_->AddEmpty();
    for (const FieldLink& link : fields_) queue_->SetField(row, link.queueField, link.source.Get());
    std::vector<core::Value> values;
    for (const UpdateLink& link : updates_) values.push_back(link.source.Get());
    // A row is stored even without update fields, since Records and TakeEvent go by the size of
    // sources_.
    sources_.push_back(std::move(values));
  }
  ShowCurrent();
}

void FileDropClass::ShowCurrent() {
  runtime::Control& drop = manager_->GetWindow().At(control_);
  // Without update fields every row would match, so the search is skipped and nothing is chosen.
  // Of several matching rows the first wins.
  for (size_t entry = 0; entry < sources_.size() && !updates_.empty(); ++entry) {
    bool same = true;
    for (size_t k = 0; k < updates_.size() && same; ++k) {
      same = SameValue(sources_[entry][k], updates_[k].target.Get());
    }
    if (same) {
      drop.SetSelection(entry + 1);
      drop.SetValue(queue_->Field(entry + 1, drop.ValueField()));
      return;
    }
  }
  // No row matches what the record holds: the drop shows nothing chosen.
  drop.SetSelection(0);
  // A bound numeric variable gets 0 rather than an empty text.
  drop.SetValue(drop.Use().IsBound() && drop.Use().IsNumeric() ? core::Value(0) : core::Value(""));
}

int FileDropClass::TakeEvent() {
  runtime::Window& w = manager_->GetWindow();
  if (w.Field() != control_ ||
      (w.Event() != runtime::event::kAccepted && w.Event() != runtime::event::kNewSelection)) {
    return level::kBenign;
  }
  size_t entry = w.At(control_).Selection();
  // Selections count from 1 and 0 means no choice, so both ends are checked before entry - 1 is
  // used as an index.
  if (entry == 0 || entry > sources_.size()) return level::kBenign;
  for (size_t k = 0; k < updates_.size(); ++k) {
    auto set = updates_[k].target.Set(sources_[entry - 1][k]);
    if (!set) {
      ErrorClass& errors = manager_->errors ? *manager_->errors : ErrorClass::Standard();
      errors.ThrowMessage(msg::kFieldNotInRange, set.Error());
      return level::kNotify;
    }
  }
  w.Display();
  return level::kBenign;
}

void FileDropClass::Reset(bool force) {
  if (force || !filled_) ResetQueue();
}

}  // namespace classlib
