#include "torva/settings/DefaultTypeDrop.h"

namespace torva {

DropListProfile DefaultTypeDrop(std::string_view filter) {
  return {.control = "?TypeList",
          .file = "RPTRTYPE",
          .sortKey = "RPT1:PK",
          .filter = filter,
          .fields = {"RPT1:Description"},
          .updates = {{"RPT1:TrType", "Glo:APDefaultJournalType"}}};
}

}  // namespace torva
