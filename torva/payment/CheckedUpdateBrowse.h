#pragma once
// The browse of an allocation list, whose update calls ask the window first: an insert
// it refuses is not made, nor a delete of the highlighted row (fetched into the buffers
// for the window's checks); after every call of the form, whatever its outcome, the
// window follows (its totals read again). One per list, on its thread.

#include <functional>
#include <utility>

#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Globals.h"

namespace torva {

class CheckedUpdateBrowse : public quarn::QRBSQL1 {
 public:
  struct Checks {
    std::function<bool()> refusesInsert;
    std::function<bool()> refusesDelete;
    std::function<void()> afterUpdate;
    std::function<void()> afterInsert = [] {};
  };

  explicit CheckedUpdateBrowse(Checks checks) : checks_(std::move(checks)) {}

  int Insert() override {
    if (checks_.refusesInsert()) return Cancelled();
    int response = QRBSQL1::Insert();
    checks_.afterInsert();
    return response;
  }

  int Delete() override {
    if (Selected() == 0 || !FetchQueue(Selected())) return Cancelled();
    if (checks_.refusesDelete()) return Cancelled();
    return QRBSQL1::Delete();
  }

  int CallUpdate(int request) override {
    int response = QRBSQL1::CallUpdate(request);
    checks_.afterUpdate();
    return response;
  }

 private:
  static int Cancelled() {
    runtime::GlobalResponse() = runtime::kRequestCancelled;
    return runtime::kRequestCancelled;
  }

  Checks checks_;
};

}  // namespace torva
