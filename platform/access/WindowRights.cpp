#include "platform/access/WindowRights.h"

#include <stdexcept>

#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/RightsList.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace accesslib {
namespace {

bool InEffect(const runtime::Control& control, RightEffect effect) {
  switch (effect) {
    case RightEffect::Disabled:
      return control.Disabled();
    case RightEffect::Hidden:
      return control.Hidden();
    case RightEffect::ReadOnly:
      return control.ReadOnly();
  }
  return false;
}

void PutInEffect(runtime::Control& control, RightEffect effect, bool on) {
  switch (effect) {
    case RightEffect::Disabled:
      control.SetDisabled(on);
      break;
    case RightEffect::Hidden:
      control.SetHidden(on);
      break;
    case RightEffect::ReadOnly:
      control.SetReadOnly(on);
      break;
  }
}

}  // namespace

WindowRights::WindowRights(std::string key, std::string rightsList, const core::LONG& appNumQueue)
    : key_(std::move(key)), list_(std::move(rightsList)), appNumQueue_(&appNumQueue) {}

bool WindowRights::Holds(size_t position) const {
  return position < kRightPositions && (mask_ & RightBit(position)) != 0;
}

void WindowRights::Govern(int control, size_t position, RightEffect effect) {
  if (position < 1 || position >= kRightPositions) {
    throw std::invalid_argument("a governing right is at position 1 to 31, not " +
                                std::to_string(position));
  }
  governed_.push_back({control, position, effect});
}

core::LONG WindowRights::Read() {
  mask_ = ds_Allowed(*appNumQueue_, key_, 0);
  return mask_;
}

bool WindowRights::RefuseWithoutAccess() const {
  if (Holds(0)) return false;
  ds_SecwinMessage(kAccessRestricted);
  runtime::GlobalResponse() = runtime::kRequestCancelled;
  return true;
}

void WindowRights::Apply(runtime::Window& window) const {
  for (const Governed& g : governed_) {
    runtime::Control& control = window.At(g.control);
    if (!Holds(g.position) && !InEffect(control, g.effect)) PutInEffect(control, g.effect, true);
  }
}

void WindowRights::EnableAll(runtime::Window& window) const {
  for (const Governed& g : governed_) {
    runtime::Control& control = window.At(g.control);
    if (InEffect(control, g.effect)) PutInEffect(control, g.effect, false);
  }
}

void WindowRights::Refresh(runtime::Window& window) {
  Read();
  EnableAll(window);
  Apply(window);
}

void WindowRights::AlertEditorKey(runtime::Window& window) const {
  if (!list_.empty()) window.Alert(runtime::key::kCtrlF8);
}

void WindowRights::TakeEditorKey(runtime::Window& window) const {
  if (list_.empty() || window.Event() != runtime::event::kAlertKey ||
      window.Keycode() != runtime::key::kCtrlF8) {
    return;
  }
  ds_SetAccess(*appNumQueue_, key_, list_);
  window.SetKeycode(0);
}

bool WindowRights::DropsAccepted(const runtime::Window& window) {
  if (window.Event() != runtime::event::kAccepted || window.Field() == 0) return false;
  const runtime::Control* control = window.FindNumber(window.Field());
  return control != nullptr && control->Disabled() && !control->AcceptsWhileDisabled();
}

}  // namespace accesslib
