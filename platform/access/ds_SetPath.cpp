/*
 * Stores the first path as the data path in the shared access settings; the other arguments are
 * ignored.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessSettings.h"

namespace accesslib {

void ds_SetPath(std::string_view path, std::string_view /*secondPath*/,
                std::string_view /*thirdPath*/, core::LONG /*option1*/, core::LONG /*option2*/,
                core::LONG /*option3*/) {
  AccessSettings::Instance().SetDataPath(std::string(path));
}

}  // namespace accesslib
