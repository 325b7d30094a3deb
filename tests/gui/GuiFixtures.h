#pragma once
// The GUI tests' windows: a list of transaction types and a type form from the fixture
// resource, their variables bound, and a plain event loop that records every event it
// takes ("Accepted ?OK", "AlertKey ?List Insert") and lets the test react to it.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"

namespace gui::testing {

struct TypeRow {
  core::CSTRING<6> type;
  core::CSTRING<31> description;
  core::DECIMAL<12, 2> amount;
};

struct BrowseFixture {
  BrowseFixture();

  runtime::Queue<TypeRow> rows{{{"Type", &TypeRow::type},
                                {"Description", &TypeRow::description},
                                {"Amount", &TypeRow::amount}}};
  runtime::Window window{"fixture$gui", "P1$BROWSEWINDOW"};
};

struct FormFixture {
  FormFixture();

  core::CSTRING<6> type;
  core::CSTRING<31> description;
  core::DECIMAL<12, 2> amount;
  core::SHORT kind = 1;
  core::SHORT blocked = 0;
  core::CSTRING<2> taxCalc = "E";
  core::SHORT days = 0;
  core::CSTRING<201> note;
  core::DECIMAL<14, 2> total;
  runtime::Window window{"fixture$gui", "P1$FORMWINDOW"};
};

// "Accepted ?OK", "NewSelection ?List", "AlertKey ?List Insert", "CloseWindow".
std::string EventText(const runtime::Window& window);

// Opens the window and takes its events until the handler says to stop (by default at
// the close-window event); returns the events taken, and closes the window.
using Handler = std::function<bool(runtime::Window&)>;
std::vector<std::string> RunWindow(runtime::Window& window, const Handler& handler = {});

// The events without the focus moves ("Selected ..."), which depend on where the user
// clicked first.
std::vector<std::string> WithoutFocusEvents(const std::vector<std::string>& events);

}  // namespace gui::testing
