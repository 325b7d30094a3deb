/*
 * Maps the write-off settings to text keys in the company configuration and back. Reading and
 * storing build the type's key through one helper, so both must be given the same entity and flag
 * to meet the same value. Storing gathers every pair first, then writes them inside one work unit.
 */
#include "torva/payment/AdvanceWriteOffSettings.h"

#include <utility>
#include <vector>

#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/WorkUnit.h"

namespace torva {
namespace {

std::string Setting(const std::string& key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

// With the flag set the entity is ignored; otherwise entity "01" gives "APFixAdv_TrType_01".
std::string TypeKey(std::string_view entity, bool typeForEveryEntity) {
  return typeForEveryEntity ? "APFixAdv_TrType"
                            : "APFixAdv_TrType_" + std::string(core::Clip(entity));
}

}  // namespace

AdvanceWriteOffSettings AdvanceWriteOffSettings::Read(std::string_view entity,
                                                      bool typeForEveryEntity) {
  AdvanceWriteOffSettings s;
  s.ReadLimits("APFixAdv_");
  s.type.AssignCut(Setting(TypeKey(entity, typeForEveryEntity), ""));
  s.item.AssignCut(Setting("APFixAdv_Item_", ""));
  return s;
}

std::string AdvanceWriteOffSettings::Store(std::string_view entity, bool typeForEveryEntity) const {
  std::vector<std::pair<std::string, std::string>> values = LimitValues("APFixAdv_");
  values.emplace_back(TypeKey(entity, typeForEveryEntity), core::Clip(type.View()));
  values.emplace_back("APFixAdv_Item_", core::Clip(item.View()));
  quarn::WorkUnit unit;
  for (const auto& [key, value] : values) {
    // Returning here skips Commit, which keeps pairs written earlier in the loop from staying when
    // a later one fails.
    std::string failure = quarn::ConfigWriteFailure(key, "G", "G", value);
    if (!failure.empty()) return failure;
  }
  return unit.Commit() ? std::string() : "The write-off settings could not be stored";
}

bool AdvanceWriteOffSettings::Complete() const {
  return LimitsComplete() && !type.IsBlank() && !item.IsBlank();
}

}  // namespace torva
