#pragma once
// The lists of a document's payment schedule, over either schedule table: the instalments
// of the document in the RPTransHdr buffer with their total under the list ("Total:").
// An editable list (with a form) inserts, changes and deletes them through the form under
// its rights, reads the total again on every event and after every return from the form,
// and follows the document: an approved one takes no new instalment and loses none, an
// instalment an allocation pays cannot be changed from the list, and no instalment is
// added once the schedule reaches the document's net amount. A read-only list offers
// only Exit and reads its total once. One per window, on its thread.

#include <memory>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/ListWindow.h"
#include "torva/lookups/ScheduleTable.h"

namespace torva {

// The profile of a schedule list; with a form the list is editable, under the rights key
// with the list "Access|Insert|Change|Delete".
ListProfile ScheduleListProfile(std::string_view procedure, std::string_view resource,
                                const ScheduleTable& table, std::string_view rightsKey = {},
                                void (*form)() = nullptr);

class ScheduleList : public ListWindow {
 public:
  ScheduleList(const ListProfile& profile, runtime::Window& window, const ScheduleTable& table);

  int TakeEvent() override;
  int TakeFieldEvent() override;

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  const ScheduleTable& Table() const { return table_; }

 private:
  bool Editable() const { return Profile().browses.front().form != nullptr; }
  void ShowTotal();
  // Insert and Delete as the document allows them; Change and Insert as the selected
  // instalment and the total allow them.
  void FollowDocument();
  void FollowSelectedInstalment();

  const ScheduleTable& table_;
  core::PDECIMAL<19, 4> total_;
  bool approved_ = false;
};

}  // namespace torva
