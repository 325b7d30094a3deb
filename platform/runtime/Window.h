#pragma once
// A window model built from its resource: controls with their values and states, the
// event queue and the event loop (Accept) that takes posted events first and otherwise
// asks the thread's UI driver what the user does. A window is used on the thread that
// opened it; only its handle (Post) may be used from other threads.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Control.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Variable.h"
#include "platform/runtime/WindowDefinition.h"

namespace runtime {

class EventQueue;
class TextTranslator;

// What another thread holds to post to a window. Posting to a closed window does nothing.
class WindowHandle {
 public:
  WindowHandle() = default;
  explicit WindowHandle(std::shared_ptr<EventQueue> queue) : queue_(std::move(queue)) {}
  bool Post(int event, int control = 0) const;
  bool IsOpen() const;
  std::string Caption() const;  // as shown
  std::string Label() const;
  std::string Resource() const;

 private:
  std::shared_ptr<EventQueue> queue_;
};

// The windows open on every thread, oldest first.
std::vector<WindowHandle> OpenWindows();
// The newest open window whose shown caption, label or resource is the name.
std::optional<WindowHandle> FindOpenWindow(std::string_view name);
// The calling thread's window in front, or none.
Window* TopWindow();
// Has every open window show its texts again (after a change of language).
void RefreshAllWindows();

class Window {
 public:
  explicit Window(const WindowDefinition& definition);
  // The window of the label in the resource, from the resource library.
  Window(std::string_view resource, std::string_view label);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& Resource() const { return resource_; }
  const std::string& Label() const { return label_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  std::string ShownCaption() const;
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string icon);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A size set by the program (a restored placement) tells the driver; the user's resize
  // comes as an action and posts the sized event.
  void SetSize(int width, int height);
  bool Resizable() const { return resizable_; }
  void SetResizable(bool resizable, int minWidth = 0, int minHeight = 0);
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  // The frame's toolbar buttons (runtime/ToolbarButtons.h) that this window uses.
  const std::vector<int>& ToolbarButtons() const { return toolbarButtons_; }
  void SetToolbarButtons(std::vector<int> buttons);

  // Controls by number (1-based, in resource order) or by equate ("?OK"). An unknown
  // equate or number is a programming error.
  size_t ControlCount() const { return controls_.size(); }
  Control& At(int number) const;
  Control& operator[](int number) const { return At(number); }
  Control& operator[](std::string_view equate) const;
  Control* Find(std::string_view equate) const;
  Control* FindNumber(int number) const;
  int Equate(std::string_view equate) const { return (*this)[equate].Number(); }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Binds every control whose use variable has this name; a name no control uses is a
  // programming error.
  template <typename T>
  void Bind(std::string_view use, T& variable) {
    BindVariable(use, Variable::Of(variable));
  }
  void BindVariable(std::string_view use, const Variable& variable);
  bool UsesName(std::string_view use) const;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }
  WindowHandle Handle() const { return WindowHandle(queue_); }

  // The event loop: the next event, or false once the window is closed.
  bool Accept();
  const WindowEvent& CurrentEvent() const { return current_; }
  int Event() const { return current_.number; }
  int Field() const { return current_.control; }
  int Keycode() const { return current_.keyCode; }
  void SetKeycode(int code) { current_.keyCode = code; }
  // Queues an event for this window (from this thread; other threads use the handle).
  void Post(int event, int control = 0);
  // For drivers: waits until an event is posted to the window or the time has passed.
  bool WaitForPostedEvent(std::chrono::milliseconds timeout) const;
  // For scripted drivers: waits until another thread has posted an event no earlier wait
  // took, even one the window has already handled (see EventQueue).
  bool WaitForPostFromAnotherThread(std::chrono::milliseconds timeout) const;

  // Shows the use variables again (all controls, or one and the controls inside it).
  void Display(int control = 0);
  // Takes what the user typed into the use variables.
  void Update(int control = 0);
  // Moves the focus to the control; ends an accept-all pass.
  void Select(int control);
  int FocusField() const { return focus_; }
  // The re-validation of every field that completes a form: each input control in
  // turn gets an accepted event; an empty required field or a refused one ends it; when
  // all have passed the window gets the completed event.
  bool AcceptAll() const { return acceptAll_; }
  void StartAcceptAll();
  void EndAcceptAll();

  void Alert(int key);
  void RemoveAlert(int key);
  bool IsAlerted(int key) const;

  void SetTranslator(const TextTranslator* translator);
  const TextTranslator* Translator() const { return translator_; }
  std::string Translate(std::string_view text) const;

  UiDriver* Driver() const { return driver_; }

 private:
  friend class Control;

  void Notify(Control& control, unsigned changes);
  void NotifyWindow(WindowChange change);
  void Enqueue(WindowEvent event);
  std::optional<WindowEvent> NextAcceptAllEvent();
  // The user's action turned into model changes and events; the reason when refused.
  std::optional<std::string> Apply(const UserAction& action);
  std::optional<std::string> ApplyKey(int key, int control);
  std::optional<std::string> CheckUsable(const Control* control, bool typing) const;
  void MoveFocus(int control);
  void RefreshTexts();
  void CollectControls(const WindowDefinition& definition);

  std::string resource_, label_, caption_, icon_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<int> alerts_;
  std::shared_ptr<EventQueue> queue_;
  UiDriver* driver_ = nullptr;
  bool open_ = false;
  WindowEvent current_;
  int focus_ = 0;
  bool acceptAll_ = false;
  size_t acceptAllNext_ = 0;
  const TextTranslator* translator_ = nullptr;
  uint64_t shownGeneration_ = 0;
  int width_ = 0, height_ = 0;
  bool resizable_ = false;
  int minWidth_ = 0, minHeight_ = 0;
  std::vector<int> toolbarButtons_;
};

}  // namespace runtime
