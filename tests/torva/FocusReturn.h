#pragma once
// Plays a window procedure through the scripted driver while another thread gives the
// window named by its caption the focus back once the script reaches its `wait` step, as
// the user does by coming back from another window. The failures of the script (none when
// it played as written). Use on the test's thread.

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

inline std::vector<std::string> PlayWithFocusReturn(const std::string& caption,
                                                    const std::string& script,
                                                    const std::function<void()>& procedure) {
  auto parsed = runtime::Script::Parse(script);
  if (!parsed.Ok()) return {parsed.Error()};
  runtime::ScriptedDriver driver(std::move(parsed).Value());
  std::promise<void> waiting;
  driver.SetLog([&](const std::string& line) {
    if (line.find(": wait") != std::string::npos) waiting.set_value();
  });
  std::thread other([&] {
    waiting.get_future().wait();
    auto window = runtime::FindOpenWindow(caption);
    ASSERT_TRUE(window);
    window->Post(runtime::event::kGainFocus);
  });
  {
    runtime::DriverScope scope(driver);
    procedure();
  }
  other.join();
  return driver.Finish();
}

}  // namespace torvatest
