#pragma once
// A drop list filled from a file: the rows of a view in the order of a key, kept when the
// filter holds, each shown through the drop's queue; choosing an entry writes the chosen
// row's fields into the window's record or locals (the update fields). When it fills, the
// drop shows the entry whose row matches the update fields' current values. One per drop
// list, on the window's thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/ViewManager.h"
#include "platform/classlib/WindowComponent.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Variable.h"

namespace classlib {

class RelationManager;
class WindowManager;

class FileDropClass : public WindowComponent {
 public:
  void Init(int dropControl, WindowManager& manager, RelationManager& relation,
            runtime::QueueBase& queue);
  void Kill() override;
  ViewManager& View() { return view_; }

  void AddSortOrder(std::string_view key);
  // A filter that does not compile is a fault of the program (std::invalid_argument).
  void SetFilter(std::string_view expression);
  // A field of the view's files ("PXC:CurrencyID") shown in a field of the queue; unknown
  // names are a fault of the program.
  void AddField(std::string_view sourceField, size_t queueField);
  void AddField(std::string_view sourceField, std::string_view queueField);
  // The chosen row's source field written to the target.
  void AddUpdateField(std::string_view sourceField, runtime::Variable target);
  template <typename T>
  void AddUpdateField(std::string_view sourceField, T& target) {
    AddUpdateField(sourceField, runtime::Variable::Of(target));
  }

  // Fills the queue from the view and shows the entry of the current values.
  virtual void ResetQueue();
  size_t Records() const { return sources_.size(); }

  int TakeEvent() override;
  // Fills the first time and whenever forced.
  void Reset(bool force) override;

 private:
  struct FieldLink {
    records::FieldRef source;
    size_t queueField;
  };
  struct UpdateLink {
    records::FieldRef source;
    runtime::Variable target;
  };
  records::FieldRef SourceField(std::string_view name) const;
  void ShowCurrent();

  int control_ = 0;
  WindowManager* manager_ = nullptr;
  runtime::QueueBase* queue_ = nullptr;
  ViewManager view_;
  std::vector<FieldLink> fields_;
  std::vector<UpdateLink> updates_;
  std::vector<std::vector<core::Value>> sources_;  // per entry, the update fields' values
  bool filled_ = false;
};

}  // namespace classlib
