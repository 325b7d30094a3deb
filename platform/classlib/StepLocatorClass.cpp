#include "platform/classlib/StepLocatorClass.h"

#include "platform/classlib/BrowseClass.h"

namespace classlib {

bool StepLocatorClass::TakeKey(int keyCode) {
  bool letter = keyCode >= 'A' && keyCode <= 'Z';
  bool digit = keyCode >= '0' && keyCode <= '9';
  if (!letter && !digit && keyCode != ' ') return false;
  return LocateText(std::string(1, static_cast<char>(keyCode)));
}

}  // namespace classlib
