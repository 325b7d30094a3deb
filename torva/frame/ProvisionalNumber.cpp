/*
 * Builds the number from the site and Sys, and asks the database about it only when the site had
 * to be shortened.
 */
#include "torva/frame/ProvisionalNumber.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {
namespace {
constexpr size_t kNumberWidth = 15;
}

std::string ProvisionalTrNo(std::string_view site, core::LONG sys) {
  std::string sysText = std::to_string(sys);
  std::string siteText(core::Clip(site));
  std::string number = ":" + siteText + sysText;
  if (number.size() <= kNumberWidth) return number;
  size_t room = kNumberWidth - 1 - sysText.size();
  // Sys 1234567 with site JAKARTA01 needs 17 characters, so room is 7 and :JAKARTA1234567 is tried
  // first; while a number is taken, the site loses one more character.
  for (size_t cut = room;; --cut) {
    std::string candidate = ":" + siteText.substr(0, cut) + sysText;
    long long taken = quarn::QueryCount("select isnull((select 1 from DBA.RPTransHdr where TRNo=" +
                                        core::SqlString(candidate) + "),0)");
    if (taken == 0 || cut == 0) return candidate;
  }
}

}  // namespace torva
