#pragma once
// The pickers of a document's project: the open projects, each with its cost centre and
// the name of that cost centre's dimension, limited to the projects whose date range
// holds the date the caller passes when the company says so (IN_FilterProjectID 1;
// projects of budget use 0 or 5 are offered whatever their dates). SelectPXProjects_ap
// is the reference; SelectPXProjects_PI adds a limit of its own (MoreFilter). One per
// window, on its thread.

#include <string>
#include <string_view>

#include "torva/frame/ListWindow.h"

namespace torva {

// The profile both share, with the twin's name, window and fixed filter.
ListProfile ProjectPickerProfile(std::string_view procedure, std::string_view resource,
                                 std::string fixedFilter);

class ProjectPicker : public ListWindow {
 public:
  // The date comes as its day number in digits, or empty for none.
  ProjectPicker(const ListProfile& profile, runtime::Window& window, std::string_view date);

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  // What the twin appends to the filter after the date limit ("" for nothing).
  virtual std::string MoreFilter() { return ""; }

 private:
  std::string date_;
};

}  // namespace torva
