#pragma once
// What the two transaction-type lists share: the SQL browse of RPTRType with its search
// entry, the Insert, Change and Delete buttons governed by the first three rights, the
// Select and Exit buttons, the Numbering button that only a type drawing numbers offers,
// and the buttons that call another window for the selected type with the window updated
// before and reset after. One per window, on its thread.

#include <functional>
#include <string>
#include <string_view>

#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "torva/frame/ListWindow.h"
#include "torva/types/TypeBrowse.h"

namespace torva {

class TypeListWindow : public ListWindow {
 public:
  TypeListWindow(std::string procedure, runtime::Window& window);

 protected:
  // The rights key and list; Insert, Change and Delete are disabled without rights 1 to 3.
  void UseTypeRights(std::string key, std::string rightsList);
  // The opening up to the list ready to be shown: the browse under the side filter, its
  // buttons and locator. A level other than 0 ends Init.
  int OpenTypeList(bool withSide, std::string_view globalFilter);
  // The browse set up again, as a change of the side filter needs.
  void SetUpBrowse(bool withSide, std::string_view globalFilter);
  // The Numbering buttons follow the selected type's method.
  void ShowNumberingFor(std::initializer_list<const char*> numberingButtons);
  void CallWithWindowUpdated(const std::function<void()>& call);

  TypeBrowse& Browse() { return browse_; }

 private:
  TypeQueue queue_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  TypeBrowse browse_;
  quarn::QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
};

}  // namespace torva
