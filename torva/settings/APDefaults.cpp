#include "torva/settings/APDefaults.h"

#include <string_view>

#include "platform/quarn/Globals.h"
#include "platform/quarn/UserPreferences.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {
namespace {

constexpr std::string_view kSection = "Preserved";

// The defaults in the order they are written, each under its global's name.
template <typename Visit>
void ForEachDefault(Visit&& visit) {
  visit("Glo:APDefaultJournalType", quarn::GLO_APDefaultJournalType());
  visit("Glo:APPicturePrice", quarn::GLO_APPicturePrice());
  visit("Glo:FromSuppGroup", Glo_FromSuppGroup());
  visit("Glo:ToSuppGroup", Glo_ToSuppGroup());
  visit("Glo:APCACopyAllocation", quarn::GLO_APCACopyAllocation());
  visit("Glo:APSiteIDLimited", quarn::GLO_APSiteIDLimited());
  visit("Glo:APImmediateApprove", quarn::GLO_APImmediateApprove());
  visit("Glo:APUseFormSet", quarn::GLO_APUseFormSet());
}

}  // namespace

void LoadAPDefaults() {
  quarn::UserPreferences preferences(quarn::APPreferences());
  ForEachDefault([&](std::string_view key, auto& global) { preferences.Load(kSection, key, global); });
}

void SaveAPDefaults() {
  quarn::UserPreferences preferences(quarn::APPreferences());
  ForEachDefault([&](std::string_view key, auto& global) { preferences.Save(kSection, key, global); });
}

}  // namespace torva
