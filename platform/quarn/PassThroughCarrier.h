#pragma once
// The pass-through table DummyTotals held open for one request: opened for it unless a
// window already holds it open, and closed again afterwards. When it cannot be opened,
// the runtime's stop prompt shows the driver's message. Used on the calling thread.

namespace classlib {
class FileManager;
}

namespace quarn {

class PassThroughCarrier {
 public:
  PassThroughCarrier();
  ~PassThroughCarrier();
  PassThroughCarrier(const PassThroughCarrier&) = delete;
  PassThroughCarrier& operator=(const PassThroughCarrier&) = delete;

  // False when the table could not be opened (the stop prompt has been shown and the
  // user went on).
  bool Ready() const { return ready_; }

 private:
  classlib::FileManager& file_;
  bool openedHere_ = false;
  bool ready_ = false;
};

}  // namespace quarn
