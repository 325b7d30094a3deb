#pragma once
// The event queue of one open window: the only part of a window that other threads may
// touch. Posting wakes the window's UI driver so that a waiting event loop takes the
// event. Thread-safe.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/runtime/Event.h"

namespace runtime {

class UiDriver;
class Window;

class EventQueue {
 public:
  EventQueue(std::string resource, std::string label);

  // Events posted before the window opens wait for it; once the window has closed an
  // event is dropped and Post returns false.
  bool Post(const WindowEvent& event);
  std::optional<WindowEvent> TryPop();
  // Waits until an event is queued or the time has passed; true when one is queued.
  bool WaitForEvent(std::chrono::milliseconds timeout);
  // Waits until another thread has posted, to the open window, an event that no earlier
  // call took; true when one has. An event posted before the call counts, even when the
  // window has taken it from the queue meanwhile, so that a waiter never misses a post
  // that raced ahead of it.
  bool WaitForPostFromAnotherThread(std::chrono::milliseconds timeout);

  const std::string& Resource() const { return resource_; }
  const std::string& Label() const { return label_; }
  std::string Caption() const;
  void SetCaption(std::string caption);
  bool IsOpen() const;

  // The window's thread opens and closes the queue; the opening events go first.
  void Open(Window& window, UiDriver& driver, const std::deque<WindowEvent>& opening);
  void Close();

 private:
  const std::string resource_, label_;
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<WindowEvent> events_;
  std::string caption_;
  enum class State { NotOpened, Open, Closed } state_ = State::NotOpened;
  Window* window_ = nullptr;
  UiDriver* driver_ = nullptr;
  std::thread::id owner_;
  // Events other threads posted to the open window, and how many of them waiters took.
  unsigned long postsFromOtherThreads_ = 0, postsWaitedFor_ = 0;
};

}  // namespace runtime
