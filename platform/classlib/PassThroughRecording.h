#pragma once
// While it lives, every SQL text the calling thread sends through the pass-through is also
// kept in a scripted driver's record, so that a test sees exactly what a window sent.
// The thread's earlier observer is put back afterwards. One per thread at a time.

#include "server/PassThrough.h"

namespace runtime {
class ScriptedDriver;
}

namespace classlib {

class PassThroughRecording {
 public:
  explicit PassThroughRecording(runtime::ScriptedDriver& driver);
  ~PassThroughRecording();
  PassThroughRecording(const PassThroughRecording&) = delete;
  PassThroughRecording& operator=(const PassThroughRecording&) = delete;

 private:
  server::PassThrough::Observer previous_;
};

}  // namespace classlib
