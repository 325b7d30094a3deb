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

core::Decimal Number(const std::string& text) {
  auto value = core::Decimal::Parse(text);
  return value ? *value : core::Decimal();
}

std::string TypeKey(std::string_view entity, bool typeForEveryEntity) {
  return typeForEveryEntity ? "APFixAdv_TrType"
                            : "APFixAdv_TrType_" + std::string(core::Clip(entity));
}

}  // namespace

AdvanceWriteOffSettings AdvanceWriteOffSettings::Read(std::string_view entity,
                                                      bool typeForEveryEntity) {
  AdvanceWriteOffSettings s;
  s.useAmount = static_cast<core::BYTE>(Number(Setting("APFixAdv_UseAmt", "1")).ToInteger() == 1);
  s.amountLimit = Number(Setting("APFixAdv_LimitAmt", "1000"));
  s.usePercent = static_cast<core::BYTE>(Number(Setting("APFixAdv_UsePct", "1")).ToInteger() == 1);
  s.percentLimit = Number(Setting("APFixAdv_LimitPct", "10"));
  s.type.AssignCut(Setting(TypeKey(entity, typeForEveryEntity), ""));
  s.item.AssignCut(Setting("APFixAdv_Item_", ""));
  return s;
}

std::string AdvanceWriteOffSettings::Store(std::string_view entity, bool typeForEveryEntity) const {
  const std::vector<std::pair<std::string, std::string>> values{
      {"APFixAdv_UseAmt", useAmount ? "1" : "0"},
      {"APFixAdv_LimitAmt", core::Decimal(amountLimit).ToString()},
      {"APFixAdv_UsePct", usePercent ? "1" : "0"},
      {"APFixAdv_LimitPct", core::Decimal(percentLimit).ToString()},
      {TypeKey(entity, typeForEveryEntity), std::string(core::Clip(type.View()))},
      {"APFixAdv_Item_", std::string(core::Clip(item.View()))}};
  quarn::WorkUnit unit;
  for (const auto& [key, value] : values) {
    std::string failure = quarn::ConfigWriteFailure(key, "G", "G", value);
    if (!failure.empty()) return failure;
  }
  return unit.Commit() ? std::string() : "The write-off settings could not be stored";
}

bool AdvanceWriteOffSettings::Complete() const {
  if (!useAmount && !usePercent) return false;
  if (useAmount && core::Decimal(amountLimit).IsZero()) return false;
  if (usePercent && core::Decimal(percentLimit).IsZero()) return false;
  return !type.IsBlank() && !item.IsBlank();
}

}  // namespace torva
