#include "torva/settings/DefaultTypeDrop.h"

#include "platform/classlib/WindowManager.h"
#include "platform/quarn/Globals.h"

namespace torva {

DefaultTypeDrop::DefaultTypeDrop() : rows_({{"RPT1:Description", &TypeRow::description}}) {}

void DefaultTypeDrop::Init(int dropControl, classlib::WindowManager& manager,
                           classlib::RelationManager& types, std::string_view filter) {
  drop_.Init(dropControl, manager, types, rows_);
  drop_.AddSortOrder("RPT1:PK");
  drop_.SetFilter(filter);
  drop_.AddField("RPT1:Description", 1);
  drop_.AddUpdateField("RPT1:TrType", quarn::GLO_APDefaultJournalType());
  manager.AddItem(drop_);
}

}  // namespace torva
