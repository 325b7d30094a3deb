#include "torva/types/TypeListWindow.h"

#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"

namespace torva {

using classlib::level::kBenign;

TypeListWindow::TypeListWindow(std::string procedure, runtime::Window& window)
    : ListWindow(std::move(procedure), window) {
  window.Bind("LOC:Locator", locatorText_);
}

void TypeListWindow::UseTypeRights(std::string key, std::string rightsList) {
  runtime::Window& w = Window();
  UseRights(std::move(key), std::move(rightsList));
  Rights().Govern(w.Equate("?Insert"), 1, accesslib::RightEffect::Disabled);
  Rights().Govern(w.Equate("?Change"), 2, accesslib::RightEffect::Disabled);
  Rights().Govern(w.Equate("?Delete"), 3, accesslib::RightEffect::Disabled);
}

int TypeListWindow::OpenTypeList(bool withSide, std::string_view globalFilter) {
  runtime::Window& w = Window();
  if (int result = OpenList({&types_}); result != kBenign) return result;
  AddListBrowse(browse_, types_.Me());
  SetUpBrowse(withSide, globalFilter);
  InitUpdateButtons(browse_, w.Equate("?Insert"), w.Equate("?Change"), w.Equate("?Delete"));
  InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
  browse_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-", w.Equate("?LocatorPrompt"),
                      w.Equate("?ClearLocator"));
  return kBenign;
}

void TypeListWindow::SetUpBrowse(bool withSide, std::string_view globalFilter) {
  browse_.SetUp(types_.Me(), queue_, Window().Equate("?List"), withSide, globalFilter);
}

// Manual types draw no numbers, so they have no counters to show.
void TypeListWindow::ShowNumberingFor(std::initializer_list<const char*> numberingButtons) {
  bool draws = DrawsNumbers(quarn::RPT1().Numbering);
  for (const char* button : numberingButtons) Window()[button].SetDisabled(!draws);
}

void TypeListWindow::CallWithWindowUpdated(const std::function<void()>& call) {
  Update();
  call();
  Reset();
}

}  // namespace torva
