/*
 * Fills in drop list profiles for login types, currencies and entities; the functions only return
 * data, and the window that declares the list puts it to use.
 */
#include "torva/frame/DropLists.h"

namespace torva {

DropListProfile LoginTypeDropList(
    std::string_view control, std::string_view filter,
    std::vector<std::pair<std::string_view, std::string_view>> updates, TypeShown shown) {
  std::vector<std::string> fields{"RPU:TrType"};
  // The description goes in front of the type code, which stays in the list as the second field.
  if (shown == TypeShown::Description) fields.insert(fields.begin(), "RPT1:Description");
  return {.control = control,
          .file = "RPTRTYPEUSERS",
          .sortKey = "RPU:PK",
          .filter = filter,
          .fields = std::move(fields),
          .updates = std::move(updates),
          .joins = {{.file = "RPTRTYPE", .key = "RPT1:PK", .linkingFields = {"RPU:TrType"}}}};
}

DropListProfile CurrencyDropList(std::string_view control, std::string_view target) {
  return {.control = control,
          .file = "PXCURRENCY",
          .sortKey = "PXC:KEY1",
          .fields = {"PXC:CurrencyID"},
          .updates = {{"PXC:CurrencyID", target}}};
}

DropListProfile LoginEntityDropList() {
  // Both bounds are included: a range from A to C offers A, B and C. The control name is fixed, so
  // the window must have an ?RPT:EntityID entry.
  return {.control = "?RPT:EntityID",
          .file = "PXENTITY",
          .sortKey = "PXE:KEY1",
          .filter = "PXE:EntityID >= Glo:Entity1 and  PXE:EntityID <= Glo:Entity2",
          .fields = {"PXE:EntityID"},
          .updates = {{"PXE:EntityID", "RPT:EntityID"}}};
}

}  // namespace torva
