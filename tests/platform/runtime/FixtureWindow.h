#pragma once
// The runtime tests' window: the fixture resource with its variables bound, and a plain
// event loop that records the events it takes.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"

namespace runtime::testing {

struct Line {
  core::CSTRING<6> code;
  core::DECIMAL<12, 2> amount;
};

struct FixtureWindow {
  FixtureWindow();

  core::CSTRING<11> name;
  core::DECIMAL<12, 2> amount;
  core::Date date;
  core::SHORT blocked = 0;
  core::CSTRING<2> taxCalc = "E";
  core::SHORT kind = 1;
  core::CSTRING<21> note;
  core::SHORT days = 0;
  Queue<Line> lines{{{"Code", &Line::code}, {"Amount", &Line::amount}}};
  Window window{"fixture$runtime", "P1$WINDOW"};

  // Opens the window and takes events until it closes, the close event comes or the
  // handler says to stop; each event is recorded as "Accepted ?Name".
  std::vector<std::string> Run(const std::function<bool(Window&)>& handler = {});
};

std::string EventText(const Window& window);

}  // namespace runtime::testing
