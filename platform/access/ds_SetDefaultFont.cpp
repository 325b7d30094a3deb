/*
 * Stores typeface, size and weight as the default font in the shared access settings; the
 * character set, color, style, angle and pitch are ignored.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessSettings.h"

namespace accesslib {

void ds_SetDefaultFont(std::string_view typeface, core::LONG /*characterSet*/, core::LONG size,
                       core::LONG /*color*/, core::LONG /*style*/, core::LONG /*angle*/,
                       core::LONG weight, core::LONG /*pitch*/) {
  AccessSettings::Instance().SetFont(DefaultFont{std::string(typeface), size, weight});
}

}  // namespace accesslib
