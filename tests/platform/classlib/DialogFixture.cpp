#include "DialogFixture.h"

#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"

namespace classlib::testing {

DialogFixture::DialogFixture() {
  window.Bind("LOC:Name", entry.name);
  window.Bind("LOC:Amount", entry.amount);
}

int DialogFixture::Init() {
  if (initLevel != level::kBenign) return initLevel;
  if (int result = WindowManager::Init(); result != level::kBenign) return result;
  firstField = window.Equate("?LOC:Name");
  AddItem(window.Equate("?Cancel"), runtime::kRequestCancelled);
  if (asForm) {
    okControl = window.Equate("?OK");
    historyKey = runtime::key::kCtrlQuote;
    AddHistoryFile(entry, history);
    AddHistoryField(window.Equate("?LOC:Name"), 1);
    AddHistoryField(window.Equate("?LOC:Amount"), 2);
    if (int result = PrimeUpdate(); result != level::kBenign) return result;
  }
  Open(window);
  SetAlerts();
  return level::kBenign;
}

void DialogFixture::PrimeFields() {
  ++primed;
  entry.amount = 100;
  WindowManager::PrimeFields();
}

int DialogFixture::TakeCompleted() {
  saved.push_back(entry.name.Str());
  return WindowManager::TakeCompleted();
}

int DialogFixture::TakeAccepted() {
  runtime::Window& w = GetWindow();
  bool ok = w.Field() == w.Equate("?OK");
  if (asForm) {
    // A check of a field, as a form runs it before the window manager sees the field.
    if (w.Field() == w.Equate("?LOC:Amount") && core::Decimal(entry.amount) < core::Decimal(0)) {
      runtime::Message("Amount cannot be negative.", "Warning");
      w.Select(w.Field());
      return level::kNotify;
    }
    return WindowManager::TakeAccepted();
  }
  if (!ok) return WindowManager::TakeAccepted();
  Update();
  if (entry.name.IsBlank()) {
    runtime::Message("Copy from cannot be empty.", "Warning");
    w.Select(w.Equate("?LOC:Name"));
    return level::kNotify;
  }
  saved.push_back(entry.name.Str());
  return level::kFatal;
}

}  // namespace classlib::testing
