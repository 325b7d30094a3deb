/*
 * Hands events from any thread to the window's own thread, with one mutex over all the changing
 * state. Posts made before Open are kept, posts while open also wake the driver when they come
 * from another thread, and posts after Close are refused. TryPop takes events in order without
 * waiting.
 */
#include "platform/runtime/EventQueue.h"

#include "platform/runtime/UiDriver.h"

namespace runtime {

EventQueue::EventQueue(std::string resource, std::string label)
    : resource_(std::move(resource)), label_(std::move(label)) {}

bool EventQueue::Post(const WindowEvent& event) {
  std::lock_guard lock(mutex_);
  if (state_ == State::Closed) return false;
  events_.push_back(event);
  // Both waits share this condition variable but test different conditions, so waking just one
  // thread could pick a waiter whose condition still fails.
  posted_.notify_all();
  // The window's own thread is not waiting in its driver while it posts; another thread's
  // event must wake it. Waking under the lock keeps the window from closing meanwhile.
  if (state_ == State::Open && std::this_thread::get_id() != owner_) {
    ++postsFromOtherThreads_;
    driver_->Wake(*window_);
  }
  return true;
}

std::optional<WindowEvent> EventQueue::TryPop() {
  std::lock_guard lock(mutex_);
  if (events_.empty()) return std::nullopt;
  WindowEvent e = events_.front();
  events_.pop_front();
  return e;
}

bool EventQueue::WaitForEvent(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, timeout, [this] { return !events_.empty(); });
}

bool EventQueue::WaitForPostFromAnotherThread(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!posted_.wait_for(lock, timeout,
                        [this] { return postsFromOtherThreads_ > postsWaitedFor_; })) {
    return false;
  }
  // Each successful call uses up one post: after two posts from other threads, two calls return at
  // once and a third waits.
  ++postsWaitedFor_;
  return true;
}

std::string EventQueue::Caption() const {
  std::lock_guard lock(mutex_);
  return caption_;
}

void EventQueue::SetCaption(std::string caption) {
  std::lock_guard lock(mutex_);
  caption_ = std::move(caption);
}

bool EventQueue::IsOpen() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Open;
}

void EventQueue::Open(Window& window, UiDriver& driver, const std::deque<WindowEvent>& opening) {
  std::lock_guard lock(mutex_);
  state_ = State::Open;
  // Opening events A and B with C already posted give A, B, C.
  events_.insert(events_.begin(), opening.begin(), opening.end());
  window_ = &window;
  driver_ = &driver;
  owner_ = std::this_thread::get_id();
}

void EventQueue::Close() {
  std::lock_guard lock(mutex_);
  state_ = State::Closed;
  window_ = nullptr;
  driver_ = nullptr;
  events_.clear();
}

}  // namespace runtime
