#pragma once
// The list of a tax adjustment run's session: the invoices the database offered, each
// marked or not (a double click marks or unmarks every row of its invoice number, Select
// All and Deselect All the whole session), the count of the marked ones, and the button
// that opens the creation dialog on them and then closes the list whatever the dialog
// did. The twins differ in their resource, their button and the dialog it opens. One per
// window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/ListWindow.h"

namespace torva {

ListProfile TaxAdjustmentListProfile(std::string_view procedure, std::string_view resource);

class TaxAdjustmentList : public ListWindow {
 public:
  TaxAdjustmentList(const ListProfile& profile, runtime::Window& window, core::LONG session);

  int TakeEvent() override;

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  int TakeAcceptedFirst() override;

  // The twin's button ("?CREATEADJ") and the dialog it runs on the session's marks.
  virtual std::string_view CreateButton() const = 0;
  virtual void RunCreation(core::LONG session, core::LONG marked) const = 0;

 private:
  void Count();
  void Mark(const std::string& statement);

  core::LONG session_;
  core::SHORT marked_ = 0;
};

}  // namespace torva
