#include "torva/types/TypeListWindow.h"

#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/types/TypeBrowse.h"

namespace torva {

TypeListWindow::TypeListWindow(const ListProfile& profile, runtime::Window& window,
                               std::initializer_list<const char*> numberingButtons)
    : ListWindow(profile, window), numberingButtons_(numberingButtons) {}

// Manual types draw no numbers, so they have no counters to show.
int TypeListWindow::TakeFieldEvent() {
  int result = ListWindow::TakeFieldEvent();
  if (Window().Field() == Window().Equate("?List")) {
    bool draws = DrawsNumbers(quarn::RPT1().Numbering);
    for (const char* button : numberingButtons_) Window()[button].SetDisabled(!draws);
  }
  return result;
}

}  // namespace torva
