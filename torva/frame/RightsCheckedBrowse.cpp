/*
 * Checks the window's rights before passing an operation on to the base list. The rights are held
 * by reference and asked at each call, so a change in them takes effect at once, and they must
 * outlive the list.
 */
#include "torva/frame/RightsCheckedBrowse.h"

#include "platform/runtime/Globals.h"

namespace torva {
namespace {

// The rights' positions in a list "Access|Insert|Change|Delete...".
constexpr size_t kInsertRight = 1, kChangeRight = 2, kDeleteRight = 3;

int Refused() {
  runtime::GlobalResponse() = runtime::kRequestCancelled;
  return runtime::kRequestCancelled;
}

}  // namespace

int RightsCheckedBrowse::Insert() {
  return rights_.Holds(kInsertRight) ? QRBSQL1::Insert() : Refused();
}

int RightsCheckedBrowse::Change() {
  return rights_.Holds(kChangeRight) ? QRBSQL1::Change() : Refused();
}

int RightsCheckedBrowse::Delete() {
  return rights_.Holds(kDeleteRight) ? QRBSQL1::Delete() : Refused();
}

int RightsCheckedBrowse::CallUpdate(int request) {
  int response = QRBSQL1::CallUpdate(request);
  // Runs whatever the response, so a cancelled form is followed up as well.
  afterForm_();
  return response;
}

}  // namespace torva
