#pragma once
// Plays a window procedure through the scripted driver while another thread acts once the
// script reaches its `wait` step: something done elsewhere (another clerk's row, rights
// changed) and an event posted to the open window, as when the user comes back to it.
// The failures of the script (none when it played as written). Use on the test's thread.

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/ScriptedDriver.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"

namespace torvatest {

// `elsewhere` runs on the other thread at the script's `wait`; then `event` is posted to
// the open window of the caption.
inline std::vector<std::string> PlayWhileElsewhere(
    const std::string& script, const std::function<void()>& procedure, const std::string& caption,
    int event, const std::function<void()>& elsewhere = [] {}) {
  auto parsed = runtime::Script::Parse(script);
  if (!parsed.Ok()) return {parsed.Error()};
  runtime::ScriptedDriver driver(std::move(parsed).Value());
  std::promise<void> waiting;
  driver.SetLog([&](const std::string& line) {
    if (line.find(": wait") != std::string::npos) waiting.set_value();
  });
  std::thread other([&] {
    waiting.get_future().wait();
    elsewhere();
    auto window = runtime::FindOpenWindow(caption);
    ASSERT_TRUE(window);
    window->Post(event);
  });
  {
    runtime::DriverScope scope(driver);
    procedure();
  }
  other.join();
  return driver.Finish();
}

// The window of the caption gets the focus back at the script's `wait`.
inline std::vector<std::string> PlayWithFocusReturn(const std::string& caption,
                                                    const std::string& script,
                                                    const std::function<void()>& procedure) {
  return PlayWhileElsewhere(script, procedure, caption, runtime::event::kGainFocus);
}

}  // namespace torvatest
