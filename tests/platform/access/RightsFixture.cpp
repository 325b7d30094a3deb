#include "RightsFixture.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"

namespace accesslib::testing {

RightsFixture::RightsFixture(const core::LONG& appNumQueue, std::string rightsList)
    : rights(kTypeListKey, std::move(rightsList), appNumQueue) {
  window["?List"].SetFrom(types);
  types.Add(Type{"PI"});
  if (rights.List().empty()) return;
  rights.Govern(window.Equate("?Insert"), 1, RightEffect::Disabled);
  rights.Govern(window.Equate("?Change"), 2, RightEffect::Disabled);
  rights.Govern(window.Equate("?Delete"), 3, RightEffect::Disabled);
  rights.Govern(window.Equate("?CopyUsers"), 10, RightEffect::Disabled);
  rights.Govern(window.Equate("?Numbering"), 11, RightEffect::Disabled);
  rights.Govern(window.Equate("?Print"), 12, RightEffect::Hidden);
}

int RightsFixture::Init() {
  request = runtime::GlobalRequest();
  if (!rights.List().empty()) {
    rights.Read();
    if (rights.RefuseWithoutAccess()) return classlib::level::kCancel;
  }
  if (int result = WindowManager::Init(); result != classlib::level::kBenign) return result;
  AddItem(window.Equate("?Close"), runtime::kRequestCompleted);
  Open(window);
  rights.Apply(window);
  SetAlerts();
  return classlib::level::kBenign;
}

void RightsFixture::SetAlerts() {
  WindowManager::SetAlerts();
  rights.AlertEditorKey(window);
}

int RightsFixture::TakeEvent() {
  rights.TakeEditorKey(window);
  if (WindowRights::DropsAccepted(window)) return classlib::level::kNotify;
  int result = WindowManager::TakeEvent();
  rights.Apply(window);
  return result;
}

int RightsFixture::TakeAccepted() {
  const runtime::Control* control = window.FindNumber(window.Field());
  std::string equate = control != nullptr ? control->Equate() : "";
  if (equate == "?List") {
    // A double-click on the list changes the row, as the Change button does.
    window.Post(runtime::event::kAccepted, window.Equate("?Change"));
  } else if (equate == "?Elsewhere") {
    if (elsewhere) elsewhere();
  } else if (equate == "?Child") {
    RunChildWindow();
  } else if (equate != "?Close") {
    pressed.push_back(equate);
  }
  return WindowManager::TakeAccepted();
}

int RightsFixture::TakeWindowEvent() {
  int result = WindowManager::TakeWindowEvent();
  if (window.Event() == runtime::event::kGainFocus) {
    ++gainedFocus;
    if (!rights.List().empty()) rights.Refresh(window);
  }
  return result;
}

void RightsFixture::RunChildWindow() {
  runtime::Window child("fixture$access", "P1$CHILD");
  child.Open();
  while (child.Accept()) {
    if (child.Event() == runtime::event::kCloseWindow ||
        (child.Event() == runtime::event::kAccepted && child.Field() == child.Equate("?Close"))) {
      break;
    }
  }
  child.Close();
}

}  // namespace accesslib::testing
