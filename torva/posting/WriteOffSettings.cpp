/*
 * Converts the write-off settings to and from the texts of the company settings, and starts the
 * SQL call that takes the limits. Read and Store build their keys alike from the prefix, the
 * entity and typesForEveryEntity, so the stored values are found again when both are given the
 * same entity and flag. ReadLimits and LimitValues share the four limit keys in the same way.
 */
#include "torva/posting/WriteOffSettings.h"

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/runtime/Window.h"

namespace torva {
namespace {

std::string Read(const std::string& key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

void Write(const std::string& key, std::string_view value) {
  quarn::SETCONFIG(key, "G", "G", value);
}

// Text that is not a number becomes 0, so a damaged switch reads as off and a damaged limit as 0,
// which LimitsComplete refuses while it is ticked.
core::Decimal Number(const std::string& text) {
  auto value = core::Decimal::Parse(text);
  return value ? *value : core::Decimal();
}

// Keys that end in an underscore are followed by the entity.
std::string PerEntity(std::string_view prefix, std::string_view entity) {
  return std::string(prefix) + std::string(core::Clip(entity));
}

}  // namespace

void WriteOffLimitSettings::ReadLimits(std::string_view prefix) {
  std::string p(prefix);
  // A switch is on for 1 alone: a stored 2 leaves it off just as 0 does.
  useAmount = static_cast<core::BYTE>(Number(torva::Read(p + "UseAmt", "1")).ToInteger() == 1);
  amountLimit = Number(torva::Read(p + "LimitAmt", "1000"));
  usePercent = static_cast<core::BYTE>(Number(torva::Read(p + "UsePct", "1")).ToInteger() == 1);
  percentLimit = Number(torva::Read(p + "LimitPct", "10"));
}

std::vector<std::pair<std::string, std::string>> WriteOffLimitSettings::LimitValues(
    std::string_view prefix) const {
  std::string p(prefix);
  return {{p + "UseAmt", useAmount ? "1" : "0"},
          {p + "LimitAmt", core::Decimal(amountLimit).ToString()},
          {p + "UsePct", usePercent ? "1" : "0"},
          {p + "LimitPct", core::Decimal(percentLimit).ToString()}};
}

bool WriteOffLimitSettings::LimitsComplete() const {
  // The value of an unticked limit is ignored: amount off at 0 with percentage on at 10 is
  // complete.
  if (!useAmount && !usePercent) return false;
  if (useAmount && core::Decimal(amountLimit).IsZero()) return false;
  return !(usePercent && core::Decimal(percentLimit).IsZero());
}

void WriteOffLimitSettings::BindLimits(runtime::Window& window) {
  window.Bind("USEAMOUNT", useAmount);
  window.Bind("LIMITAMT", amountLimit);
  window.Bind("USEPCT", usePercent);
  window.Bind("LIMITPCT", percentLimit);
}

quarn::SqlCall WriteOffLimitSettings::LimitsCall(std::string_view routine) const {
  quarn::SqlCall call("select DBA." + std::string(routine));
  // The routine takes its arguments by position, so this order is fixed and a caller appends its
  // own after these. With the default limits the last four are 1, 1000, 1 and 10.
  call.Number(0LL)
      .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
      .Text(quarn::GLO_CurrentEntityID().View())
      .Number(static_cast<long long>(useAmount))
      .Number(core::Decimal(amountLimit))
      .Number(static_cast<long long>(usePercent))
      .Number(core::Decimal(percentLimit));
  return call;
}

WriteOffSettings WriteOffSettings::Read(std::string_view entity, bool typesForEveryEntity) {
  WriteOffSettings s;
  s.ReadLimits("APFix_");
  // The qualified name is needed: inside this class a plain Read would find this static member
  // instead of the helper above.
  s.debitType.AssignCut(
      torva::Read(typesForEveryEntity ? "APFix_DBType" : PerEntity("APFix_DBType_", entity), ""));
  s.creditType.AssignCut(
      torva::Read(typesForEveryEntity ? "APFix_CRType" : PerEntity("APFix_CRType_", entity), ""));
  s.contraAccount = static_cast<core::LONG>(
      Number(torva::Read(PerEntity("APFix_COAID_", entity), "0")).ToInteger());
  s.withUnpaid = static_cast<core::SHORT>(
      Number(torva::Read(PerEntity("APFix_IncUnpaidInv_", entity), "0")).ToInteger() == 1);
  return s;
}

void WriteOffSettings::Store(std::string_view entity, bool typesForEveryEntity) const {
  // The limits go under keys without an entity, so storing them for one entity changes them for
  // the others too.
  for (const auto& [key, value] : LimitValues("APFix_")) Write(key, value);
  Write(typesForEveryEntity ? "APFix_DBType" : PerEntity("APFix_DBType_", entity),
        core::Clip(debitType.View()));
  Write(typesForEveryEntity ? "APFix_CRType" : PerEntity("APFix_CRType_", entity),
        core::Clip(creditType.View()));
  Write(PerEntity("APFix_COAID_", entity), std::to_string(contraAccount));
  Write(PerEntity("APFix_IncUnpaidInv_", entity), withUnpaid ? "1" : "0");
}

bool WriteOffSettings::Complete() const {
  return LimitsComplete() && !debitType.IsBlank() && !creditType.IsBlank() && contraAccount != 0;
}

}  // namespace torva
