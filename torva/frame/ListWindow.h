#pragma once
// A list window of the module, run from its profile: one or more SQL browses over a table
// with their columns, their Insert, Change and Delete buttons calling the window's update
// form, or, for a lookup, their Select and Exit buttons; the sort choices, the Print
// buttons and the buttons that call other windows. Its Init is always, in this order: the
// opening (rights, toolbar and translator, the tables, the window, its resizer), each
// browse set up from its profile with its buttons, toolbar and search entry, the sort
// choices, the window's own set-up (OpenedList), then the alerts and the lists read. A
// completed change keeps the list's rows and reselects the same row number (the browse's
// CallUpdate); event 1023 reloads every list. One per window, on its thread.

#include <memory>
#include <string>

#include "platform/classlib/RunWindow.h"
#include "platform/classlib/WindowResizeClass.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "torva/frame/ModuleWindow.h"

namespace torva {

class ListWindow : public ModuleWindow {
 public:
  ListWindow(const ListProfile& profile, runtime::Window& window);

  int Init() final;

 protected:
  const ListProfile& Profile() const { return profile_; }
  quarn::BrowseSet* Browses() override { return &browses_; }
  quarn::QRBSQL1& Browse(size_t index = 0) const { return browses_.At(index); }
  quarn::ColumnQueue& Rows(size_t index = 0) const { return browses_.QueueOf(index); }

  // The browse object of the profile's list (a window's own subclass with its hooks);
  // a plain one by default.
  virtual std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index);
  // The filters and update form of the list, as the window is opened; the profile's by
  // default.
  virtual quarn::BrowseSetUp SetUpOf(size_t index);
  // The list set up again, as a change of what the window shows needs.
  void SetUpAgain(size_t index);
  // The window's own set-up, after the lists are set up and before they are read. A level
  // other than 0 ends Init.
  virtual int OpenedList() { return classlib::level::kBenign; }

 private:
  const ListProfile& profile_;
  quarn::BrowseSet browses_;
  classlib::WindowResizeClass resizer_;
};

}  // namespace torva
