/*
 * Turns a condition with names in braces into filter text with each name double-quoted.
 */
#include "torva/payrun/OfferedRows.h"

#include "server/routines/SqlText.h"

namespace torva {

std::string ListCondition(std::string_view braced) {
  return server::SqlText::SpellWith(
      braced, [](std::string_view name) { return "\"" + std::string(name) + "\""; });
}

}  // namespace torva
