/*
 * Chains an observer that records SQL in front of the thread's earlier one; the driver must
 * outlive this object.
 */
#include "platform/classlib/PassThroughRecording.h"

#include "platform/runtime/ScriptedDriver.h"

namespace classlib {

PassThroughRecording::PassThroughRecording(runtime::ScriptedDriver& driver) {
  // The earlier observer still sees every text.
  previous_ =
      server::PassThrough::SetObserver([&driver, previous = &previous_](const std::string& sql) {
        // The earlier observer is reached by address because it is known only once SetObserver has
        // returned.
        driver.RecordSql(sql);
        if (*previous) (*previous)(sql);
      });
}

PassThroughRecording::~PassThroughRecording() {
  server::PassThrough::SetObserver(std::move(previous_));
}

}  // namespace classlib
