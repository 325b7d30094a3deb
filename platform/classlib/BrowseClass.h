#pragma once
// The class library's own browse: a list control showing the rows of a view in the order
// of one of its sort orders (keys), read ahead a page at a time. The record buffers follow
// the selected row. Its buttons insert, change and delete through the window's update
// form (WindowManager::Run(n, request)), or select the row and end a lookup; keys,
// double-clicks, the popup menu and the record toolbar press the same buttons, so a
// window's own handling of those buttons applies to every road. A step locator per sort
// order finds rows by the key pressed. One per list, on the window's thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/PopupClass.h"
#include "platform/classlib/ToolbarTarget.h"
#include "platform/classlib/ViewManager.h"
#include "platform/classlib/WindowComponent.h"
#include "platform/records/FieldRef.h"
#include "platform/records/RecordLayout.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Variable.h"

namespace runtime {
class Control;
}

namespace classlib {

class LocatorClass;
class RelationManager;
class ToolbarClass;
class WindowManager;

class BrowseClass : public WindowComponent, public ToolbarTarget {
 public:
  BrowseClass() = default;
  BrowseClass(const BrowseClass&) = delete;
  BrowseClass& operator=(const BrowseClass&) = delete;

  // The browse's buttons, set before Init (0 for none).
  int selectControl = 0;
  int insertControl = 0;
  int changeControl = 0;
  int deleteControl = 0;
  // The update form's number for the window manager's Run(n, request).
  int askProcedure = 0;
  // Rows read ahead at a time.
  size_t itemsToFill = 100;
  // Rows a page of the list moves.
  size_t pageRows = 10;
  PopupClass popup;

  void Init(int listControl, runtime::QueueBase& queue, RelationManager& relation,
            WindowManager& manager);
  void Kill() override;
  ViewManager& View() { return view_; }
  WindowManager& Manager() const { return *manager_; }

  // A sort order by a key of the primary file; returns its number, from 1.
  int AddSortOrder(std::string_view key);
  // The locator of the sort order added last.
  void AddLocator(LocatorClass& locator);
  // A filter that does not compile is a fault of the program (std::invalid_argument).
  void SetFilter(std::string_view expression);
  // A field of the view's files ("PXP:PeriodID") shown in a field of the queue.
  void AddField(std::string_view field, size_t queueField);
  void AddToolbarTarget(ToolbarClass& toolbar);

  // Changes the sort order; reloads the rows when it changed or when forced. True when
  // the order changed.
  bool SetSort(int order, bool force = false);
  int SortOrder() const { return order_; }
  // Chooses the sort order on every reset; a window overrides it to follow its tabs.
  virtual bool ResetSort(bool force);
  // Reads the next page of rows into the queue.
  virtual void Fetch();
  // Reads the rows again from the first; the selected row stays selected when it is still
  // there, else the same row number.
  void ResetQueue();
  // The selected row into the record buffers, read again from its file.
  void UpdateBuffer();
  void UpdateWindow();

  // Opens the update form for the request on the selected row (or a new one); returns the
  // form's response. After a completed insert the new row is selected; after a completed
  // change the same row number stays selected.
  virtual int Ask(int request);
  // Ends a lookup with the selected row in the buffers.
  void TakeSelect();
  bool Selecting() const;

  size_t Selected() const { return selected_; }
  void SelectRow(size_t row);
  size_t Rows() const { return rows_.size(); }
  // Selects the first row whose free key element (a field of the primary buffer) reaches
  // the value; reads ahead as far as needed. False when no row does.
  bool Locate(const runtime::Variable& freeElement, const core::Value& value, bool noCase);

  int TakeEvent() override;
  void Reset(bool force) override;
  void Update() override;
  void SetAlerts() override;

  bool TakeToolbar(int button) override;
  std::vector<int> ToolbarButtons() const override;

 protected:
  // Called after a row's fields are copied into the queue, for columns a window computes.
  virtual void SetQueueRecord(size_t /*position*/) {}

 private:
  struct Order {
    std::string key;
    LocatorClass* locator = nullptr;
  };
  struct Link {
    records::FieldRef source;
    size_t queueField;
  };
  // Copies of the view's buffers for one row: the primary file first.
  using Row = std::vector<records::RecordLayout::RecordPtr>;

  void Reload(bool keepRecord);
  bool FillMore();
  void Move(long long rows);
  void Press(int control);
  bool SamePrimaryKey(const void* a, const void* b) const;
  runtime::Control& List() const;

  WindowManager* manager_ = nullptr;
  runtime::QueueBase* queue_ = nullptr;
  int list_ = 0;
  ViewManager view_;
  std::vector<Order> orders_;
  std::vector<Link> links_;
  std::vector<Row> rows_;
  int order_ = 0;
  size_t selected_ = 0;
  bool filled_ = false;
  bool exhausted_ = false;
  ToolbarClass* toolbar_ = nullptr;
};

}  // namespace classlib
