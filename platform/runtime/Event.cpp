/*
 * Turns an event number into a short readable name by a plain lookup that keeps no state and gives
 * some text for every number.
 */
#include "platform/runtime/Event.h"

namespace runtime {

std::string EventName(int number) {
  switch (number) {
    case event::kAccepted:
      return "Accepted";
    case event::kNewSelection:
      return "NewSelection";
    case event::kScrollUp:
      return "ScrollUp";
    case event::kScrollDown:
      return "ScrollDown";
    case event::kPageUp:
      return "PageUp";
    case event::kPageDown:
      return "PageDown";
    case event::kScrollTop:
      return "ScrollTop";
    case event::kScrollBottom:
      return "ScrollBottom";
    case event::kLocate:
      return "Locate";
    case event::kAlertKey:
      return "AlertKey";
    case event::kSelected:
      return "Selected";
    case event::kRejected:
      return "Rejected";
    case event::kHeaderPressed:
      return "HeaderPressed";
    case event::kCloseWindow:
      return "CloseWindow";
    case event::kCloseDown:
      return "CloseDown";
    case event::kOpenWindow:
      return "OpenWindow";
    case event::kLoseFocus:
      return "LoseFocus";
    case event::kGainFocus:
      return "GainFocus";
    case event::kCompleted:
      return "Completed";
    case event::kTimer:
      return "Timer";
    case event::kSized:
      return "Sized";
    // A number without a case of its own comes back as its decimal digits, so the result is never
    // empty. kBrowseRefresh has no case and therefore reads "1023"; an event constant added later
    // shows as digits too until it gets a case here.
    default:
      return std::to_string(number);
  }
}

}  // namespace runtime
