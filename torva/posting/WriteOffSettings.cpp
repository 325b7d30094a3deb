#include "torva/posting/WriteOffSettings.h"

#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"

namespace torva {
namespace {

std::string Read(const std::string& key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

void Write(const std::string& key, std::string_view value) {
  quarn::SETCONFIG(key, "G", "G", value);
}

core::Decimal Number(const std::string& text) {
  auto value = core::Decimal::Parse(text);
  return value ? *value : core::Decimal();
}

// Keys that end in an underscore are followed by the entity.
std::string PerEntity(std::string_view prefix, std::string_view entity) {
  return std::string(prefix) + std::string(core::Clip(entity));
}

}  // namespace

WriteOffSettings WriteOffSettings::Read(std::string_view entity, bool typesForEveryEntity) {
  WriteOffSettings s;
  s.useAmount = static_cast<core::BYTE>(Number(torva::Read("APFix_UseAmt", "1")).ToInteger() == 1);
  s.amountLimit = Number(torva::Read("APFix_LimitAmt", "1000"));
  s.usePercent = static_cast<core::BYTE>(Number(torva::Read("APFix_UsePct", "1")).ToInteger() == 1);
  s.percentLimit = Number(torva::Read("APFix_LimitPct", "10"));
  s.debitType.AssignCut(torva::Read(
      typesForEveryEntity ? "APFix_DBType" : PerEntity("APFix_DBType_", entity), ""));
  s.creditType.AssignCut(torva::Read(
      typesForEveryEntity ? "APFix_CRType" : PerEntity("APFix_CRType_", entity), ""));
  s.contraAccount =
      static_cast<core::LONG>(Number(torva::Read(PerEntity("APFix_COAID_", entity), "0")).ToInteger());
  s.withUnpaid = static_cast<core::SHORT>(
      Number(torva::Read(PerEntity("APFix_IncUnpaidInv_", entity), "0")).ToInteger() == 1);
  return s;
}

void WriteOffSettings::Store(std::string_view entity, bool typesForEveryEntity) const {
  Write("APFix_UseAmt", useAmount ? "1" : "0");
  Write("APFix_LimitAmt", core::Decimal(amountLimit).ToString());
  Write("APFix_UsePct", usePercent ? "1" : "0");
  Write("APFix_LimitPct", core::Decimal(percentLimit).ToString());
  Write(typesForEveryEntity ? "APFix_DBType" : PerEntity("APFix_DBType_", entity),
        core::Clip(debitType.View()));
  Write(typesForEveryEntity ? "APFix_CRType" : PerEntity("APFix_CRType_", entity),
        core::Clip(creditType.View()));
  Write(PerEntity("APFix_COAID_", entity), std::to_string(contraAccount));
  Write(PerEntity("APFix_IncUnpaidInv_", entity), withUnpaid ? "1" : "0");
}

bool WriteOffSettings::Complete() const {
  if (!useAmount && !usePercent) return false;
  if (useAmount && core::Decimal(amountLimit).IsZero()) return false;
  if (usePercent && core::Decimal(percentLimit).IsZero()) return false;
  return !debitType.IsBlank() && !creditType.IsBlank() && contraAccount != 0;
}

}  // namespace torva
