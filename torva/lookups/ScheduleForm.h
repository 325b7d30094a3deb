#pragma once
// The form of one instalment of a document's payment schedule, over either schedule
// table, for the request its list hands over. A new instalment belongs to the document in
// the RPTransHdr buffer and falls due after the document's terms; an approved document
// keeps the site, due date and amount of its instalments (the remarks stay open); an
// amount that would take the schedule over the document's net amount is cut back to what
// the other instalments leave (never below 0) with the "Total Amount > " message; an
// instalment an allocation pays cannot be deleted. One per window, on its thread.

#include <string_view>

#include "platform/core/Decimal.h"
#include "torva/frame/FormWindow.h"
#include "torva/lookups/ScheduleTable.h"

namespace torva {

FormProfile ScheduleFormProfile(std::string_view procedure, std::string_view resource,
                                const ScheduleTable& table);

class ScheduleForm : public FormWindow {
 public:
  ScheduleForm(const FormProfile& profile, runtime::Window& window, const ScheduleTable& table);

  int PrimeUpdate() override;
  void PrimeFields() override;
  int TakeAccepted() override;

 protected:
  int OpenedForm() override;

 private:
  bool RefusesToDelete();
  void CheckAmount();

  const ScheduleTable& table_;
  core::Decimal otherInstalments_;
};

}  // namespace torva
