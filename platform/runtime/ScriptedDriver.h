#pragma once
// The UI driver of tests: plays a script of user actions window by window, answers
// message boxes, stop prompts and popup menus as the script says, checks what the
// windows show, and records every window opened, every message shown, every typed text
// rejected and every SQL text the program sent. A window, message or prompt the script
// does not expect ends the play (ScriptAbort) with a failure that names it and what the
// script expected, as does an action the window refuses (a text longer than its entry
// takes); a wrong expected value is a failure that lets the play go on. One driver per
// thread; the SQL record may be fed from any thread.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Script.h"
#include "platform/runtime/UiDriver.h"

namespace runtime {

// Raised out of the windows when the play cannot go on; its text is the failure.
class ScriptAbort : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedDriver : public UiDriver {
 public:
  explicit ScriptedDriver(Script script);

  // Receives a line for each step played and each message answered.
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // How long a wait step waits for another thread's event.
  void SetWaitTimeout(std::chrono::milliseconds timeout) { waitTimeout_ = timeout; }

  struct OpenedWindow {
    std::string resource, label, caption;  // the caption as last shown
  };
  struct ShownMessage {
    std::string caption, text;
    int answer = 0;
  };
  const std::vector<OpenedWindow>& Windows() const { return windows_; }
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // Each typed text a window rejected when it took it, as "?Amount: <why>".
  const std::vector<std::string>& Rejections() const { return rejections_; }
  void RecordSql(std::string text);
  std::vector<std::string> Sql() const;
  const std::vector<std::string>& Failures() const { return failures_; }
  // The failures so far and one for every step the play did not reach.
  std::vector<std::string> Finish();

  UserAction NextAction(Window& window) override;
  void Wake(Window& window) override;
  void ActionRefused(Window& window, const UserAction& action, const std::string& why) override;
  void InputRejected(Window& window, Control& control, const std::string& why) override;
  int Message(const MessageBox& box) override;
  bool Stop(const std::string& text, Window* window) override;
  int Popup(const std::vector<std::string>& entries, Window* window) override;
  void WindowOpened(Window& window) override;
  void WindowClosed(Window& window) override;
  void WindowChanged(Window& window, WindowChange change) override;

 private:
  const ScriptStep* Next() const;
  // Takes the step a message, prompt or popup needs; aborts when it is not next.
  const ScriptStep& TakeQuestionStep(ScriptStep::Kind kind, const std::string& what,
                                     Window* window);
  [[noreturn]] void Abort(const std::string& failure);
  void Fail(const std::string& failure);
  void Log(const std::string& line) const;
  UserAction ActionFor(Window& window, const ScriptStep& step);
  std::optional<std::string> Check(Window& window, const ScriptStep& step) const;

  Script script_;
  size_t cursor_ = 0;
  const ScriptStep* playing_ = nullptr;
  std::function<void(const std::string&)> log_;
  // Long enough for another thread's statement on a loaded machine; a script that works
  // never waits it out, as the wait ends with the event.
  std::chrono::milliseconds waitTimeout_{120000};
  std::vector<OpenedWindow> windows_;
  std::map<const Window*, size_t> openIndex_;
  std::map<const Window*, bool> matched_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> rejections_;
  std::vector<std::string> failures_;
  mutable std::mutex sqlMutex_;
  std::vector<std::string> sql_;
};

// The window as failures name it: "\"Caption\" (torva$torva034 P1$BROWSEWINDOW)".
std::string WindowName(const Window& window);

}  // namespace runtime
