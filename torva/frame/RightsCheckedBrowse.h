#pragma once
// A list whose Insert, Change and Delete (rights 1, 2 and 3 of its window's list) refuse
// without their right, whichever road the operation comes by, so that the update form is
// never called then; every return from the form runs the window's follow-up (its totals
// read again). One per list, on the window's thread.

#include <functional>

#include "platform/access/WindowRights.h"
#include "platform/quarn/browse/QRBSQL1.h"

namespace torva {

class RightsCheckedBrowse : public quarn::QRBSQL1 {
 public:
  RightsCheckedBrowse(const accesslib::WindowRights& rights, std::function<void()> afterForm)
      : rights_(rights), afterForm_(std::move(afterForm)) {}

  int Insert() override;
  int Change() override;
  int Delete() override;
  int CallUpdate(int request) override;

 private:
  const accesslib::WindowRights& rights_;
  std::function<void()> afterForm_;
};

}  // namespace torva
