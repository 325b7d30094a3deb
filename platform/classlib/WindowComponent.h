#pragma once
// What a window manager asks of the objects added to it (drop lists, browses, resizers):
// each takes the window's events before the manager, shows itself again on a reset and
// takes the screen into its variables on an update. Used on the window's thread.

namespace classlib {

class WindowComponent {
 public:
  virtual ~WindowComponent() = default;

  // A level other than 0 ends the handling of the event.
  virtual int TakeEvent() { return 0; }
  // Refreshes what the component shows; with force it reloads its rows.
  virtual void Reset(bool /*force*/) {}
  virtual void Update() {}
  virtual void SetAlerts() {}
  virtual void Kill() {}
};

}  // namespace classlib
